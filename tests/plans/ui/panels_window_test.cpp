// The Panels window opened from the Plans menu on a fixture design, its
// sheet probed on the offscreen picture, its handlers driven directly; the
// sheet drawer on hand-made designs; the Panel Preview window.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

#include "../../geometry/test_hulls.h"
#include "../../hydrostatics/ui/program_fixture.h"
#include "../../pixel_probe.h"
#include "geometry/sections.h"
#include "geometry/vectors.h"
#include "plans/development.h"
#include "plans/joints.h"
#include "plans/ui/drawpanels.h"
#include "plans/ui/frmPanels.h"
#include "plans/ui/frmPrintPanels.h"
#include "plans/ui/frmWorking.h"
#include "runtime/numbers.h"
#include "platform/PictureBox.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"
#include "views/colour.h"

namespace plankora::testing {
namespace {

constexpr int kBlack = RGB(0, 0, 0);
constexpr int kWhite = RGB(255, 255, 255);
constexpr int kHandle = RGB(225, 100, 100);
constexpr int kTiles = RGB(100, 100, 255);
constexpr int kGrid = RGB(225, 225, 225);

using PanelsWindow = ProgramTest;

void Unloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The colour of the sheet point (x, y) on the picture as last mapped.
int At(PictureBox& pic, double x, double y) {
  const QPoint p = pic.ToPixel(x, y);
  return pic.PixelColor(p.x(), p.y());
}

// The share of the handle disc (radius 1) about the sheet point (x, y) that
// shows in a colour: over half where a handle is drawn, none where not.
double Handle(PictureBox& pic, double x, double y, int colour = kHandle) { return DiscShare(pic, x, y, 1, colour); }

TEST_F(PanelsWindow, QuickPreviewLoadsDisablesAndCloseGivesBack) {
  Program& p = StartWith("tandem.pko");
  Design& d = p.design;
  Form1& f = p.form1();
  const int stations = d.NumStations;
  f.PreviewPanels_Click();
  ASSERT_TRUE(p.IsPrintPanelsLoaded());
  frmPrintPanels& w = p.printPanels();
  EXPECT_FALSE(f.isEnabled());
  EXPECT_FALSE(f.Render3D->isEnabled());
  EXPECT_FALSE(w.lblLowQualityWarning->isHidden());
  EXPECT_EQ(w.windowTitle(), QString::fromStdString("Panels - " + d.CurrentFileName));
  EXPECT_TRUE(p.working().isHidden());
  EXPECT_EQ(p.working().ProgressBar1->value(), 100);
  // The tree: root, one node per panel, plates under their panels.
  ASSERT_EQ(w.TreeView1->topLevelItemCount(), 1);
  QTreeWidgetItem* root = w.TreeView1->topLevelItem(0);
  EXPECT_EQ(root->text(0), "Panels");
  ASSERT_EQ(root->childCount(), d.NumPanels);
  EXPECT_EQ(root->child(2)->text(0), "Panel 3");
  EXPECT_EQ(root->child(2)->data(0, Qt::UserRole).toString(), "TreeView_Panel 3");
  EXPECT_TRUE(root->isExpanded());
  // Only "Deck Panels" is ticked; "Render" and the three exports work.
  EXPECT_TRUE(w.chkDeck->isChecked());
  for (QCheckBox* c : {w.chkHull, w.chkBulkheads, w.chkSideView, w.chkWaterLine, w.chkRenderGrid})
    EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
  for (QPushButton* b : {w.Command1, w.Command2, w.Command3, w.cmdSVG}) EXPECT_TRUE(b->isEnabled());
  EXPECT_EQ(w.sliderScale->value(), 0);
  EXPECT_EQ(w.HScroll1->value(), 100);
  EXPECT_GT(w.DrawCount, 0);
  EXPECT_EQ(static_cast<int>(d.DevelopedPanels.size()), d.NumPanels + 1);
  EXPECT_GT(d.NumStations, stations);  // a station at every anchor

  platform::Script::Reset();
  w.Command4_Click();
  ASSERT_EQ(platform::Script::Messages().size(), 1u);
  EXPECT_EQ(platform::Script::Messages()[0].Text, "Use 'Edit\\Puzzle Joints' to add joints.");

  w.close();
  Unloaded();
  EXPECT_FALSE(p.IsPrintPanelsLoaded());
  EXPECT_EQ(d.NumStations, stations);
  EXPECT_EQ(d.IsHighQuality, 0);
  EXPECT_EQ(d.CurrentStation, 0);
  EXPECT_TRUE(f.isEnabled());
  EXPECT_TRUE(f.Render3D->isEnabled());
  EXPECT_EQ(static_cast<int>(d.Stations.size()), stations + 1);
}

TEST_F(PanelsWindow, HighQualityDevelopsAtThePrintCount) {
  Program& p = StartWith("full.pko");
  Design& d = p.design;
  const int stations = d.NumStations;
  p.form1().PrintPanels_Click();
  frmPrintPanels& w = p.printPanels();
  EXPECT_TRUE(w.lblLowQualityWarning->isHidden());
  EXPECT_GE(d.NumStations, d.Prefs.NumPrintStations);
  EXPECT_EQ(d.DevelopedPanels[1].NumTopPoints, d.NumStations + 2);
  w.close();
  Unloaded();
  EXPECT_EQ(d.NumStations, stations);
  EXPECT_TRUE(p.form1().isEnabled());
}

// The joints that full.pko stores lie where "High Quality Panels" develops
// their ends after File > Open, as a joint laid out in the program does: the
// cut pins the ends and keeps the inner points, so ends stored in another
// frame would bend the curves across the panels' edges.
TEST_F(PanelsWindow, FullFixtureJointsLieWhereTheOpenedHullDevelops) {
  Program& p = StartWith("full.pko");
  Design& d = p.design;
  const std::vector<PuzzleJoint> stored = d.PuzzleJoints;
  p.form1().PrintPanels_Click();
  ASSERT_EQ(d.NumJoints, 2);
  for (int J = 1; J <= d.NumJoints; ++J) {
    const PuzzleJoint& kept = stored[J];
    Point3D top, bottom;
    ASSERT_TRUE(DevelopedJointEnds(d, d.PuzzleJoints[J], top, bottom)) << J;
    EXPECT_LT(Distance3D(kept.Segments[1].P0, top), 1e-9) << J;
    EXPECT_LT(Distance3D(kept.Segments[kept.NumSegments].P3, bottom), 1e-9) << J;
  }
  p.printPanels().close();
  Unloaded();
}

TEST_F(PanelsWindow, AFailedLoadClosesAndGivesTheMainWindowBack) {
  Program& p = StartWith("tandem.pko");
  Design& d = p.design;
  const int stations = d.NumStations;
  d.PanelEnds[2][1] = 9999;  // a panel end that names no vertex
  p.form1().PreviewPanels_Click();
  Unloaded();
  EXPECT_FALSE(p.IsPrintPanelsLoaded());
  ASSERT_EQ(platform::Script::Messages().size(), 1u);
  EXPECT_TRUE(platform::Script::Messages()[0].Text.startsWith("The panels cannot be developed"));
  EXPECT_TRUE(p.form1().isEnabled());
  EXPECT_EQ(d.NumStations, stations);
  EXPECT_TRUE(p.working().isHidden());
}

TEST_F(PanelsWindow, SheetShowsFrameHandlesAndItems) {
  Program& p = StartWith("tandem.pko");
  Design& d = p.design;
  p.form1().PreviewPanels_Click();
  frmPrintPanels& w = p.printPanels();
  PictureBox& pic = *w.PanelView;
  // Unzoomed, unscrolled: 0..196 across for the 204-inch... tandem.
  EXPECT_EQ(d.SheetViewLeft, 0);
  EXPECT_EQ(d.SheetViewRight, static_cast<int>(std::lround(SheetBaseWidth(d.LengthScale))));
  // Tiled area and its corner handles.
  EXPECT_GT(Handle(pic, d.TileAreaCorner1.X, d.TileAreaCorner1.Y, kTiles), 0.5);
  EXPECT_TRUE(Near(pic, (d.TileAreaCorner1.X + d.TileAreaCorner2.X) / 2, d.TileAreaCorner2.Y, kTiles));
  // Ruler ticks every inch, 2 long every foot; grid lines on the tiles.
  EXPECT_TRUE(Near(pic, 24, 1.5, kBlack));
  EXPECT_EQ(At(pic, 25, 1.5), kWhite);
  EXPECT_TRUE(Near(pic, 18, 80.5, kGrid));
  // A deck panel's handle.
  EXPECT_GT(Handle(pic, d.PanelSheetXs[1], d.PanelSheetYs[1]), 0.5);
  // Hull panels show when ticked.
  const int hull = d.NumDeckPanels + 1;
  EXPECT_EQ(Handle(pic, d.PanelSheetXs[hull], d.PanelSheetYs[hull]), 0);
  w.chkHull->setChecked(true);
  EXPECT_GT(Handle(pic, d.PanelSheetXs[hull], d.PanelSheetYs[hull]), 0.5);
  // The side view with its handle and its curves right of it.
  w.chkSideView->setChecked(true);
  EXPECT_GT(Handle(pic, d.SideViewSheetPos.X, d.SideViewSheetPos.Y), 0.5);
}

TEST_F(PanelsWindow, MouseDragsPansAndARepaintNeverMovesTheSheet) {
  Program& p = StartWith("tandem.pko");
  Design& d = p.design;
  p.form1().PreviewPanels_Click();
  frmPrintPanels& w = p.printPanels();
  // Drag panel 2 by its handle: the tree follows, the panel moves.
  const double hx = d.PanelSheetXs[2], hy = d.PanelSheetYs[2];
  w.PanelView_MouseDown(1, 0, hx + 0.2, hy);
  EXPECT_EQ(w.TreeView1->currentItem()->text(0), "Panel 2");
  w.PanelView_MouseMove(1, 0, 100, 30);
  w.PanelView_MouseUp(1, 0, 100, 30);
  EXPECT_EQ(d.PanelSheetXs[2], 100);
  EXPECT_GT(Handle(*w.PanelView, 100, 30), 0.5);
  // Middle-button pan by (10, 5).
  w.PanelView_MouseDown(4, 0, 50, 50);
  w.PanelView_MouseMove(4, 0, 40, 45);
  const int left = d.SheetViewLeft, top = d.SheetViewTop;
  EXPECT_EQ(left, 10);
  for (int k = 0; k < 3; ++k) w.drawpanels();
  w.HScroll1->setValue(101);
  w.HScroll1->setValue(100);
  EXPECT_EQ(d.SheetViewLeft, left);
  EXPECT_EQ(d.SheetViewTop, top);
  w.PanelView_MouseUp(4, 0, 40, 45);
  EXPECT_EQ(d.SheetViewLeft, left);
}

// Every way of moving the zoom slider sets the visible sheet for its value
// and draws the sheet once the change is finished: a key, the wheel and a
// click on the track at once; a drag of the handle as it goes sets the
// sheet without drawing, and draws once when the handle is let go.
TEST_F(PanelsWindow, EveryFinishedZoomChangeDrawsTheSheetOnce) {
  Program& p = StartWith("tandem.pko");
  Design& d = p.design;
  p.form1().PreviewPanels_Click();
  frmPrintPanels& w = p.printPanels();
  QSlider& slider = *w.sliderScale;
  auto zoomedRight = [&d](int value) {
    return static_cast<int>(*RoundHalfEven(SheetBaseWidth(d.LengthScale) + 8.5 * value));
  };
  // A point on the track halfway between the handle and the track's right
  // end.
  auto trackPoint = [&slider] {
    QStyleOptionSlider o;
    o.initFrom(&slider);
    o.subControls = QStyle::SC_All;
    o.orientation = slider.orientation();
    o.minimum = slider.minimum();
    o.maximum = slider.maximum();
    o.sliderPosition = o.sliderValue = slider.value();
    o.singleStep = slider.singleStep();
    o.pageStep = slider.pageStep();
    o.tickPosition = slider.tickPosition();
    o.upsideDown = slider.invertedAppearance();
    const QRect handle = slider.style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, &slider);
    const QRect groove = slider.style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderGroove, &slider);
    const QPoint at((handle.right() + groove.right()) / 2, groove.center().y());
    EXPECT_EQ(slider.style()->hitTestComplexControl(QStyle::CC_Slider, &o, at, &slider), QStyle::SC_SliderGroove);
    return at;
  };
  struct Case {
    const char* way;
    std::function<void()> move;
  };
  const Case cases[] = {
      {"a key", [&] { QTest::keyClick(&slider, Qt::Key_Right); }},
      {"the wheel",
       [&] {
         const QPointF at(slider.width() / 2.0, slider.height() / 2.0);
         QWheelEvent wheel(at, slider.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
         QCoreApplication::sendEvent(&slider, &wheel);
       }},
      {"a click on the track", [&] { QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, trackPoint()); }},
      // The button that puts the handle where it is pressed: the value is set
      // (and drawn) at the press, and the release draws nothing more.
      {"a click that puts the handle there",
       [&] {
         const auto buttons = Qt::MouseButtons::fromInt(
             slider.style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons, nullptr, &slider));
         ASSERT_NE(buttons, Qt::NoButton);
         const Qt::MouseButton b = buttons & Qt::LeftButton    ? Qt::LeftButton
                                   : buttons & Qt::MiddleButton ? Qt::MiddleButton
                                                                : Qt::RightButton;
         QTest::mouseClick(&slider, b, Qt::NoModifier, trackPoint());
       }},
      {"a drag of the handle",
       [&] {
         const int draws = w.DrawCount;
         slider.setSliderDown(true);
         for (int v : {4, 9, 12}) {
           slider.setSliderPosition(v);
           EXPECT_EQ(d.SheetViewRight, zoomedRight(v));
           EXPECT_EQ(w.DrawCount, draws) << "drawn while dragging";
         }
         slider.setSliderDown(false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    slider.setValue(0);
    const int draws = w.DrawCount;
    c.move();
    ASSERT_NE(slider.value(), 0);
    EXPECT_EQ(d.SheetViewLeft, 0);
    EXPECT_EQ(d.SheetViewRight, zoomedRight(slider.value()));
    EXPECT_EQ(w.DrawCount, draws + 1);
  }
}

// At every size the sheet's picture takes the nearest whole number of pixels
// to nineteen twentieths of the window's height, less the scroll bar (halves
// to the even neighbour), with the scroll bar below it.
TEST_F(PanelsWindow, TheSheetTakesNineteenTwentiethsOfTheHeight) {
  Program& p = StartWith("tandem.pko");
  p.form1().PreviewPanels_Click();
  frmPrintPanels& w = p.printPanels();
  const int base = (w.height() / 20 + 1) * 20;
  // 19 h / 20 has the fraction .95, .55, .5 (twice, once rounding down to the
  // even neighbour and once up) and .05.
  for (const int extra : {1, 9, 10, 30, 19}) {
    const int h = base + extra;
    w.resize(w.width(), h);
    ASSERT_EQ(w.height(), h);
    const int whole = 19 * h / 20, twentieths = 19 * h % 20;
    const int rounded = whole + (twentieths > 10 || (twentieths == 10 && whole % 2 == 1) ? 1 : 0);
    EXPECT_EQ(w.PanelView->height(), rounded - w.HScroll1->height()) << "height " << h;
    EXPECT_EQ(w.HScroll1->y(), w.PanelView->y() + w.PanelView->height());
  }
}

// A hand-made sheet: the simple hull developed, with a bulkhead and a
// waterline sampled between 0.5 and 0.6 of the length.
Design SheetHull() {
  Design d = testhulls::SimpleHull();
  d.NumBulkheads = 1;
  d.Bulkheads.resize(2);
  d.Bulkheads[1].X = 0.5;
  d.BulkheadSheetPositions.assign(2, Point2D{});
  makesections(d);
  d.Bulkheads[1].Points = d.Stations[5].Points;
  d.BOA = 24;
  d.PanelSheetXs = {0, 5, 5};
  d.PanelSheetYs = {0, 4, 30};
  EXPECT_TRUE(DevelopPanels(d).Ok);
  d.BulkheadSheetPositions[1] = {150, 60};
  SetPageTiles(d);
  d.SheetViewRight = 225;
  d.SheetViewTop = 100;
  SetTileArea(d);
  return d;
}

TEST(SheetDrawer, WaterlineBulkheadAndAFailureThatStopsQuietly) {
  Design d = SheetHull();
  PictureBox pic;
  pic.resize(1125, 500);  // 5 pixels to the inch
  SheetChecks c;
  c.WaterLine = c.Bulkheads = true;
  // The end vertices at 0.1 and 0.9: samples still stand at their own X.
  d.Vertices[d.EndVertices[1]].Position.X = 0.1;
  d.Vertices[d.EndVertices[2]].Position.X = 0.9;
  d.WaterlineSheetPos = {0, 80};
  d.Hydro.TopWaterline.assign(1001, 0.0);
  d.Hydro.BottomWaterline.assign(1001, 0.0);
  for (int i = 500; i <= 600; ++i) d.Hydro.TopWaterline[i] = 5;
  ASSERT_TRUE(drawpanels(pic, d, c, 100, 100));
  EXPECT_TRUE(Near(pic, 110, 85, kBlack));
  EXPECT_TRUE(Near(pic, 110, 75, kBlack));
  EXPECT_FALSE(Near(pic, 88, 85, kBlack));
  // The bulkhead: handle on the centre line at the water, outline below.
  EXPECT_GT(Handle(pic, 150, 60), 0.5);
  // Damaged data: the panels' places are missing. The frame and the blocks
  // before the panels stay drawn.
  c.Deck = c.Hull = true;
  d.NumDeckPanels = 0;
  d.PanelSheetXs.resize(2);
  EXPECT_FALSE(drawpanels(pic, d, c, 100, 100));
  EXPECT_GT(Handle(pic, 150, 60), 0.5);
  EXPECT_TRUE(Near(pic, 110, 85, kBlack));
  // A scroll that leaves the 16-bit range draws nothing past the clear.
  d.SheetViewRight = 32767;
  EXPECT_FALSE(drawpanels(pic, d, c, 200, 100));
}

TEST(SheetDrawer, StitchMarksAndJointGaps) {
  Design d = SheetHull();
  PictureBox pic;
  pic.resize(1125, 500);
  SheetChecks c;
  c.Hull = true;
  c.Deck = false;
  // A stitch mark on the second top point of panel 1, 0.25 in beside it.
  DevelopedPanel& dp = d.DevelopedPanels[1];
  dp.TopLine[2].Flag = -1;
  d.Prefs.StitchMarkLength = 0.25;
  // One joint straight across panel 2 at 100 inches.
  PuzzleJoint j;
  j.Panel = 2;
  j.NumSegments = 1;
  j.Segments.resize(2);
  j.Segments[1].P0 = testhulls::P(100, -10, 0);
  j.Segments[1].P1 = testhulls::P(100, -5, 0);
  j.Segments[1].P2 = testhulls::P(100, 5, 0);
  j.Segments[1].P3 = testhulls::P(100, 10, 0);
  d.PuzzleJoints = {PuzzleJoint{}, j};
  d.NumJoints = 1;
  ASSERT_TRUE(drawpanels(pic, d, c, 100, 100));
  EXPECT_TRUE(Near(pic, 105, 30, kBlack));  // the joint's gap lines at the panel's place
  const Point3D a = dp.TopLine[1], b = dp.TopLine[2];
  const double dx = a.X - b.X, dy = a.Y - b.Y, len = std::hypot(dx, dy);
  EXPECT_TRUE(Near(pic, 5 + b.X + 0.25 * dy / len, 4 + b.Y - 0.25 * dx / len, kHandle));
  d.Panels[2].IsHull = 0;  // a deck panel's joint shows under "Deck Panels" only
  ASSERT_TRUE(drawpanels(pic, d, c, 100, 100));
  EXPECT_FALSE(Near(pic, 105, 30, kBlack));
}

// A straight joint across panel q at station i, as Add Joint makes it.
PuzzleJoint JointAt(const Design& d, int q, int i) {
  PuzzleJoint j;
  j.Flag = -1;
  j.Panel = q;
  auto inches = [&](const Point3D& p) { return testhulls::P(p.X * d.LengthScale, p.Y * d.LengthScale, p.Z * d.LengthScale); };
  j.TopPoint = inches(d.Stations[i].Points[q]);
  j.BottomPoint = inches(d.Stations[i].Points[q + 1]);
  j.NumSegments = 1;
  j.Segments.resize(2);
  return j;
}

TEST_F(PanelsWindow, PlatesInTheTreeAndOnTheSheet) {
  Program& p = StartWith("tandem.pko");
  Design& d = p.design;
  d.PuzzleJoints = {PuzzleJoint{}, JointAt(d, 3, d.NumStations / 2)};
  d.NumJoints = 1;
  d.RebuildPlates = -1;
  p.form1().PreviewPanels_Click();
  frmPrintPanels& w = p.printPanels();
  ASSERT_EQ(d.NumPlates, d.NumPanels + 1);
  QTreeWidgetItem* root = w.TreeView1->topLevelItem(0);
  ASSERT_EQ(root->child(2)->childCount(), 2);
  EXPECT_EQ(root->child(2)->child(1)->text(0), "Plate 4");
  EXPECT_EQ(root->child(3)->child(0)->text(0), "Plate 5");
  EXPECT_TRUE(w.Command4->isEnabled());  // with joints it opens the joint editor
  // Every name in the tree shows whole, the deepest ("Plate 5") included.
  const QFontMetrics fm = w.TreeView1->fontMetrics();
  for (QTreeWidgetItemIterator it(w.TreeView1); *it; ++it) {
    const QRect r = w.TreeView1->visualItemRect(*it);
    EXPECT_LE(r.left() + fm.horizontalAdvance((*it)->text(0)), w.TreeView1->viewport()->width())
        << (*it)->text(0).toStdString();
  }
  EXPECT_EQ(w.TreeView1->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(w.PanelView->x(), w.TreeView1->width());
  // Plates show by their panel's kind and box; mirrored plates by theirs.
  PictureBox& pic = *w.PanelView;
  const int q = d.NumPanels + 1;  // the last plate: a hull panel's whole
  ASSERT_EQ(d.Panels[d.Plates[q].PanelNo].IsHull, 1);
  auto handle = [&](const Plate& pl) { return Handle(pic, pl.Position.X, pl.Position.Y); };
  EXPECT_EQ(handle(d.Plates[q]), 0);
  w.chkHullPlates->setChecked(true);
  EXPECT_GT(handle(d.Plates[q]), 0.5);
  EXPECT_EQ(handle(d.MirrorPlates[q]), 0);
  w.chkMirrorHullPlates->setChecked(true);
  EXPECT_GT(handle(d.MirrorPlates[q]), 0.5);
  // A plate dragged and turned, then the window closed and opened again:
  // it keeps its place and angle.
  const Point2D at = d.Plates[4].Position;
  w.chkDeckPlates->setChecked(true);
  w.chkHullPlates->setChecked(true);
  w.PanelView_MouseDown(1, 0, at.X, at.Y);
  w.PanelView_MouseMove(1, 0, 150, 70);
  w.PanelView_MouseUp(1, 0, 150, 70);
  w.PanelView_MouseDown(2, 0, 150, 70);
  w.PanelView_MouseMove(2, 0, 150, 60);
  w.PanelView_MouseUp(2, 0, 150, 60);
  EXPECT_EQ(d.DesignModified, -1);
  const double angle = d.Plates[4].Angle;
  EXPECT_NEAR(angle, 3.14159265 / 2, 1e-8);
  w.close();
  Unloaded();
  p.form1().PrintPanels_Click();
  EXPECT_EQ(d.Plates[4].Position.X, 150);
  EXPECT_EQ(d.Plates[4].Angle, angle);
  p.printPanels().close();
  Unloaded();
}

TEST_F(PanelsWindow, PreviewWindowDevelopsAtActivation) {
  Program& p = StartWith("tandem.pko");
  Design& d = p.design;
  frmPanels& w = p.panelsPreview();
  w.Form_Activate();
  EXPECT_EQ(w.windowTitle(), QString::fromStdString("Plankora Panel Preview - " + d.CurrentFileName));
  EXPECT_EQ(d.PanelColumnX, 5);
  EXPECT_EQ(d.SheetViewRight, d.LengthScale > 156 ? static_cast<int>(std::lround(d.LengthScale + 25)) : 196);
  for (int q = 1; q <= d.NumPanels; ++q) EXPECT_EQ(d.StripPointCounts[q] % 2, 1);
  EXPECT_TRUE(w.drawpanels());
  w.PanelScroll->setValue(200);
  EXPECT_EQ(d.SheetViewBottom, 200);
  w.Form_Activate();
  EXPECT_EQ(w.PanelScroll->value(), 0);
  w.Command2_Click();
  EXPECT_TRUE(w.isHidden());
}

}  // namespace
}  // namespace plankora::testing
