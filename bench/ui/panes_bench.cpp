// The main window's panes at full-HD size: one pass of the combined drawer
// over every pane and the stations window's pictures, and one side-view drag
// step followed by that pass, on the largest template (the two-cockpit kayak
// as File > New builds it).
#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>

#include "fullhd_layout.h"
#include "geometry/sections.h"
#include "hydrostatics/calculations.h"
#include "model/ui/frmNew.h"
#include "platform/PictureBox.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "shell/ui/Startup.h"
#include "views/editing.h"
#include "views/ui/frmStationsView.h"

using namespace plankora;

namespace {

struct PaneSession {
  QTemporaryDir dir;
  std::unique_ptr<Program> program;
  int anchor = -1;

  PaneSession() {
    program = fullhd::StartIn(dir, PLANKORA_DATA_DIR);
    Program& p = *program;
    Form1& f = p.form1();
    fullhd::NewTemplate(p, 3);
    Design& d = p.design;
    GetCalculations(d);
    makesections(d);
    // The panes as a full-HD main window (1920 by 1040) arranges them with
    // all three view panes shown.
    for (PictureBox* pane : {f.RightView, f.TopView, f.BottomView}) pane->resize(1916, 233);
    for (PictureBox* pane : {f.FrontView, f.SectionEdit, f.picVolumeDistributionGraph}) pane->resize(638, 300);
    p.stationsView().FrontView->resize(640, 300);
    f.PaneMode = 0;
    f.IsMainWindowShort = false;
    for (PictureBox* pic : f.findChildren<PictureBox*>()) pic->SetScreenWidthPixels(1920);
    d.LastClickedView = 1;
    for (int v = 1; v <= d.NumVertices; ++v) {
      const Vertex& w = d.Vertices[v];
      if (w.Kind != 0 || v == d.EndVertices[1] || v == d.EndVertices[2]) continue;
      if (anchor == -1 || std::fabs(w.Position.X - 0.5) < std::fabs(d.Vertices[anchor].Position.X - 0.5)) anchor = v;
    }
  }
  bool Ready() const { return program->design.DesignOpen != 0 && !program->form1().IsMainWindowShort; }
};

void BM_PaneRedraw(benchmark::State& state) {
  PaneSession s;
  if (!s.Ready()) return state.SkipWithError("no template or a short main window");
  Form1& f = s.program->form1();
  for (auto _ : state) f.drawscreens();
  state.counters["boa"] = s.program->design.BOA;
  state.counters["side_px"] = f.RightView->width() * f.RightView->height();
}
BENCHMARK(BM_PaneRedraw)->Unit(benchmark::kMillisecond);

void BM_PaneDragStep(benchmark::State& state) {
  PaneSession s;
  if (!s.Ready() || s.anchor == -1) return state.SkipWithError("no template or a short main window");
  Form1& f = s.program->form1();
  Design& d = s.program->design;
  SideGrab(d, {SideItem::Vertex, s.anchor});
  d.IsDragging = 1;
  const double x = d.Vertices[s.anchor].Position.X * d.LengthScale, y = d.Vertices[s.anchor].Position.Y * d.LengthScale;
  int i = 0;
  for (auto _ : state) {
    const double dx = (i++ % 2) ? 0.5 : -0.5;
    SideDragStep(d, x + dx, y + dx);
    f.drawscreens();
  }
}
BENCHMARK(BM_PaneDragStep)->Unit(benchmark::kMillisecond);

}  // namespace
