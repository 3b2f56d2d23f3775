/*
 * Checks the geometry helpers in geometry/vectors.h: plane angles, a clamped arccosine, angles
 * between vectors, normalization, rotation about an axis, polygon area, point equality, distances,
 * circles through three points, vector and edge products, and reflection across the plane that
 * bisects a segment. Each test builds points with testhulls::P as (X, Y, Z) and compares the
 * results with values worked out by hand. Tests share no state.
 */
#include "geometry/vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "test_hulls.h"

namespace plankora {
namespace {

using testhulls::P;

// Angle is measured counterclockwise from +X: (0,-1) gives 3π/2 and (1,-1) gives 2π − π/4. The
// origin gives 2π, not 0. Axis rows use the eight-digit π, so results on the axes must match that
// constant to within a few ulps.
TEST(Angle360, EveryQuadrantAndAxis) {
  struct Row { double x, y, expected; };
  const Row rows[] = {
      {0, 0, 6.2831853},
      {1, 0, 0},
      {-1, 0, 3.14159265},
      {0, 1, 1.570796325},
      {0, -1, 4.712388975},
      {-1, 1, 3.14159265 - std::atan(1.0)},
      {1, 1, std::atan(1.0)},
      {-1, -1, std::atan(1.0) + 3.14159265},
      {1, -1, 6.2831853 - std::atan(1.0)},
      {2, 1, std::atan(0.5)},
  };
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(Angle360(r.x, r.y), r.expected) << r.x << "," << r.y;
}

// The exact ends use the fourteen-digit π, not std::acos(-1). A NaN input must come back as a
// number.
TEST(ArcCos, EndsAreExactAndOutOfRangeNeverFails) {
  EXPECT_EQ(ArcCos(1), 0.0);
  EXPECT_EQ(ArcCos(-1), 3.14159265358979);
  EXPECT_DOUBLE_EQ(ArcCos(0), 2 * std::atan(1.0));
  EXPECT_NEAR(ArcCos(0.5), std::acos(0.5), 1e-15);
  // A cosine pushed past an end by rounding gives that end, not NaN.
  EXPECT_EQ(ArcCos(1 + 1e-15), 0.0);
  EXPECT_EQ(ArcCos(-1 - 1e-15), 3.14159265358979);
  EXPECT_FALSE(std::isnan(ArcCos(std::numeric_limits<double>::quiet_NaN())));
}

// A zero vector on either side gives 0. Length does not matter: (0,2,0) against (1,0,0) still
// gives π/2.
TEST(VectorAngle, ZeroSameAndOpposite) {
  EXPECT_EQ(VectorAngle(P(0, 0, 0), P(1, 0, 0)), 0.0);
  EXPECT_EQ(VectorAngle(P(1, 0, 0), P(0, 0, 0)), 0.0);
  EXPECT_EQ(VectorAngle(P(1, 0, 0), P(1, 0, 0)), 0.0);
  EXPECT_EQ(VectorAngle(P(1, 0, 0), P(-1, 0, 0)), 3.14159265358979);
  EXPECT_NEAR(VectorAngle(P(1, 0, 0), P(0, 2, 0)), std::acos(0.0), 1e-15);
}

// (3,0,4) has length 5, so the unit vector is (0.6, 0, 0.8). Flag comes back 0 even when the
// input's Flag was -1.
TEST(Normalize, UnitOrZero) {
  Point3D z = Normalize(P(0, 0, 0));
  EXPECT_EQ(z.X, 0);
  EXPECT_EQ(z.Y, 0);
  EXPECT_EQ(z.Z, 0);
  Point3D v = P(3, 0, 4);
  v.Flag = -1;
  Point3D n = Normalize(v);
  EXPECT_DOUBLE_EQ(n.X, 0.6);
  EXPECT_DOUBLE_EQ(n.Y, 0);
  EXPECT_DOUBLE_EQ(n.Z, 0.8);
  EXPECT_EQ(n.Flag, 0);
}

// A quarter turn about +Z takes +X to −Y. An angle of 0 returns the point unchanged.
TEST(RotateAboutAxis, TurnsClockwiseSeenFromTheAxisTip) {
  Point3D r = RotateAboutAxis(P(1, 0, 0), P(0, 0, 1), std::acos(-1.0) / 2);
  EXPECT_NEAR(r.X, 0, 1e-15);
  EXPECT_NEAR(r.Y, -1, 1e-15);
  EXPECT_NEAR(r.Z, 0, 1e-15);
  Point3D same = RotateAboutAxis(P(0.3, -2, 5), P(0, 1, 0), 0);
  EXPECT_DOUBLE_EQ(same.X, 0.3);
  EXPECT_DOUBLE_EQ(same.Y, -2);
  EXPECT_DOUBLE_EQ(same.Z, 5);
  // About X by a quarter turn, (0, 1, 0) goes to (0, 0, -1).
  Point3D q = RotateAboutAxis(P(0, 1, 0), P(1, 0, 0), std::acos(-1.0) / 2);
  EXPECT_NEAR(q.Y, 0, 1e-15);
  EXPECT_NEAR(q.Z, -1, 1e-15);
}

// Z is the horizontal and Y the vertical. The triangle (0,0), (1,0), (0,1) has area 0.5 whichever
// way it winds. The 2 × 3 rectangle gives 6. Counts of 1 or 2 give 0.
TEST(PolygonArea, EitherOrientationAndDegenerateCounts) {
  // Points 1..n in (Z, Y); element 0 is never read.
  Point3D tri[] = {P(0, 99, 99), P(0, 0, 0), P(0, 0, 1), P(0, 1, 0)};
  EXPECT_DOUBLE_EQ(PolygonArea(3, tri), 0.5);
  Point3D rev[] = {P(0, 0, 0), P(0, 1, 0), P(0, 0, 1), P(0, 0, 0)};
  EXPECT_DOUBLE_EQ(PolygonArea(3, rev), 0.5);
  Point3D sq[] = {P(0, 0, 0), P(0, 0, 0), P(0, 0, 2), P(0, 3, 2), P(0, 3, 0)};
  EXPECT_DOUBLE_EQ(PolygonArea(4, sq), 6);
  EXPECT_EQ(PolygonArea(1, tri), 0);
  EXPECT_EQ(PolygonArea(2, tri), 0);
}

// -1 means equal. A difference of 1e-7 in Z already counts as different.
TEST(SamePoint, ComparesFlagButNotTheVertexMark) {
  Point3D a = P(1, 2, 3), b = P(1, 2, 3);
  EXPECT_EQ(SamePoint(a, b), -1);
  b.Flag2 = -1;
  EXPECT_EQ(SamePoint(a, b), -1);
  b.Flag = -1;
  EXPECT_EQ(SamePoint(a, b), 0);
  EXPECT_EQ(SamePoint(a, P(1, 2, 3.0000001)), 0);
}

// For a=(1,2,3) and b=(4,6,15), XY uses dx=3 and dy=4, giving 5. XZ gives √(9+144) and ZY gives
// √(144+16). Any other spelling, including lowercase, reversed or empty, gives 0.
TEST(DistanceInPlane, ExactPlaneNamesOnly) {
  struct Row { const char* plane; double expected; };
  const Point3D a = P(1, 2, 3), b = P(4, 6, 15);
  const Row rows[] = {
      {"XY", 5}, {"XZ", std::sqrt(9.0 + 144)}, {"ZY", std::sqrt(144.0 + 16)},
      {"xy", 0}, {"YX", 0}, {"", 0}, {"XYZ", 0},
  };
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(DistanceInPlane(a, b, r.plane), r.expected) << r.plane;
  EXPECT_DOUBLE_EQ(Distance3D(a, b), 13);
  Point2D c;
  c.X = 4;
  c.Y = 6;
  EXPECT_DOUBLE_EQ(Distance2D(a, c), 5);
}

TEST(Circle, ThroughThreePointsAndOrdinate) {
  Circle c = CircleThrough3(P(0, 0, -1), P(0, 1, 0), P(0, 0, 1));
  EXPECT_NEAR(c.CentreZ, 0, 1e-15);
  EXPECT_NEAR(c.CentreY, 0, 1e-15);
  EXPECT_NEAR(c.Radius, 1, 1e-15);
  EXPECT_NEAR(CircleOrdinate(c, 0.6), 0.8, 1e-15);
  EXPECT_EQ(CircleOrdinate(c, 1.5), c.CentreY);
  Circle off = CircleThrough3(P(0, 2, 3), P(0, 4, 5), P(0, 2, 7));
  EXPECT_NEAR(off.CentreZ, 5, 1e-12);
  EXPECT_NEAR(off.CentreY, 2, 1e-12);
  EXPECT_NEAR(off.Radius, 2, 1e-12);
}

// EdgeNormal crosses End−Start of each edge without normalizing: (2,0,0)×(0,3,0) = (0,0,6).
// UnitEdge keeps Start and moves End one unit along (0,3,4)/5.
TEST(Products, CrossEdgeNormalDotAndMax) {
  Point3D c = CrossProduct(P(1, 0, 0), P(0, 1, 0));
  EXPECT_EQ(c.X, 0);
  EXPECT_EQ(c.Y, 0);
  EXPECT_EQ(c.Z, 1);
  Edge3D e1{P(1, 1, 1), P(3, 1, 1)}, e2{P(0, 0, 0), P(0, 3, 0)};
  Point3D n = EdgeNormal(e1, e2);
  EXPECT_EQ(n.X, 0);
  EXPECT_EQ(n.Y, 0);
  EXPECT_EQ(n.Z, 6);
  EXPECT_EQ(EdgeDot(e1, Edge3D{P(0, 0, 0), P(5, 7, 0)}), 10);
  EXPECT_EQ(DotProduct(P(1, 2, 3), P(4, 5, 6)), 32);
  EXPECT_EQ(MaxInteger(3, 7), 7);
  EXPECT_EQ(MaxInteger(-2, -2), -2);
  Edge3D u = UnitEdge(Edge3D{P(1, 1, 1), P(1, 4, 5)});
  EXPECT_DOUBLE_EQ(u.End.Y, 1 + 0.6);
  EXPECT_DOUBLE_EQ(u.End.Z, 1 + 0.8);
  EXPECT_DOUBLE_EQ(EdgeLength(u), 1);
}

// Here p and q bisect at the plane x=1, so (0.5,1,0) reflects to (1.5,1,0). In the last case the
// plane is y=2, so (1,1,2) goes to (1,3,2).
TEST(MirrorAcrossMidplane, ReflectsThroughTheBisectingPlane) {
  Point3D m = MirrorAcrossMidplane(P(0, 0, 0), P(2, 0, 0), P(0.5, 1, 0));
  EXPECT_DOUBLE_EQ(m.X, 1.5);
  EXPECT_DOUBLE_EQ(m.Y, 1);
  EXPECT_DOUBLE_EQ(m.Z, 0);
  // Swapping p and q gives the same image.
  Point3D s = MirrorAcrossMidplane(P(2, 0, 0), P(0, 0, 0), P(0.5, 1, 0));
  EXPECT_DOUBLE_EQ(s.X, 1.5);
  Point3D o = MirrorAcrossMidplane(P(0, 0, 0), P(0, 4, 0), P(1, 1, 2));
  EXPECT_DOUBLE_EQ(o.X, 1);
  EXPECT_DOUBLE_EQ(o.Y, 3);
  EXPECT_DOUBLE_EQ(o.Z, 2);
}

}  // namespace
}  // namespace plankora
