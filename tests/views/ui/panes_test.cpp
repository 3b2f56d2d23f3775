// The main window's own panes and the combined drawer's entry, driven
// through their procedures on a main window that is never shown on screen.
#include <gtest/gtest.h>

#include <cmath>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include "../../geometry/test_hulls.h"
#include "../../pixel_probe.h"
#include "geometry/sections.h"
#include "platform/PictureBox.h"
#include "platform/twips.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "views/colour.h"
#include "hydrostatics/ui/frmInfo.h"
#include "views/ui/frmRightView.h"
#include "views/ui/frmStationsView.h"
#include "views/ui/ViewDrawers.h"
#include "views/ui/ViewWindowsCommon.h"

using namespace plankora;

namespace {

struct Session {
  QTemporaryDir dir;
  Program P{std::filesystem::path(dir.path().toStdString())};
  Form1& F = P.form1();
  Session() {
    Design d = testhulls::SimpleHull();
    for (int c = 1; c <= d.NumChines; ++c) {
      d.Chines[c].PlanSegments = d.Chines[c].ProfileSegments;
      d.Chines[c].NumPlanSegments = d.Chines[c].NumProfileSegments;
    }
    d.Hydro.HullTop = 16;
    d.Hydro.HullBottom = 0;
    d.BOA = 24;
    d.DesignOpen = 1;
    P.design = d;
    P.stationsView().FrontView->resize(257, 209);
  }
  std::array<QScrollBar*, 6> Bars() const {
    return {F.RightViewVScroll, F.RightViewHScroll, F.TopViewVScroll,
            F.TopViewHScroll,   F.BottomViewVScroll, F.BottomViewHScroll};
  }
};

QRect Twips(int l, int t, int w, int h) {
  using platform::TwipsToPixels;
  return QRect(TwipsToPixels(l), TwipsToPixels(t), TwipsToPixels(w), TwipsToPixels(h));
}

}  // namespace

TEST(MainWindowPanes, StandAtTheirDesignPlacesAndHiddenAtLoad) {
  Session s;
  struct Case {
    QWidget* w;
    const char* name;
    QRect place;
    bool hidden;
  };
  Form1& f = s.F;
  const Case cases[] = {
      {f.RightView, "RightView", Twips(600, 360, 10095, 2415), true},
      {f.TopView, "TopView", Twips(720, 2640, 10095, 2175), true},
      {f.BottomView, "BottomView", Twips(480, 4920, 10095, 2295), true},
      {f.FrontView, "FrontView", Twips(3720, 7320, 3375, 3135), true},
      {f.SectionEdit, "SectionEdit", Twips(120, 7320, 3495, 3135), false},
      {f.picVolumeDistributionGraph, "picVolumeDistributionGraph", Twips(7200, 7320, 3015, 2535), false},
      {f.RightViewVScroll, "RightViewVScroll", Twips(120, 240, 210, 615), true},
      {f.RightViewHScroll, "RightViewHScroll", Twips(0, 960, 735, 210), true},
      {f.TopViewVScroll, "TopViewVScroll", Twips(0, 3600, 210, 615), true},
      {f.TopViewHScroll, "TopViewHScroll", Twips(0, 4200, 735, 210), true},
      {f.BottomViewVScroll, "BottomViewVScroll", Twips(0, 5520, 210, 615), true},
      {f.BottomViewHScroll, "BottomViewHScroll", Twips(0, 6120, 855, 210), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.w, nullptr);
    EXPECT_EQ(c.w->objectName(), QString::fromLatin1(c.name));
    EXPECT_EQ(c.w->geometry(), c.place);
    EXPECT_EQ(c.w->isHidden(), c.hidden);
  }
  for (QScrollBar* b : s.Bars()) {
    EXPECT_EQ(b->value(), 50);
    EXPECT_EQ(b->maximum(), 100);
    EXPECT_FALSE(b->hasTracking());
  }
  EXPECT_TRUE(f.IsMainWindowShort);
}

TEST(MainWindowPanes, ArrangementByMode) {
  struct Case {
    int mode;
    bool minimised;
    double side, top, bottom;  // heights as fractions of H / 10
    bool arranged;
  };
  const Case cases[] = {
      {0, false, 2.333, 2.333, 2.333, true}, {1, false, 7, 0, 0, true}, {2, false, 0, 7, 0, true},
      {3, false, 0, 0, 7, true},             {7, false, 0, 0, 0, false}, {0, true, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << (c.minimised ? " minimised" : ""));
    Session s;
    Form1& f = s.F;
    f.setAttribute(Qt::WA_DontShowOnScreen);
    f.show();
    f.resize(1200, 900);
    const QRect sideBefore = f.RightView->geometry();
    if (c.minimised) f.setWindowState(Qt::WindowMinimized);
    f.PaneMode = c.mode;
    f.PaneMargin = 6;  // the resize has arranged the panes already
    f.ArrangeViewPanes();
    const QWidget* area = f.centralWidget();
    const double W = area->width(), H = area->height();
    if (!c.arranged) {
      EXPECT_EQ(f.RightView->geometry(), sideBefore);
      EXPECT_EQ(f.PaneMargin, c.minimised ? 6 : 4);
    } else {
      EXPECT_EQ(f.PaneMargin, 4);
      const int m = 2;
      EXPECT_EQ(f.RightView->geometry(), QRect(m, m, int(W - m), int(H / 10 * c.side)));
      EXPECT_EQ(f.TopView->geometry(), QRect(m, f.RightView->height(), int(W - m), int(H / 10 * c.top)));
      EXPECT_EQ(f.BottomView->y(), f.TopView->y() + f.TopView->height());
      EXPECT_EQ(f.BottomView->height(), int(H / 10 * c.bottom));
      const QWidget* above = c.mode == 1 ? f.RightView : c.mode == 2 ? f.TopView : f.BottomView;
      const int R = above->y() + above->height();
      EXPECT_EQ(f.FrontView->geometry(), QRect(m, R, int(W / 3), int(H / 10 * 3)));
      EXPECT_EQ(f.SectionEdit->x(), m + int(W / 3));
      EXPECT_EQ(f.picVolumeDistributionGraph->x(), m + 2 * int(W / 3));
      EXPECT_FALSE(f.picVolumeDistributionGraph->isHidden());
      EXPECT_FALSE(f.Text1->isHidden());
      EXPECT_EQ(f.Text1->y(), R);
      EXPECT_EQ(f.Text1->x(), f.Command2->x() + f.Command2->width());
      EXPECT_EQ(f.Command1->x(), f.SectionEdit->width() + f.Text1->width() / 2);
    }
    // The bars run down the right edge and along the bottom of their pane,
    // and stay hidden.
    for (auto [pane, v, b] : {std::tuple{f.RightView, f.RightViewVScroll, f.RightViewHScroll},
                              std::tuple{f.TopView, f.TopViewVScroll, f.TopViewHScroll},
                              std::tuple{f.BottomView, f.BottomViewVScroll, f.BottomViewHScroll}}) {
      EXPECT_EQ(v->geometry().right(), pane->geometry().right());
      EXPECT_EQ(v->y(), pane->y());
      EXPECT_EQ(v->height(), pane->height());
      EXPECT_EQ(b->x(), pane->x());
      EXPECT_EQ(b->y() + b->height(), pane->y() + pane->height());
      EXPECT_EQ(b->width(), std::max(0, pane->width() - v->width()));
      EXPECT_TRUE(v->isHidden());
      EXPECT_TRUE(b->isHidden());
    }
  }
}

TEST(MainWindowPanes, ATallWindowArrangesThePanesWhenADesignIsOpen) {
  Session s;
  Form1& f = s.F;
  f.setAttribute(Qt::WA_DontShowOnScreen);
  f.show();
  f.resize(1200, platform::TwipsToPixels(3300));
  EXPECT_FALSE(f.IsMainWindowShort);
  EXPECT_EQ(f.PaneMargin, 4);
  EXPECT_EQ(f.RightView->pos(), QPoint(2, 2));
  f.resize(1200, platform::TwipsToPixels(690));
  EXPECT_TRUE(f.IsMainWindowShort);
}

TEST(CombinedDrawer, ReturnsAtOnceWhileShortAndColoursOnlyWithoutADesign) {
  Session s;
  Form1& f = s.F;
  Design& d = s.P.design;
  for (int c = 1; c <= d.NumChines; ++c) d.Chines[c].Colour = 7;
  f.IsMainWindowShort = true;
  f.drawscreens();
  EXPECT_EQ(d.Chines[1].Colour, 7);

  f.IsMainWindowShort = false;
  d.DesignOpen = 0;
  d.SideViewState.ExtentX.Left = 1234;
  f.drawscreens();
  EXPECT_EQ(d.Chines[1].Colour, RGB(255, 50, 100));
  EXPECT_EQ(d.SideViewState.ExtentX.Left, 1234);
  EXPECT_EQ(f.RightViewHScroll->value(), 50);
}

TEST(CombinedDrawer, ScrollBarsByModeAndZoom) {
  struct Case {
    int mode;
    double zoom;
    std::array<bool, 3> shown;
    int value;
  };
  const Case cases[] = {
      {0, 2, {true, true, true}, 50},   {1, 2, {true, false, false}, 50},
      {2, 4, {false, true, false}, 50}, {3, 2, {false, false, true}, 50},
      {0, 1, {false, false, false}, 0}, {2, 0.5, {false, false, false}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " zoom " << c.zoom);
    Session s;
    Form1& f = s.F;
    for (PictureBox* p : {f.RightView, f.TopView, f.BottomView}) p->resize(673, 161);
    f.IsMainWindowShort = false;
    f.PaneMode = c.mode;
    f.ZoomFactor = c.zoom;
    f.drawscreens();
    const auto bars = s.Bars();
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(!bars[i]->isHidden(), c.shown[i / 2]) << bars[i]->objectName().toStdString();
      EXPECT_EQ(bars[i]->value(), c.value);
    }
  }
}

// The side view window's drawer keeps the side pane's two bars: shown in the
// modes that show that pane while zoomed in, hidden in the others, left
// alone outside modes 0 to 3; at a zoom of 1 or less hidden and back at 0.
// The other panes' bars are not its business. It never lets pending events
// run in the middle of the redraw; a value it moves arms Timer2.
TEST(SideViewDrawer, SidePaneScrollBarsByModeAndZoom) {
  struct Case {
    int mode;
    double zoom;
    bool before, shown;
    int value;
  };
  const Case cases[] = {
      {0, 2, false, true, 50}, {1, 4, false, true, 50},  {2, 2, true, false, 50},
      {3, 2, true, false, 50}, {7, 2, true, true, 50},   {7, 2, false, false, 50},
      {0, 1, true, false, 0},  {1, 0.75, true, false, 0}, {7, 0.5, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " zoom " << c.zoom << " before " << c.before);
    bool pendingRan = false;
    Session s;
    Form1& f = s.F;
    const auto bars = s.Bars();
    for (QScrollBar* b : bars) b->setVisible(c.before);
    f.PaneMode = c.mode;
    f.ZoomFactor = c.zoom;
    f.Timer2->stop();
    QMetaObject::invokeMethod(&f, [&pendingRan] { pendingRan = true; }, Qt::QueuedConnection);
    f.drawRIGHTVIEWscreen();
    EXPECT_FALSE(pendingRan);
    EXPECT_EQ(f.Timer2->isActive(), c.value == 0);
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(bars[i]->objectName().toStdString());
      EXPECT_EQ(!bars[i]->isHidden(), i < 2 ? c.shown : c.before);
      EXPECT_EQ(bars[i]->value(), i < 2 ? c.value : 50);
    }
    // Drawn again with the bars already at 0: nothing moves, nothing armed.
    f.Timer2->stop();
    f.drawRIGHTVIEWscreen();
    EXPECT_FALSE(f.Timer2->isActive());
    QCoreApplication::processEvents();
  }
  // Without a design the bars are left as they are.
  Session s;
  Form1& f = s.F;
  s.P.design.DesignOpen = 0;
  f.RightViewVScroll->setVisible(true);
  f.ZoomFactor = 1;
  f.drawRIGHTVIEWscreen();
  EXPECT_FALSE(f.RightViewVScroll->isHidden());
  EXPECT_EQ(f.RightViewVScroll->value(), 50);
}

// At a zoom of 1 the side view window looks exactly as its drawer draws it
// on its own; a zoom changes nothing but the fitting handles.
TEST(SideViewDrawer, ZoomTouchesOnlyTheFittingHandles) {
  Session s;
  Form1& f = s.F;
  Design& d = s.P.design;
  makesections(d);
  d.LastClickedView = 1;
  d.HasBowCompartment = 1;
  d.BowCompartment.Position = {40, 12, 0};
  d.BowCompartment.Length = 10;
  PictureBox& pic = *s.P.rightView().RightView;
  pic.resize(800, 300);
  auto draw = [&](int compartments, double zoom) {
    d.CompartmentsEnabled = compartments;
    f.ZoomFactor = zoom;
    f.drawRIGHTVIEWscreen();
    return pic.Image().copy();
  };
  for (int compartments : {0, 1}) {
    SCOPED_TRACE(compartments);
    d.CompartmentsEnabled = compartments;
    ASSERT_TRUE(views::drawRIGHTVIEWscreen(d, pic, CurrentViewSwitches(s.P)));
    const QImage own = pic.Image().copy();
    EXPECT_EQ(draw(compartments, 1), own);
    EXPECT_EQ(draw(compartments, 2) == own, compartments == 0);
  }
}

TEST(CombinedDrawer, PaneWindowsFollowThePaneSizes) {
  Session s;
  Form1& f = s.F;
  Design& d = s.P.design;
  f.RightView->resize(673, 161);
  f.TopView->resize(673, 145);
  f.BottomView->resize(673, 145);
  f.IsMainWindowShort = false;
  f.drawscreens();
  // The simple hull: 200 inches long, so the length is fitted in both
  // wide panes with 2.5 % to spare at each end.
  EXPECT_EQ(d.SideViewState.ExtentX.Left, -5);
  EXPECT_EQ(d.SideViewState.ExtentX.Right, 205);
  EXPECT_EQ(d.TopViewState.ExtentX.Left, -5);
  EXPECT_EQ(d.TopViewState.ExtentY.Top, -d.TopViewState.ExtentY.Bottom);
  EXPECT_EQ(d.VolumeGraphExtent.Bottom, -10);
  EXPECT_EQ(d.VolumeGraphExtent.Top, 60);
  EXPECT_EQ(d.SectionExtent.Left, d.BodyPlanExtent.Left);
}

TEST(CombinedDrawer, BackgroundsAndRulersLandInTheScaleTheCallFinds) {
  Session s;
  Form1& f = s.F;
  Design& d = s.P.design;
  d.WaterLevel = 5;
  d.CurrentStation = 0;
  f.RightView->resize(673, 161);
  f.TopView->resize(673, 145);
  f.BottomView->resize(673, 145);
  f.IsMainWindowShort = false;
  f.PaneMode = 1;
  const int topBefore = f.TopView->PixelColor(300, 70);
  f.drawscreens();
  // First call: the side pane is still in pixels, so the window's inches are
  // pixels: sky from row 5 to the top edge, water from row 5 up to row 0.
  PictureBox& side = *f.RightView;
  const int top = d.SideViewState.ExtentY.Top;
  ASSERT_EQ(d.SideViewState.ExtentX.Left, -5);
  ASSERT_EQ(d.SideViewState.ExtentX.Right, 205);
  ASSERT_GT(top, 20);
  EXPECT_EQ(side.PixelColor(100, 15), RGB(200, 200, 255));
  EXPECT_EQ(side.PixelColor(100, 2), RGB(150, 150, 255));
  EXPECT_EQ(side.PixelColor(100, top + 20), side.PixelColor(100, top + 60));  // beyond the window: untouched
  // Across ticks hang from the top edge, one per inch from 0 to 205; those
  // of whole feet are 2 inches long.
  int ticks = 0, feet = 0;
  for (int x = 0; x < 400; ++x) {
    ticks += side.PixelColor(x, top) == RGB(0, 0, 0);
    feet += side.PixelColor(x, top - 2) == RGB(0, 0, 0);
  }
  EXPECT_EQ(ticks, 206);
  EXPECT_EQ(feet, 18);
  // The top pane is not in mode 1: left as it was.
  EXPECT_EQ(f.TopView->PixelColor(300, 70), topBefore);
  // The call leaves the panes in their model windows.
  EXPECT_TRUE(side.IsUserScale());
  EXPECT_DOUBLE_EQ(side.ScaleLeft(), d.SideViewState.ExtentX.Left);
  EXPECT_DOUBLE_EQ(side.ScaleTop(), d.SideViewState.ExtentY.Top);
  EXPECT_FALSE(f.TopView->IsUserScale());
  EXPECT_TRUE(f.FrontView->IsUserScale());
  EXPECT_TRUE(f.SectionEdit->IsUserScale());

  // Second call: in the model window, the water level splits the pane.
  f.drawscreens();
  const QPoint above = side.ToPixel(100, 15), below = side.ToPixel(100, -10);
  EXPECT_EQ(side.PixelColor(above.x(), above.y()), RGB(200, 200, 255));
  EXPECT_EQ(side.PixelColor(below.x(), below.y()), RGB(150, 150, 255));
}

TEST(CombinedDrawer, CurrentStationChainOnTheStationsWindowsSection) {
  Session s;
  Form1& f = s.F;
  Design& d = s.P.design;
  makesections(d);
  ASSERT_GE(d.NumStations, 2);
  d.CurrentStation = d.NumStations / 2;
  f.IsMainWindowShort = false;
  PictureBox& section = *s.P.stationsView().SectionEdit;
  frmStationsView& w = s.P.stationsView();
  w.setAttribute(Qt::WA_DontShowOnScreen);
  w.show();
  w.resize(600, 300);
  // The stations window's own drawer gives the section its model window;
  // the combined drawer paints over it in that scale.
  f.drawSECTIONscreens();
  ASSERT_TRUE(section.IsUserScale());
  f.drawscreens();
  const Station& st = d.Stations[d.CurrentStation];
  const double L = d.LengthScale;
  // The line across at chine 1 and its mirror, in the section's own scale.
  for (double side : {1.0, -1.0})
    EXPECT_TRUE(plankora::testing::Near(section, side * 0.5 * L * st.Points[1].Z, L * st.Points[1].Y, RGB(0, 0, 0)))
        << side;
}

namespace {

// A session whose panes are laid out at the sizes of a full main window and
// whose drawer runs: the simple hull with its stations.
struct Drawing : Session {
  Design& d = P.design;
  explicit Drawing(int stations = 10) {
    d.NumStations = stations;
    makesections(d);
    for (PictureBox* p : {F.RightView, F.TopView, F.BottomView}) p->resize(673, 161);
    F.IsMainWindowShort = false;
  }
  static int At(PictureBox& pic, double x, double y) {
    const QPoint p = pic.ToPixel(x, y);
    return pic.PixelColor(p.x(), p.y());
  }
  static bool Near(PictureBox& pic, double x, double y, int colour) {
    return plankora::testing::Near(pic, x, y, colour);
  }
};

}  // namespace

TEST(CombinedDrawer, BodyPlanIsDrawnWholeInThisCallsWindowAndThePictureKeepsItsScale) {
  Drawing s(11);
  Design& d = s.d;
  PictureBox& body = *s.P.stationsView().FrontView;
  body.Scale(1000, 2000, 3000, 1000);  // a window far from the hull
  body.FillStyle = PictureBox::FillSolid;  // as the stations window's drawer leaves it
  s.F.drawscreens();
  EXPECT_DOUBLE_EQ(body.ScaleLeft(), 1000);
  EXPECT_DOUBLE_EQ(body.ScaleTop(), 2000);
  EXPECT_DOUBLE_EQ(body.ScaleWidth(), 2000);
  EXPECT_DOUBLE_EQ(body.ScaleHeight(), -1000);
  // The last station drawn is station 11, the brightest shade.
  EXPECT_EQ(body.FillColor, RGB(0, 205, 205));

  const PlotExtent& w = d.BodyPlanExtent;
  body.Scale(w.Left, w.Top, w.Right, w.Bottom);
  const double L = d.LengthScale;
  // The stations next to the ends lie on top near the centre line: station 1
  // on the left and station 10 on the right, both (11 - 1) / 11 x 255 - 50.
  for (auto [station, side] : {std::pair{1, -1.0}, std::pair{10, 1.0}}) {
    SCOPED_TRACE(station);
    const Station& st = d.Stations[station];
    const double y = L * (st.Points[1].Y + st.Points[3].Y) / 2;
    EXPECT_EQ(s.At(body, side * 0.4, y), RGB(0, 182, 182));
  }
  // The chine lines from station 0 to station 1 lie in the same window as the
  // polygons: halfway along chine 2 on the left half.
  const Point3D& a = d.Stations[0].Points[2];
  const Point3D& b = d.Stations[1].Points[2];
  EXPECT_TRUE(s.Near(body, -L * (a.Z + b.Z) / 2, L * (a.Y + b.Y) / 2, RGB(0, 0, 0)));
}

TEST(CombinedDrawer, PanelsInTheShownPanesAndTheBeamOverAllOfThem) {
  struct Case {
    int mode;
    bool side, top;
    double boa;
  };
  const Case cases[] = {{0, true, true, 24}, {1, true, false, 24}, {2, false, true, 24}, {4, false, false, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Drawing s;
    s.F.PaneMode = c.mode;
    s.d.BOA = 99;
    const int sideBefore = s.F.RightView->PixelColor(336, 120);
    s.F.drawscreens();
    EXPECT_NEAR(s.d.BOA, c.boa, 0.05);
    // The lower of the two panels, between the chine and the keel, is the
    // last of the ramp: 235 - 200 / 2 x 2.
    PictureBox& side = *s.F.RightView;
    if (c.side) {
      EXPECT_EQ(s.At(side, 100, 2), RGB(0, 35, 35));
    } else {
      EXPECT_EQ(side.PixelColor(336, 120), sideBefore);
    }
    // The top pane's ramp starts from 255: the lower panel is 55 there.
    if (c.top) { EXPECT_EQ(s.At(*s.F.TopView, 100, 5), RGB(0, 55, 55)); }
  }
}

TEST(CombinedDrawer, HandlesOfTheClickedViewByPassSegmentAndLocks) {
  // The midship gunnel anchor: on chine 1, the top chine of hull panel 1.
  struct Case {
    const char* what;
    int view, mode;
    int kind, segmentYak, anchorYak;
    int lockX, lockY, lockZ;
    bool square, circle;
  };
  const Case cases[] = {
      {"side", 1, 0, 0, 0, 0, 0, 0, 0, true, true},
      {"side, not in mode 2", 1, 2, 0, 0, 0, 0, 0, 0, false, false},
      {"side, X and Y locked", 1, 0, 0, 0, 0, 1, 1, 0, false, false},
      {"side, X and Z locked", 1, 0, 0, 0, 0, 1, 0, 1, true, true},
      {"side, segments on a curve: the anchor still", 1, 0, 0, 1, 0, 0, 0, 0, true, true},
      {"side, the anchor on a curve", 1, 0, 0, 0, 1, 0, 0, 0, false, false},
      {"top: hull panels get nothing", 2, 0, 0, 0, 0, 0, 0, 0, false, false},
      {"bottom, top chine", 3, 0, 0, 0, 0, 0, 0, 0, true, true},
      {"bottom, top chine whatever the kind", 3, 3, 1, 0, 0, 0, 0, 0, true, true},
      {"bottom, X and Z locked", 3, 0, 0, 0, 0, 1, 0, 1, false, false},
      {"view 4 draws nothing", 4, 0, 0, 0, 0, 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testhulls::SimpleHullIds ids;
    Drawing s;
    Design& d = s.d;
    d = testhulls::SimpleHull(&ids);
    for (int ch = 1; ch <= d.NumChines; ++ch) {
      d.Chines[ch].PlanSegments = d.Chines[ch].ProfileSegments;
      d.Chines[ch].NumPlanSegments = d.Chines[ch].NumProfileSegments;
    }
    makesections(d);
    d.LastClickedView = c.view;
    for (int j = 1; j <= 2; ++j) {
      Segment& seg = d.Segments[d.Chines[1].ProfileSegments[j]];
      seg.Kind = c.kind;
      seg.YakCurve = c.segmentYak;
    }
    Vertex& g = d.Vertices[ids.GunnelMid];
    g.Position.Flag = -1;
    g.YakCurve = c.anchorYak;
    g.LockX = c.lockX;
    g.LockY = c.lockY;
    g.LockZ = c.lockZ;
    s.F.PaneMode = c.mode;
    s.F.ZoomFactor = 1;
    s.F.drawscreens();
    PictureBox& pane = c.view == 3 ? *s.F.BottomView : c.view == 2 ? *s.F.TopView : *s.F.RightView;
    // The marker unit of a 200-inch hull: 200 / 204 inches; the square's
    // sides lie one unit from the point, the anchor's circle is 0.65 unit.
    const double u = 200.0 / 204, x = 100, y = 12;
    EXPECT_EQ(s.Near(pane, x, y + u, RGB(255, 12, 12)), c.square);
    EXPECT_EQ(s.At(pane, x + 0.3 * u, y) == RGB(255, 50, 100), c.circle);
  }
}

TEST(CombinedDrawer, WaterLevelHandleAtTheSidePanesRightEdgeOnlyWhenTheSidePaneShows) {
  for (int mode : {0, 2}) {
    SCOPED_TRACE(mode);
    Drawing s;
    s.d.LastClickedView = 1;
    s.d.WaterLevel = 4;
    s.d.WaterlineHandle = Point3D{7, 7, 0, 0};
    s.F.PaneMode = mode;
    s.F.drawscreens();
    if (mode == 0) {
      EXPECT_DOUBLE_EQ(s.d.WaterlineHandle.X, 0.99 * s.d.SideViewState.ExtentX.Right);
      EXPECT_DOUBLE_EQ(s.d.WaterlineHandle.Y, 4);
      EXPECT_EQ(s.At(*s.F.RightView, s.d.WaterlineHandle.X, 4), RGB(20, 20, 200));
    } else {
      EXPECT_DOUBLE_EQ(s.d.WaterlineHandle.X, 7);
    }
  }
}

TEST(CombinedDrawer, CentreLinesInTheShownPanesAndTheGraphPane) {
  Drawing s;
  Design& d = s.d;
  s.F.PaneMode = 3;
  frmInfo& info = s.P.info();
  for (const char* name : {"chkLCBVisible", "chkLCFVisible"}) {
    auto* box = info.findChild<QCheckBox*>(QString::fromLatin1(name));
    ASSERT_NE(box, nullptr) << name;
    box->setChecked(true);
  }
  // The recompute the boxes ask for runs now, so that it cannot land inside
  // the drawing below and overwrite the centres set for it.
  QCoreApplication::processEvents();
  if (s.F.Timer1->isActive()) {
    s.F.Timer1->stop();
    s.F.Timer1_Timer();
  }
  d.Hydro.LCBPosition = 90;
  d.Hydro.WaterlineStart = 10;
  d.Hydro.LCF = 110;
  PictureBox& graph = *s.F.picVolumeDistributionGraph;
  graph.ScalePixels();
  s.F.drawscreens();
  const int xb = static_cast<int>(std::lround(d.Hydro.LCBPosition));
  const int xf = static_cast<int>(std::lround(d.Hydro.WaterlineStart + d.Hydro.LCF));
  ASSERT_GT(std::abs(xb - xf), 2);
  ASSERT_LT(std::max(xb, xf), graph.PixelWidth());
  // The graph pane is in pixels: the lines stand at those pixel columns.
  int lcb = 0, lcf = 0;
  for (int y = 0; y < graph.PixelHeight(); ++y)
    for (int dx = -1; dx <= 1; ++dx) {
      lcb += graph.PixelColor(xb + dx, y) == RGB(225, 0, 0);
      lcf += graph.PixelColor(xf + dx, y) == RGB(0, 0, 255);
    }
  EXPECT_GT(lcb, 0);
  EXPECT_GT(lcf, 0);
  // The bottom pane's lines run up its whole window, dotted.
  PictureBox& bottom = *s.F.BottomView;
  int red = 0, blue = 0;
  for (double y = d.BottomViewState.ExtentY.Bottom; y <= d.BottomViewState.ExtentY.Top; y += 0.25) {
    red += s.Near(bottom, d.Hydro.LCBPosition, y, RGB(225, 0, 0));
    blue += s.Near(bottom, d.Hydro.WaterlineStart + d.Hydro.LCF, y, RGB(0, 0, 225));
  }
  EXPECT_GT(red, 10);
  EXPECT_GT(blue, 10);
  EXPECT_EQ(bottom.DrawStyle, PictureBox::DrawSolid);
  // The side pane is not shown in mode 3 and keeps its pixel scale.
  EXPECT_FALSE(s.F.RightView->IsUserScale());
}

// In the side pane, once it was clicked last: the bow transom's top and rake
// handle as green discs of 0.65 marker units (the stern one is absent), then
// the compartments' handles of 0.75 / zoom inches over everything, only
// while compartments are in use and only when the mode shows the side pane.
TEST(CombinedDrawer, TransomsAndCompartmentsInTheSidePane) {
  struct Case {
    int mode;
    double zoom;
    int compartments;
    bool drawn, reached;  // the side pane drawn; marks reaching 0.45 / 0.55 inch
  };
  const Case cases[] = {
      {0, 1, 1, true, true}, {1, 2, 1, true, false}, {1, 1, 0, true, true}, {2, 1, 1, false, false}};
  const int green = RGB(0, 128, 0), handle = RGB(255, 255, 200);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " zoom " << c.zoom << " compartments "
                                    << c.compartments);
    Drawing s;
    Design& d = s.d;
    PictureBox& side = *s.F.RightView;
    side.resize(1600, 400);
    for (QScrollBar* b : s.Bars()) b->setValue(0);  // a zoomed window starts at the left and top
    s.F.PaneMode = c.mode;
    s.F.ZoomFactor = c.zoom;
    d.LastClickedView = 1;
    d.HasBowTransom = 1;
    d.BowTransomTop = {0.4, 0.07, 0};
    d.BowTransomHandle = {0.45, 0.06, 0};
    d.BowTransomVertices = {d.EndVertices[1]};  // the plan panes' outline: the bow vertex alone
    d.NumBowTransomVertices = 1;
    d.HasSternTransom = 0;
    d.SternTransomTop = d.SternTransomHandle = {0.3, 0.075, 0};
    d.CompartmentsEnabled = c.compartments;
    d.HasBowCompartment = d.HasSternCompartment = 1;
    d.BowCompartment = {};
    d.BowCompartment.Position = {30, 14, 0};
    d.BowCompartment.Length = 10;
    d.BowCompartment.Outline = {{30, 0}};  // the top pane's outline: one point
    d.SternCompartment = d.BowCompartment;
    d.SternCompartment.Position.X = 55;
    const int before = side.PixelColor(800, 200);
    s.F.drawscreens();
    if (!c.drawn) {
      EXPECT_EQ(side.PixelColor(800, 200), before);
      continue;
    }
    ASSERT_LT(side.ScaleLeft(), 25);
    ASSERT_GT(side.ScaleLeft() + side.ScaleWidth(), 95);
    ASSERT_GT(side.ScaleTop(), 16);
    ASSERT_LT(side.ScaleTop() + side.ScaleHeight(), 11);
    // Off the dotted line that joins the top point to its handle.
    const double t = 0.45 / std::sqrt(2.0), f = 0.55 / std::sqrt(2.0);
    EXPECT_EQ(s.At(side, 80 - t, 14 + t) == green, c.reached);
    EXPECT_EQ(s.At(side, 90 + t, 12 - t) == green, c.reached);
    EXPECT_NE(s.At(side, 80 - 2, 14 + 2), green);
    EXPECT_NE(s.At(side, 60 - t, 15 + t), green);
    const bool fittings = c.compartments == 1 && c.reached;
    EXPECT_EQ(s.At(side, 30 - f, 14 + f) == handle, fittings);
    EXPECT_EQ(s.At(side, 55 - f, 14 + f) == handle, fittings);
  }
}

TEST(ReadoutPanes, CursorReadOutPressesRecordedAndClearedOverTheMainWindow) {
  struct Case {
    double lf;
    const char* unit;
    double x, y;
    const char *tx, *ty;
  };
  const Case cases[] = {{1.0, "\"", 12.5, 3.14159, "12.5\"", "3.14\""}, {2.54, " cm", 10, 0, "25.4 cm", "0 cm"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    Session s;
    Form1& f = s.F;
    frmInfo& info = s.P.info();
    s.P.design.Prefs.LengthFactor = c.lf;
    s.P.design.Prefs.LengthUnit = c.unit;
    s.P.design.DesignOpen = 0;  // the read-out needs no design
    emit f.FrontView->MouseMove(1, 0, c.x, c.y);
    EXPECT_EQ(info.txtX->text(), QString::fromUtf8(c.tx));
    EXPECT_EQ(info.txtY->text(), QString::fromUtf8(c.ty));
    // A move over the main window's own surface clears the read-out.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &move);
    EXPECT_EQ(info.txtX->text(), QString());
    EXPECT_EQ(info.txtY->text(), QString());
    emit f.SectionEdit->MouseMove(0, 0, c.x, c.y);
    EXPECT_EQ(info.txtX->text(), QString::fromUtf8(c.tx));
    EXPECT_DOUBLE_EQ(s.P.design.MouseX, c.x);
    EXPECT_DOUBLE_EQ(s.P.design.MouseY, c.y);
  }
  Session s;
  Form1& f = s.F;
  const std::pair<PictureBox*, int> presses[] = {
      {f.FrontView, 5}, {f.SectionEdit, 4}, {f.picVolumeDistributionGraph, 6}};
  for (auto [pane, view] : presses) {
    s.P.design.LastClickedView = 1;
    emit pane->MouseDown(1, 0, 3, 3);
    EXPECT_EQ(s.P.design.LastClickedView, view) << pane->objectName().toStdString();
  }
  // A press in the lower row leaves the side pane without its handles.
  Design& d = s.P.design;
  makesections(d);
  for (PictureBox* p : {f.RightView, f.TopView, f.BottomView}) p->resize(673, 161);
  f.IsMainWindowShort = false;
  d.Vertices[3].Position.Flag = -1;
  f.drawscreens();
  int red = 0;
  for (double x = 97; x <= 103; x += 0.1) red += Drawing::Near(*f.RightView, x, 13, RGB(255, 12, 12));
  EXPECT_EQ(red, 0);
}
