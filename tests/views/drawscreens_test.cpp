// The combined drawer's set-up: hull extents, fits of every pane and
// picture, the panes' zoom and the scroll bars' visibility.
#include <gtest/gtest.h>

#include "views/drawcheck.h"
#include "views/drawscreens.h"
#include "views/frame.h"

using namespace plankora;

namespace {

// Two vertices that span the box of the worked example: L = 200,
// (0, -0.03, 0) to (1, 0.06, 0.06).
Design Box() {
  // Vertices are numbered from 1, so the list holds NumVertices + 1 entries and entry 0 is unused.
  // Positions are in hull lengths: at LengthScale 200, X runs from 0 to 200.
  Design d;
  d.DesignOpen = 1;
  d.LengthScale = 200;
  d.NumVertices = 2;
  d.Vertices.resize(3);
  d.Vertices[1].Position.X = 0;
  d.Vertices[1].Position.Y = -0.03;
  d.Vertices[2].Position.X = 1;
  d.Vertices[2].Position.Y = 0.06;
  d.Vertices[2].Position.Z = 0.06;
  return d;
}

// Mode 0 shows every pane. Side, Top and Bottom give each pane's size, and their HValue and VValue
// fields give its scroll bar positions.
PaneSetupInput Example(int mode = 0, double zoom = 1.0) {
  PaneSetupInput in;
  in.PaneMode = mode;
  in.ZoomFactor = zoom;
  in.Side = {673, 161};
  in.Top = {673, 145};
  in.Bottom = {673, 145};
  in.BodyPlanWidth = 257;
  in.BodyPlanHeight = 209;
  return in;
}

// Four integers that compare in one EXPECT_EQ. PrintTo lets gtest print both sides when they
// differ.
struct Edges {
  int left, right, top, bottom;
  bool operator==(const Edges&) const = default;
};
Edges Of(const ViewState& s) { return {s.ExtentX.Left, s.ExtentX.Right, s.ExtentY.Top, s.ExtentY.Bottom}; }
Edges Of(const PlotExtent& e) { return {e.Left, e.Right, e.Top, e.Bottom}; }

void PrintTo(const Edges& e, std::ostream* os) {
  *os << "(" << e.left << ", " << e.right << ", " << e.top << ", " << e.bottom << ")";
}

}  // namespace

// The hull runs from 0 to 200 along X, so each plan pane and the volume graph span -5 to 205, a
// margin of 5 at each end. The sections share the body plan's window.
TEST(CombinedDrawerSetup, WorkedExampleFitsEveryPaneAndPicture) {
  Design d = Box();
  const PaneSetupResult r = drawscreensSetup(d, Example());
  EXPECT_TRUE(r.Side && r.Top && r.Bottom);
  EXPECT_EQ(Of(d.SideViewState), (Edges{-5, 205, 28, -22}));
  EXPECT_EQ(Of(d.TopViewState), (Edges{-5, 205, 23, -23}));
  EXPECT_EQ(Of(d.BottomViewState), (Edges{-5, 205, 23, -23}));
  EXPECT_EQ(Of(d.BodyPlanExtent), (Edges{-12, 12, 13, -7}));
  EXPECT_EQ(Of(d.SectionExtent), Of(d.BodyPlanExtent));
  EXPECT_EQ(Of(d.VolumeGraphExtent), (Edges{-5, 205, 60, -10}));
}

// A vertex with YakCurve 4 widens HullMax in X and Z, but Y stays at vertex 2's 0.06. During a
// drag HullMax follows the vertex, while FitMax and the side window keep their values from before
// the drag.
TEST(CombinedDrawerSetup, KayakCurveVertexLeavesTheHeightsAndADragKeepsTheFitBox) {
  Design d = Box();
  d.NumVertices = 3;
  d.Vertices.resize(4);
  d.Vertices[3].Position = Point3D{1.2, 0.5, 0.09, 0};
  d.Vertices[3].YakCurve = 4;
  drawscreensSetup(d, Example());
  EXPECT_DOUBLE_EQ(d.HullMax.X, 1.2);
  EXPECT_DOUBLE_EQ(d.HullMax.Z, 0.09);
  EXPECT_DOUBLE_EQ(d.HullMax.Y, 0.06);
  const Point3D fitMax = d.FitMax;

  d.Vertices[2].Position.X = 1.5;
  PaneSetupInput drag = Example();
  drag.IsDragging = true;
  const Edges side = Of(d.SideViewState);
  drawscreensSetup(d, drag);
  EXPECT_DOUBLE_EQ(d.HullMax.X, 1.5);
  EXPECT_DOUBLE_EQ(d.FitMax.X, fitMax.X);
  EXPECT_EQ(Of(d.SideViewState), side);
}

// When the highest vertex lies below 0 (here -0.01), HullMax.Y is raised to 0.
TEST(CombinedDrawerSetup, HullBelowTheWaterGivesTopAtZero) {
  Design d = Box();
  d.Vertices[2].Position.Y = -0.01;
  drawscreensSetup(d, Example());
  EXPECT_DOUBLE_EQ(d.HullMax.Y, 0);
}

// The side window starts 210 wide and 50 high. Zoom 2 halves both from the left and top edges:
// -5..100 and 28..3. Zoom 0.5 doubles them: -5..415 and 28..-72. With both bars at 50, the halved
// window sits at the right and bottom ends instead.
TEST(CombinedDrawerSetup, ZoomKeepsTheEdgesTheBarsPointAt) {
  struct Case {
    const char* what;
    double zoom;
    int h, v;
    Edges side;
  };
  // Side window before the zoom: -5, 205, 28, -22 (210 wide, 50 high).
  const Case cases[] = {
      {"2, bars at 0", 2, 0, 0, {-5, 100, 28, 3}},
      {"0.5, bars at 0", 0.5, 0, 0, {-5, 415, 28, -72}},
      {"2, bars at 50", 2, 50, 50, {100, 205, 3, -22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Design d = Box();
    PaneSetupInput in = Example(0, c.zoom);
    in.Side.HValue = c.h;
    in.Side.VValue = c.v;
    drawscreensSetup(d, in);
    EXPECT_EQ(Of(d.SideViewState), c.side);
    EXPECT_EQ(d.SideViewState.ZoomedExtentX.Left, c.side.left);
    EXPECT_EQ(d.SideViewState.ZoomedExtentY.Bottom, c.side.bottom);
  }
}

// Mode 2 shows only the top pane. Each call halves the top window's full fit of 210 by 46 afresh,
// giving -5..100 and 23..0. The hidden side pane keeps the planted -40.
TEST(CombinedDrawerSetup, APaneTheModeHidesIsNeitherRefittedNorZoomedAgain) {
  Design d = Box();
  drawscreensSetup(d, Example(0, 1.0));
  const Edges side = Of(d.SideViewState), bottom = Of(d.BottomViewState);
  d.SideViewState.ExtentX.Left = -40;  // a value the call must not touch
  for (int call = 0; call < 3; ++call) {
    const PaneSetupResult r = drawscreensSetup(d, Example(2, 2.0));
    EXPECT_FALSE(r.Side);
    EXPECT_TRUE(r.Top);
    EXPECT_FALSE(r.Bottom);
  }
  EXPECT_EQ(Of(d.SideViewState), (Edges{-40, side.right, side.top, side.bottom}));
  EXPECT_EQ(Of(d.BottomViewState), bottom);
  // The top pane is refitted and zoomed once per call, never compounded.
  EXPECT_EQ(Of(d.TopViewState), (Edges{-5, 100, 23, 0}));
  // The graph takes the side window's edges as they stood.
  EXPECT_EQ(d.VolumeGraphExtent.Left, -40);
}

// Above zoom 1 the bars follow the mode, and mode 5 leaves every bar unset. At zoom 1 or below
// every bar is hidden, even in mode 5.
TEST(CombinedDrawerSetup, ScrollBarsFollowTheModeOnlyWhenZoomedIn) {
  using V = std::array<std::optional<bool>, 3>;
  struct Case {
    int mode;
    double zoom;
    V want;
  };
  const Case cases[] = {
      {0, 2, V{true, true, true}},    {1, 2, V{true, false, false}}, {2, 2, V{false, true, false}},
      {3, 4, V{false, false, true}},  {5, 2, V{}},                   {0, 1, V{false, false, false}},
      {5, 0.5, V{false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " zoom " << c.zoom);
    EXPECT_EQ(PaneScrollBarsVisible(c.mode, c.zoom), c.want);
  }
}

// At LengthScale 1e6 the edges are far beyond what 16 bits hold, so the set-up throws DrawFailure
// instead of filling the views.
TEST(CombinedDrawerSetup, AnEdgeOutsideSixteenBitsStopsTheSetUp) {
  Design d = Box();
  d.LengthScale = 1e6;
  EXPECT_THROW(drawscreensSetup(d, Example()), DrawFailure);
}

TEST(CombinedDrawerSetup, StationsWindowMarginsStillGiveItsOwnBodyPlan) {
  // The stations window keeps its inch margins: 2 beside the beam, centred 2
  // lower, 1 more above.
  const Point3D mn{0, -0.03, 0, 0}, mx{1, 0.06, 0.06, 0};
  // For the same box, the stations window reaches 2 further on each side than the combined one, 1
  // higher at the top and 3 lower at the bottom.
  EXPECT_EQ(Of(FitBodyPlanWindow(mn, mx, 200, 257, 209, kStationsWindowMargins)), (Edges{-14, 14, 14, -10}));
  EXPECT_EQ(Of(FitBodyPlanWindow(mn, mx, 200, 257, 209, kCombinedDrawerMargins)), (Edges{-12, 12, 13, -7}));
}
