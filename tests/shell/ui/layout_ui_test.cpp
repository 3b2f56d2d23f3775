/*
 * Checks how the shell places view windows 1 to 5 from a ViewLayout and keeps that layout in step
 * with files and the Layout menu. Each view's ViewPlace holds fractions of a free area: the screen
 * below the main strip, and right of the Data window when its width is reserved. Tests start the
 * program through the ShellTest fixture, then call the layout functions or trigger menu actions;
 * file dialogs take answers queued on Script, and shown dialogs and messages are read back from
 * it. defaultLayout.txt in the program folder is compared byte for byte with LayoutText output.
 */
#include <QAction>
#include <QFile>

#include "hydrostatics/ui/frmInfo.h"
#include "model/ui/filecommands.h"
#include "platform/System.h"
#include "platform/twips.h"
#include "shell/layout.h"
#include "shell/ui/Form1.h"
#include "shell/ui/ViewLayouts.h"
#include "shell_fixture.h"

namespace plankora::testing {
namespace {

using platform::DialogAnswer;
using platform::DialogKind;
using platform::Script;
using platform::TwipsRect;

using Layouts = ShellTest;

// A rectangle in twips, the unit platform::WindowRectTwips reports, that view fractions are taken
// of.
struct Free {
  double Left, Top, Width, Height;
};

// Left is the Data window's width only when its room is reserved, so a 3000-twip Data window on a
// 19200-twip screen gives Left 3000 and Width 16200; Top is the main strip's height.
Free FreeArea(Program& p, bool dataVisible) {
  double left = dataVisible ? platform::WindowRectTwips(&p.info()).Width : 0;
  double top = platform::WindowRectTwips(&p.form1()).Height;
  return {left, top, platform::ScreenWidthTwips() - left, platform::ScreenHeightTwips() - top};
}

// Where a view window stands, as fractions of the free area (to a pixel).
void ExpectPlaced(Program& p, int view, const ViewPlace& want, bool dataVisible) {
  SCOPED_TRACE("view " + std::to_string(view));
  Free a = FreeArea(p, dataVisible);
  TwipsRect r = platform::WindowRectTwips(p.viewWindow(view));
  // Window geometry comes in whole pixels, so a placed fraction can land up to one pixel's worth
  // of twips from the exact product.
  const double px = platform::kTwipsPerPixel;
  EXPECT_NEAR(r.Left, a.Left + a.Width * want.Left, px);
  EXPECT_NEAR(r.Top, a.Top + a.Height * want.Top, px);
  EXPECT_NEAR(r.Width, a.Width * want.Width, px);
  EXPECT_NEAR(r.Height, a.Height * want.Height, px);
}

TEST_F(Layouts, StartUpPlacesTheViewsFromTheBuiltInLayout) {
  Program& p = Start();
  // With no default file present, start-up writes the built-in layout's text before placing the
  // windows.
  EXPECT_EQ(ReadHomeFile("defaultLayout.txt"), QByteArray::fromStdString(LayoutText(BuiltInLayout())));
  for (int v = 1; v <= 5; ++v) ExpectPlaced(p, v, BuiltInLayout().Views[v], false);
  EXPECT_FALSE(p.IsApplyingLayout);
}

TEST_F(Layouts, StartUpReadsAnIntactDefaultFile) {
  ViewLayout mine = BuiltInLayout();
  mine.Views[kTopView].Visible = false;
  mine.Views[kSideView] = {true, 0.1, 0.2, 0.5, 0.3};
  // Left -0.5 and Height -0.2 cannot be placed as given, yet the file must still be read as
  // intact.
  mine.Views[kBottomView] = {true, -0.5, 0.5, 0.4, -0.2};
  WriteHomeFile("defaultLayout.txt", QByteArray::fromStdString(LayoutText(mine)));
  Program& p = Start();
  EXPECT_FALSE(p.viewWindow(kTopView)->isVisible());
  ExpectPlaced(p, kSideView, mine.Views[kSideView], false);
  // A left edge beyond the screen comes back to 0, a negative height to 0.
  TwipsRect bottom = platform::WindowRectTwips(p.viewWindow(kBottomView));
  EXPECT_EQ(bottom.Left, 0);
  EXPECT_LE(bottom.Height, platform::kTwipsPerPixel * 20);
  // The file still holds the unclamped values: only the windows were corrected, and start-up did
  // not rewrite it.
  EXPECT_EQ(ReadHomeFile("defaultLayout.txt"), QByteArray::fromStdString(LayoutText(mine)));
}

TEST_F(Layouts, DataVisibleWithoutADesignLeavesItsWidthFree) {
  ViewLayout mine = BuiltInLayout();
  mine.DataVisible = true;
  WriteHomeFile("defaultLayout.txt", QByteArray::fromStdString(LayoutText(mine)));
  Program& p = Start();
  // No design is open, so the Data window stays hidden and unchecked; DataVisible still reserves
  // its width, and the strip and the views are measured from it.
  EXPECT_FALSE(p.info().isVisible());
  EXPECT_FALSE(p.form1().ViewData->isChecked());
  int dataWidth = platform::WindowRectTwips(&p.info()).Width;
  EXPECT_GT(dataWidth, 0);
  EXPECT_EQ(platform::WindowRectTwips(&p.form1()).Left, dataWidth);
  for (int v = 1; v <= 5; ++v) ExpectPlaced(p, v, mine.Views[v], true);
}

TEST_F(Layouts, ActivateViewRecordsWhereTheWindowsStand) {
  Program& p = Start();
  Free a = FreeArea(p, false);
  p.viewWindow(kVolDistView)->hide();
  QWidget* top = p.viewWindow(kTopView);
  // The top view gets the right half of the free area, a quarter wide and half high, so activation
  // should record 0.5, 0, 0.25 and 0.5.
  platform::SetWindowRectTwips(top, {static_cast<int>(a.Left + a.Width / 2), static_cast<int>(a.Top),
                                     static_cast<int>(a.Width / 4), static_cast<int>(a.Height / 2)});
  ActivateView(p, kTopView);
  const ViewPlace& t = p.Layout.Views[kTopView];
  EXPECT_TRUE(t.Visible);
  EXPECT_NEAR(t.Left, 0.5, 0.01);
  EXPECT_NEAR(t.Top, 0, 0.01);
  EXPECT_NEAR(t.Width, 0.25, 0.01);
  EXPECT_NEAR(t.Height, 0.5, 0.01);
  // A hidden view keeps its fractions.
  const ViewPlace& vd = p.Layout.Views[kVolDistView];
  EXPECT_FALSE(vd.Visible);
  EXPECT_EQ(vd.Left, 2.0 / 3.0);
  // The whole array is compared so that every entry of the new order is checked, not only the
  // moved ones.
  EXPECT_EQ(p.Layout.ViewOrder, (std::array<int, 6>{0, 2, 1, 3, 4, 5}));
  // Recording moves nothing.
  EXPECT_FALSE(p.viewWindow(kVolDistView)->isVisible());
}

TEST_F(Layouts, SwapThenApplyExchangesTheWindows) {
  Program& p = Start();
  // SwapViews changes only the layout data; the windows move only when ApplyViewLayout runs.
  SwapViews(p, kSideView, kBottomView);
  ApplyViewLayout(p);
  ExpectPlaced(p, kBottomView, BuiltInLayout().Views[kSideView], false);
  ExpectPlaced(p, kSideView, BuiltInLayout().Views[kBottomView], false);
  ActivateView(p, kBottomView);
  EXPECT_EQ(p.Layout.ViewOrder, (std::array<int, 6>{0, 3, 2, 1, 4, 5}));
  // The bottom view now holds the side view's built-in Top of 0 and the side view the bottom's
  // 0.5, so recorded fractions follow the windows.
  EXPECT_NEAR(p.Layout.Views[kBottomView].Top, 0, 0.01);
  EXPECT_NEAR(p.Layout.Views[kSideView].Top, 0.5, 0.01);
}

TEST_F(Layouts, SaveCurrentLayoutWritesTheChosenFile) {
  Program& p = Start();
  p.design.DesignOpen = 1;
  // Cancel writes nothing.
  p.form1().Save_Current_Layout->trigger();
  // No answer is queued, so this one dialog is cancelled; its settings are still recorded.
  ASSERT_EQ(Script::Dialogs().size(), 1u);
  const platform::ShownDialog& d = Script::Dialogs()[0];
  EXPECT_EQ(d.Kind, DialogKind::Save);
  EXPECT_EQ(d.DefaultExt, "TXT");
  EXPECT_EQ(d.FilterIndex, 1);
  EXPECT_EQ(d.Flags & 0x2, 0x2);  // asks before replacing
  EXPECT_EQ(d.NameFilters.size(), 2);
  EXPECT_TRUE(Script::Messages().empty());

  p.Layout.Views[kTopView] = {false, 0.125, 0.5, 0.25, 0.75};
  Script::QueueDialogAnswer({true, dir_.filePath("mine"), 1});
  p.form1().Save_Current_Layout->trigger();
  // The answer names no extension, so the file appears with the dialog's default extension
  // appended.
  QFile f(dir_.filePath("mine.TXT"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray::fromStdString(LayoutText(p.Layout)));

  // A place that cannot be written is reported.
  Script::QueueDialogAnswer({true, dir_.filePath("no/such/folder/x.txt"), 1});
  p.form1().Save_Current_Layout->trigger();
  // The earlier cancel added no message, so this failure is the only one.
  ASSERT_EQ(Script::Messages().size(), 1u);
  EXPECT_TRUE(Script::Messages()[0].Text.startsWith("Failed to save to the file: '"));
}

TEST_F(Layouts, LoadLayoutAppliesAFileAndFallsBackOnADamagedOne) {
  Program& p = Start();
  p.design.DesignOpen = 1;
  ViewLayout mine = BuiltInLayout();
  mine.Views[kSideView] = {true, 0.25, 0.25, 0.5, 0.5};
  mine.ViewOrder = {0, 3, 1, 2, 4, 5};
  QFile good(dir_.filePath("good.txt"));
  ASSERT_TRUE(good.open(QIODevice::WriteOnly));
  good.write(QByteArray::fromStdString(LayoutText(mine)));
  good.close();
  Script::QueueDialogAnswer({true, good.fileName(), 1});
  p.form1().Load_Layout->trigger();
  ASSERT_EQ(Script::Dialogs().size(), 1u);
  EXPECT_EQ(Script::Dialogs()[0].Kind, DialogKind::Open);
  EXPECT_EQ(Script::Dialogs()[0].Flags & 0x1000, 0x1000);  // the file must exist
  ExpectPlaced(p, kSideView, mine.Views[kSideView], false);
  EXPECT_EQ(p.Layout.ViewOrder[1], 3);

  // A damaged user file: the built-in layout, and defaultLayout.txt untouched.
  QByteArray defaultBefore = ReadHomeFile("defaultLayout.txt");
  WriteHomeFile("defaultLayout.txt", QByteArray::fromStdString(LayoutText(mine)));
  defaultBefore = ReadHomeFile("defaultLayout.txt");
  QFile bad(dir_.filePath("bad.txt"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  // One line is not a whole layout, so this file counts as damaged.
  bad.write("True\r\n");
  bad.close();
  Script::QueueDialogAnswer({true, bad.fileName(), 1});
  p.form1().Load_Layout->trigger();
  ExpectPlaced(p, kSideView, BuiltInLayout().Views[kSideView], false);
  EXPECT_EQ(ReadHomeFile("defaultLayout.txt"), defaultBefore);

  // Restore Default applies the intact default file, not the built-in one.
  p.form1().Restore_Default->trigger();
  ExpectPlaced(p, kSideView, mine.Views[kSideView], false);
  EXPECT_EQ(p.Layout.ViewOrder[1], 3);
}

// A design saved as the program folder's defaultLayout.txt is no layout:
// Restore Default and Load Layout of that file use the built-in layout and
// write nothing, so the design keeps its file.
TEST_F(Layouts, TheDefaultFileHoldingTheOpenDesignIsNotRewritten) {
  Program& p = Start();
  QFile fixture(QStringLiteral(PLANKORA_FIXTURES "/full.pko"));
  ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
  const QByteArray design = fixture.readAll();
  // The design's bytes become the default file, and opening that file makes it the open design's
  // file.
  WriteHomeFile("defaultLayout.txt", design);
  Script::QueueDialogAnswer({true, HomeFile("defaultLayout.txt"), 1});
  ASSERT_TRUE(OpenDesign(p));
  ViewLayout mine = BuiltInLayout();
  mine.Views[kSideView] = {true, 0.25, 0.25, 0.5, 0.5};
  for (bool restore : {true, false}) {
    SCOPED_TRACE(restore ? "Restore Default" : "Load Layout of defaultLayout.txt");
    // Each round starts from a layout unlike the built-in one, so a fall back to it shows.
    p.Layout = mine;
    Script::Reset();
    if (restore) {
      p.form1().Restore_Default->trigger();
    } else {
      Script::QueueDialogAnswer({true, HomeFile("defaultLayout.txt"), 1});
      p.form1().Load_Layout->trigger();
    }
    EXPECT_EQ(LayoutText(p.Layout), LayoutText(BuiltInLayout()));
    ExpectPlaced(p, kSideView, BuiltInLayout().Views[kSideView], false);
    EXPECT_EQ(ReadHomeFile("defaultLayout.txt"), design);
    EXPECT_TRUE(Script::Messages().empty());
    // Falling back must leave the open design tied to its own file.
    EXPECT_EQ(p.design.CurrentFileName, HomeFile("defaultLayout.txt").toStdString());
  }
}

}  // namespace
}  // namespace plankora::testing
