// The view frame: fit, zoom, pan, handle size and rulers.
#include <gtest/gtest.h>

#include <vector>

#include "../geometry/test_hulls.h"
#include "views/drawcheck.h"
#include "views/colour.h"
#include "views/frame.h"

using namespace plankora;

namespace {

// The simple hull (200 inches, top at 16, beam 24) as the frame sees it.
Design Hull() {
  // Inches over the 200-inch length give the normalised sizes the frame fits: top 16/200 = 0.08
  // and beam 24/200 = 0.12, so half the beam is 0.06.
  Design d = testhulls::SimpleHull();
  d.Hydro.HullTop = 16;
  d.Hydro.HullBottom = 0;
  d.BOA = 24;
  return d;
}

struct Edges {
  int left, right, top, bottom;
};

// Flattens the four stored extents into one struct so each case can compare them field by field.
Edges Of(const ViewState& s) { return {s.ExtentX.Left, s.ExtentX.Right, s.ExtentY.Top, s.ExtentY.Bottom}; }

}  // namespace

TEST(ViewFrame, HullBoxStartsFromTheHydrostaticsAndTakesInEveryVertex) {
  Design d = Hull();
  d.Vertices[3].Position.Z = 0.07;  // wider than half the beam
  // With Z = 0.07 above the 0.06 half-beam, the expected HullMax.Z can only come from the
  // vertices, not from BOA.
  ComputeHullBox(d);
  EXPECT_DOUBLE_EQ(d.HullMax.X, 1);
  EXPECT_DOUBLE_EQ(d.HullMax.Y, 0.08);  // the end vertices stand above HullTop
  EXPECT_DOUBLE_EQ(d.HullMax.Z, 0.07);
  EXPECT_DOUBLE_EQ(d.HullMin.X, 0);
  EXPECT_DOUBLE_EQ(d.HullMin.Z, 0);
}

// The fitted axis follows w/h against r: for the side view, 1000/100 = 10 is below 12.5, so the
// length is fitted, and 2000/100 = 20 is above, so the height is; the top view's 10 exceeds 8.33,
// so the breadth is fitted.
TEST(ViewFrame, FitsByThePicturesProportion) {
  struct Case {
    const char* what;
    int view;
    double w, h;
    Edges want;
  };
  // Side: r = 1 / 0.08 = 12.5; top and bottom: r = 1 / 0.12 (beam 24).
  const Case cases[] = {
      {"side, length fitted", kSideViewCode, 1000, 100, {-5, 205, 19, -2}},
      {"side, equal ratio fits the length", kSideViewCode, 1250, 100, {-5, 205, 17, 0}},
      {"side, height fitted (halves to even)", kSideViewCode, 2000, 100, {-10, 370, 19, 0}},
      {"top, breadth fitted", kTopViewCode, 1000, 100, {-6, 254, 13, -13}},
      {"bottom, length fitted", kBottomViewCode, 500, 100, {-5, 205, 21, -21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh design and state for each case, since the call writes the hull box into the design
    // and the edges into the state.
    Design d = Hull();
    ViewState s;
    ComputeViewFrame(d, s, c.view, c.w, c.h, 1000, false);
    const Edges e = Of(s);
    EXPECT_EQ(e.left, c.want.left);
    EXPECT_EQ(e.right, c.want.right);
    EXPECT_EQ(e.top, c.want.top);
    EXPECT_EQ(e.bottom, c.want.bottom);
  }
}

// Here w/h = 800/100 = 8 meets r exactly; unlike the side view's equal case, the top view then
// fits the breadth.
TEST(ViewFrame, TopViewFitsTheBreadthWhenTheRatiosAreEqual) {
  Design d = Hull();
  d.BOA = 25;  // r = 1 / 0.125 = 8
  ViewState s;
  ComputeViewFrame(d, s, kTopViewCode, 800, 100, 1000, false);
  EXPECT_EQ(s.ExtentY.Top, 14);  // 13.75; the length fit would give 13
  EXPECT_EQ(s.ExtentY.Bottom, -14);
}

// Worked case: zoom -0.5 keeps 210 x 0.5 = 105 inches about x = 100, giving 47.5 and 152.5, which
// round half to even to 48 and 152; the drag case sums to the same -0.5.
TEST(ViewFrame, ZoomAboutTheCentreThenPan) {
  struct Case {
    double zoom, zoomDrag, panX, panDragX;
    Edges want;
  };
  // Fitted: -5, 205, 19, -2; zoom centre (100, 0).
  const Case cases[] = {
      {0, 0, 0, 0, {-5, 205, 19, -2}},
      {-0.5, 0, 0, 0, {48, 152, 10, -1}},
      {-0.2, -0.3, 0, 0, {48, 152, 10, -1}},   // a drag adds to the committed zoom
      {-2, 0, 0, 0, {90, 110, 2, 0}},          // at most ten times in
      {5, 0, 0, 0, {-320, 520, 76, -8}},       // at most four times out
      {0, 0, 10.4, 0.1, {6, 216, 19, -2}},     // pan 10.5: halves to even
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zoom << " " << c.zoomDrag << " " << c.panX);
    Design d = Hull();
    ViewState s;
    s.Zoom = c.zoom;
    s.ZoomDrag = c.zoomDrag;
    s.ZoomCentreX = 100;
    s.PanX = c.panX;
    // PanX and PanDragX add, so 10.4 + 0.1 shifts -5 and 205 to 5.5 and 215.5, which round to 6
    // and 216.
    s.PanDragX = c.panDragX;
    ComputeViewFrame(d, s, kSideViewCode, 1000, 100, 1000, false);
    const Edges e = Of(s);
    EXPECT_EQ(e.left, c.want.left);
    EXPECT_EQ(e.right, c.want.right);
    EXPECT_EQ(e.top, c.want.top);
    EXPECT_EQ(e.bottom, c.want.bottom);
  }
}

TEST(ViewFrame, HandleSizeSpansAQuarterPercentOfTheScreen) {
  Design d = Hull();
  ViewState s;
  ComputeViewFrame(d, s, kSideViewCode, 2000, 100, 1000, false);
  // 380 is the fitted width, from -10 to 370, of the height-fitted side case at w = 2000.
  EXPECT_DOUBLE_EQ(s.HandleSize, 380.0 / 2 * 0.0025);
}

// While dragging, the frame reuses the earlier fit box but still refreshes HullMax; only the call
// with dragging false refits and widens the right edge.
TEST(ViewFrame, FitBoxStaysWhileDragging) {
  Design d = Hull();
  ViewState s;
  ComputeViewFrame(d, s, kSideViewCode, 1000, 100, 1000, false);
  const Edges before = Of(s);
  d.Vertices[d.EndVertices[2]].Position.X = 1.5;  // dragged beyond the hull box
  ComputeViewFrame(d, s, kSideViewCode, 1000, 100, 1000, true);
  EXPECT_EQ(Of(s).right, before.right);
  EXPECT_DOUBLE_EQ(d.HullMax.X, 1.5);
  ComputeViewFrame(d, s, kSideViewCode, 1000, 100, 1000, false);
  EXPECT_GT(Of(s).right, before.right);
}

// Each block uses a fresh design: a zero height, a zero LengthScale, a pan past the 16-bit range
// and an out-of-range end vertex index must each throw.
TEST(ViewFrame, FailsOnADegenerateOrOversizedWindow) {
  {
    Design d = Hull();
    ViewState s;
    EXPECT_THROW(ComputeViewFrame(d, s, kSideViewCode, 100, 0, 1000, false), DrawFailure);
  }
  {
    Design d = Hull();
    d.LengthScale = 0;
    ViewState s;
    EXPECT_THROW(ComputeViewFrame(d, s, kTopViewCode, 100, 100, 1000, false), DrawFailure);
  }
  {
    Design d = Hull();
    ViewState s;
    s.PanX = 40000;  // beyond a 16-bit edge
    EXPECT_THROW(ComputeViewFrame(d, s, kSideViewCode, 1000, 100, 1000, false), DrawFailure);
    EXPECT_EQ(s.ExtentX.Left, -5);  // the zoomed edges were stored before the pan failed
  }
  {
    Design d = Hull();
    d.EndVertices[2] = 99;
    ViewState s;
    EXPECT_THROW(ComputeViewFrame(d, s, kSideViewCode, 1000, 100, 1000, false), DrawFailure);
  }
}

// Tick lengths as these cases pin them: imperial gives 2 on multiples of 12, including 0, and 1
// otherwise; metric gives 3 on multiples of 100, 2 on other multiples of 10 and 1 otherwise.
TEST(ViewFrame, RulerTicksAndChineColours) {
  struct Case {
    int i;
    bool metric;
    double len;
  };
  const Case cases[] = {{0, false, 2}, {24, false, 2}, {-12, false, 2}, {13, false, 1}, {100, false, 1},
                        {100, true, 3}, {-200, true, 3}, {30, true, 2}, {-10, true, 2}, {25, true, 1}};
  for (const Case& c : cases) EXPECT_EQ(RulerTickLength(c.i, c.metric), c.len) << c.i << " " << c.metric;
  EXPECT_EQ(ChineColour(1), RGB(255, 50, 100));
  EXPECT_EQ(ChineColour(5), RGB(50, 250, 200));
  EXPECT_EQ(ChineColour(9), RGB(255, 155, 10));
}

// Shade i of n matches base - 200 i / n: for n = 3, 235 - 66.67 = 168.33 gives 168; for n = 16 the
// step is 12.5.
TEST(ViewFrame, PanelRampHalvesGoToEven) {
  struct Case {
    double base;
    int n;
    std::vector<int> shades;
  };
  const Case cases[] = {
      {235, 4, {185, 135, 85, 35}},       // side and bottom views
      {235, 3, {168, 102, 35}},
      {255, 4, {205, 155, 105, 55}},      // top view
      {235, 16, {222, 210, 198, 185}},    // 222.5 and 197.5 go to the even neighbour
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < c.shades.size(); ++i)
      EXPECT_EQ(PanelShade(c.base, static_cast<int>(i) + 1, c.n), c.shades[i]) << c.base << " " << c.n << " " << i + 1;
  }
  // A panel count of zero must throw DrawFailure rather than return a shade.
  EXPECT_THROW(PanelShade(235, 1, 0), DrawFailure);
}
