// One redraw of the plans sheet during a drag: the largest template
// developed at the print station count, every panel and drawing shown, on
// a Panels window filling a full-HD screen.
#include <benchmark/benchmark.h>

#include "../../tests/plans/plans_hulls.h"
#include "plans/development.h"
#include "plans/sheet.h"
#include "plans/ui/drawpanels.h"
#include "platform/PictureBox.h"

using namespace plankora;

namespace {

void BM_drawpanelsDuringDrag(benchmark::State& state) {
  Design d;
  planshulls::BuildTemplate(planshulls::Templates()[3], d);
  d.NumStations = d.Prefs.NumPrintStations;
  makesectionsWITHVERTICES(d);
  DevelopPanels(d);
  PictureBox pic;
  pic.resize(1800, 960);  // the sheet picture of a 1920 x 1080 window
  SetPageTiles(d);
  SetSheetView(d, pic.width(), pic.height(), 0);
  SetTileArea(d);
  SheetChecks c;
  c.Deck = c.Hull = c.Bulkheads = c.Transoms = c.SideView = c.TopView = c.BottomView = c.WaterLine =
      c.CenterLineProfile = true;
  SheetMouseState m;
  SheetMouseDown(d, m, c, 1, d.PanelSheetXs[1], d.PanelSheetYs[1]);
  double x = d.PanelSheetXs[1];
  for (auto _ : state) {
    x += 0.25;
    SheetMouseMove(d, m, 1, x, d.PanelSheetYs[1]);
    benchmark::DoNotOptimize(drawpanels(pic, d, c, 100, 100));
  }
}
BENCHMARK(BM_drawpanelsDuringDrag)->Unit(benchmark::kMillisecond);

}  // namespace
