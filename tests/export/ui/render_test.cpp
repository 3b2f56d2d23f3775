// The Render Blueprints window and its run, against a stand-in Panels window
// holding the check boxes the run reads and disables.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../../hydrostatics/ui/program_fixture.h"
#include "../gifdecode.h"
#include "export/ui/PlansImageDrawing.h"
#include "export/ui/frmRenderControl.h"
#include "platform/PictureBox.h"
#include "platform/Script.h"

namespace plankora {
namespace {

namespace fs = std::filesystem;
using platform::Script;

// Every check box the Panels window holds, found by object name; AllEnabled checks all fourteen
// and SetUp creates one of each.
const char* const kBoxes[] = {"chkDeckPlates", "chkHullPlates", "chkMirrorDeckPlates", "chkMirrorHullPlates",
                              "chkBulkheads",  "chkTransoms",   "chkCenterLineProfile", "chkDeck",
                              "chkHull",       "chkWaterLine",  "chkSideView",         "chkTopView",
                              "chkBottomView", "chkRenderGrid"};
// The eleven boxes a run must disable; chkSideView, chkTopView and chkBottomView are left out, and
// the run test samples chkSideView to show it stays enabled.
const char* const kRunBoxes[] = {"chkMirrorDeckPlates", "chkMirrorHullPlates", "chkDeckPlates", "chkHullPlates",
                                 "chkBulkheads", "chkCenterLineProfile", "chkDeck", "chkHull", "chkWaterLine",
                                 "chkTransoms", "chkRenderGrid"};

// Builds a parentless widget named "frmPrintPanels" with the check boxes as its children, and a
// frmRenderControl given that widget, whose sheet frame comes from the fixture's `sheet` rather
// than from a real Panels sheet.
class RenderTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    testing::ProgramTest::SetUp();
    panels = std::make_unique<QWidget>();
    panels->setObjectName("frmPrintPanels");
    for (const char* n : kBoxes) {
      // Each box is a child of panels, so it is deleted with panels and found again through
      // findChild by its object name.
      auto* b = new QCheckBox(panels.get());
      b->setObjectName(n);
    }
    // chkDeck starts ticked; the whole-sheet comparison sets choices.Deck to match it.
    Box("chkDeck")->setChecked(true);
  }
  // The window is reset before the widget it was built with, and both go before the program
  // fixture tears down.
  void TearDown() override {
    window.reset();
    panels.reset();
    testing::ProgramTest::TearDown();
  }
  QCheckBox* Box(const char* n) { return panels->findChild<QCheckBox*>(n); }

  // Each call replaces any earlier window. ReadSheet captures `this`, so a run reads `sheet` as it
  // is at that moment; tests that change the corners after Window() still affect the next run.
  frmRenderControl& Window(Program& p) {
    window = std::make_unique<frmRenderControl>(p, panels.get());
    window->ReadSheet = [this] { return sheet; };
    return *window;
  }

  std::vector<QString> MessageTexts() const {
    std::vector<QString> t;
    for (const auto& m : Script::Messages()) t.push_back(m.Text);
    return t;
  }

  // True only if all fourteen boxes, Change, Render and the scale slider are enabled; Close is not
  // checked here.
  bool AllEnabled() {
    for (const char* n : kBoxes)
      if (!Box(n)->isEnabled()) return false;
    return window->Command1->isEnabled() && window->Command3->isEnabled() && window->sldrScale->isEnabled();
  }

  // The tiled area runs from (0, 48) to (18, 0), 18 wide and 48 high in 6 by 6 tiles; the scale
  // label shows it as 1' 6" X 4' 0".
  PlansSheetFrame sheet{{0, 48, 0}, {18, 0, 0}, 6, 6, 100, 100, 0, 60, 100, 0};
  std::unique_ptr<QWidget> panels;
  std::unique_ptr<frmRenderControl> window;
};

TEST_F(RenderTest, WindowControlsTextsAndDefaultName) {
  Program& p = Start();
  frmRenderControl& w = Window(p);
  EXPECT_EQ(w.objectName(), "frmRenderControl");
  EXPECT_EQ(w.windowTitle(), "Render Blueprints");
  EXPECT_TRUE(w.txtFilename->isReadOnly());
  EXPECT_EQ(w.Command1->text(), "Change");
  EXPECT_EQ(w.Command2->text(), "Close");
  EXPECT_EQ(w.Command3->text(), "Render");
  EXPECT_EQ(w.Label4->text(), "Important -This image renders at 72 pixels per inch. It must be printed at 72ppi.");
  EXPECT_EQ(w.sldrScale->minimum(), 0);
  EXPECT_EQ(w.sldrScale->maximum(), 4);
  EXPECT_EQ(w.ProgressBar1->maximum(), 100);
  for (const char* n : {"Label1", "txtFilename", "Command1", "Label2", "sldrScale", "lblScale", "ProgressBar1",
                        "Command3", "Command2", "Label4"})
    EXPECT_NE(w.findChild<QWidget*>(n), nullptr) << n;
  // Before the window is shown the label holds only the percentage.
  EXPECT_EQ(w.lblScale->text(), "(100%)");

  w.show();
  // Showing fills the label with the sheet size and makes the default name; with no design file
  // that name lies in the program folder.
  EXPECT_EQ(w.lblScale->text(), " 1' 6\" X  4' 0\" ( 100%)");
  EXPECT_EQ(w.txtFilename->text().toStdString(), (p.ProgramFolder() / "Panels.gif").string());
  // Slider value 1 halves the size: 18 in becomes 9 in and 48 in becomes 2' 0", shown as 50%.
  w.sldrScale->setValue(1);
  EXPECT_EQ(w.lblScale->text(), " 0' 9\" X  2' 0\"( 50%)");

  // The default name is made once: a later design name does not change it.
  w.hide();
  p.design.CurrentFileName = "/boats/kayak.pko";
  w.show();
  EXPECT_EQ(w.txtFilename->text().toStdString(), (p.ProgramFolder() / "Panels.gif").string());
}

TEST_F(RenderTest, ChangeTakesTheChosenFileOrReportsTheCancel) {
  Program& p = Start();
  p.design.CurrentFileName = "/boats/kayak.pko";
  frmRenderControl& w = Window(p);
  w.show();
  // The image and the dialog start beside the design file.
  EXPECT_EQ(w.txtFilename->text(), "/boats/kayak.gif");
  // A cancelled dialog is reported as "Error selecting file" and the old name is kept.
  Script::QueueDialogAnswer({false, {}, 0, false});
  w.Command1_Click();
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"Error selecting file"});
  EXPECT_EQ(w.txtFilename->text(), "/boats/kayak.gif");
  ASSERT_EQ(Script::Dialogs().size(), 1u);
  EXPECT_EQ(Script::Dialogs()[0].Kind, platform::DialogKind::Save);
  EXPECT_EQ(Script::Dialogs()[0].DefaultExt, "GIF");
  // InitDir is the folder of the design file "/boats/kayak.pko".
  EXPECT_EQ(Script::Dialogs()[0].InitDir, "/boats");

  Script::QueueDialogAnswer({true, "/tmp/plans/boat.gif", 1, false});
  w.Command1_Click();
  EXPECT_EQ(w.txtFilename->text(), "/tmp/plans/boat.gif");
  // A chosen file adds no message, so the count stays at the one from the cancel.
  EXPECT_EQ(Script::Messages().size(), 1u);

  // Without a design file both lie in the program folder.
  window.reset();
  p.design.CurrentFileName.clear();
  frmRenderControl& v = Window(p);
  v.show();
  EXPECT_EQ(v.txtFilename->text().toStdString(), (p.ProgramFolder() / "Panels.gif").string());
  Script::QueueDialogAnswer({false, {}, 0, false});
  v.Command1_Click();
  // The Script log is not cleared between windows, so this window's dialog is the third one
  // recorded.
  ASSERT_EQ(Script::Dialogs().size(), 3u);
  EXPECT_EQ(Script::Dialogs()[2].InitDir.toStdString(), p.ProgramFolder().string());
}

// A run over the first fixture: the file decodes to the captured tiles put
// side by side, holds only black and white, and the controls come back.
TEST_F(RenderTest, RunWritesTheCapturedTilesAndEnablesEverythingAgain) {
  Program& p = StartWith("full.pko");
  for (const char* n : {"chkBulkheads", "chkCenterLineProfile", "chkWaterLine", "chkRenderGrid", "chkTransoms"})
    Box(n)->setChecked(true);
  sheet.TileAreaCorner1 = {18, 96, 0};
  // 18 wide and 12 high in 6-unit tiles gives 3 columns and 2 rows; at slider value 1 each tile is
  // 216 pixels, so the image is 648 by 432.
  sheet.TileAreaCorner2 = {36, 84, 0};  // 3 x 2 tiles round the bulkheads at (25, 88)
  frmRenderControl& w = Window(p);
  w.show();
  w.sldrScale->setValue(1);
  const fs::path file = fs::path(Path("plans.gif"));
  w.txtFilename->setText(QString::fromStdString(file.string()));
  std::vector<bool> seenDisabled;
  std::vector<int> progress;
  // 99 is a sentinel: if the bar never reaches 100 the check below fails.
  size_t boxesAtFull = 99;
  QObject::connect(w.ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
    progress.push_back(v);
    if (v == 100) boxesAtFull = Script::Messages().size();
  });
  // A zero timer fires only when the event loop runs, so it samples the controls while
  // Command3_Click is still running and processing events.
  QTimer::singleShot(0, [&] {
    for (const char* n : kRunBoxes) seenDisabled.push_back(!Box(n)->isEnabled());
    // Pushed as is, not negated: the side-view box must stay enabled during the run.
    seenDisabled.push_back(Box("chkSideView")->isEnabled());
    seenDisabled.push_back(!w.Command3->isEnabled() && !w.Command1->isEnabled() && !w.sldrScale->isEnabled());
    seenDisabled.push_back(w.Command2->isEnabled());
  });
  w.Command3_Click();
  // Eleven disabled run boxes plus three further samples make the fourteen.
  EXPECT_EQ(seenDisabled, std::vector<bool>(14, true));
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"Done!"});
  // The bar climbs through the tiles and the rows and is full before "Done!".
  ASSERT_FALSE(progress.empty());
  // Sorted means the bar never moves back.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), 100);
  // Zero messages when the bar hit 100 proves "Done!" came after it.
  EXPECT_EQ(boxesAtFull, 0u);
  EXPECT_TRUE(AllEnabled());
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(w.IsRunning());

  ASSERT_EQ(w.TileBits.size(), 6u);
  // One byte per pixel, 1 for white and 0 for black, matching GIF indices in which 1 is white.
  std::vector<uint8_t> sideBySide(648 * 432);
  size_t black = 0;
  for (int k = 0; k < 6; ++k) {
    ASSERT_EQ(w.TileBits[k].size(), 216u * 216u);
    for (int y = 0; y < 216; ++y)
      for (int x = 0; x < 216; ++x) {
        uint8_t v = w.TileBits[k][y * 216 + x];
        // No antialiasing: lines and text leave black or white only.
        ASSERT_TRUE(v == 0 || v == 255) << int(v);
        black += v == 0;
        // Tile k goes to row k / 3 and column k % 3; for example, tile 4 starts at x 216, y 216.
        sideBySide[(k / 3 * 216 + y) * 648 + k % 3 * 216 + x] = v != 0;
      }
  }
  EXPECT_GT(black, 500u);
  // Two independent decoders must both read the same indices.
  for (auto decoded : {plankora::testing::DecodeWithGiflib(file.string()),
                       plankora::testing::DecodeWithPillow(file.string())}) {
    ASSERT_TRUE(decoded.Ok) << decoded.Error;
    EXPECT_EQ(decoded.Width, 648);
    EXPECT_EQ(decoded.Height, 432);
    EXPECT_TRUE(decoded.Indices == sideBySide);
  }
}

// The tiles drawn one by one equal the whole tiled area drawn at once.
TEST_F(RenderTest, TilesEqualTheWholeSheetDrawnAtOnce) {
  Program& p = StartWith("full.pko");
  for (const char* n : {"chkBulkheads", "chkCenterLineProfile", "chkWaterLine", "chkRenderGrid"})
    Box(n)->setChecked(true);
  sheet.TileAreaCorner1 = {18, 96, 0};
  sheet.TileAreaCorner2 = {36, 84, 0};
  frmRenderControl& w = Window(p);
  w.show();
  w.sldrScale->setValue(1);
  w.txtFilename->setText(QString::fromStdString(Path("plans.gif")));
  w.Command3_Click();
  ASSERT_EQ(w.TileBits.size(), 6u);

  // A canvas set up like the tile canvas: 96 text dpi, no antialiasing, the same font.
  PictureBox whole;
  whole.TextDpi = 96;
  whole.TextAntialias = false;
  whole.FontName = "DejaVu Sans";
  whole.FontSize = 6;  // as the canvas has it after the first run's labels
  whole.resize(648, 432);
  // Maps x 18..36 and y 96..84 onto the 648 by 432 pixels, the same area the six tiles cover.
  whole.Scale(18, 96, 36, 84);
  PlansImageChoices choices;
  // The ticked boxes plus Deck, which SetUp ticks.
  choices.Bulkheads = choices.CenterLineProfile = choices.WaterLine = choices.RenderGrid = choices.Deck = true;
  PlansTile t{p.design, choices, sheet, {18, 36, 96, 84}, CreditLineText(p.design.CurrentFileName), nullptr};
  DrawPlansTile(whole, t);
  const QImage& img = whole.Image();
  auto tileBlack = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= 648 || y >= 432) return false;
    // Tile index is row y / 216 times 3 columns, plus column x / 216.
    return w.TileBits[y / 216 * 3 + x / 216][(y % 216) * 216 + x % 216] == 0;
  };
  auto wholeBlack = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= 648 || y >= 432) return false;
    return qBlue(img.pixel(x, y)) == 0;
  };
  auto near = [](auto black, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (black(x + dx, y + dy)) return true;
    return false;
  };
  // The canvas clips a line that crosses a tile's edge and steps it from the
  // clipped end, which may put a pixel of a sloped line one row or column
  // over; anything more is a fault.
  size_t black = 0, differ = 0;
  for (int y = 0; y < 432; ++y)
    for (int x = 0; x < 648; ++x) {
      const bool t = tileBlack(x, y), a = wholeBlack(x, y);
      black += a;
      if (t == a) continue;
      ++differ;
      if (t) { EXPECT_TRUE(near(wholeBlack, x, y)) << x << "," << y; }
      if (a) { EXPECT_TRUE(near(tileBlack, x, y)) << x << "," << y; }
    }
  EXPECT_GT(black, 500u);
  // At most one differing pixel for every 200 black ones.
  EXPECT_LE(differ, black / 200);
}

TEST_F(RenderTest, GridsTheImageCannotHoldAreRefusedBeforeAnythingIsDisabled) {
  Program& p = Start();
  frmRenderControl& w = Window(p);
  w.show();
  // From x 0 to 5.5, narrower than one 6-wide tile.
  sheet.TileAreaCorner2 = {5.5, 0, 0};  // less than one tile wide
  w.Command3_Click();
  sheet.TileAreaCorner1 = {0, 0, 0};
  // 480 inches at 72 pixels per inch exceeds the 32767 named in the message.
  sheet.TileAreaCorner2 = {6 * 80, 6, 0};  // 34560 pixels wide at 72 per inch
  w.Command3_Click();
  ASSERT_EQ(Script::Messages().size(), 2u);
  EXPECT_EQ(Script::Messages()[0].Text, "The tiled area must hold at least one whole tile.");
  EXPECT_TRUE(Script::Messages()[1].Text.contains("32767"));
  // Both refusals happen before anything is disabled and leave the window up.
  EXPECT_TRUE(AllEnabled());
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(fs::exists(p.ProgramFolder() / "Panels.gif"));
}

TEST_F(RenderTest, AFailedWriteIsReportedAndEnablesEverything) {
  Program& p = Start();
  // 12 wide and 6 high: two tiles side by side.
  sheet.TileAreaCorner2 = {12, 42, 0};
  frmRenderControl& w = Window(p);
  w.show();
  // The parent folder does not exist, so the write fails with ENOENT.
  const fs::path bad = fs::path(Path("no such folder")) / "plans.gif";
  w.txtFilename->setText(QString::fromStdString(bad.string()));
  w.Command3_Click();
  EXPECT_EQ(MessageTexts(), std::vector<QString>{QString::fromStdString(
                                "could not write " + bad.string() + " (the file cannot be written: " +
                                std::strerror(ENOENT) + ")")});
  // The bar stops short of full when the write fails.
  EXPECT_LT(w.ProgressBar1->value(), 100);
  EXPECT_TRUE(AllEnabled());
  EXPECT_FALSE(w.isVisible());
  // The failed write does not create the missing folder.
  EXPECT_FALSE(fs::exists(bad.parent_path()));
}

TEST_F(RenderTest, CloseDuringARunHidesAtOnceAndTheRunStillWrites) {
  Program& p = Start();
  // 12 by 12 gives a 2 by 2 grid.
  sheet.TileAreaCorner2 = {12, 36, 0};
  frmRenderControl& w = Window(p);
  w.show();
  const fs::path file = fs::path(Path("plans.gif"));
  w.txtFilename->setText(QString::fromStdString(file.string()));
  bool hiddenAtOnce = false, boxesBack = false;
  // Close pressed mid-run hides the window at once and enables the boxes while Render stays
  // disabled, so the run goes on.
  QTimer::singleShot(0, [&] {
    w.Command2->click();
    hiddenAtOnce = !w.isVisible();
    boxesBack = Box("chkDeck")->isEnabled() && !w.Command3->isEnabled();
  });
  w.Command3_Click();
  EXPECT_TRUE(hiddenAtOnce);
  EXPECT_TRUE(boxesBack);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"Done!"});
  EXPECT_TRUE(fs::exists(file));
  EXPECT_TRUE(AllEnabled());
}

TEST_F(RenderTest, ThePanelsWindowClosingStopsTheRunWithoutAFile) {
  Program& p = Start();
  sheet.TileAreaCorner2 = {12, 36, 0};
  frmRenderControl& w = Window(p);
  w.show();
  const fs::path file = fs::path(Path("plans.gif"));
  { std::ofstream(file) << "earlier"; }
  w.txtFilename->setText(QString::fromStdString(file.string()));
  panels->show();
  // Closing the Panels widget mid-run stops the run: no message and no file written.
  QTimer::singleShot(0, [&] { panels->close(); });
  w.Command3_Click();
  EXPECT_TRUE(Script::Messages().empty());
  EXPECT_FALSE(w.IsRunning());
  EXPECT_TRUE(AllEnabled());
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier");
}

}  // namespace
}  // namespace plankora
