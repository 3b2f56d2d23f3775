// The view drawers render a small hull offscreen; the tests probe the pixels
// where each mark belongs and feed damaged designs to every drawer.
#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <functional>

#include "../../geometry/test_hulls.h"
#include "../../pixel_probe.h"
#include "geometry/bulkheads.h"
#include "geometry/sections.h"
#include "platform/PictureBox.h"
#include "views/colour.h"
#include "views/frame.h"
#include "views/ui/ViewDrawers.h"

using namespace plankora;

namespace {

const int kBlack = RGB(0, 0, 0);
const int kSky = RGB(200, 200, 255);
const int kWater = RGB(150, 150, 255);

// The simple 200-inch hull (gunnel, chine and keel; two hull panels) with
// its plan lists, its hydrostatic top and bottom, water at 4 inches and the
// current station at 60 inches.
Design Hull() {
  Design d = testhulls::SimpleHull();
  for (int c = 1; c <= d.NumChines; ++c) {
    d.Chines[c].PlanSegments = d.Chines[c].ProfileSegments;
    d.Chines[c].NumPlanSegments = d.Chines[c].NumProfileSegments;
  }
  d.Hydro.HullTop = 16;
  d.Hydro.HullBottom = 0;
  d.BOA = 24;
  d.CurrentStationSection.X = 0.3;
  return d;
}

struct Picture {
  PictureBox pic;
  Picture(int w = 800, int h = 300) {
    pic.resize(w, h);
    pic.SetScreenWidthPixels(1600);
  }
  int At(double x, double y) {
    const QPoint p = pic.ToPixel(x, y);
    return pic.PixelColor(p.x(), p.y());
  }
  // The colour lies on a pixel within one of (x, y).
  bool Near(double x, double y, int colour) { return plankora::testing::Near(pic, x, y, colour); }
};

ViewSwitches Plain() {
  ViewSwitches sw;
  sw.Midship = false;
  return sw;
}

using Drawer = std::function<bool(Design&, PictureBox&, const ViewSwitches&)>;

const std::pair<const char*, Drawer> kDrawers[] = {
    {"side", views::drawRIGHTVIEWscreen},
    {"top", views::drawTOPVIEWSCREEN},
    {"bottom", views::drawBOTTOMVIEWSCREEN},
};

}  // namespace

TEST(SideView, PaintsPanelsOverSkyAndWaterWithKeelAndStationLine) {
  Design d = Hull();
  Picture p;
  ASSERT_TRUE(views::drawRIGHTVIEWscreen(d, p.pic, Plain()));
  EXPECT_TRUE(p.Near(100, 0, kBlack));            // the keel at midship
  EXPECT_EQ(p.At(100, 2), RGB(0, 35, 35));        // panel 2 of 2
  EXPECT_EQ(p.At(100, 8), RGB(0, 135, 135));      // panel 1 of 2
  EXPECT_EQ(p.At(100, -10), kWater);
  EXPECT_EQ(p.At(140, 25), kSky);
  EXPECT_TRUE(p.Near(60, 25, RGB(200, 0, 0)));    // current station
  EXPECT_NEAR(d.BOA, 24, 1e-6);                   // twice the widest half-breadth
  EXPECT_EQ(p.pic.GetMapMode(), PictureBox::MM_TEXT);
  EXPECT_EQ(d.Chines[1].Colour, RGB(255, 50, 100));
}

TEST(SideView, WireframeOutlinesOnlyAndDotsTheWaterAndCentreLines) {
  Design d = Hull();
  d.Hydro.LCBPosition = 120;
  Picture p;
  ViewSwitches sw = Plain();
  sw.Solid = false;
  sw.Wireframe = true;
  sw.LCBVisible = true;
  ASSERT_TRUE(views::drawRIGHTVIEWscreen(d, p.pic, sw));
  EXPECT_EQ(p.At(100, 2), kWater);
  EXPECT_EQ(p.At(100, 8), kSky);
  // A dotted line: some pixels of its column (or a column next to it), not all.
  const QPoint from = p.pic.ToPixel(120, 30), to = p.pic.ToPixel(120, 20);
  int lcb = 0;
  for (int y = from.y(); y <= to.y(); ++y) {
    bool red = false;
    for (int dx = -1; dx <= 1; ++dx) red = red || p.pic.PixelColor(from.x() + dx, y) == RGB(225, 0, 0);
    lcb += red;
  }
  EXPECT_GT(lcb, 5);
  EXPECT_LT(lcb, to.y() - from.y());
}

TEST(SideView, ChineHandlesOnlyInTheViewLastClicked) {
  struct Case {
    int lastClicked;
    bool side, top, bottom;
  };
  // Both panels are hull panels: the top view never marks them.
  const Case cases[] = {{1, true, false, false}, {2, false, false, false}, {3, false, false, true},
                        {0, false, false, false}};
  const int gunnel = RGB(255, 50, 100);  // the midship gunnel vertex lies on chine 1 only
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastClicked);
    Design d = Hull();
    d.LastClickedView = c.lastClicked;
    Picture side, top, bottom;
    ASSERT_TRUE(views::drawRIGHTVIEWscreen(d, side.pic, Plain()));
    ASSERT_TRUE(views::drawTOPVIEWSCREEN(d, top.pic, Plain()));
    ASSERT_TRUE(views::drawBOTTOMVIEWSCREEN(d, bottom.pic, Plain()));
    EXPECT_EQ(side.At(100, 12) == gunnel, c.side);
    EXPECT_EQ(top.At(100, 12) == gunnel, c.top);
    EXPECT_EQ(bottom.At(100, 12) == gunnel, c.bottom);
  }
}

TEST(ChineHandles, SelectedVertexIsFramedUnlessTheViewsTwoLocksHideIt) {
  struct Case {
    int view;
    int lockX, lockY, lockZ;
    bool marked;
  };
  const Case cases[] = {
      {1, 0, 0, 0, true},  {1, 1, 1, 0, false}, {1, 0, 1, 0, true}, {1, 1, 0, 1, true},
      {3, 1, 0, 1, false}, {3, 1, 1, 0, true},  {3, 1, 0, 0, true},
  };
  const Drawer draw[] = {nullptr, views::drawRIGHTVIEWscreen, views::drawTOPVIEWSCREEN, views::drawBOTTOMVIEWSCREEN};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "view " << c.view << " locks " << c.lockX << c.lockY << c.lockZ);
    Design d = Hull();
    d.LastClickedView = c.view;
    Vertex& g = d.Vertices[3];  // the midship gunnel vertex, on chine 1 only
    g.Position.Flag = -1;
    g.LockX = c.lockX;
    g.LockY = c.lockY;
    g.LockZ = c.lockZ;
    Picture p;
    ASSERT_TRUE(draw[c.view](d, p.pic, Plain()));
    const ViewState& s = c.view == 1 ? d.SideViewState : d.BottomViewState;
    const double h = s.HandleSize;
    int red = 0;
    for (double x = 100 - 2.5 * h; x <= 100 + 2.5 * h; x += h / 8) red += p.At(x, 12 + 2 * h) == RGB(255, 12, 12);
    EXPECT_EQ(red > 0, c.marked);
    EXPECT_EQ(p.At(100, 12) == RGB(255, 50, 100), c.marked);
  }
}

TEST(PlanViews, TopAndBottomPaintBothSidesInTheirRamps) {
  Design d = Hull();
  Picture top, bottom;
  ASSERT_TRUE(views::drawTOPVIEWSCREEN(d, top.pic, Plain()));
  // Top view: ramp from 255; panel 2 first, panel 1 last.
  EXPECT_EQ(top.At(100, 5), RGB(0, 55, 55));
  EXPECT_EQ(top.At(100, -5), RGB(0, 55, 55));
  EXPECT_EQ(top.At(100, 11), RGB(0, 155, 155));
  EXPECT_EQ(top.At(100, -11), RGB(0, 155, 155));
  EXPECT_TRUE(top.Near(100, 12, kBlack));  // the sheer
  EXPECT_EQ(top.At(100, 14), kWater);
  ASSERT_TRUE(views::drawBOTTOMVIEWSCREEN(d, bottom.pic, Plain()));
  // Bottom view: ramp from 235 in panel order, panel 2 on top.
  EXPECT_EQ(bottom.At(100, 5), RGB(0, 35, 35));
  EXPECT_EQ(bottom.At(100, -11), RGB(0, 135, 135));
  EXPECT_NEAR(d.BOA, 24, 1e-6);
}

TEST(PlanViews, WaterlineOutlineSpansTheWholeLengthWhateverTheEndVertices) {
  Design d = Hull();
  d.Hydro.NumWaterlineSamples = 1000;
  d.Hydro.TopWaterline.assign(1001, 6.0);
  d.Hydro.BottomWaterline.assign(1001, 0.0);
  d.EndVertices[2] = 5;  // the stern end now names the keel's midship vertex, at X = 0.5
  Picture top, bottom;
  ViewSwitches sw = Plain();
  sw.WaterLine = true;
  ASSERT_TRUE(views::drawTOPVIEWSCREEN(d, top.pic, sw));
  EXPECT_TRUE(top.Near(150, 6, RGB(255, 0, 0)));
  EXPECT_TRUE(top.Near(150, -6, RGB(255, 0, 0)));
  ASSERT_TRUE(views::drawBOTTOMVIEWSCREEN(d, bottom.pic, sw));
  EXPECT_NE(bottom.At(150, 6), RGB(255, 0, 0));  // every bottom sample is 0
}

// The outline joins the used samples 1, 6, 11, ... when two neighbours are
// both non-zero; the samples between them play no part.
TEST(PlanViews, WaterlineOutlineJoinsEveryFifthSample) {
  struct Case {
    const char* what;
    int from, to, step;
    bool drawn;
  };
  const Case cases[] = {
      {"used samples 501 to 531", 501, 531, 5, true},
      {"only samples between the used ones", 500, 530, 5, false},
      {"a single used sample", 501, 501, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Design d = Hull();
    d.Hydro.NumWaterlineSamples = 1000;
    d.Hydro.TopWaterline.assign(1001, 0.0);
    for (int k = c.from; k <= c.to; k += c.step) d.Hydro.TopWaterline[k] = 6;
    ViewSwitches sw = Plain();
    sw.WaterLine = true;
    Picture p(1600, 300);
    ASSERT_TRUE(views::drawTOPVIEWSCREEN(d, p.pic, sw));
    int red = 0;
    for (double x = 99; x <= 108; x += 0.1) red += p.Near(x, 6, RGB(255, 0, 0)) + p.Near(x, -6, RGB(255, 0, 0));
    EXPECT_EQ(red > 0, c.drawn) << red;
  }
}

TEST(PlanViews, BottomViewPaintsBeyondSixteenBitPathExtents) {
  Design d = Hull();
  d.BottomViewState.PanX = 3000;  // the window's edges lie beyond 1638 inches
  Picture p;
  ASSERT_TRUE(views::drawBOTTOMVIEWSCREEN(d, p.pic, Plain()));
  EXPECT_NEAR(d.BOA, 24, 1e-6);
  EXPECT_GT(d.BottomViewState.ExtentX.Left, 1638);
}

// The painters map the model window times 20 in 32 bits: a window panned
// beyond 1638 inches still paints every panel and leaves the beam.
TEST(Painters, PaintBeyondSixteenBitPathExtents) {
  for (const auto& [name, draw] : kDrawers) {
    SCOPED_TRACE(name);
    Design d = Hull();
    for (ViewState* s : {&d.SideViewState, &d.TopViewState, &d.BottomViewState}) s->PanX = -3000;
    d.BOA = 77;
    Picture p;
    ASSERT_TRUE(draw(d, p.pic, Plain()));
    EXPECT_NEAR(d.BOA, 24, 1e-6);
    EXPECT_EQ(p.pic.GetMapMode(), PictureBox::MM_TEXT);
  }
}

TEST(SideView, WaterlineAndBulkheadHandlesFollowThePannedWindow) {
  struct Case {
    double panX, panY;
    int lastClicked;
  };
  const Case cases[] = {{0, 0, 1}, {-37, -9, 1}, {-37, -9, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.panX << " " << c.panY << " view " << c.lastClicked);
    Design d = Hull();
    AppendBulkhead(d);
    makesections(d);
    d.SideViewState.PanX = c.panX;
    d.SideViewState.PanY = c.panY;
    d.LastClickedView = c.lastClicked;
    d.WaterlineHandle.X = d.WaterlineHandle.Y = -1;
    Picture p;
    ASSERT_TRUE(views::drawRIGHTVIEWscreen(d, p.pic, Plain()));
    const ViewState& s = d.SideViewState;
    EXPECT_DOUBLE_EQ(d.BulkheadHandles[1].Y, 0.9 * s.ExtentY.Top);
    EXPECT_EQ(p.At(d.BulkheadHandles[1].X, d.BulkheadHandles[1].Y), RGB(0, 35, 35));  // the last panel's fill
    if (c.lastClicked == 1) {
      EXPECT_DOUBLE_EQ(d.WaterlineHandle.X, s.ExtentX.Left + (s.ExtentX.Right - s.ExtentX.Left) * 0.975);
      EXPECT_DOUBLE_EQ(d.WaterlineHandle.Y, d.WaterLevel);
      EXPECT_EQ(p.At(d.WaterlineHandle.X, d.WaterlineHandle.Y), RGB(20, 20, 200));
    } else {
      EXPECT_EQ(d.WaterlineHandle.X, -1);  // kept from the last drawing that drew it
      EXPECT_EQ(d.WaterlineHandle.Y, -1);
    }
  }
}

// The bow compartment's handle keeps its radius of 0.75 inch; the stern
// compartment's and the seats' are 0.75 at 204 inches and scale with the
// length. All three are divided by the main window's pane zoom.
TEST(SideView, FittingHandleRadii) {
  struct Case {
    double length, zoom;
    bool bowReaches, sternReaches;  // 0.55 inch from the centre
  };
  const Case cases[] = {
      {204, 1, true, true},  {102, 1, true, false},   // 0.75 and 0.375
      {204, 2, false, false},                         // 0.375 each
      {102, 0.5, true, true},                         // 1.5 and 0.75
  };
  const int handle = RGB(255, 255, 200);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "length " << c.length << " zoom " << c.zoom);
    Design d = Hull();
    d.LengthScale = c.length;
    d.Hydro.HullTop = 0.08 * c.length;
    d.CompartmentsEnabled = 1;
    d.HasBowCompartment = d.HasSternCompartment = 1;
    d.BowCompartment.Position = {0.2 * c.length, 15, 0};
    d.SternCompartment.Position = {0.8 * c.length, 15, 0};
    d.NumSeats = 1;
    d.Seats.resize(2);
    d.Seats[1].Position = {0.5 * c.length, 15, 0};
    for (Fitting* f : {&d.BowCompartment, &d.SternCompartment, &d.Seats[1]}) f->Length = 10;
    Picture p(1600, 600);
    ViewSwitches sw = Plain();
    sw.ZoomFactor = c.zoom;
    ASSERT_TRUE(views::drawRIGHTVIEWscreen(d, p.pic, sw));
    const double o = 0.55 / std::sqrt(2.0);  // up and to the left, off the handle's lines
    EXPECT_EQ(p.At(d.BowCompartment.Position.X - o, 15 + o) == handle, c.bowReaches);
    EXPECT_EQ(p.At(d.SternCompartment.Position.X - o, 15 + o) == handle, c.sternReaches);
    EXPECT_EQ(p.At(d.Seats[1].Position.X - o, 15 + o) == handle, c.sternReaches);
  }
}

// Seats and compartments lie between the hull and deck panels of the top
// view, only while compartments are in use; the bottom view paints none,
// but paints the transoms over its panels, on both sides.
TEST(PlanViews, FittingsInTheTopViewAndTransomsInTheBottomView) {
  struct Case {
    const char* what;
    int enabled, hasBow, seats;
    bool painted;
  };
  const Case cases[] = {
      {"seat", 1, 0, 1, true},
      {"seat, compartments not in use", 0, 0, 1, false},
      {"bow compartment", 1, 1, 0, true},
      {"bow compartment not ticked", 1, 0, 0, false},
  };
  const int fitting = RGB(0, 205, 205);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Design d = Hull();
    d.CompartmentsEnabled = c.enabled;
    // The same outline for both: 90 to 110 inches, 3 inches wide each side.
    Fitting f;
    f.NumOutlinePoints = 2;
    f.Outline = {{90, 3, 0}, {100, 3, 0}, {110, 3, 0}};
    d.HasBowCompartment = c.hasBow;
    d.BowCompartment = f;
    d.NumSeats = c.seats;
    d.Seats.resize(2);
    d.Seats[1] = f;
    Picture top, bottom;
    ASSERT_TRUE(views::drawTOPVIEWSCREEN(d, top.pic, Plain()));
    EXPECT_EQ(top.At(100, 1.5) == fitting, c.painted);
    EXPECT_EQ(top.At(100, -1.5) == fitting, c.painted);
    ASSERT_TRUE(views::drawBOTTOMVIEWSCREEN(d, bottom.pic, Plain()));
    EXPECT_EQ(bottom.At(100, 1.5), RGB(0, 35, 35));
  }
  // A transom of three vertices: out along +Z, back along -Z, home.
  Design d = Hull();
  d.HasSternTransom = 1;
  d.SternTransomVertices = {testhulls::AddVertex(d, testhulls::P(0.9, 0.07, 0.02)),
                            testhulls::AddVertex(d, testhulls::P(0.95, 0.07, 0.01)),
                            testhulls::AddVertex(d, testhulls::P(0.97, 0.07, 0))};
  d.NumSternTransomVertices = 3;
  Picture bottom;
  ASSERT_TRUE(views::drawBOTTOMVIEWSCREEN(d, bottom.pic, Plain()));
  EXPECT_EQ(bottom.At(186, 1), RGB(0, 145, 145));
  EXPECT_EQ(bottom.At(186, -1), RGB(0, 145, 145));
  EXPECT_NE(bottom.At(182, 3.9), RGB(0, 145, 145));  // beyond the chord from T(0) to T(1)
}

TEST(PlanViews, HalfAngleTriangles) {
  Design d = Hull();
  d.Hydro.WaterlineStart = 20;
  d.Hydro.EntryMeasuredFrom = 36;
  d.Hydro.EntryHalfWidth = 0;  // collapses onto the centre line
  d.Hydro.WaterlineEnd = 180;
  d.Hydro.ExitMeasuredFrom = 36;
  d.Hydro.ExitHalfWidth = 8;
  ViewSwitches sw = Plain();
  sw.EntryHalfAngle = sw.ExitHalfAngle = true;
  Picture p;
  ASSERT_TRUE(views::drawBOTTOMVIEWSCREEN(d, p.pic, sw));
  EXPECT_TRUE(p.Near(30, 0, RGB(255, 0, 0)));
  EXPECT_TRUE(p.Near(144, 4, RGB(255, 0, 0)));  // the exit triangle's upright
  EXPECT_TRUE(plankora::testing::Near(p.pic, 162, 4, RGB(255, 0, 0), 2));  // its slanted side, halfway
}

// Every drawer stops quietly on a damaged design: it reports the failure,
// leaves the beam as it was and the picture's own mapping in force.
TEST(DamagedDesign, EveryDrawerStopsWithoutChangingTheBeam) {
  struct Damage {
    const char* what;
    std::function<void(Design&)> apply;
  };
  const Damage damages[] = {
      {"panel names a missing chine", [](Design& d) { d.Panels[2].TopChine = 99; }},
      {"segment names a missing vertex", [](Design& d) { d.Segments[4].EndHandle = 999; }},
      {"chine lists a missing segment",
       [](Design& d) {
         d.Chines[3].ProfileSegments[2] = 77;
         d.Chines[3].PlanSegments[2] = 77;
       }},
      {"more panels than records", [](Design& d) { d.NumPanels = 5; }},
      {"more chines than records", [](Design& d) { d.NumChines = 7; }},
      {"no length", [](Design& d) { d.LengthScale = 0; }},
      {"stern end vertex missing", [](Design& d) { d.EndVertices[2] = -4; }},
      {"chine with an empty list", [](Design& d) {
         d.Chines[2].ProfileSegments = {0};
         d.Chines[2].PlanSegments = {0};
       }},
  };
  for (const Damage& dm : damages) {
    for (const auto& [name, draw] : kDrawers) {
      SCOPED_TRACE(::testing::Message() << dm.what << " / " << name);
      Design d = Hull();
      dm.apply(d);
      d.BOA = 77;
      Picture p;
      EXPECT_FALSE(draw(d, p.pic, Plain()));
      EXPECT_EQ(d.BOA, 77);
      EXPECT_EQ(p.pic.GetMapMode(), PictureBox::MM_TEXT);
      EXPECT_FALSE(p.pic.InPath());
    }
  }
}

TEST(DamagedDesign, NoDesignOrMinimisedDrawsNothing) {
  for (const auto& [name, draw] : kDrawers) {
    SCOPED_TRACE(name);
    Design d = Hull();
    d.DesignOpen = 0;
    d.Chines[1].Colour = 0;
    Picture p;
    p.pic.Cls();
    EXPECT_FALSE(draw(d, p.pic, Plain()));
    EXPECT_EQ(d.Chines[1].Colour, RGB(255, 50, 100));  // colours are assigned all the same
    EXPECT_EQ(p.pic.PixelColor(400, 150), RGB(255, 255, 255));
  }
}

namespace {

// A 100-inch box: chines at (Y 10, Z 5), (0, 5) and (0, 0) inches; two
// hull panels; stations built.
Design Box(int stations) {
  Design d = testhulls::BoxHull();
  testhulls::AddPanel(d, 1, 1, 2);
  testhulls::AddPanel(d, 2, 1, 2);
  d.NumStations = stations;
  d.WaterLevel = 3;
  d.Hydro.HullTop = 10;
  d.Hydro.HullBottom = 0;
  d.BOA = 10;
  d.CurrentStationSection.X = 0.5;
  makesections(d);
  d.CurrentStationSection.X = 0.5;
  return d;
}

struct Stations {
  QWidget window;
  PictureBox* front;
  PictureBox* section;
  Stations() {
    window.resize(600, 300);
    front = new PictureBox(&window);
    section = new PictureBox(&window);
  }
  bool Draw(Design& d, const ViewSwitches& sw = ViewSwitches()) {
    return views::drawSECTIONscreens(d, window, *front, *section, sw, [&d](double x) { maketsection(d, x); });
  }
  int At(PictureBox& pic, double x, double y) {
    const QPoint p = pic.ToPixel(x, y);
    return pic.PixelColor(p.x(), p.y());
  }
};

}  // namespace

TEST(StationsWindow, BodyPlanAndSection) {
  Design d = Box(10);
  Stations s;
  ASSERT_TRUE(s.Draw(d));
  EXPECT_EQ(s.front->width(), 300);
  EXPECT_EQ(s.section->x(), 300);
  // Narrow picture: the width decides, L = -R = nearest(0.615 x BOA + 2).
  EXPECT_EQ(d.BodyPlanExtent.Left, -8);
  EXPECT_EQ(d.BodyPlanExtent.Right, 8);
  EXPECT_EQ(d.BodyPlanExtent.Bottom, -5);
  EXPECT_EQ(d.BodyPlanExtent.Top, 12);
  EXPECT_DOUBLE_EQ(d.FitMax.Z, 0.06);
  // The end stations lie on top in each half: station 0 forward (left); aft
  // (right) station 9, as the stern station shrinks to the stern vertex.
  EXPECT_TRUE(plankora::testing::Around(*s.front, 2, 5, RGB(0, 180, 180)));
  EXPECT_TRUE(plankora::testing::Around(*s.front, -2, 5, RGB(0, 205, 205)));
  EXPECT_EQ(s.At(*s.front, 7, 5), kSky);
  EXPECT_EQ(s.At(*s.front, 7, 1), kWater);
  // The section: its side at Z = 5, open inside.
  EXPECT_TRUE(plankora::testing::Near(*s.section, 5, 5, kBlack));
  EXPECT_TRUE(plankora::testing::Near(*s.section, -5, 5, kBlack));
  EXPECT_EQ(s.At(*s.section, 2, 5), kSky);
  EXPECT_EQ(d.CurrentStation, 5);
}

TEST(StationsWindow, FewStationsAndFillsBeyondSixteenBitProducts) {
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    Design d = Box(n);
    Stations s;
    EXPECT_TRUE(s.Draw(d));
  }
  // A model window beyond 327 inches: the polygon still lands in place.
  Design d = Box(10);
  d.BodyPlanExtent = PlotExtent{-400, 400, -400, 400};
  PictureBox pic;
  pic.resize(200, 200);
  pic.Cls();
  pic.Scale(-400, 400, 400, -400);
  pic.FillStyle = PictureBox::FillSolid;
  pic.FillColor = RGB(0, 200, 0);
  std::vector<Point2D> pts(4);
  pts[1] = {0, 0, 0};
  pts[2] = {300, 0, 0};
  pts[3] = {0, 300, 0};
  EXPECT_NO_THROW(views::FillPolygon(d, pic, kBodyPlanCode, 3, pts));
  const QPoint in = pic.ToPixel(50, 50), out = pic.ToPixel(-50, -50);
  EXPECT_EQ(pic.PixelColor(in.x(), in.y()), RGB(0, 200, 0));
  EXPECT_EQ(pic.PixelColor(out.x(), out.y()), RGB(255, 255, 255));
  EXPECT_EQ(pic.GetMapMode(), PictureBox::MM_TEXT);
}

TEST(StationsWindow, DamagedDesignStops) {
  struct Damage {
    const char* what;
    std::function<void(Design&)> apply;
  };
  const Damage damages[] = {
      {"as many panels as chines", [](Design& d) { d.NumPanels = d.NumChines; }},
      {"stations missing", [](Design& d) { d.NumStations = 40; }},
      {"a chine count far beyond the chines", [](Design& d) { d.NumChines = 2000000000; }},
      {"no height or breadth", [](Design& d) {
         d.Hydro.HullTop = d.Hydro.HullBottom = 0;
         d.BOA = 0;
       }},
  };
  for (const Damage& dm : damages) {
    SCOPED_TRACE(dm.what);
    Design d = Box(10);
    dm.apply(d);
    Stations s;
    EXPECT_FALSE(s.Draw(d));
    EXPECT_EQ(s.front->GetMapMode(), PictureBox::MM_TEXT);
  }
}
