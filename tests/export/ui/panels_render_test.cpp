// "Render" of the Panels window on a fixture design: the window it opens,
// a whole run over the sheet as the Panels window holds it, and the Panels
// window closing in the middle of a run.
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

#include "../../hydrostatics/ui/program_fixture.h"
#include "../gifdecode.h"
#include "export/plansgif.h"
#include "export/ui/frmRenderControl.h"
#include "plans/ui/frmPrintPanels.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"

namespace plankora::testing {
namespace {

namespace fs = std::filesystem;
using PanelsRender = ProgramTest;

TEST_F(PanelsRender, RenderOfThePanelsWindowWritesTheSheet) {
  Program& p = StartWith("tandem.pko");
  p.form1().PrintPanels_Click();
  ASSERT_TRUE(p.IsPrintPanelsLoaded());
  frmPrintPanels& panels = p.printPanels();
  panels.chkHull->setChecked(true);
  panels.chkBulkheads->setChecked(true);
  panels.chkSideView->setChecked(true);
  panels.Command1->click();
  ASSERT_NE(panels.RenderControl, nullptr);
  frmRenderControl& w = *panels.RenderControl;
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.txtFilename->text().toStdString(), (p.ProgramFolder() / "opened.gif").string());

  const Design& d = p.design;
  const RenderGrid grid = MakeRenderGrid(d.TileAreaCorner1, d.TileAreaCorner2, d.TileWidth, d.TileHeight, 4);
  ASSERT_GT(grid.TileCount, 0);
  w.sldrScale->setValue(4);
  const std::string file = Path("plans.gif");
  w.txtFilename->setText(QString::fromStdString(file));
  w.Command3_Click();
  ASSERT_EQ(platform::Script::Messages().size(), 1u);
  EXPECT_EQ(platform::Script::Messages()[0].Text, "Done!");
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(panels.chkHull->isEnabled());

  const auto decoded = DecodeWithGiflib(file);
  ASSERT_TRUE(decoded.Ok) << decoded.Error;
  ASSERT_EQ(decoded.Width, grid.ImageWidth);
  ASSERT_EQ(decoded.Height, grid.ImageHeight);
  size_t black = 0, differ = 0;
  const long long tw = grid.TilePixelWidth, th = grid.TilePixelHeight;
  for (long long y = 0; y < grid.ImageHeight; ++y)
    for (long long x = 0; x < grid.ImageWidth; ++x) {
      const auto& tile = w.TileBits[static_cast<size_t>(y / th * grid.TileCols + x / tw)];
      const bool white = tile[static_cast<size_t>((y % th) * tw + x % tw)] != 0;
      differ += white != (decoded.Indices[static_cast<size_t>(y * grid.ImageWidth + x)] == 1);
      black += !white;
    }
  EXPECT_EQ(differ, 0u);
  EXPECT_GT(black, 1000u);  // the panels, views and bulkheads are there
}

TEST_F(PanelsRender, ClosingThePanelsWindowStopsTheRun) {
  Program& p = StartWith("tandem.pko");
  p.form1().PreviewPanels_Click();
  ASSERT_TRUE(p.IsPrintPanelsLoaded());
  frmPrintPanels& panels = p.printPanels();
  panels.Command1->click();
  frmRenderControl* w = panels.RenderControl;
  ASSERT_NE(w, nullptr);
  const std::string file = Path("plans.gif");
  w->txtFilename->setText(QString::fromStdString(file));
  QTimer::singleShot(0, [&] { panels.close(); });
  w->Command3_Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(p.IsPrintPanelsLoaded());
  EXPECT_TRUE(platform::Script::Messages().empty());
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(p.form1().isEnabled());
}

}  // namespace
}  // namespace plankora::testing
