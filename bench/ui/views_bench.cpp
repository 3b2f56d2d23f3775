// The recompute run of the main window's Timer1 at typical window sizes:
// hydrostatics, sections and the four view drawings, on the six-panel
// template kayak as File > New builds it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "../../tests/geometry/test_hulls.h"
#include "geometry/sections.h"
#include "hydrostatics/calculations.h"
#include "model/newdesign.h"
#include "platform/PictureBox.h"
#include "views/ui/ViewDrawers.h"

using namespace plankora;

namespace {

// Builds the default New entries; when the build is refused, DesignOpen is set to 0.
Design TemplateKayak() {
  Design d;
  NewDesignEntries e;  // 204 by 23 inches, six hull panels
  const NewDesignResult r = BuildNewDesign(d, e, PLANKORA_DATA_DIR);
  if (!r.Built) d.DesignOpen = 0;
  return d;
}

// Copies each chine's profile segments into its plan segments (chines counted from 1 to NumChines)
// and fixes the hull's stations, heights and beam.
Design BenchHull() {
  Design d = testhulls::SimpleHull();
  for (int c = 1; c <= d.NumChines; ++c) {
    d.Chines[c].PlanSegments = d.Chines[c].ProfileSegments;
    d.Chines[c].NumPlanSegments = d.Chines[c].NumProfileSegments;
  }
  d.NumStations = 100;
  d.Hydro.HullTop = 16;
  d.Hydro.HullBottom = 0;
  d.Hydro.MidshipX = 100;
  d.BOA = 24;
  d.CurrentStationSection.X = 0.3;
  return d;
}

// front and section are children of stations, so Qt deletes them with it; the three pictures share
// one size and a 1920-pixel screen width.
struct Views {
  PictureBox side, top, bottom;
  QWidget stations;
  PictureBox* front;
  PictureBox* section;
  Views() {
    for (PictureBox* p : {&side, &top, &bottom}) {
      p->resize(1200, 330);
      p->SetScreenWidthPixels(1920);
    }
    stations.resize(800, 330);
    front = new PictureBox(&stations);
    section = new PictureBox(&stations);
  }
};

void BM_RecomputeRun(benchmark::State& state) {
  Design d = TemplateKayak();
  // Arg(0) runs without buttocks, Arg(1) with them.
  d.ShowButtocks = state.range(0) != 0;
  d.LastClickedView = 1;
  Views v;
  ViewSwitches sw;
  // Calculations, then sections, then drawings; `&=` makes run false if any drawing fails, and the
  // section drawing gets a callback that builds a section at x.
  auto run = [&] {
    GetCalculations(d);
    makesections(d);
    bool ok = views::drawTOPVIEWSCREEN(d, v.top, sw);
    ok &= views::drawRIGHTVIEWscreen(d, v.side, sw);
    ok &= views::drawBOTTOMVIEWSCREEN(d, v.bottom, sw);
    ok &= views::drawSECTIONscreens(d, v.stations, *v.front, *v.section, sw,
                                    [&d](double x) { maketsection(d, x); });
    return ok;
  };
  // Only this first run's result is checked; the timed runs ignore theirs.
  if (!run()) state.SkipWithError("the drawing failed");  // also loads the fonts once
  for (auto _ : state) run();
}
BENCHMARK(BM_RecomputeRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SideViewDuringDrag(benchmark::State& state) {
  Design d = BenchHull();
  makesections(d);
  d.LastClickedView = 1;
  Views v;
  ViewSwitches sw;
  // The drag flag must be set only after this undragged draw.
  views::drawRIGHTVIEWscreen(d, v.side, sw);  // stores the fit box the drag keeps
  sw.IsDragging = true;
  if (!views::drawRIGHTVIEWscreen(d, v.side, sw)) state.SkipWithError("the drawing failed");
  for (auto _ : state) views::drawRIGHTVIEWscreen(d, v.side, sw);
}
BENCHMARK(BM_SideViewDuringDrag)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Falls back to the offscreen platform so the benchmarks run without a display, unless the
  // caller chose one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
