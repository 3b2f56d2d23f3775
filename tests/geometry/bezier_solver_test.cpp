// The inversion of a curve on one coordinate against the closed-form solver
// the program used before it was made faster: on many curves the same roots
// (to 1e-12 relative) and the same one of them chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "geometry/bezier.h"
#include "geometry/vectors.h"

namespace plankora {
namespace {

bool Inside(double t) { return t > 0 && t < 1; }

// The earlier solver, kept as it was.
// branch: 2 quadratic or linear, 3 three real roots, 1 one real root.
double ReferenceSolve(double p0, double p1, double p2, double p3, double v, bool cubicOnly,
                      int* branch = nullptr) {
  int ignored;
  int& which = branch ? *branch : ignored;
  which = 0;
  double a3 = -p0 + 3 * p1 - 3 * p2 + p3;
  double a2 = 3 * p0 - 6 * p1 + 3 * p2;
  double a1 = 3 * p1 - 3 * p0;
  double a0 = p0 - v;
  double disc = a2 * a2 * a1 * a1 - 4 * a2 * a2 * a2 * a0 - 4 * a3 * a1 * a1 * a1 +
                18 * a3 * a2 * a1 * a0 - 27 * a3 * a3 * a0 * a0;
  double t = 0;
  double c3 = a3;
  if (a3 == 0 && cubicOnly) c3 = 0.0000001;
  if (c3 == 0) {
    which = 2;
    if (a2 != 0) {
      double q = a1 * a1 - 4 * a2 * a0;
      if (q >= 0) {
        double s = std::sqrt(q);
        double r1 = (-a1 + s) / (2 * a2);
        double r2 = (-a1 - s) / (2 * a2);
        if (Inside(r1)) t = r1;
        if (Inside(r2)) t = r2;
      }
    } else if (a1 != 0) {
      double r = -a0 / a1;
      if (Inside(r)) t = r;
    }
    return t;
  }
  double b = a2 / c3, c = a1 / c3, d = a0 / c3;
  double Q = (b * b - 3 * c) / 9;
  double R = (2 * b * b * b - 9 * b * c + 27 * d) / 54;
  if (Q > 0 && Q * Q * Q > R * R && disc > 0) {
    which = 3;
    const double twoPi = 2 * std::numbers::pi;
    double theta = ArcCos(R / std::sqrt(Q * Q * Q));
    double m = -2 * std::sqrt(Q);
    double r1 = m * std::cos(theta / 3) - b / 3;
    double r2 = m * std::cos((theta + twoPi) / 3) - b / 3;
    double r3 = m * std::cos((theta - twoPi) / 3) - b / 3;
    if (Inside(r1)) t = r1;
    if (Inside(r2)) t = r2;
    if (Inside(r3)) t = r3;
  } else if (disc < 0) {
    which = 1;
    double sgn = R > 0 ? 1.0 : (R < 0 ? -1.0 : 0.0);
    double A = -sgn * std::cbrt(std::fabs(R) + std::sqrt(std::fabs(R * R - Q * Q * Q)));
    double B = A != 0 ? Q / A : 0;
    t = A + B - b / 3;
  }
  return t;
}

Point3D Pt(double x, double y, double z) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

// Roots agree to 1e-12 of their size, and of the curve's parameter span
// (1) for roots smaller than that: a root at a curve's end is 0 or 1 plus
// rounding noise either way.
void ExpectSameRoot(double got, double expected, const char* what, int round) {
  if (expected == 0) {
    EXPECT_EQ(got, 0) << what << ", round " << round;
  } else {
    EXPECT_LE(std::fabs(got - expected), 1e-12 * std::max(1.0, std::fabs(expected)))
        << what << ", round " << round << ": " << got << " against " << expected;
  }
}

struct CurveFamily {
  const char* name;
  // Controls p1, p2 drawn from [lo, hi] with p0 = 0, p3 = 1, or all four
  // drawn from [lo, hi] when free.
  double lo, hi;
  bool free;
  bool integral;  // whole-number controls: zero cubic and quadratic terms happen
};

TEST(SolveBezierT, SameRootsAndChoiceAsTheEarlierSolver) {
  const CurveFamily families[] = {
      {"chine-like (monotone)", 0.0, 1.0, false, false},
      {"overshooting handles (three real roots)", -1.5, 2.5, false, false},
      {"free controls", -3.0, 3.0, true, false},
      {"whole-number controls", -3.0, 3.0, true, true},
  };
  std::mt19937_64 rng(9);
  int threeRoots = 0, oneRoot = 0, otherCases = 0;
  for (const CurveFamily& f : families) {
    std::uniform_real_distribution<double> ctl(f.lo, f.hi);
    std::uniform_int_distribution<int> whole(static_cast<int>(f.lo), static_cast<int>(f.hi));
    auto draw = [&] { return f.integral ? static_cast<double>(whole(rng)) : ctl(rng); };
    for (int round = 0; round < 4000; ++round) {
      double p0 = 0, p1 = draw(), p2 = draw(), p3 = 1;
      if (f.free) {
        p0 = draw();
        p3 = draw();
      }
      // Values across the curve's span and beyond, and its two ends exactly.
      const double lo = std::min({p0, p1, p2, p3}) - 0.5, hi = std::max({p0, p1, p2, p3}) + 0.5;
      std::uniform_real_distribution<double> val(lo, hi);
      for (double v : {val(rng), val(rng), val(rng), p0, p3, (p0 + p3) / 2}) {
        int branch = 0;
        const double expected = ReferenceSolve(p0, p1, p2, p3, v, false, &branch);
        (branch == 3 ? threeRoots : branch == 1 ? oneRoot : otherCases)++;
        ExpectSameRoot(SolveBezierT(p0, p1, p2, p3, v), expected, f.name, round);
        // Heights are always inverted as a cubic.
        const Point3D a = Pt(p3, p0, p2), b = Pt(p2, p1, p0), c = Pt(p1, p2, p3), e = Pt(p0, p3, p1);
        const Point3D want = BezierPoint(a, b, c, e, ReferenceSolve(p0, p1, p2, p3, v, true));
        const Point3D got = BezierAtY(a, b, c, e, v);
        EXPECT_LE(std::fabs(got.X - want.X), 1e-12 * std::max(1.0, std::fabs(want.X))) << f.name << round;
        EXPECT_LE(std::fabs(got.Z - want.Z), 1e-12 * std::max(1.0, std::fabs(want.Z))) << f.name << round;
      }
      if (HasFailure()) return;
    }
  }
  // Every case of the solver was exercised.
  EXPECT_GT(threeRoots, 1000);
  EXPECT_GT(oneRoot, 1000);
  EXPECT_GT(otherCases, 100);
}

}  // namespace
}  // namespace plankora
