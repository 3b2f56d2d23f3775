// The whole plans-image run (every tile drawn, captured and written as one
// GIF) over the template kayak's sheet at scale 0, the panels developed at
// the print station count and their plates cut, every box ticked.
//   area 0: the default corner (6, 54) to past the side view's stern, about
//           57 million pixels (the panels and plates drawn where they reach it);
//   area 1: every drawn item of the sheet, panels and plates included.
// panels 0 unticks the panels and plates (the run as first measured). Run one
// case a process: the peak memory reported is the process's.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "export/ui/frmRenderControl.h"
#include "geometry/sections.h"
#include "hydrostatics/calculations.h"
#include "model/newdesign.h"
#include "plans/development.h"
#include "platform/Script.h"
#include "shell/ui/Program.h"

using namespace plankora;

namespace {

double PeakMegabytes() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void BM_PlansImageRun(benchmark::State& state) {
  platform::Script::Enable();
  QTemporaryDir dir;
  Program program(dir.path().toStdString());
  Design& d = program.design;
  NewDesignEntries e;  // 204 by 23 inches, six hull panels
  if (!BuildNewDesign(d, e, PLANKORA_DATA_DIR).Built) {
    state.SkipWithError("no template");
    return;
  }
  GetCalculations(d);
  d.NumStations = d.Prefs.NumPrintStations;
  makesectionsWITHVERTICES(d);
  d.RebuildPlates = -1;
  const DevelopResult dev = DevelopPanels(d);
  if (!dev.Ok || d.NumPlates < 1) {
    state.SkipWithError("the panels did not develop");
    return;
  }
  const bool area = state.range(0) == 1, drawPanels = state.range(1) == 1;

  QWidget panels;
  for (const char* n : {"chkDeckPlates", "chkHullPlates", "chkMirrorDeckPlates", "chkMirrorHullPlates", "chkBulkheads",
                        "chkTransoms", "chkCenterLineProfile", "chkDeck", "chkHull", "chkWaterLine", "chkSideView",
                        "chkTopView", "chkBottomView", "chkRenderGrid"}) {
    auto* b = new QCheckBox(&panels);
    b->setObjectName(n);
    b->setChecked(true);
  }
  if (!drawPanels)
    for (const char* n : {"chkDeckPlates", "chkHullPlates", "chkMirrorDeckPlates", "chkMirrorHullPlates", "chkDeck", "chkHull"})
      panels.findChild<QCheckBox*>(n)->setChecked(false);
  frmRenderControl w(program, &panels);
  PlansSheetFrame sheet;
  sheet.TileAreaCorner1 = {6, 54, 0};
  sheet.TileAreaCorner2 = {std::ceil((d.SideViewSheetPos.X + d.LengthScale) / 6) * 6 + 6, 6, 0};
  if (area) {
    double left = sheet.TileAreaCorner1.X, top = sheet.TileAreaCorner1.Y;
    double right = sheet.TileAreaCorner2.X, bottom = sheet.TileAreaCorner2.Y;
    auto cover = [&](double x0, double y0, double x1, double y1) {
      left = std::min(left, x0);
      right = std::max(right, x1);
      bottom = std::min(bottom, y0);
      top = std::max(top, y1);
    };
    for (int p = 1; p <= d.NumPanels; ++p) {
      const DevelopedPanel& dp = d.DevelopedPanels[p];
      cover(d.PanelSheetXs[p] + dp.Min.X, d.PanelSheetYs[p] + dp.Min.Y, d.PanelSheetXs[p] + dp.Max.X,
            d.PanelSheetYs[p] + dp.Max.Y);
    }
    for (const auto* plates : {&d.Plates, &d.MirrorPlates})
      for (int w = 1; w <= d.NumPlates; ++w) {
        const Plate& pl = (*plates)[w];
        cover(pl.Position.X + pl.Min.X, pl.Position.Y + pl.Min.Y, pl.Position.X + pl.Max.X, pl.Position.Y + pl.Max.Y);
      }
    sheet.TileAreaCorner1 = {std::floor(left / 6) * 6, std::ceil(top / 6) * 6, 0};
    sheet.TileAreaCorner2 = {std::ceil(right / 6) * 6, std::floor(bottom / 6) * 6, 0};
  }
  sheet.SheetViewRight = 240;
  sheet.SheetViewTop = 100;
  w.ReadSheet = [&] { return sheet; };
  w.txtFilename->setText(dir.filePath("plans.gif"));
  for (auto _ : state) {
    platform::Script::Reset();
    w.Command3_Click();
    if (platform::Script::Messages().empty() || platform::Script::Messages()[0].Text != "Done!")
      state.SkipWithError("the run did not finish");
  }
  const RenderGrid g = MakeRenderGrid(sheet.TileAreaCorner1, sheet.TileAreaCorner2, 6, 6, 0);
  state.counters["plates"] = d.NumPlates;
  state.counters["Mpixels"] = static_cast<double>(g.ImageWidth * g.ImageHeight) / 1e6;
  state.counters["tiles"] = static_cast<double>(g.TileCount);
  state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(BM_PlansImageRun)
    ->ArgNames({"area", "panels"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
