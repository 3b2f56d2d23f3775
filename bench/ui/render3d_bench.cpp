// The 3D window on the largest template kayak (the two-cockpit one as
// File > New builds it), every layer on:
// - BM_RenderFrame1200x700: one frame at 1200 x 700, timed until the frame
//   is presented (the picture's frameSwapped), not until it is asked for;
// - BM_Open3DWindowToFirstFrame: View > 3D Rendering from the click to the
//   first frame presented in the window, which is what the user waits for.
// Run under Xvfb with QT_QPA_PLATFORM=xcb (scripts/bench.sh does, on a
// 1920 x 1080 screen); without OpenGL both say so and skip. A frame that is
// not presented within kPresentWaitMs ends the benchmark with an error
// instead of waiting for ever.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <memory>

#include "fullhd_layout.h"
#include "geometry/sections.h"
#include "model/newdesign.h"
#include "platform/Device3D.h"
#include "render3d/frame.h"
#include "render3d/mesh.h"
#include "render3d/ui/frmRender.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace {

using namespace plankora;

constexpr int kPresentWaitMs = 5000;

// Runs events until `presented` passes `before`, at most kPresentWaitMs;
// false when no frame came.
bool WaitForPresent(const int& presented, int before) {
  QElapsedTimer t;
  t.start();
  QTimer wake;  // so that the wait below looks at the clock now and then
  wake.start(20);
  while (presented <= before) {
    if (t.elapsed() > kPresentWaitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

void BM_RenderFrame1200x700(benchmark::State& state) {
  Design d;
  NewDesignEntries e;
  e.TwoCockpits = true;
  BuildNewDesign(d, e, PLANKORA_DATA_DIR);
  makesectionsWITHVERTICES(d);
  RenderMesh m;
  InitKayakVerts(d, MeshSettings{}, m);
  LayerSettings all;
  all.Water = true;
  platform::Device3D picture;
  int presented = 0;
  QObject::connect(&picture, &QOpenGLWidget::frameSwapped, [&presented] { ++presented; });
  picture.resize(1200, 700);
  picture.show();
  if (!picture.Create()) {
    state.SkipWithError("no OpenGL context (run under Xvfb with QT_QPA_PLATFORM=xcb, as scripts/bench.sh does)");
    return;
  }
  picture.FrameSource = [&](FrameList& out) { BuildFrame(d, m, all, out); };
  picture.SetProjection(WindowProjection(1200, 700));
  OrbitCamera camera;
  int step = 0;
  // The render loop's pass: a new view, a frame asked for, then the events
  // run until it is on the screen.
  auto frame = [&] {
    camera.Azimuth += 0.01 * (++step);
    picture.SetView(camera.Pass(125, d.Hydro.HullHeight, d.LengthScale));
    const int before = presented;
    picture.update();
    return WaitForPresent(presented, before);
  };
  for (int warm = 0; warm < 3; ++warm)
    if (!frame()) return state.SkipWithError("no frame presented");
  const int first = presented;
  for (auto _ : state)
    if (!frame()) return state.SkipWithError("no frame presented");
  const double frames = presented - first;
  state.counters["presented"] = frames;
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
// The count follows the frame time (about a second of frames), so a slow
// presentation still ends soon.
BENCHMARK(BM_RenderFrame1200x700)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Counts the frames presented by every 3D picture that is shown and keeps
// the time of the last one, so that the window's own picture (made inside
// the command) is counted from its first frame on, even when that frame is
// presented before the command returns.
class PresentCounter : public QObject {
 public:
  int presented = 0;
  std::chrono::steady_clock::time_point last;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show)
      if (auto* pic = qobject_cast<platform::Device3D*>(o); pic && !pic->property("counted").toBool()) {
        pic->setProperty("counted", true);
        QObject::connect(pic, &QOpenGLWidget::frameSwapped, this, [this] {
          if (++presented == first_) last = std::chrono::steady_clock::now();
        });
      }
    return false;
  }
  // The next frame presented is the one whose time is kept.
  void Expect() { first_ = presented + 1; }

 private:
  int first_ = 1;
};

// Lets the main window's pending recompute (after New, or when it becomes
// active again) run before the clock starts: it is not the command's work.
void Settle(Program& p) {
  QElapsedTimer t;
  t.start();
  QCoreApplication::processEvents();
  while (p.form1().Timer1->isActive() && t.elapsed() < kPresentWaitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

struct RenderSession {
  QTemporaryDir dir;
  std::unique_ptr<Program> program;

  RenderSession() {
    program = fullhd::StartIn(dir, PLANKORA_DATA_DIR);
    program->form1().show();
    fullhd::NewTemplate(*program, 3);  // the two-cockpit kayak
    Settle(*program);
  }
};

void BM_Open3DWindowToFirstFrame(benchmark::State& state) {
  RenderSession s;
  Program& p = *s.program;
  if (p.design.DesignOpen == 0) return state.SkipWithError("no template");
  PresentCounter counter;
  qApp->installEventFilter(&counter);
  const int baseStations = p.design.NumStations;
  int windowWidth = 0, windowHeight = 0;
  double first = -1;
  for (auto _ : state) {
    const int before = counter.presented;
    counter.Expect();
    const auto t0 = std::chrono::steady_clock::now();
    p.form1().Render3D_Click();
    const bool shown = p.IsRenderLoaded() && p.render().RenderRunning && WaitForPresent(counter.presented, before);
    if (!shown) {
      qApp->removeEventFilter(&counter);
      return state.SkipWithError("the 3D window presented no frame (no OpenGL?)");
    }
    const double seconds = std::chrono::duration<double>(counter.last - t0).count();
    state.SetIterationTime(seconds);
    if (first < 0) first = seconds;
    frmRender& w = p.render();
    windowWidth = w.Picture1->width();
    windowHeight = w.Picture1->height();
    w.CmdExit_Click();
    Settle(p);
  }
  qApp->removeEventFilter(&counter);
  // The first opening of the run also sets up OpenGL for the program.
  state.counters["first_ms"] = first * 1000;
  state.counters["picture_w"] = windowWidth;
  state.counters["picture_h"] = windowHeight;
  state.counters["stations"] = baseStations;
  if (QScreen* screen = QGuiApplication::primaryScreen()) state.counters["screen_w"] = screen->size().width();
}
BENCHMARK(BM_Open3DWindowToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
