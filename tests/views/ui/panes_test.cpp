// The main window's own panes and the combined drawer's entry, driven
// through their procedures on a main window that is never shown on screen.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include "../../geometry/test_hulls.h"
#include "geometry/sections.h"
#include "platform/PictureBox.h"
#include "platform/twips.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "views/colour.h"
#include "views/ui/frmStationsView.h"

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
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.minimised ? " minimised" : ""));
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
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " zoom " << c.zoom);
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
  for (double side : {1.0, -1.0}) {
    const QPoint p = section.ToPixel(side * 0.5 * L * st.Points[1].Z, L * st.Points[1].Y);
    EXPECT_EQ(section.PixelColor(p.x(), p.y()), RGB(0, 0, 0)) << side;
  }
}
