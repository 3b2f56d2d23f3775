// The view windows driven through their handlers, without showing them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "../../geometry/test_hulls.h"
#include "geometry/sections.h"
#include "platform/PictureBox.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "shell/ui/ViewLayouts.h"
#include "views/colour.h"
#include "views/ui/frmBottomView.h"
#include "views/ui/frmRightView.h"
#include "views/ui/frmStationsView.h"
#include "views/ui/frmTopView.h"
#include "views/ui/frmVolDistView.h"
#include "view_session.h"

using namespace plankora;

namespace {

// Unlike ShowInViews, this constructor runs no recompute. Tests that need a drawn view call a draw
// method or Timer1_Timer themselves.
struct Session {
  QTemporaryDir dir;
  Program P{std::filesystem::path(dir.path().toStdString())};
  Session() {
    Design d = testhulls::SimpleHull();
    testviews::PlanAsProfile(d);
    d.Hydro.HullTop = 16;
    d.Hydro.HullBottom = 0;
    d.BOA = 24;
    // Station X 0.3 is a start value; the double-click test checks that it stays unchanged when
    // the click is refused.
    d.CurrentStationSection.X = 0.3;
    makesections(d);
    P.design = d;
    // Shown off the screen, so that sizes apply at once.
    for (QWidget* w : {static_cast<QWidget*>(&P.rightView()), static_cast<QWidget*>(&P.topView()),
                       static_cast<QWidget*>(&P.bottomView()), static_cast<QWidget*>(&P.stationsView())}) {
      w->setAttribute(Qt::WA_DontShowOnScreen);
      w->show();
      w->resize(800, 300);
    }
    // The stations window is narrower than the others; LayoutHalvesTheWindow resizes it again.
    P.stationsView().resize(600, 300);
  }
  // Moves the cursor by (dx, dy) units of 7.5 pixels (at 96 dots an inch).
  void CursorTo(int ux, int uy) { QCursor::setPos(static_cast<int>(ux * 7.5), static_cast<int>(uy * 7.5)); }
};

}  // namespace

TEST(ViewWindows, NamesPicturesAndPopUpMenu) {
  Session s;
  EXPECT_EQ(s.P.rightView().RightView->objectName(), "RightView");
  EXPECT_EQ(s.P.topView().TopView->objectName(), "TopView");
  EXPECT_EQ(s.P.bottomView().BottomView->objectName(), "BottomView");
  EXPECT_EQ(s.P.topView().mnuPopUpFormat->objectName(), "mnuPopUpFormat_TopView");
  QStringList captions;
  for (QAction* a : s.P.rightView().mnuPopUpFormat->actions()) captions << a->text();
  // The empty caption is the separator between the mouse modes and the view names.
  EXPECT_EQ(captions, QStringList({"Select", "Pan", "Zoom", "", "Side View", "Top View", "Bottom View"}));
  // The picture fills the window.
  EXPECT_EQ(s.P.rightView().RightView->size(), QSize(800, 300));
}

TEST(ViewWindows, MouseModeItemsSetModeAndChecks) {
  Session s;
  frmTopView& w = s.P.topView();
  // MouseMode 0 is select, 1 is pan and 2 is zoom. Only the triggered item stays checked.
  w.mnuZoom->trigger();
  EXPECT_EQ(s.P.design.TopViewState.MouseMode, 2);
  EXPECT_TRUE(w.mnuZoom->isChecked());
  EXPECT_FALSE(w.mnuSelect->isChecked());
  w.mnuPan->trigger();
  EXPECT_EQ(s.P.design.TopViewState.MouseMode, 1);
  EXPECT_FALSE(w.mnuZoom->isChecked());
  w.mnuSelect->trigger();
  EXPECT_EQ(s.P.design.TopViewState.MouseMode, 0);
  EXPECT_EQ(s.P.design.SideViewState.MouseMode, 0);  // each window its own
}

TEST(ViewWindows, ZoomDragIsClampedAtRelease) {
  struct Case {
    int travel;       // cursor units, down positive
    double drag, committed;
  };
  // The drag is 0.02 per cursor unit, so -45 gives -0.9 and 150 gives 3.0. The drag itself is not
  // limited; only the commit at release is clamped to between -0.9 and 3.0. For example, 200 units
  // give a drag of 4.0 but commit 3.0.
  const Case cases[] = {{-45, -0.9, -0.9}, {-60, -1.2, -0.9}, {150, 3.0, 3.0}, {200, 4.0, 3.0}, {10, 0.2, 0.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.travel);
    Session s;
    frmRightView& w = s.P.rightView();
    w.mnuZoom->trigger();
    s.CursorTo(10, 100);
    // The handler gets the same point on press and move, so the zoom amount comes only from the
    // cursor's travel.
    w.Picture_MouseDown(1, 0, 100, 5);
    s.CursorTo(10, 100 + c.travel);
    w.Picture_MouseMove(1, 0, 100, 5);
    const ViewState& v = s.P.design.SideViewState;
    EXPECT_NEAR(v.ZoomDrag, c.drag, 1e-12);
    EXPECT_EQ(v.ZoomCentreX, 100);
    w.Picture_MouseUp(1, 0, 100, 5);
    EXPECT_NEAR(v.Zoom, c.committed, 1e-12);
    EXPECT_EQ(v.ZoomDrag, 0);
    EXPECT_FALSE(v.IsZooming);
  }
}

TEST(ViewWindows, ZoomedInViewShowsATenthAboutThePressPoint) {
  Session s;
  frmRightView& w = s.P.rightView();
  s.P.form1().drawRIGHTVIEWscreen();
  const ViewState& v = s.P.design.SideViewState;
  const int fittedWidth = v.ExtentX.Right - v.ExtentX.Left;
  w.mnuZoom->trigger();
  s.CursorTo(10, 100);
  w.Picture_MouseDown(1, 0, 100, 5);
  // A travel of -45 units is a drag of -0.9, which shows a tenth of the fitted width around the
  // press point at X 100.
  s.CursorTo(10, 55);
  w.Picture_MouseMove(1, 0, 100, 5);  // redraws during the drag
  EXPECT_NEAR(v.ExtentX.Right - v.ExtentX.Left, fittedWidth / 10.0, 1.0);
  EXPECT_LE(v.ExtentX.Left, 100);
  EXPECT_GE(v.ExtentX.Right, 100);
}

TEST(ViewWindows, MiddleButtonPansInAnyModeAndFollowsTheMouse) {
  Session s;
  frmBottomView& w = s.P.bottomView();
  s.P.form1().drawBOTTOMVIEWSCREEN();
  w.mnuZoom->trigger();
  ViewState& v = s.P.design.BottomViewState;
  // Model units per pixel are taken from the fitted 800-pixel picture before the pan starts.
  const double unitsPerPixel = (v.ExtentX.Right - v.ExtentX.Left) / 800.0;
  s.CursorTo(20, 20);
  // Button 4 is the middle button. Zoom mode is active, yet the press pans.
  w.Picture_MouseDown(4, 0, 50, 0);
  EXPECT_TRUE(v.IsPanning);
  // 20 units of 7.5 pixels make 150 pixels. Pan moves the drawing opposite to the model offset, so
  // PanDragX is negative.
  s.CursorTo(40, 20);  // 150 pixels right: the drawing follows
  w.Picture_MouseMove(4, 0, 50, 0);
  EXPECT_NEAR(v.PanDragX, -150 * unitsPerPixel, 1e-9);
  w.Picture_MouseUp(4, 0, 50, 0);
  EXPECT_NEAR(v.PanX, -150 * unitsPerPixel, 1e-9);
  EXPECT_EQ(v.PanDragX, 0);
  EXPECT_EQ(v.Zoom, 0);
  EXPECT_FALSE(v.IsPanning);
}

TEST(ViewWindows, SelectPressMakesTheViewTheLastClickedAndWithoutADesignNothingHappens) {
  Session s;
  s.P.topView().Picture_MouseDown(1, 0, 10, 2);
  EXPECT_EQ(s.P.design.LastClickedView, 2);
  EXPECT_EQ(s.P.design.MouseX, 10);
  s.P.rightView().Picture_MouseDown(1, 0, 10, 2);
  EXPECT_EQ(s.P.design.LastClickedView, 1);
  // With no design open, the press changes nothing, but the release below still clears a drag flag
  // of -1.
  s.P.design.DesignOpen = 0;
  s.P.design.IsDragging = -1;
  s.P.bottomView().Picture_MouseDown(1, 0, 10, 2);
  EXPECT_EQ(s.P.design.LastClickedView, 1);
  s.P.bottomView().Picture_MouseUp(1, 0, 10, 2);
  EXPECT_EQ(s.P.design.IsDragging, 0);
}

TEST(ViewWindows, DoubleClickChoosesTheStationStrictlyInsideTheHull) {
  struct Case {
    double x;  // inches
    bool changes;
  };
  // Only X 100 lies strictly inside the 200-inch hull. It is station 5 of 10, at fraction 0.5. The
  // hull's ends at 0 and 200 are refused, as are points outside.
  const Case cases[] = {{100, true}, {0, false}, {200, false}, {250, false}, {-3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Session s;
    frmTopView& w = s.P.topView();
    w.Picture_MouseMove(0, 0, c.x, 0);
    w.Picture_DblClick();
    frmStationsView& st = s.P.stationsView();
    if (c.changes) {
      EXPECT_DOUBLE_EQ(s.P.design.CurrentStationSection.X, 0.5);
      EXPECT_EQ(s.P.design.CurrentStation, 5);
      EXPECT_EQ(st.Text1->text(), "100\"");
    } else {
      EXPECT_DOUBLE_EQ(s.P.design.CurrentStationSection.X, 0.3);
      // "0" without a unit is the box's untouched text, so a refused double-click does not write
      // it.
      EXPECT_EQ(st.Text1->text(), "0");
    }
  }
}

TEST(StationsWindowStepper, WrapsAroundAndRedraws) {
  Session s;
  Design& d = s.P.design;
  frmStationsView& w = s.P.stationsView();
  d.LastClickedView = 2;
  // Stepping forward from the last station wraps to 0 and clears LastClickedView. Stepping back
  // from 0 wraps to the last station, 10.
  d.CurrentStation = d.NumStations;
  w.Command1_Click();
  EXPECT_EQ(d.CurrentStation, 0);
  EXPECT_EQ(d.LastClickedView, 0);
  EXPECT_EQ(w.Text1->text(), "0\"");
  w.Command2_Click();
  EXPECT_EQ(d.CurrentStation, 10);
  EXPECT_EQ(w.Text1->text(), "200\"");
  w.Command2_Click();
  w.Command1_Click();
  EXPECT_EQ(d.CurrentStation, 10);
  // The body plan was drawn: its model window is set.
  EXPECT_GT(d.BodyPlanExtent.Right, 0);
  // Station 6 is at 120 inches, which is 120 × 2.54 = 304.8 cm.
  d.Prefs.LengthFactor = 2.54;
  d.Prefs.LengthUnit = " cm";
  d.CurrentStation = 5;
  w.Command1_Click();
  EXPECT_EQ(w.Text1->text(), "304.8 cm");  // station 6 of 10 on a 200-inch hull
}

TEST(StationsWindowStepper, LayoutHalvesTheWindow) {
  Session s;
  frmStationsView& w = s.P.stationsView();
  w.resize(400, 200);
  // A 400-pixel window splits into two 200-pixel pictures. The station box is centred on the
  // split, and the stepper button follows its right edge.
  EXPECT_EQ(w.FrontView->geometry(), QRect(0, 0, 200, 200));
  EXPECT_EQ(w.SectionEdit->geometry(), QRect(200, 0, 200, 200));
  EXPECT_EQ(w.Text1->x() + w.Text1->width() / 2, 200);
  EXPECT_EQ(w.Command1->x(), w.Text1->x() + w.Text1->width());
  // 500 twips (33 pixels) or less: nothing is laid out.
  w.resize(30, 300);
  // A width of 30 is under the threshold, so the widths from the earlier 400-pixel layout stay.
  EXPECT_EQ(w.FrontView->width(), 200);
}

// A click on either picture or on the station box makes the stations window
// the most recently activated view.
TEST(StationsWindowStepper, ClicksActivateTheView) {
  Session s;
  frmStationsView& w = s.P.stationsView();
  for (QWidget* target : {static_cast<QWidget*>(w.FrontView), static_cast<QWidget*>(w.SectionEdit),
                          static_cast<QWidget*>(w.Text1)}) {
    SCOPED_TRACE(target->objectName().toStdString());
    // The order is reset before each click so that every target's own effect is seen.
    ActivateView(s.P, 1);
    ASSERT_EQ(s.P.Layout.ViewOrder[1], 1);
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() / 2, target->height() / 2));
    EXPECT_EQ(s.P.Layout.ViewOrder[1], frmStationsView::kViewId);
  }
}

TEST(RecomputeRun, TimerRunDrawsEveryView) {
  Session s;
  s.P.form1().Timer1_Timer();
  // The recompute keeps the beam of 24 inches that was set in the Session.
  EXPECT_NEAR(s.P.design.BOA, 24, 1e-6);
  PictureBox& side = *s.P.rightView().RightView;
  const QPoint keel = side.ToPixel(100, 2);
  EXPECT_EQ(side.PixelColor(keel.x(), keel.y()), RGB(0, 35, 35));
  PictureBox& top = *s.P.topView().TopView;
  const QPoint sheer = top.ToPixel(100, -11);
  EXPECT_EQ(top.PixelColor(sheer.x(), sheer.y()), RGB(0, 155, 155));
  EXPECT_GT(s.P.design.BodyPlanExtent.Top, 0);
  // One run leaves the timer stopped.
  EXPECT_FALSE(s.P.form1().Timer1->isActive());
}
