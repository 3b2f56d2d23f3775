// "Render" of the Panels window on a fixture design: the window it opens,
// a whole run over the sheet as the Panels window holds it, and the Panels
// window closing in the middle of a run.
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "../../hydrostatics/ui/program_fixture.h"
#include "../gifdecode.h"
#include "export/plansgif.h"
#include "export/ui/frmRenderControl.h"
#include "plans/ui/frmPrintPanels.h"
#include "platform/PictureBox.h"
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
  EXPECT_EQ(w.txtFilename->text().toStdString(), Path("opened.gif"));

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


// The Render Blueprints window goes with the Panels window, but its scale and
// file name stay for the program's run: reopened on the same design it shows
// them again; on another design file it keeps the scale and names the image
// after that design, beside it.
TEST_F(PanelsRender, ScaleAndFileNameOutliveThePanelsWindow) {
  Program& p = StartWith("tandem.pko");
  auto openRender = [&p]() -> frmRenderControl& {
    p.form1().PreviewPanels_Click();
    EXPECT_TRUE(p.IsPrintPanelsLoaded());
    p.printPanels().Command1->click();
    EXPECT_NE(p.printPanels().RenderControl, nullptr);
    return *p.printPanels().RenderControl;
  };
  auto closePanels = [&p] {
    p.printPanels().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(p.IsPrintPanelsLoaded());
  };

  frmRenderControl& first = openRender();
  EXPECT_EQ(first.sldrScale->value(), 0);
  first.sldrScale->setValue(2);
  const QString scaleText = first.lblScale->text();
  const QString chosen = QString::fromStdString(Path("chosen.gif"));
  platform::Script::QueueDialogAnswer({true, chosen, 1, false});
  first.Command1->click();
  ASSERT_EQ(first.txtFilename->text(), chosen);
  closePanels();

  frmRenderControl& again = openRender();
  EXPECT_EQ(again.sldrScale->value(), 2);
  EXPECT_EQ(again.txtFilename->text(), chosen);
  EXPECT_EQ(again.lblScale->text(), QString(scaleText).replace("(", " ("));
  closePanels();

  const std::string other = Path("other.pko");
  fs::copy_file(Fixture("tandem.pko"), other);
  ASSERT_TRUE(Open(other));
  frmRenderControl& next = openRender();
  EXPECT_EQ(next.sldrScale->value(), 2);
  EXPECT_EQ(next.txtFilename->text().toStdString(), Path("other.gif"));
  closePanels();
}

// With only "Hull Plates" ticked, the image shows each hull plate's outline
// where the Panels sheet draws it: beside the middle of every top-line piece
// that lies in the tiled area both pictures have a black pixel. Unticked, the
// image is white there.
TEST_F(PanelsRender, TilesShowThePlatesWhereTheSheetHasThem) {
  Program& p = StartWith("tandem.pko");
  p.form1().PrintPanels_Click();
  ASSERT_TRUE(p.IsPrintPanelsLoaded());
  frmPrintPanels& panels = p.printPanels();
  for (QCheckBox* b : panels.findChildren<QCheckBox*>()) b->setChecked(false);
  panels.chkHullPlates->setChecked(true);
  const Design& d = p.design;
  ASSERT_GT(d.NumPlates, 0);
  const int scale = 1;
  const RenderGrid grid = MakeRenderGrid(d.TileAreaCorner1, d.TileAreaCorner2, d.TileWidth, d.TileHeight, scale);
  ASSERT_GT(grid.TileCount, 0);

  // The middles of the hull plates' top-line pieces inside the tiled area,
  // as (tile, pixel x, pixel y) of the image.
  struct Spot {
    Point2D Sheet;
    size_t Tile;
    long long X, Y;
  };
  std::vector<Spot> spots;
  for (int w = 1; w <= d.NumPlates; ++w) {
    const Plate& pl = d.Plates[static_cast<size_t>(w)];
    if (d.Panels[static_cast<size_t>(pl.PanelNo)].IsHull != 1) continue;
    for (int i = 0; i + 1 < pl.NumTopPoints; ++i) {
      const Point3D& a = pl.TopLine[static_cast<size_t>(i)];
      const Point3D& b = pl.TopLine[static_cast<size_t>(i + 1)];
      const Point2D m{pl.Position.X + (a.X + b.X) / 2, pl.Position.Y + (a.Y + b.Y) / 2, 0};
      for (long long r = 0; r < grid.TileRows; ++r)
        for (long long c = 0; c < grid.TileCols; ++c) {
          const TileRect t = grid.Tile(r, c);
          const double fx = (m.X - t.Left) / (t.Right - t.Left), fy = (t.Top - m.Y) / (t.Top - t.Bottom);
          // Away from the tile's edges, so the pixels around it are the tile's own.
          if (fx > 0.02 && fx < 0.98 && fy > 0.02 && fy < 0.98)
            spots.push_back({m, static_cast<size_t>(r * grid.TileCols + c), std::lround(fx * grid.TilePixelWidth),
                             std::lround(fy * grid.TilePixelHeight)});
        }
    }
  }
  ASSERT_GT(spots.size(), 5u) << "no hull plate lies in the tiled area";

  auto render = [&](const char* name) {
    panels.Command1->click();
    frmRenderControl& w = *panels.RenderControl;
    w.sldrScale->setValue(scale);
    w.txtFilename->setText(QString::fromStdString(Path(name)));
    w.Command3_Click();
    return w.TileBits;
  };
  auto blackNear = [&](const std::vector<std::vector<unsigned char>>& tiles, const Spot& s) {
    for (long long dy = -1; dy <= 1; ++dy)
      for (long long dx = -1; dx <= 1; ++dx)
        if (tiles[s.Tile][static_cast<size_t>((s.Y + dy) * grid.TilePixelWidth + s.X + dx)] == 0) return true;
    return false;
  };
  const auto withPlates = render("plates.gif");
  ASSERT_EQ(withPlates.size(), static_cast<size_t>(grid.TileCount));

  PictureBox& sheet = *panels.PanelView;
  const QImage& img = sheet.Image();
  auto sheetBlackNear = [&](const Point2D& m, bool& inside) {
    const long long px = std::lround((m.X - sheet.ScaleLeft()) / sheet.ScaleWidth() * img.width());
    const long long py = std::lround((m.Y - sheet.ScaleTop()) / sheet.ScaleHeight() * img.height());
    inside = px >= 1 && py >= 1 && px + 1 < img.width() && py + 1 < img.height();
    if (!inside) return false;
    for (long long dy = -1; dy <= 1; ++dy)
      for (long long dx = -1; dx <= 1; ++dx)
        if ((img.pixel(static_cast<int>(px + dx), static_cast<int>(py + dy)) & 0xFFFFFF) == 0) return true;
    return false;
  };
  size_t onSheet = 0;
  for (const Spot& s : spots) {
    EXPECT_TRUE(blackNear(withPlates, s)) << s.Sheet.X << "," << s.Sheet.Y;
    bool inside = false;
    const bool black = sheetBlackNear(s.Sheet, inside);
    if (inside) {
      EXPECT_TRUE(black) << "sheet " << s.Sheet.X << "," << s.Sheet.Y;
      ++onSheet;
    }
  }
  EXPECT_GT(onSheet, 0u);

  panels.chkHullPlates->setChecked(false);
  const auto without = render("none.gif");
  for (const Spot& s : spots) EXPECT_FALSE(blackNear(without, s)) << s.Sheet.X << "," << s.Sheet.Y;
}

}  // namespace
}  // namespace plankora::testing
