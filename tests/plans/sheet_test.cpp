// The plans sheet's model side: the plotters' chords, the visible window,
// the tiles, the bulkhead labels and the mouse editing.
#include <gtest/gtest.h>

#include <cmath>

#include "../geometry/test_hulls.h"
#include "plans/sheet.h"
#include "shell/units.h"

namespace plankora {
namespace {

using testhulls::P;

double Len(const SheetLine& l) { return std::hypot(l.X2 - l.X1, l.Y2 - l.Y1); }

TEST(SheetPlotters, SegmentChordsInEveryProjection) {
  testhulls::SimpleHullIds ids;
  Design d = testhulls::SimpleHull(&ids);  // 200 in, water at 4 in
  const Segment& g1 = d.Segments[1];       // bow (0, .08, 0) to gunnel middle (.5, .06, .06)
  const Point2D pos{25, 60};
  for (SegmentProjection proj : {SegmentProjection::Profile, SegmentProjection::Plan, SegmentProjection::PlanMirrored}) {
    std::vector<SheetLine> lines;
    ASSERT_TRUE(SegmentSheetLines(d, g1, proj, pos, lines));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(Len(lines[0]), 0);  // P0 to P0
    // Every chord ends where the one before began: one unbroken chain.
    for (size_t k = 1; k < lines.size(); ++k) {
      EXPECT_EQ(lines[k].X2, lines[k - 1].X1);
      EXPECT_EQ(lines[k].Y2, lines[k - 1].Y1);
    }
    // The last chord ends exactly at the end vertex.
    EXPECT_EQ(lines.back().X1, static_cast<float>(0.5 * 200 + 25));
  }
  std::vector<SheetLine> profile, plan, mirrored;
  SegmentSheetLines(d, g1, SegmentProjection::Profile, pos, profile);
  SegmentSheetLines(d, g1, SegmentProjection::Plan, pos, plan);
  SegmentSheetLines(d, g1, SegmentProjection::PlanMirrored, pos, mirrored);
  EXPECT_EQ(profile[0].Y1, static_cast<float>(0.08 * 200 + 60 - 4));
  EXPECT_EQ(profile.back().Y1, static_cast<float>(0.06 * 200 + 60 - 4));
  for (size_t k = 0; k < plan.size(); ++k) {
    EXPECT_EQ(plan[k].X1, mirrored[k].X1);
    EXPECT_NEAR(plan[k].Y1 - 60, 60 - mirrored[k].Y1, 1e-4);
  }
  // A vertex at the water line's height lies on the position's Y.
  d.Vertices[g1.StartVertex].Position.Y = 4.0 / 200;
  profile.clear();
  SegmentSheetLines(d, g1, SegmentProjection::Profile, pos, profile);
  EXPECT_EQ(profile[0].Y1, 60);

  // A straight segment: collinear chords ending at P3; four coincident
  // points: twelve zero-length chords.
  Design s = testhulls::BoxHull();
  std::vector<SheetLine> straight;
  ASSERT_TRUE(SegmentSheetLines(s, s.Segments[1], SegmentProjection::Profile, {0, 0}, straight));
  for (const SheetLine& l : straight) EXPECT_NEAR(l.Y1, 10, 1e-5);
  EXPECT_EQ(straight.back().X1, 100);
  for (int v : {2, 3, 4}) s.Vertices[v].Position = s.Vertices[1].Position;
  Segment same = s.Segments[1];
  same.StartHandle = same.EndHandle = same.EndVertex = same.StartVertex;
  std::vector<SheetLine> dot;
  ASSERT_TRUE(SegmentSheetLines(s, same, SegmentProjection::Plan, {0, 0}, dot));
  ASSERT_EQ(dot.size(), 12u);
  for (const SheetLine& l : dot) EXPECT_EQ(Len(l), 0);

  // Damaged input draws nothing.
  std::vector<SheetLine> none;
  Segment bad = g1;
  bad.EndHandle = 999;
  EXPECT_FALSE(SegmentSheetLines(d, bad, SegmentProjection::Plan, pos, none));
  d.CurveStep = 0;
  EXPECT_FALSE(SegmentSheetLines(d, g1, SegmentProjection::Plan, pos, none));
  EXPECT_TRUE(none.empty());
}

TEST(SheetPlotters, Bezier2DIgnoresZAndScale) {
  std::vector<SheetLine> lines;
  ASSERT_TRUE(Bezier2DSheetLines(P(0, 0, 5), P(1, 2, 7), P(2, 2, 9), P(3, 0, 11), {10, 20}, 0.1, lines));
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0].X2, 10);
  EXPECT_EQ(lines[0].Y2, 20);
  EXPECT_EQ(lines.back().X1, 13);
  EXPECT_EQ(lines.back().Y1, 20);
  EXPECT_NEAR(lines[5].Y1, 20 + 1.5, 1e-5);  // t = 0.5 of the arch
}

TEST(SheetPlotters, JointGapLinesTaperByPositionCode) {
  JointSegment seg;  // a straight piece along +Y, 4 inches
  seg.P0 = P(1, 0, 0);
  seg.P1 = P(1, 1, 0);
  seg.P2 = P(1, 3, 0);
  seg.P3 = P(1, 4, 0);
  const double H = 1.0 / 256;  // E = 7
  // Side A is the odd index of each step, side B the even one.
  auto apart = [](const std::vector<SheetLine>& l, size_t step) {
    return std::hypot(l[2 * step].X1 - l[2 * step + 1].X1, l[2 * step].Y1 - l[2 * step + 1].Y1);
  };
  struct Case {
    int code;
    double startGap, midGap, endGap;
  };
  for (Case c : {Case{0, 2 * H, 2 * H, 2 * H}, Case{1, 0, H, 2 * H}, Case{2, 2 * H, H, 0}, Case{3, 0, 2 * H, 0},
                 Case{9, 2 * H, 2 * H, 2 * H}}) {
    std::vector<SheetLine> l;
    JointPlotScratch s;
    JointSegmentSheetLines(seg, 10, 20, c.code, 7, l, &s);
    ASSERT_EQ(l.size(), 200u) << c.code;
    const double start = std::hypot(l[0].X2 - l[1].X2, l[0].Y2 - l[1].Y2);
    EXPECT_NEAR(start, c.startGap, 1e-6) << c.code;
    EXPECT_NEAR(apart(l, 49), c.midGap, 1e-6) << c.code;  // t = 0.5
    EXPECT_NEAR(apart(l, 99), c.endGap, 1e-6) << c.code;
    EXPECT_NEAR(l[198].Y1, 24, 1e-5);                      // ends at P3 + sheet
    EXPECT_NEAR(l[198].X1 - 11, c.endGap / 2, 1e-6);       // side A to the right
    EXPECT_EQ(s.ZAxisVector.Z, 1);
  }
  std::vector<int> codes;
  for (int n : {1, 2, 4})
    for (int s = 1; s <= n; ++s) codes.push_back(JointPositionCode(s, n));
  EXPECT_EQ(codes, (std::vector<int>{3, 1, 2, 1, 0, 0, 2}));
}

TEST(SheetWindow, BaseWidthZoomTilesAndScroll) {
  for (auto [L, base] : {std::pair{120.0, 196.0}, {121.0, 146.0}, {48.0, 73.0}, {49.0, 196.0}, {100.0, 196.0}})
    EXPECT_EQ(SheetBaseWidth(L), base) << L;
  Design d;
  SetPageTiles(d);
  EXPECT_EQ(d.TileWidth, 6);
  EXPECT_EQ(d.TileHeight, 6);
  d.LengthScale = 150;
  ASSERT_TRUE(SetSheetView(d, 1000, 500, 50));
  EXPECT_EQ(d.SheetViewRight, 600);
  EXPECT_EQ(d.SheetViewTop, 300);
  d.LengthScale = 100;
  ASSERT_TRUE(SetSheetView(d, 1000, 500, -20));
  EXPECT_EQ(d.SheetViewRight, 26);
  // A 121-inch hull at the lowest zoom would get -24: one tile stays.
  d.LengthScale = 121;
  ASSERT_TRUE(SetSheetView(d, 1000, 500, -20));
  EXPECT_EQ(d.SheetViewRight, 6);
  EXPECT_EQ(d.SheetViewTop, 3);
  EXPECT_FALSE(SetSheetView(d, 0, 500, 0));
  EXPECT_EQ(d.SheetViewRight, 6);  // refused: unchanged

  d.LengthScale = 100;
  ASSERT_TRUE(SetSheetView(d, 980, 490, 0));
  EXPECT_EQ(d.SheetViewRight, 196);
  EXPECT_EQ(d.SheetViewTop, 98);
  SetTileArea(d);
  EXPECT_EQ(d.TileAreaCorner1.X, 6);
  EXPECT_EQ(d.TileAreaCorner1.Y, 54);
  EXPECT_EQ(d.TileAreaCorner2.X, 186);
  EXPECT_EQ(d.TileAreaCorner2.Y, 6);

  SheetWindow w;
  ASSERT_TRUE(SheetWindowFor(d, 100, 100, w));
  EXPECT_EQ(w.Left, 0);
  EXPECT_EQ(w.Right, 196);
  EXPECT_EQ(w.Top, 98);
  EXPECT_EQ(w.Bottom, 0);
  ASSERT_TRUE(SheetWindowFor(d, 110, 110, w));
  EXPECT_EQ(w.Left, 10);
  EXPECT_EQ(w.Top, 88);
  d.SheetViewRight = 32767;
  EXPECT_FALSE(SheetWindowFor(d, 101, 100, w));
}

TEST(SheetWindow, BulkheadLabels) {
  Design d;
  d.LengthScale = 100;
  d.Bulkheads.resize(3);
  d.Bulkheads[1].X = 0.12;
  d.Bulkheads[2].X = 0.125;
  SetUnitFactors(d.Prefs, true);
  EXPECT_EQ(BulkheadLabel(d, 1), "# 1 @ 30.48 cm");
  SetUnitFactors(d.Prefs, false);
  EXPECT_EQ(BulkheadLabel(d, 2), "# 2 @ 12.5\"");
  d.Bulkheads[2].X = -0.005;
  EXPECT_EQ(BulkheadLabel(d, 2), "# 2 @-.5\"");
}

// A sheet with two panels, two plates and a bulkhead, view handles at their
// load places.
Design SheetDesign() {
  Design d;
  d.LengthScale = 100;
  d.NumPanels = 2;
  d.PanelSheetXs = {0, 5, 5};
  d.PanelSheetYs = {0, 4, 9};
  d.PanelSelectedFlags.assign(3, 0);
  d.NumPlates = 2;
  d.Plates.resize(3);
  d.MirrorPlates.resize(3);
  d.Plates[1].Position = {5.5, 4};
  d.Plates[2].Position = {40, 40};
  d.MirrorPlates[2].Position = {40.2, 40};
  d.NumBulkheads = 1;
  d.BulkheadSheetPositions.assign(2, Point2D{60, 60});
  d.SideViewSheetPos = {25, 60};
  d.ProfileSheetPos = {25, 70};
  d.TopViewSheetPos = {25, 50};
  d.BottomViewSheetPos = {25, 80};
  d.WaterlineSheetPos = {25, 90};
  SetPageTiles(d);
  d.SheetViewRight = 196;
  d.SheetViewTop = 98;
  d.PanelColumnX = 150;
  SetTileArea(d);
  return d;
}

TEST(SheetMouse, PicksInOrderAndAtTheRightDistance) {
  SheetChecks all;
  all.Hull = all.DeckPlates = all.MirrorDeckPlates = all.Bulkheads = all.Transoms = true;
  all.SideView = all.TopView = all.BottomView = all.WaterLine = all.CenterLineProfile = true;
  struct Case {
    const char* what;
    double x, y;
    int node;
    int Design::*flag;
  };
  const Case cases[] = {
      {"side view at exactly 1", 26, 60, 0, &Design::IsDraggingSideView},
      {"top view at exactly 1", 25, 51, 0, &Design::IsDraggingTopView},
      {"profile at exactly 1: missed", 25, 71, 0, nullptr},
      {"profile just inside", 25, 70.99, 0, &Design::IsDraggingProfile},
      {"tile corner", 6.5, 54, 0, &Design::IsDraggingTileCorner1},
      {"panel before the plate over it", 5.4, 4, 2, nullptr},
      {"plate", 40, 40.5, 5, nullptr},
      {"mirrored plate where the plate is not", 40.9, 40, 5, nullptr},
      {"panel column", 150, 97, 0, &Design::IsDraggingPanelColumn},
  };
  for (const Case& c : cases) {
    Design d = SheetDesign();
    SheetMouseState m;
    EXPECT_EQ(SheetMouseDown(d, m, all, 1, c.x, c.y), c.node) << c.what;
    if (c.flag) {
      EXPECT_EQ(d.*(c.flag), -1) << c.what;
    }
    SheetMouseUp(d, m);
    if (c.flag) {
      EXPECT_EQ(d.*(c.flag), 0) << c.what;
    }
  }
  // A deck panel is grabbed with only "Hull Panels" ticked; with neither
  // box nothing is.
  Design d = SheetDesign();
  SheetMouseState m;
  SheetChecks hullOnly;
  hullOnly.Deck = false;
  hullOnly.Hull = true;
  EXPECT_EQ(SheetMouseDown(d, m, hullOnly, 1, 5, 9), 3);
  SheetChecks none;
  none.Deck = false;
  EXPECT_EQ(SheetMouseDown(d, m, none, 1, 5, 9), 0);
  // Unticked drawings are not picked.
  EXPECT_EQ(SheetMouseDown(d, m, none, 1, 25, 60), 0);
  EXPECT_EQ(d.IsDraggingSideView, 0);
}

TEST(SheetMouse, DragsSnapRoundAndMove) {
  SheetChecks c;
  c.Bulkheads = c.DeckPlates = true;
  struct Case {
    double downX, downY, toX, toY;
    double gotX, gotY;
    Point2D Design::*pos;  // nullptr: the bulkhead
  };
  const Case cases[] = {
      {6, 54, 13, 55, 12, 54, &Design::TileAreaCorner1},
      {6, 54, 15, 57, 12, 60, &Design::TileAreaCorner1},
      {186, 6, 100.1, 20, 102, 18, &Design::TileAreaCorner2},
      {60, 60, 10.5, 20.5, 10, 20, nullptr},
      {60, 60, 11.5, 21.5, 12, 22, nullptr},
  };
  for (const Case& k : cases) {
    Design d = SheetDesign();
    SheetMouseState m;
    SheetMouseDown(d, m, c, 1, k.downX, k.downY);
    EXPECT_TRUE(SheetMouseMove(d, m, 1, k.toX, k.toY));
    const Point2D got = k.pos ? d.*(k.pos) : d.BulkheadSheetPositions[1];
    EXPECT_EQ(got.X, k.gotX) << k.toX;
    EXPECT_EQ(got.Y, k.gotY) << k.toY;
  }
  // A panel follows the mouse; a plate moves with the left button only.
  Design d = SheetDesign();
  SheetMouseState m;
  ASSERT_EQ(SheetMouseDown(d, m, c, 1, 5, 9.5), 3);
  EXPECT_TRUE(SheetMouseMove(d, m, 1, 70.25, 33));
  EXPECT_EQ(d.PanelSheetXs[2], 70.25f);
  EXPECT_EQ(d.PanelSheetYs[2], 33);
  SheetMouseUp(d, m);
  EXPECT_FALSE(SheetMouseMove(d, m, 0, 1, 1));  // nothing grabbed
  EXPECT_EQ(d.PanelSheetXs[2], 70.25f);
  ASSERT_EQ(SheetMouseDown(d, m, c, 2, 40, 40), 5);
  SheetMouseMove(d, m, 2, 50, 50);
  EXPECT_EQ(d.Plates[2].Position.X, 40);  // the right button turns, never moves
  SheetMouseUp(d, m);
  ASSERT_EQ(SheetMouseDown(d, m, c, 1, 40, 40), 5);
  SheetMouseMove(d, m, 1, 50, 45);
  EXPECT_EQ(d.Plates[2].Position.X, 50);
  EXPECT_EQ(d.Plates[2].Position.Y, 45);
}

TEST(SheetMouse, MiddleButtonPansOncePerMoveAndStops) {
  Design d = SheetDesign();
  SheetMouseState m;
  SheetChecks c;
  d.IsDraggingTopView = -1;  // a grab left from before is not touched
  EXPECT_EQ(SheetMouseDown(d, m, c, 4, 50, 50), 0);
  EXPECT_EQ(d.IsDraggingTopView, -1);
  d.IsDraggingTopView = 0;
  EXPECT_TRUE(SheetMouseMove(d, m, 4, 40, 45.4));
  EXPECT_EQ(d.SheetViewLeft, 10);
  EXPECT_EQ(d.SheetViewRight, 206);
  EXPECT_EQ(d.SheetViewBottom, 5);
  EXPECT_EQ(d.SheetViewTop, 103);
  // The next move comes in the new window's coordinates: the pressed point
  // is under the cursor again, so no further shift.
  EXPECT_TRUE(SheetMouseMove(d, m, 4, 50, 50));
  EXPECT_EQ(d.SheetViewLeft, 10);
  EXPECT_TRUE(SheetMouseUp(d, m));
  EXPECT_EQ(m.IsSheetPanning, 0);
  EXPECT_EQ(m.SheetPanOffsetX, 0);
  EXPECT_EQ(d.SheetViewLeft, 10);
  EXPECT_FALSE(SheetMouseUp(d, m));
}

}  // namespace
}  // namespace plankora
