// The whole plans-image run (every tile drawn, captured and written as one
// GIF) over the template kayak's sheet at scale 0: a tiled area from the
// default corner (6, 54) to past the side view's stern, about 57 million
// pixels. Reports the process's peak memory after the run.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <fstream>
#include <string>

#include "export/ui/frmRenderControl.h"
#include "geometry/sections.h"
#include "hydrostatics/calculations.h"
#include "model/newdesign.h"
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
  makesections(d);

  QWidget panels;
  for (const char* n : {"chkDeckPlates", "chkHullPlates", "chkMirrorDeckPlates", "chkMirrorHullPlates", "chkBulkheads",
                        "chkTransoms", "chkCenterLineProfile", "chkDeck", "chkHull", "chkWaterLine", "chkSideView",
                        "chkTopView", "chkBottomView", "chkRenderGrid"}) {
    auto* b = new QCheckBox(&panels);
    b->setObjectName(n);
    b->setChecked(true);
  }
  frmRenderControl w(program, &panels);
  PlansSheetFrame sheet;
  sheet.TileAreaCorner1 = {6, 54, 0};
  sheet.TileAreaCorner2 = {std::ceil((d.SideViewSheetPos.X + d.LengthScale) / 6) * 6 + 6, 6, 0};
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
  state.counters["Mpixels"] = static_cast<double>(g.ImageWidth * g.ImageHeight) / 1e6;
  state.counters["tiles"] = static_cast<double>(g.TileCount);
  state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(BM_PlansImageRun)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
