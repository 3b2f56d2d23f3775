#include "geometry/chines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "geometry/bezier.h"
#include "runtime/numbers.h"
#include "test_hulls.h"

namespace plankora {
namespace {

using namespace testhulls;

// A chine of two straight segments, (0, 1, 2) to (0.5, 2, 3) to (1, 4, 5).
struct TwoSegments {
  Design d;
  int s1, s2, chine;
  TwoSegments() {
    int a = AddVertex(d, P(0, 1, 2));
    int b = AddVertex(d, P(0.5, 2, 3));
    int c = AddVertex(d, P(1, 4, 5));
    s1 = AddStraightSegment(d, a, b);
    s2 = AddStraightSegment(d, b, c);
    chine = AddChine(d, {s1, s2});
  }
  const Chine& C() const { return d.Chines[chine]; }
};

TEST(IntersectChineAtX, JointEndAndBeforeStart) {
  TwoSegments h;
  struct Row { double x, y, z; };
  const Row rows[] = {
      {0.25, 1.5, 2.5},
      {0.5, 2, 3},     // the joint, from the second segment's start
      {0.75, 3, 4},
      {1.0, 0, 0},     // at the last end: nothing found
      {1.2, 0, 0},
      {-0.1, 1, 2},    // before the start: the first segment's start point
  };
  for (const Row& r : rows) {
    Point3D p = IntersectChineAtX(h.d, h.C(), r.x);
    EXPECT_NEAR(p.Y, r.y, 1e-12) << r.x;
    EXPECT_NEAR(p.Z, r.z, 1e-12) << r.x;
    if (r.y != 0) EXPECT_EQ(p.X, r.x);
    else EXPECT_EQ(p.X, 0);
  }
}

TEST(IntersectChineAtX, StraightSlopingChineKeptTo15Digits) {
  // A straight chine whose coordinates went through a design file: every
  // coordinate rounded to 15 significant digits.
  Design d;
  const Point3D a = P(0, 0.1, 0.02), b = P(1, 0.04, 0.07);
  auto at = [&](double t) {
    return P(RoundTo15(a.X + (b.X - a.X) * t), RoundTo15(a.Y + (b.Y - a.Y) * t),
             RoundTo15(a.Z + (b.Z - a.Z) * t));
  };
  int va = AddVertex(d, at(0)), vb = AddVertex(d, at(1));
  int s = AddSegment(d, va, at(1.0 / 3), at(2.0 / 3), vb);
  int c = AddChine(d, {s});
  for (double x : {0.05, 0.25, 0.5, 0.6, 0.95}) {
    Point3D p = IntersectChineAtX(d, d.Chines[c], x);
    EXPECT_NEAR(p.Y, 0.1 - 0.06 * x, 1e-9) << x;
    EXPECT_NEAR(p.Z, 0.02 + 0.05 * x, 1e-9) << x;
  }
}

TEST(IntersectChineAtX, RangeEndOfAKindOneSegmentIsItsEnd) {
  // The first segment runs to X = 0.4 but counts only up to its range end
  // at 0.3; x = 0.35 is taken from the next segment.
  Design d;
  int a = AddVertex(d, P(0, 0, 0));
  int b = AddVertex(d, P(0.4, 0.4, 0));
  int re = AddVertex(d, P(0.3, 0.3, 0));
  int c = AddVertex(d, P(0.3, 5, 0));
  int e = AddVertex(d, P(1, 5, 0));
  int s1 = AddStraightSegment(d, a, b);
  d.Segments[s1].Kind = 1;
  d.Segments[s1].RangeEndVertex = re;
  int s2 = AddStraightSegment(d, c, e);
  int ch = AddChine(d, {s1, s2});
  EXPECT_NEAR(IntersectChineAtX(d, d.Chines[ch], 0.35).Y, 5, 1e-12);
  EXPECT_NEAR(IntersectChineAtX(d, d.Chines[ch], 0.25).Y, 0.25, 1e-12);
}

TEST(IntersectChineAtX, PlanListGivesZ) {
  // Profile from X 0 to 1 at Z 9; plan segments: Kind 0 over 0..0.5 with
  // Z 1..2, Kind 1 from 0.5 to 1 whose range ends at 0.8 with Z 10..20.
  Design d;
  int p0 = AddVertex(d, P(0, 1, 9)), p1 = AddVertex(d, P(1, 1, 9));
  int prof = AddStraightSegment(d, p0, p1);
  int q0 = AddVertex(d, P(0, 0, 1)), q1 = AddVertex(d, P(0.5, 0, 2));
  int plan0 = AddStraightSegment(d, q0, q1);
  int r0 = AddVertex(d, P(0.5, 0, 10)), r1 = AddVertex(d, P(1, 0, 20));
  int re = AddVertex(d, P(0.8, 0, 16));
  int plan1 = AddStraightSegment(d, r0, r1);
  d.Segments[plan1].Kind = 1;
  d.Segments[plan1].RangeEndVertex = re;
  int ch = AddChine(d, {prof});
  Chine& c = d.Chines[ch];
  c.Kind = 1;
  c.PlanSegments = {0, plan0, plan1};
  c.NumPlanSegments = 2;
  // The Kind 1 segment has no lower bound: after the Kind 0 match at 0.25
  // it answers too, with its start point's Z.
  EXPECT_NEAR(IntersectChineAtX(d, c, 0.25).Z, 10, 1e-12);
  EXPECT_NEAR(IntersectChineAtX(d, c, 0.7).Z, 14, 1e-12);
  EXPECT_NEAR(IntersectChineAtX(d, c, 0.7).Y, 1, 1e-12);
  // Past the Kind 1 range end the plan list gives nothing: the profile's Z stays.
  EXPECT_NEAR(IntersectChineAtX(d, c, 0.9).Z, 9, 1e-12);
  // The Kind 0 segment alone.
  c.PlanSegments = {0, plan0};
  c.NumPlanSegments = 1;
  EXPECT_NEAR(IntersectChineAtX(d, c, 0.25).Z, 1.5, 1e-12);
  // A chine of Kind 0 ignores its plan list.
  c.Kind = 0;
  EXPECT_NEAR(IntersectChineAtX(d, c, 0.25).Z, 9, 1e-12);
}

TEST(FindChineSegment, LaterSegmentWinsAtAJoint) {
  TwoSegments h;
  SegmentRef r = FindChineSegment(h.d, h.C(), 0.5);
  EXPECT_EQ(r.ProfileSegment, h.s2);
  EXPECT_EQ(r.ProfileT, 0);
  EXPECT_EQ(r.PlanSegment, 0);
  EXPECT_EQ(r.PlanT, 0);
  SegmentRef q = FindChineSegment(h.d, h.C(), 0.2);
  EXPECT_EQ(q.ProfileSegment, h.s1);
  EXPECT_NEAR(q.ProfileT, 0.4, 1e-12);
  SegmentRef end = FindChineSegment(h.d, h.C(), 1.0);
  EXPECT_EQ(end.ProfileSegment, h.s2);
  EXPECT_EQ(end.ProfileT, 0);
  EXPECT_EQ(FindChineSegment(h.d, h.C(), 1.5).ProfileSegment, 0);
}

TEST(IntersectChineAtY, ForeTakesTheFirstBracketAftTheLargestX) {
  Design d;
  // Heights along X: 0 -> 2 (bracket) -> 2.5 -> 3 -> 2.2 -> 1 (bracket).
  const double xs[] = {0, 0.2, 0.4, 0.6, 0.8, 1.0};
  const double ys[] = {0, 2, 2.5, 3, 2.2, 1};
  std::vector<int> v;
  for (int i = 0; i < 6; ++i) v.push_back(AddVertex(d, P(xs[i], ys[i], 0)));
  std::vector<int> s;
  for (int i = 0; i < 5; ++i) s.push_back(AddStraightSegment(d, v[i], v[i + 1]));
  int ch = AddChine(d, {s[0], s[1], s[2], s[3], s[4]});
  const Chine& c = d.Chines[ch];
  // Straight segments are linear in Y, so each candidate is its segment's
  // start point with Y = y: segment 1 starts at X 0, segment 5 at 0.8.
  Point3D fore = IntersectChineAtYFore(d, c, 1.5);
  EXPECT_EQ(fore.X, 0);
  EXPECT_EQ(fore.Y, 1.5);
  Point3D aft = IntersectChineAtYAft(d, c, 1.5);
  EXPECT_EQ(aft.X, 0.8);
  EXPECT_EQ(aft.Y, 1.5);
  // A curved last segment is inverted on its height.
  d.Vertices[d.Segments[s[4]].StartHandle].Position.Y = 2.2;
  Point3D curved = IntersectChineAtYAft(d, c, 1.5);
  EXPECT_GT(curved.X, 0.8);
  EXPECT_LT(curved.X, 1.0);
  for (double y : {5.0, -1.0}) {
    bool found = true;
    Point3D f = IntersectChineAtYFore(d, c, y, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(f.X, 0);
    EXPECT_EQ(f.Y, 0);
    Point3D a = IntersectChineAtYAft(d, c, y, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(a.X, 0);
    EXPECT_EQ(a.Y, 0);
  }
  Chine empty;
  empty.ProfileSegments = {0};
  EXPECT_EQ(IntersectChineAtYAft(d, empty, 1).X, -1000);
}

TEST(NearestChinePoint, EverySegmentAtThePositionsXAndFirstOfATie) {
  // Two segments over the same X range at heights 1 and 3: a point at
  // height 2 is equally near both and takes the first.
  Design d;
  int a = AddVertex(d, P(0, 1, 0)), b = AddVertex(d, P(1, 1, 0));
  int c = AddVertex(d, P(0, 3, 0)), e = AddVertex(d, P(1, 3, 0));
  int s1 = AddStraightSegment(d, a, b), s2 = AddStraightSegment(d, c, e);
  int ch = AddChine(d, {s1, s2});
  EXPECT_EQ(NearestChinePoint(d, d.Chines[ch], P(0.5, 2, 0)).Y, 1);
  EXPECT_EQ(NearestChinePoint(d, d.Chines[ch], P(0.5, 2.6, 0)).Y, 3);
  EXPECT_EQ(NearestChinePoint(d, d.Chines[ch], P(0.5, 2.6, 0)).X, 0.5);
  // Nothing within 10000: the all-zero point.
  Point3D far = NearestChinePoint(d, d.Chines[ch], P(0.5, 20000, 0));
  EXPECT_EQ(far.X, 0);
  EXPECT_EQ(far.Y, 0);
}

TEST(ChineQueries, DamagedIdsArePassedOver) {
  TwoSegments h;
  Design& d = h.d;
  struct Damage { const char* what; std::function<void(Design&)> apply; };
  const Damage damages[] = {
      {"segment id beyond the array", [](Design& x) { x.Chines[1].ProfileSegments[1] = 999; }},
      {"negative segment id", [](Design& x) { x.Chines[1].ProfileSegments[1] = -4; }},
      {"vertex id beyond the array", [](Design& x) { x.Segments[1].StartHandle = 999; }},
      {"zero vertex id", [](Design& x) { x.Segments[1].EndVertex = 0; }},
      {"range vertex missing", [](Design& x) { x.Segments[1].Kind = 1; x.Segments[1].RangeEndVertex = 77; }},
  };
  for (const Damage& dm : damages) {
    Design x = d;
    dm.apply(x);
    // The damaged first segment is skipped; the second still answers.
    Point3D p = IntersectChineAtX(x, x.Chines[1], 0.75);
    EXPECT_NEAR(p.Y, 3, 1e-12) << dm.what;
    Point3D q = IntersectChineAtX(x, x.Chines[1], 0.25);
    EXPECT_FALSE(std::isnan(q.Y)) << dm.what;
    EXPECT_EQ(FindChineSegment(x, x.Chines[1], 0.25).ProfileSegment == 1, false) << dm.what;
    IntersectChineAtYFore(x, x.Chines[1], 1.5);
    IntersectChineAtYAft(x, x.Chines[1], 1.5);
    NearestChinePoint(x, x.Chines[1], P(0.25, 1, 1));
  }
  // A count larger than the list.
  Design y = d;
  y.Chines[1].NumProfileSegments = 40;
  y.Chines[1].Kind = 1;
  y.Chines[1].NumPlanSegments = 5;
  y.Chines[1].PlanSegments = {0};
  EXPECT_NEAR(IntersectChineAtX(y, y.Chines[1], 0.75).Y, 3, 1e-12);
  EXPECT_EQ(FindChineSegment(y, y.Chines[1], 0.75).ProfileSegment, h.s2);
}

}  // namespace
}  // namespace plankora
