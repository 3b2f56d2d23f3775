// The panel development: flat shapes known in closed form, the isometry of
// every template's strips, the literal fold as an oracle for the composed
// one, the strip layout with its marks, joints, transoms and bulkheads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "geometry/vectors.h"
#include "plans/development.h"
#include "plans_hulls.h"

namespace plankora {
namespace {

using namespace planshulls;

bool IsZero(const Point3D& v) { return v.X == 0 && v.Y == 0 && v.Z == 0; }

// The unfolding as the fold reads: at each new triangle every earlier point
// is turned at once, each turn computed from the points as they stand, from
// the last earlier triangle that has an area.
void LiteralUnfold(std::vector<Point3D>& P, int n) {
  if (n >= 3) {
    int earlier = 3;  // the last triangle with an area before h
    for (int h = 4; h <= n; ++h) {
      const StripTurn t = FoldTurn(P.data(), h, earlier);
      for (int k = h - 3; k >= 1; --k) P[k] = ApplyTurn(t, P[k]);
      if (!IsZero(StripNormal(P.data(), h))) earlier = h;
    }
    StripTurn t = PlaneTurn(P.data(), n);
    for (int k = 1; k <= n; ++k) P[k] = ApplyTurn(t, P[k]);
    t = ChordTurn(P.data(), n);
    for (int k = 1; k <= n; ++k) P[k] = ApplyTurn(t, P[k]);
  }
  const Point3D o = P[1];
  for (int k = n; k >= 1; --k) {
    P[k].X -= o.X;
    P[k].Y -= o.Y;
    P[k].Z -= o.Z;
  }
}

bool SameLength(double flat, double solid) { return std::fabs(flat - solid) <= 1e-9 * std::max(1.0, solid); }

// Every triangle (h-2, h-1, h) of the flat strip has the edge lengths of the
// 3-D one, every point lies in Z = 0, end 1 at the origin, end 2 on +X.
void ExpectFlatCopyOf(const std::vector<Point3D>& solid, const std::vector<Point3D>& flat, int n,
                      const std::string& what) {
  SCOPED_TRACE(what);
  int bad = 0;
  for (int h = 3; h <= n && bad < 5; ++h)
    for (auto [a, b] : {std::pair{h - 2, h - 1}, std::pair{h - 1, h}, std::pair{h - 2, h}})
      if (!SameLength(Distance3D(flat[a], flat[b]), Distance3D(solid[a], solid[b]))) {
        ADD_FAILURE() << "edge " << a << "-" << b << ": " << Distance3D(flat[a], flat[b]) << " flat, "
                      << Distance3D(solid[a], solid[b]) << " solid";
        ++bad;
      }
  // Z within 1e-11 of the panel's length: the plane comes from the first
  // triangle, often a sliver at a pointed end; within 1e-10 past 1000 points,
  // where the stations lie a fifth of an inch apart and the sliver is smaller.
  const double zTolerance = (n > 1000 ? 1e-10 : 1e-11) * std::max(1.0, flat[n].X);
  for (int k = 1; k <= n; ++k) ASSERT_NEAR(flat[k].Z, 0, zTolerance) << k;
  // Laid open, not folded over: every triangle with an area turns the same
  // way along the strip.
  int up = 0, down = 0;
  for (int h = 3; h <= n; ++h) {
    const Point3D s = StripNormal(flat.data(), h);
    if (IsZero(s)) continue;
    (s.Z > 0 ? up : down) += 1;
  }
  EXPECT_TRUE(up == 0 || down == 0) << up << " triangles one way, " << down << " the other";
  EXPECT_EQ(flat[1].X, 0);
  EXPECT_EQ(flat[1].Y, 0);
  EXPECT_NEAR(flat[n].Y, 0, 1e-9);
  EXPECT_GE(flat[n].X, 0);
}

struct Named {
  std::string Name;
  Design D;
};

// Every template and fixture design, sections rebuilt at `stations`; the
// fixtures opened as stored or as the program opens them.
std::vector<Named> AllDesigns(int stations, bool asTheProgram = false) {
  std::vector<Named> out;
  for (const TemplateCase& c : Templates()) {
    Named n{c.Name, {}};
    EXPECT_TRUE(BuildTemplate(c, n.D)) << c.Name;
    out.push_back(std::move(n));
  }
  for (const char* f : {"full.pko", "tandem.pko", "minimal.pko"}) {
    Named n{f, {}};
    EXPECT_TRUE(asTheProgram ? OpenAsTheProgramDoes(f, n.D) : OpenFixture(f, n.D)) << f;
    out.push_back(std::move(n));
  }
  for (Named& n : out) {
    n.D.NumStations = stations;
    makesectionsWITHVERTICES(n.D);
  }
  return out;
}

TEST(Development, EveryTemplateUnfoldsIsometricallyAndLikeTheLiteralFold) {
  for (Named& n : AllDesigns(100)) {
    Design& d = n.D;
    ASSERT_TRUE(BuildPanelStrips(d).Ok) << n.Name;
    const std::vector<std::vector<Point3D>> solid = d.StripPoints;
    const DevelopResult r = DevelopPanels(d);
    ASSERT_TRUE(r.Ok) << n.Name << ": " << r.Reason;
    for (int p = 1; p <= d.NumPanels; ++p) {
      const int np = d.StripPointCounts[p];
      ExpectFlatCopyOf(solid[p], d.StripPoints[p], np, n.Name + " panel " + std::to_string(p));
      std::vector<Point3D> literal = solid[p];
      LiteralUnfold(literal, np);
      double worst = 0;
      for (int k = 1; k <= np; ++k)
        worst = std::max(worst, Distance3D(literal[k], d.StripPoints[p][k]));
      EXPECT_LE(worst, 1e-9) << n.Name << " panel " << p;
    }
  }
}

// Opened as the program opens them, at 100 and at the print stations: a
// transom's vertices then fall a rounding error from a regular station, so
// a strip repeats a station and carries triangles without area. The panel
// still develops flat and open.
TEST(Development, OpenedDesignsDevelopFlatAtBothStationCounts) {
  for (const int stations : {100, Design{}.Prefs.NumPrintStations})
    for (Named& n : AllDesigns(stations, true)) {
      Design& d = n.D;
      ASSERT_TRUE(BuildPanelStrips(d).Ok) << n.Name;
      const std::vector<std::vector<Point3D>> solid = d.StripPoints;
      ASSERT_TRUE(DevelopPanels(d).Ok) << n.Name;
      for (int p = 1; p <= d.NumPanels; ++p)
        ExpectFlatCopyOf(solid[p], d.StripPoints[p], d.StripPointCounts[p],
                         n.Name + " at " + std::to_string(stations) + " stations, panel " + std::to_string(p));
    }
}

TEST(Development, HighQualityStripsOfTheLargestTemplateStayIsometric) {
  Design d;
  ASSERT_TRUE(BuildTemplate(Templates()[3], d));
  d.NumStations = d.Prefs.NumPrintStations;
  makesectionsWITHVERTICES(d);
  ASSERT_GT(d.NumStations, 1000);
  ASSERT_TRUE(BuildPanelStrips(d).Ok);
  const auto solid = d.StripPoints;
  ASSERT_TRUE(DevelopPanels(d).Ok);
  for (int p = 1; p <= d.NumPanels; ++p)
    ExpectFlatCopyOf(solid[p], d.StripPoints[p], d.StripPointCounts[p], "panel " + std::to_string(p));
}

// A developed panel lies between its ends, end 1 at the origin and end 2 on
// +X: no point of either line lies before the one or past the other. The
// designs with transoms (the fixtures) end their lower chines on the
// transom, short of the hull's end; every station up to the end still finds
// its points on them there, never a point out of the panel.
TEST(Development, EveryPanelLiesBetweenItsDevelopedEnds) {
  for (const int stations : {100, Design{}.Prefs.NumPrintStations}) {
    for (Named& n : AllDesigns(stations)) {
      Design& d = n.D;
      const DevelopResult r = DevelopPanels(d);
      ASSERT_TRUE(r.Ok) << n.Name << ": " << r.Reason;
      for (int p = 1; p <= d.NumPanels; ++p) {
        SCOPED_TRACE(n.Name + " at " + std::to_string(stations) + " stations, panel " + std::to_string(p));
        const DevelopedPanel& dp = d.DevelopedPanels[p];
        const double end = dp.TopLine[dp.NumTopPoints].X;
        int out = 0;
        for (const auto& [line, count] : {std::pair{&dp.TopLine, dp.NumTopPoints}, {&dp.BottomLine, dp.NumBottomPoints}})
          for (int k = 1; k <= count && out < 3; ++k)
            if ((*line)[k].X < -1e-6 || (*line)[k].X > end + 1e-6) {
              ADD_FAILURE() << (line == &dp.TopLine ? "top" : "bottom") << " point " << k << " at X " << (*line)[k].X
                            << ", Y " << (*line)[k].Y << "; end 2 at X " << end;
              ++out;
            }
      }
    }
  }
}

TEST(Development, PlanarPanelIsCongruentToItsOutline) {
  Design d = PlanarPanel();
  ASSERT_TRUE(BuildPanelStrips(d).Ok);
  const auto solid = d.StripPoints[1];
  ASSERT_TRUE(DevelopPanels(d).Ok);
  const auto& flat = d.StripPoints[1];
  const int n = d.StripPointCounts[1];
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b)
      ASSERT_TRUE(SameLength(Distance3D(flat[a], flat[b]), Distance3D(solid[a], solid[b]))) << a << "-" << b;
  // Both chines bow out from the chord on the same side, the top one
  // farther: the crescent lies on -Y with its bottom line above the top.
  const DevelopedPanel& dp = d.DevelopedPanels[1];
  EXPECT_LT(dp.Min.Y, -1);
  EXPECT_NEAR(dp.Max.Y, 0, 1e-9);
  EXPECT_GT(dp.BottomLine[11].Y, dp.TopLine[11].Y + 1);
  EXPECT_NEAR(flat[n].X, 150, 1e-9);
}

TEST(Development, CylindricalPanelHasStraightEdgesOneGirthApart) {
  Design d = CylinderPanel();
  const int N = d.NumStations;
  ASSERT_TRUE(DevelopPanels(d).Ok);
  const auto& P = d.StripPoints[1];
  // Inner top points A2..A(N-1) at odd positions 3..2N-3, inner bottom
  // points B1..B(N-1) at even positions 2..2N-2; the top line through the
  // first and last inner top points.
  const Point3D a = P[3], b = P[2 * N - 3];
  const double len = Distance2D(a, b);
  auto side = [&](const Point3D& q) { return ((b.X - a.X) * (q.Y - a.Y) - (b.Y - a.Y) * (q.X - a.X)) / len; };
  for (int k = 3; k <= 2 * N - 3; k += 2) EXPECT_NEAR(side(P[k]), 0, 1e-9) << k;
  // The girth between the chines is their height difference: 0.08 * 200.
  for (int k = 2; k <= 2 * N - 2; k += 2) EXPECT_NEAR(std::fabs(side(P[k])), 16, 1e-9) << k;
  // Along the top line the inner points keep the chine's chord lengths.
  double chords = 0;
  for (int i = 2; i < N - 1; ++i) chords += Distance3D(d.Stations[i].Points[1], d.Stations[i + 1].Points[1]) * 200;
  EXPECT_NEAR(len, chords, 1e-9);
}

TEST(Development, StripLayoutCountsAndLines) {
  Design d = PlanarPanel(8);
  const int N = 8;
  const double L = 150;
  ASSERT_TRUE(BuildPanelStrips(d).Ok);
  const auto& P = d.StripPoints[1];
  ASSERT_EQ(d.StripPointCounts[1], 2 * N + 2);
  ASSERT_EQ(static_cast<int>(P.size()), 2 * N + 3);
  const Point3D E1 = d.Vertices[d.PanelEnds[1][1]].Position, E2 = d.Vertices[d.PanelEnds[2][1]].Position;
  // The chines meet at stations 0 and N: E1, then B1, A2, B2, ... B(N-1), then E2.
  EXPECT_EQ(P[1].X, E1.X * L);
  EXPECT_EQ(P[1].Flag2, -1);
  for (int i = 1; i <= N - 1; ++i) {
    EXPECT_DOUBLE_EQ(P[2 * i].Z, d.Stations[i].Points[2].Z * L) << i;
    if (i >= 2) {
      EXPECT_DOUBLE_EQ(P[2 * i - 1].Z, d.Stations[i].Points[1].Z * L) << i;
    }
  }
  for (int k = 2 * N - 1; k <= 2 * N + 2; ++k) EXPECT_EQ(P[k].X, E2.X * L) << k;
  EXPECT_EQ(P[2 * N + 1].Flag2, -1);
  EXPECT_EQ(P[2 * N + 2].Flag2, -1);

  ASSERT_TRUE(DevelopPanels(d).Ok);
  const DevelopedPanel& dp = d.DevelopedPanels[1];
  EXPECT_EQ(dp.NumTopPoints, N + 2);
  EXPECT_EQ(dp.NumBottomPoints, N + 1);
  const auto& F = d.StripPoints[1];
  EXPECT_EQ(dp.TopLine[1].X, 0);
  EXPECT_EQ(dp.BottomLine[1].X, 0);
  EXPECT_EQ(dp.BottomLine[2].Y, F[2].Y);
  EXPECT_EQ(dp.TopLine[2].Y, F[3].Y);
  EXPECT_EQ(dp.TopLine[N + 2].X, F[2 * N + 2].X);
  EXPECT_EQ(dp.TopLine[N + 1].X, F[2 * N + 1].X);
  EXPECT_EQ(dp.BottomLine[N + 1].X, F[2 * N].X);
  double minY = 0, maxY = 0;
  for (int k = 1; k < 2 * N + 2; ++k) minY = std::min(minY, F[k].Y), maxY = std::max(maxY, F[k].Y);
  EXPECT_EQ(dp.Min.Y, minY);
  EXPECT_EQ(dp.Max.Y, maxY);
  EXPECT_EQ(dp.Min.X, 0);
}

TEST(Development, PanelWithoutInnerStationIsAStraightSegment) {
  // Both chines of a two-chine hull meet everywhere (same line).
  Design d = Blank(100, 6);
  int a1, b1, a2, b2;
  PlaneChine(d, 0, 0.02, 0.03, 0.05, &a1, &b1);
  PlaneChine(d, 0, 0.02, 0.03, 0.05, &a2, &b2);
  d.EndVertices = {0, a1, b1};
  AddPanel(d, 1, a1, b1);
  makesections(d);
  ASSERT_TRUE(DevelopPanels(d).Ok);
  const auto& P = d.StripPoints[1];
  EXPECT_EQ(P[1].X, 0);
  for (int k = 2; k <= d.StripPointCounts[1]; ++k) {
    EXPECT_NEAR(P[k].X, 100, 1e-12) << k;
    EXPECT_NEAR(P[k].Y, 0, 1e-12) << k;
  }
}

TEST(Development, StitchAndVertexMarks) {
  struct Case {
    double stitch;
    int every;  // 0: no stitch station
  };
  // 200 inches; 7 regular stations and one more at the middle anchors'
  // X = 0.5 make 8 spacings of 25 inches for the stitch count.
  for (Case c : {Case{50, 2}, Case{75, 3}, Case{24.9, 0}}) {
    Design d = testhulls::SimpleHull();
    d.StitchLength = c.stitch;
    d.NumStations = 7;
    makesectionsWITHVERTICES(d);
    ASSERT_EQ(d.NumStations, 8);
    ASSERT_TRUE(BuildPanelStrips(d).Ok);
    // Stations 1..N-1 are inner; station i fills positions 2i-1, 2i.
    for (int p = 1; p <= 2; ++p)
      for (int i = 2; i < d.NumStations; ++i) {
        const bool stitch = c.every > 0 && i % c.every == 0;
        EXPECT_EQ(d.StripPoints[p][2 * i - 1].Flag, stitch ? -1 : 0) << c.stitch << " " << i;
        EXPECT_EQ(d.StripPoints[p][2 * i].Flag, stitch ? -1 : 0) << c.stitch << " " << i;
        // The middle anchors of all three chines sit at X = 0.5.
        const bool vertex = d.Stations[i].X == 0.5;
        EXPECT_EQ(d.StripPoints[p][2 * i - 1].Flag2, vertex ? -1 : 0) << i;
        EXPECT_EQ(d.StripPoints[p][2 * i].Flag2, vertex ? -1 : 0) << i;
      }
  }
}

TEST(Development, JointsTieToNearestPointsAndListInOrder) {
  Design d = PlanarPanel(8);
  ASSERT_TRUE(BuildPanelStrips(d).Ok);
  const auto solid = d.StripPoints[1];
  auto joint = [&](int top, int bottom) {
    PuzzleJoint j;
    j.Panel = 1;
    j.TopPoint = solid[top];
    j.TopPoint.X += 0.01;
    j.BottomPoint = solid[bottom];
    j.TopIndex = j.BottomIndex = 99;
    return j;
  };
  // Joint 1 at top A5 (position 9) and bottom B5 (10); joint 2 at A3 (5)
  // and B3 (6); joint 3 on the same points as joint 2 (it keeps them);
  // joint 4 far from everything (tied to point 1).
  d.PuzzleJoints = {PuzzleJoint{}, joint(9, 10), joint(5, 6), joint(5, 6), joint(1, 1)};
  d.PuzzleJoints[4].TopPoint.Y += 5000;
  d.PuzzleJoints[4].BottomPoint.Y += 5000;
  d.NumJoints = 4;
  ASSERT_TRUE(DevelopPanels(d).Ok);
  const PuzzleJoint* J = d.PuzzleJoints.data();
  EXPECT_EQ(J[1].TopIndex, 5);  // position 9 = top line point (9 + 1) / 2
  EXPECT_EQ(J[1].BottomIndex, 6);  // position 10 = bottom line point 10 / 2 + 1
  EXPECT_EQ(J[2].TopIndex, 99);  // lost its marks to joint 3
  EXPECT_EQ(J[2].BottomIndex, 99);
  EXPECT_EQ(J[3].TopIndex, 3);
  EXPECT_EQ(J[3].BottomIndex, 4);
  EXPECT_EQ(J[4].TopIndex, 1);
  EXPECT_EQ(J[4].BottomIndex, 1);
  EXPECT_EQ(d.PanelJointLists[1], " 4 3 1");
  EXPECT_EQ(d.PanelJointCounts[1], 3);
  EXPECT_EQ(d.DevelopedPanels[1].TopLine[5].Flag3, 1);
}

TEST(Development, TransomsAndBulkheadsOnTheSheet) {
  testhulls::SimpleHullIds ids;
  Design d = testhulls::SimpleHull(&ids);
  makesections(d);
  d.BOA = 30;
  d.NumBulkheads = 2;
  d.Bulkheads.resize(3);
  d.BulkheadSheetPositions.assign(2, Point2D{});  // shorter than the count
  // A bow transom of two vertices on a hull of three chines: its own count
  // is used.
  d.HasBowTransom = 1;
  d.NumBowTransomVertices = 2;
  d.BowTransomVertices = {ids.GunnelMid, ids.ChineMid};
  d.BowTransomHandle = P(0.5, 0.04, 0);
  d.HasSternTransom = 1;
  d.NumSternTransomVertices = 3;
  d.SternTransomVertices = {ids.KeelMid, ids.ChineMid, ids.GunnelMid};
  d.SternTransomHandle = P(0.5, 0.01, 0);
  ASSERT_TRUE(DevelopPanels(d).Ok);
  ASSERT_GE(d.BowTransomShape.size(), 2u);
  EXPECT_NEAR(d.BowTransomShape[0].X, 0.06, 1e-12);
  EXPECT_NEAR(d.BowTransomShape[0].Y, 0.02, 1e-12);
  EXPECT_NEAR(d.BowTransomShape[1].Y, -0.02, 1e-12);
  EXPECT_NEAR(d.BowTransomSheetPos.X, 44, 1e-9);
  EXPECT_NEAR(d.BowTransomSheetPos.Y, 18, 1e-9);
  EXPECT_NEAR(d.SternTransomShape[0].Y, -0.01, 1e-12);
  EXPECT_NEAR(d.SternTransomShape[2].Y, 0.05, 1e-12);
  EXPECT_NEAR(d.SternTransomSheetPos.X, 54, 1e-9);
  EXPECT_NEAR(d.SternTransomSheetPos.Y, -2, 1e-9);
  // Bulkheads at (BOA, larger transom Y + height of the bow end).
  ASSERT_EQ(d.BulkheadSheetPositions.size(), 3u);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(d.BulkheadSheetPositions[i].X, 30);
    EXPECT_NEAR(d.BulkheadSheetPositions[i].Y, 18 + 16, 1e-9);
  }
  // Without transoms, the bow end's height alone.
  d.HasBowTransom = d.HasSternTransom = 0;
  ASSERT_TRUE(DevelopPanels(d).Ok);
  EXPECT_NEAR(d.BulkheadSheetPositions[1].Y, 16, 1e-9);
}

TEST(Development, OppositeNormalsTurnAboutTheSharedEdge) {
  // A strip folded flat onto itself: triangle (2, 3, 4) lies over
  // (1, 2, 3) in the plane Z = 0, their normals exactly opposite.
  // Its first triangle's normal is also exactly -Z.
  std::vector<Point3D> S = {P(0, 0, 0), P(0, 1, 0), P(0, 0, 0), P(1, 1, 0), P(0.5, 1, 0)};
  const auto solid = S;
  UnfoldStrip(S.data(), 4);
  ExpectFlatCopyOf(solid, S, 4, "folded strip");
  // Laid open, point 1 lands at its mirror image across edge 2-3.
  EXPECT_NEAR(Distance3D(S[1], S[4]), std::sqrt(1.25), 1e-12);
  // A side panel at constant half-breadth: its first triangle's normal is
  // exactly -Z; the panel comes out like every other, bottom line on +Y.
  Design d = Blank(100, 10);
  int a1, b1, a2, b2;
  PlaneChine(d, 0, 0.1, 0.05, 0.05, &a1, &b1);
  PlaneChine(d, 0, 0, 0.05, 0.05, &a2, &b2);
  d.EndVertices = {0, a1, b1};
  AddPanel(d, 1, a1, b1);
  makesections(d);
  ASSERT_TRUE(DevelopPanels(d).Ok);
  for (int k = 2; k <= 18; k += 2) EXPECT_NEAR(d.StripPoints[1][k].Y, 10, 1e-9) << k;
  for (int k = 3; k <= 17; k += 2) EXPECT_NEAR(d.StripPoints[1][k].Y, 0, 1e-9) << k;
}

// A strip 1 wide bent at right angles across its station at 2: flat from 0
// to 2, then standing up to 4. A station repeated at the bend, or at the
// start, puts two triangles without area into the strip; laid open it is
// still the 1 x 4 rectangle, station s at (s, 0) on top and (s, 1) below.
TEST(Development, RepeatedStationsStillLayTheStripOpen) {
  auto top = [](double s) { return s <= 2 ? P(s, 0, 0) : P(2, 0, s - 2); };
  auto bottom = [](double s) { return s <= 2 ? P(s, 1, 0) : P(2, 1, s - 2); };
  const std::vector<std::pair<const char*, std::vector<double>>> cases = {
      {"no repeat", {0, 1, 2, 3, 4}}, {"repeated at the bend", {0, 1, 2, 2, 3, 4}}, {"repeated at the start", {0, 0, 1, 2, 3, 4}}};
  for (const auto& [what, stations] : cases) {
    SCOPED_TRACE(what);
    std::vector<Point3D> S(1), rect(1);
    for (double s : stations) {
      S.push_back(top(s));
      S.push_back(bottom(s));
      rect.push_back(P(s, 0, 0));
      rect.push_back(P(s, 1, 0));
    }
    const int n = static_cast<int>(S.size()) - 1;
    const auto solid = S;
    UnfoldStrip(S.data(), n);
    ExpectFlatCopyOf(solid, S, n, what);
    for (int i = 1; i <= n; ++i)
      for (int j = i + 1; j <= n; ++j)
        EXPECT_NEAR(Distance3D(S[i], S[j]), Distance3D(rect[i], rect[j]), 1e-9) << i << "-" << j;
    EXPECT_GT(S[2].Y, 0);  // the bottom line on +Y
  }
}

TEST(Development, PlatesProgressAndRefusedModels) {
  Design d = testhulls::SimpleHull();
  makesections(d);
  for (auto [before, after] : {std::pair{-1, 0}, std::pair{0, 0}, std::pair{5, 5}}) {
    d.RebuildPlates = before;
    ASSERT_TRUE(DevelopPanels(d).Ok);
    EXPECT_EQ(d.RebuildPlates, after) << before;
  }
  std::vector<int> seen;
  DevelopHooks hooks;
  hooks.Progress = [&](int v) { seen.push_back(v); };
  ASSERT_TRUE(DevelopPanels(d, hooks).Ok);
  EXPECT_EQ(seen, (std::vector<int>{50, 100}));

  struct Damage {
    const char* what;
    void (*apply)(Design&);
  };
  const Damage damages[] = {
      {"end vertex out of range", [](Design& x) { x.PanelEnds[2][1] = 999; }},
      {"joint on no panel", [](Design& x) { x.NumJoints = 1, x.PuzzleJoints.resize(2), x.PuzzleJoints[1].Panel = 3; }},
      {"station without the panel's chines", [](Design& x) { x.Stations[4].Points.resize(2); }},
      {"bow transom vertex missing", [](Design& x) { x.HasBowTransom = 1, x.NumBowTransomVertices = 3; }},
      {"no stations", [](Design& x) { x.Stations.clear(); }},
  };
  for (const Damage& dm : damages) {
    Design x = testhulls::SimpleHull();
    makesections(x);
    x.StripPoints.clear();
    dm.apply(x);
    const DevelopResult r = DevelopPanels(x);
    EXPECT_FALSE(r.Ok) << dm.what;
    EXPECT_FALSE(r.Reason.empty()) << dm.what;
    EXPECT_TRUE(x.StripPoints.empty()) << dm.what;
  }
}

TEST(DevelopmentQuick, StripsBandsAndStitches) {
  Design d = testhulls::SimpleHull();
  d.StitchLength = 4;
  struct Case {
    int stations, every;
  };
  for (Case c : {Case{50, 1}, Case{100, 2}, Case{40, 0}}) {
    d.NumStations = c.stations;
    makesections(d);
    ASSERT_TRUE(DevelopPanelsQuick(d).Ok);
    for (int p = 1; p <= 2; ++p) {
      const int n = d.StripPointCounts[p];
      ASSERT_EQ(n, 1 + 2 * (c.stations - 1)) << c.stations;  // the chines part at every inner station
      const auto& P = d.StripPoints[p];
      EXPECT_EQ(P[1].X, 0);
      EXPECT_EQ(P[1].Y, 0);
      EXPECT_NEAR(P[n].Y, 0, 1e-9);
      for (int k = 1; k <= n; ++k) ASSERT_NEAR(P[k].Z, 0, 1e-9);
      for (int s = 2; s <= c.stations - 1; ++s)
        EXPECT_EQ(P[2 * s].Flag, c.every > 0 && s % c.every == 0 ? -1 : 0) << c.stations << " " << s;
    }
  }
  EXPECT_EQ(d.TransomBandHeight, 0);
  EXPECT_EQ(d.BulkheadBandHeight, 20);
  EXPECT_EQ(d.PanelSheetYs[1], 30);
  EXPECT_EQ(d.PanelSheetYs[2], 45);

  // A panel whose chines meet at every inner station is one point.
  Design m = Blank(100, 6);
  int a1, b1, a2, b2;
  PlaneChine(m, 0, 0.02, 0.03, 0.05, &a1, &b1);
  PlaneChine(m, 0, 0.02, 0.03, 0.05, &a2, &b2);
  m.EndVertices = {0, a1, b1};
  AddPanel(m, 1, a1, b1);
  makesections(m);
  ASSERT_TRUE(DevelopPanelsQuick(m).Ok);
  EXPECT_EQ(m.StripPointCounts[1], 1);
  EXPECT_EQ(m.StripPoints[1][1].X, 0);
}

TEST(DevelopmentQuick, FlatEdgesKeepTheirLengths) {
  Design d = CylinderPanel(12);
  ASSERT_TRUE(DevelopPanelsQuick(d).Ok);
  const int N = 12, n = d.StripPointCounts[1];
  ASSERT_EQ(n, 1 + 2 * (N - 1));
  // P(2k-1) and P(2k) are station k's top and bottom points (P(1) is the
  // start vertex); their flat distance is the girth, 16 inches.
  for (int k = 2; k <= N - 1; ++k)
    EXPECT_NEAR(Distance3D(d.StripPoints[1][2 * k - 1], d.StripPoints[1][2 * k]), 16, 1e-9) << k;
}

}  // namespace
}  // namespace plankora
