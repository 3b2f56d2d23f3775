// What a user waits for after an edit: Timer1's run (the calculation with the
// Data window's boxes and the volume graph, the stations, the four view
// drawings) and the repaint that follows it, on each template design as
// File > New builds it, with the windows a full-HD screen gives them.
//
// BM_Timer1RunAndRepaint paints what the event loop paints next: every region
// the run marked dirty (each picture whole, the Data window's changed boxes).
// BM_Timer1RunAndRepaintAll repaints every window whole, as when all of them
// are uncovered at once.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include "fullhd_layout.h"
#include "hydrostatics/ui/frmInfo.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "shell/ui/Startup.h"

using namespace plankora;

namespace {

struct Session {
  QTemporaryDir dir;
  std::unique_ptr<Program> program;
  std::vector<QWidget*> windows;

  // template: 0..2 the single-cockpit kayak with 4, 6 or 8 hull panels, 3 the two-cockpit one.
  explicit Session(int templ) {
    StartOptions o;
    o.ProgramFolder = std::filesystem::path(dir.filePath("home").toStdString());
    o.ShippedData = std::filesystem::path(PLANKORA_DATA_DIR);
    o.LockFile = dir.filePath("plankora.lock");
    program = Main(o);
    Program& p = *program;
    fullhd::NewTemplate(p, templ);
    windows = fullhd::ShowOnFullHd(p, false);
    // The Data window too, as a designer keeps it open.
    Form1& f = p.form1();
    f.ViewData->trigger();
    windows.push_back(&p.info());
    QApplication::processEvents();
  }

  // The run, then the repaint the event loop does right after it. Both
  // routes stay out of line so that a profiler can name them
  // (valgrind --tool=callgrind --toggle-collect='*Session::Run()').
  [[gnu::noinline]] void Run() {
    program->form1().Timer1_Timer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }

  // The run, then every window painted whole.
  [[gnu::noinline]] void RunAndRepaintAll() {
    program->form1().Timer1_Timer();
    for (QWidget* w : windows) w->repaint();
  }
};

template <void (Session::*run)()>
void Timer1Bench(benchmark::State& state) {
  Session s(static_cast<int>(state.range(0)));
  if (!s.program || s.program->design.DesignOpen == 0) {
    state.SkipWithError("no design");
    return;
  }
  s.RunAndRepaintAll();  // fonts and caches once, as the start-up's first run does
  for (auto _ : state) (s.*run)();
  state.SetLabel(fullhd::kTemplateNames[state.range(0)]);
}

void BM_Timer1RunAndRepaint(benchmark::State& state) { Timer1Bench<&Session::Run>(state); }
void BM_Timer1RunAndRepaintAll(benchmark::State& state) { Timer1Bench<&Session::RunAndRepaintAll>(state); }
BENCHMARK(BM_Timer1RunAndRepaint)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Timer1RunAndRepaintAll)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// main() is views_bench.cpp's: one QApplication for every benchmark of the program.
