#include "geometry/bezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "runtime/numbers.h"
#include "test_hulls.h"

namespace plankora {
namespace {

using testhulls::P;

double Cubic(double p0, double p1, double p2, double p3, double t) {
  double u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

TEST(BezierPoint, EvaluatesAndExtrapolates) {
  Point3D a = P(0, 0, 0), b = P(1, 2, 0), c = P(2, 2, 1), e = P(3, 0, 1);
  for (double t : {0.0, 0.25, 0.5, 1.0, 1.5, -0.5}) {
    Point3D p = BezierPoint(a, b, c, e, t);
    EXPECT_NEAR(p.X, Cubic(0, 1, 2, 3, t), 1e-14) << t;
    EXPECT_NEAR(p.Y, Cubic(0, 2, 2, 0, t), 1e-14) << t;
    EXPECT_NEAR(p.Z, Cubic(0, 0, 1, 1, t), 1e-14) << t;
    EXPECT_EQ(p.Flag, 0);
  }
}

TEST(SolveBezierT, InvertsMonotoneCurvesInEveryCase) {
  // Controls of curves whose coordinate rises from p0 to p3: linear,
  // quadratic (a3 = 0) and true cubics.
  struct Row { double p0, p1, p2, p3; };
  const Row rows[] = {
      {0, 1, 2, 3},          // linear
      {0, 0.5, 1.5, 3.5},    // quadratic? a3 = -0 + 1.5 - 4.5 + 3.5 = 0.5
      {0, 1, 1, 3},          // a3 = 3 - 3 + 3 = 3
      {0, 0.1, 0.35, 0.5},   // a handle off the thirds
      {0.2, 0.4, 0.9, 1.0},
      {0, 2, 1, 3},          // a3 = 6 - 3 + 3 = 6
      {0, 1, 3, 4},          // a3 = 3 - 9 + 4 = -2
      {1, 2, 3.5, 4},        // a3 = -1 + 6 - 10.5 + 4
      {0, 4.0 / 3, 8.0 / 3, 4} };
  for (const Row& r : rows) {
    for (double f : {0.05, 0.2, 0.37, 0.5, 0.81, 0.97}) {
      double v = r.p0 + (r.p3 - r.p0) * f;
      double t = SolveBezierT(r.p0, r.p1, r.p2, r.p3, v);
      EXPECT_GT(t, 0) << r.p1 << " " << f;
      EXPECT_LT(t, 1) << r.p1 << " " << f;
      EXPECT_NEAR(Cubic(r.p0, r.p1, r.p2, r.p3, t), v, 1e-9) << r.p1 << " " << f;
    }
  }
}

TEST(SolveBezierT, QuadraticWithoutRealRootGivesZeroNotNaN) {
  // -3t^2 + 3t never reaches 1.
  double t = SolveBezierT(0, 1, 1, 0, 1);
  EXPECT_EQ(t, 0);
  // Reached twice: the second candidate (-a1 - s) / (2 a2) wins when both count.
  double t2 = SolveBezierT(0, 1, 1, 0, 0.5);
  EXPECT_NEAR(-3 * t2 * t2 + 3 * t2, 0.5, 1e-12);
  EXPECT_GT(t2, 0.5);
}

TEST(SolveBezierT, AllControlsEqualHasNoRoot) {
  EXPECT_EQ(SolveBezierT(2, 2, 2, 2, 2), 0);
  EXPECT_EQ(SolveBezierT(2, 2, 2, 2, 3), 0);
}

TEST(SolveBezierT, ThreeRootsReturnTheMiddleOne) {
  // 16t^3 - 24t^2 + 9t takes 0.3 three times in (0, 1): once before 0.25,
  // once between 0.25 and 0.75, once after 0.75. The candidate formed with
  // theta - 2 pi, the middle root, is returned.
  double t = SolveBezierT(0, 3, -2, 1, 0.3);
  EXPECT_NEAR(Cubic(0, 3, -2, 1, t), 0.3, 1e-12);
  EXPECT_GT(t, 0.25);
  EXPECT_LT(t, 0.75);
}

TEST(SolveBezierT, SingleRootIsReturnedOutsideTheCurve) {
  for (double v : {1.2, -0.3}) {
    double t = SolveBezierT(0, 0.5, 0.6, 1, v);
    EXPECT_TRUE(t > 1 || t < 0) << v;
    EXPECT_NEAR(Cubic(0, 0.5, 0.6, 1, t), v, 1e-12) << v;
  }
}

TEST(SolveBezierT, StraightLineKeptTo15DigitsStillInverts) {
  // Handles at thirds, rounded as a design file keeps them: the cubic
  // coefficient is about -2e-15 and the trigonometric case is taken.
  const double p1 = RoundTo15(1.0 / 3), p2 = RoundTo15(2.0 / 3);
  ASSERT_NE(-0.0 + 3 * p1 - 3 * p2 + 1, 0.0);
  for (double v : {0.1, 0.25, 0.5, 0.73, 0.9}) {
    EXPECT_NEAR(SolveBezierT(0, p1, p2, 1, v), v, 1e-6) << v;
  }
}

TEST(BezierAtX, LinearInXGivesEachEndItsOwnPoint) {
  Point3D a = P(0, 5, 7), b = P(1, 6, 8), c = P(2, 7, 9), e = P(3, 8, 10);
  Point3D mid = BezierAtX(a, b, c, e, 1.5);
  EXPECT_DOUBLE_EQ(mid.X, 1.5);
  EXPECT_DOUBLE_EQ(mid.Y, 6.5);
  EXPECT_DOUBLE_EQ(mid.Z, 8.5);
  struct End { double x, y, z; };
  for (End end : {End{0, 5, 7}, End{3, 8, 10}}) {
    Point3D p = BezierAtX(a, b, c, e, end.x);
    EXPECT_EQ(p.X, end.x);
    EXPECT_EQ(p.Y, end.y);
    EXPECT_EQ(p.Z, end.z);
  }
  // Beyond the ends no root counts: the start point's Y and Z.
  for (double x : {-1.0, 4.0}) {
    Point3D p = BezierAtX(a, b, c, e, x);
    EXPECT_EQ(p.Y, 5) << x;
    EXPECT_EQ(p.Z, 7) << x;
  }
  EXPECT_DOUBLE_EQ(BezierYAtX(a, b, c, e, 1.5), 6.5);
  EXPECT_DOUBLE_EQ(BezierZAtX(a, b, c, e, 1.5), 8.5);
}

// At a segment's end X, at its start X and one step of the last digit
// inside either, every solver case gives the point of that end; the three
// X inversions agree.
TEST(BezierAtX, SegmentEndsInEverySolverCase) {
  struct Row {
    const char* what;
    double x0, x1, x2, x3;
  };
  const Row rows[] = {
      {"linear", 0, 1, 2, 3},
      {"quadratic", 0, 1, 3, 6},                // a3 = 0, a2 = 3
      {"three real roots", 0, 0.5, 2, 3},       // X - 3 has roots -1, 1 and 2
      {"one real root", 0, 2, 2, 3},            // X - 3 = 3 (t - 1)(t^2 - t + 1)
      {"falling", 3, 2, 1, 0},
      {"off the origin", 90, 91.25, 93.5, 96},  // a plan sheer's first piece
  };
  for (const Row& r : rows) {
    const Point3D a = P(r.x0, 5, 7), b = P(r.x1, 6, 1), c = P(r.x2, 9, 2), e = P(r.x3, 8, 10);
    struct Probe {
      double x;
      const Point3D& at;
    };
    const Probe probes[] = {{r.x0, a},
                            {std::nextafter(r.x0, r.x3), a},
                            {std::nextafter(r.x3, r.x0), e},
                            {r.x3, e}};
    for (const Probe& q : probes) {
      std::ostringstream where;
      where << r.what << " at " << std::setprecision(17) << q.x;
      SCOPED_TRACE(where.str());
      const Point3D p = BezierAtX(a, b, c, e, q.x);
      EXPECT_EQ(p.X, q.x);
      EXPECT_NEAR(p.Y, q.at.Y, 1e-6);
      EXPECT_NEAR(p.Z, q.at.Z, 1e-6);
      EXPECT_EQ(BezierYAtX(a, b, c, e, q.x), p.Y);
      EXPECT_EQ(BezierZAtX(a, b, c, e, q.x), p.Z);
    }
  }
}

// A curve that returns to its start X (ends at the same X) keeps its start
// there, and an X that the curve also reaches inside keeps that inner root.
TEST(BezierAtX, EndXSharedWithTheStartOrReachedInside) {
  const Point3D a = P(0, 5, 7), b = P(2, 6, 1), c = P(2, 9, 2), e = P(0, 8, 10);
  const Point3D loop = BezierAtX(a, b, c, e, 0);
  EXPECT_EQ(loop.Y, 5);
  EXPECT_EQ(loop.Z, 7);
  // X runs 0 .. 3 and back to 2: X = 2 is reached at t = 1 and inside.
  const Point3D f = P(0, 0, 0), g = P(3, 1, 0), h = P(4, 2, 0), k = P(2, 3, 0);
  const Point3D p = BezierAtX(f, g, h, k, 2);
  double t = SolveBezierT(0, 3, 4, 2, 2);
  ASSERT_GT(t, 0);
  ASSERT_LT(t, 1);
  EXPECT_NEAR(Cubic(0, 3, 4, 2, t), 2, 1e-12);
  EXPECT_DOUBLE_EQ(p.Y, Cubic(0, 1, 2, 3, t));
}

TEST(BezierAtY, LinearHeightsGiveTheStartPoint) {
  Point3D a = P(4, 0, 9), b = P(5, 1, 8), c = P(6, 2, 7), e = P(7, 3, 6);
  for (double y : {0.5, 1.5, 2.9}) {
    Point3D p = BezierAtY(a, b, c, e, y);
    EXPECT_EQ(p.Y, y);
    EXPECT_EQ(p.X, 4);
    EXPECT_EQ(p.Z, 9);
  }
  // A true cubic in Y is inverted.
  Point3D q = BezierAtY(P(0, 0, 0), P(1, 1, 0), P(2, 1, 0), P(3, 3, 0), 1.2);
  EXPECT_NEAR(Cubic(0, 1, 1, 3, q.X / 3), 1.2, 1e-9);
}

TEST(BezierAtZ, InvertsZ) {
  Point3D a = P(0, 0, 0), b = P(1, 1, 1), c = P(2, 1, 2), e = P(3, 0, 3);
  Point3D p = BezierAtZ(a, b, c, e, 1.5);
  EXPECT_DOUBLE_EQ(p.Z, 1.5);
  EXPECT_DOUBLE_EQ(p.X, 1.5);
  EXPECT_DOUBLE_EQ(p.Y, 0.75);
  EXPECT_DOUBLE_EQ(BezierXAtZ(a, b, c, e, 1.5), 1.5);
  EXPECT_DOUBLE_EQ(BezierYAtZ(a, b, c, e, 1.5), 0.75);
}

TEST(BezierLength, ChordSumStopsShortOfTheEnd) {
  Point3D a = P(0, 0, 0), b = P(1.0 / 3, 0, 0), c = P(2.0 / 3, 0, 0), e = P(1, 0, 0);
  EXPECT_NEAR(BezierLength(a, b, c, e, 0, 1), 0.999, 1e-9);
  EXPECT_EQ(BezierLength(a, b, c, e, 0.5, 0.5005), 0);
  EXPECT_NEAR(BezierLength(a, b, c, e, 0.2, 0.6), 0.4, 1.5e-3);
}

TEST(BezierPointAtLength, GridStepPastTheClosest) {
  Point3D a = P(0, 0, 0), b = P(1.0 / 3, 0, 0), c = P(2.0 / 3, 0, 0), e = P(1, 0, 0);
  EXPECT_NEAR(BezierPointAtLength(a, b, c, e, 0.5).X, 0.51, 1e-9);
  EXPECT_NEAR(BezierPointAtLength(a, b, c, e, 0).X, 0.01, 1e-9);
  EXPECT_EQ(BezierPointAtLength(a, b, c, e, 1).X, 1);
  EXPECT_EQ(BezierPointAtLength(a, b, c, e, 5).X, 1);
}

TEST(NearestCurveT, GridWithoutTheEnd) {
  Point3D a = P(0, 0, 0), b = P(1.0 / 3, 0, 0), c = P(2.0 / 3, 0, 0), e = P(1, 0, 0);
  EXPECT_NEAR(NearestCurveT(a, b, c, e, P(2, 0, 0)), 0.99, 1e-9);
  EXPECT_NEAR(NearestCurveT(a, b, c, e, P(0.42, 1, 0)), 0.42, 1e-9);
  EXPECT_EQ(NearestCurveT(a, b, c, e, P(-1, 0, 0)), 0);
}

TEST(DivideBezier, EqualLengthsOnAStraightCurve) {
  Point3D a = P(0, 0, 0), b = P(1.0 / 3, 0, 0), c = P(2.0 / 3, 0, 0), e = P(1, 0, 0);
  std::vector<double> t(5, -7);
  std::vector<Point3D> pts(5, P(-7, -7, -7));
  DivideBezier(a, b, c, e, 4, t, pts, 1);
  EXPECT_EQ(t[0], 0);
  EXPECT_NEAR(t[1], 0.25, 0.011);
  EXPECT_NEAR(t[2], 0.5, 0.011);
  EXPECT_NEAR(t[3], 0.75, 0.011);
  EXPECT_NEAR(pts[2].X, 0.5, 0.011);
  // The last point is left to the caller.
  EXPECT_EQ(t[4], -7);
  EXPECT_EQ(pts[4].X, -7);
}

TEST(DivideBezier, LongPiecesPlaceTheFirstPointAtTheStart) {
  // total / n far above 100: the first error is never below 100.
  Point3D a = P(0, 0, 0), b = P(1000, 0, 0), c = P(2000, 0, 0), e = P(3000, 0, 0);
  std::vector<double> t(3, -7);
  std::vector<Point3D> pts(3);
  DivideBezier(a, b, c, e, 2, t, pts, 1);
  EXPECT_EQ(t[1], 0);
  EXPECT_EQ(pts[1].X, 0);
}

TEST(DivideBezier, EqualParameterSteps) {
  Point3D a = P(0, 0, 0), b = P(0, 1, 0), c = P(1, 1, 0), e = P(1, 0, 0);
  std::vector<double> t(6);
  std::vector<Point3D> pts(6);
  DivideBezier(a, b, c, e, 5, t, pts, 0);
  for (int i = 0; i <= 5; ++i) {
    EXPECT_DOUBLE_EQ(t[i], i / 5.0);
    EXPECT_DOUBLE_EQ(pts[i].Y, BezierPoint(a, b, c, e, i / 5.0).Y);
  }
}

}  // namespace
}  // namespace plankora
