// One mouse-move step of a drag in the side view (the vertex and its handles,
// the floaters, the side view redrawn) and in the top view (the same in plan,
// the stations rebuilt, the top and side views redrawn), on the largest
// template (the tandem kayak as File > New builds it) at full-HD window sizes.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <cmath>

#include "geometry/sections.h"
#include "hydrostatics/calculations.h"
#include "model/newdesign.h"
#include "platform/PictureBox.h"
#include "views/editing.h"
#include "views/ui/ViewDrawers.h"

using namespace plankora;

namespace {

Design TandemKayak() {
  Design d;
  NewDesignEntries e;
  e.TwoCockpits = true;
  if (!BuildNewDesign(d, e, PLANKORA_DATA_DIR).Built) d.DesignOpen = 0;
  return d;
}

// The anchor nearest the middle of the hull that is not an end vertex.
int MiddleAnchor(const Design& d) {
  int best = -1;
  for (int v = 1; v <= d.NumVertices; ++v) {
    const Vertex& w = d.Vertices[v];
    if (w.Kind != 0 || v == d.EndVertices[1] || v == d.EndVertices[2]) continue;
    if (best == -1 || std::fabs(w.Position.X - 0.5) < std::fabs(d.Vertices[best].Position.X - 0.5)) best = v;
  }
  return best;
}

struct Fixture {
  Design d = TandemKayak();
  PictureBox side, top;
  ViewSwitches sw;
  int v = -1;
  Fixture() {
    for (PictureBox* p : {&side, &top}) {
      p->resize(1440, 360);
      p->SetScreenWidthPixels(1920);
    }
    GetCalculations(d);
    makesections(d);
    views::drawRIGHTVIEWscreen(d, side, sw);
    views::drawTOPVIEWSCREEN(d, top, sw);
    v = MiddleAnchor(d);
  }
};

void BM_SideViewDragStep(benchmark::State& state) {
  Fixture f;
  if (f.d.DesignOpen == 0 || f.v == -1) return state.SkipWithError("no template");
  Design& d = f.d;
  SideGrab(d, {SideItem::Vertex, f.v});
  f.sw.IsDragging = true;
  const double x = d.Vertices[f.v].Position.X * d.LengthScale, y = d.Vertices[f.v].Position.Y * d.LengthScale;
  int i = 0;
  for (auto _ : state) {
    const double dx = (i++ % 2) ? 0.5 : -0.5;
    SideDragStep(d, x + dx, y + dx);
    views::drawRIGHTVIEWscreen(d, f.side, f.sw);
  }
}
BENCHMARK(BM_SideViewDragStep)->Unit(benchmark::kMillisecond);

void BM_TopViewDragStep(benchmark::State& state) {
  Fixture f;
  if (f.d.DesignOpen == 0 || f.v == -1) return state.SkipWithError("no template");
  Design& d = f.d;
  PlanGrab(d, f.v);
  f.sw.IsDragging = true;
  const double x = d.Vertices[f.v].Position.X * d.LengthScale, z = d.Vertices[f.v].Position.Z * d.LengthScale;
  int i = 0;
  for (auto _ : state) {
    const double dx = (i++ % 2) ? 0.5 : -0.5;
    PlanDragStep(d, x + dx, z + dx);
    makesections(d);
    views::drawTOPVIEWSCREEN(d, f.top, f.sw);
    views::drawRIGHTVIEWscreen(d, f.side, f.sw);
  }
}
BENCHMARK(BM_TopViewDragStep)->Unit(benchmark::kMillisecond);

}  // namespace
