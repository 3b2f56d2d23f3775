#include "geometry/inset.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plankora {
namespace {

Point3D P(double x, double y, double z) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

Station Outline(std::vector<Point3D> points, double x = 0.25) {
  Station s;
  s.X = x;
  s.Points = std::move(points);
  return s;
}

// The V-shaped half section: keel at point 1, sheer at point 6 on the centre plane.
Station VSection() {
  return Outline({P(7, 7, 7), P(0, 0, 0), P(0, 1, 1), P(0, 2, 1.5), P(0, 3, 1.5), P(0, 3.5, 1), P(0, 4, 0)});
}

Design Scale(double L) {
  Design d;
  d.LengthScale = L;
  return d;
}

void ExpectPoint(const Point3D& got, double x, double y, double z, const char* what) {
  EXPECT_NEAR(got.X, x, 5e-5) << what;
  EXPECT_NEAR(got.Y, y, 5e-5) << what;
  EXPECT_NEAR(got.Z, z, 5e-5) << what;
}

TEST(InsetOutline, VSectionMovesInwardByTheThickness) {
  const Station r = InsetOutline(Scale(1), VSection(), 0.1);
  ASSERT_EQ(r.Points.size(), 7u);
  EXPECT_EQ(r.X, 0.25);
  ExpectPoint(r.Points[1], 0, 0.1414, 0, "keel");
  ExpectPoint(r.Points[3], 0, 2.0236, 1.4, "point 3");
  ExpectPoint(r.Points[4], 0, 2.9586, 1.4, "point 4");
  ExpectPoint(r.Points[6], 0, 3.8882, 0, "sheer");
  ExpectPoint(r.Points[0], 7, 7, 7, "point 0 is carried over");
}

TEST(InsetOutline, EdgesStayParallelAtTheThickness) {
  // Every inset edge between two moved corners lies t / LengthScale from the
  // original edge's line.
  const double L = 10, t = 0.5;
  const Station s = VSection();
  const Station r = InsetOutline(Scale(L), s, t);
  for (int k = 1; k <= 5; ++k) {
    const Point3D& a = s.Points[k];
    const Point3D& b = s.Points[k + 1];
    const double ey = b.Y - a.Y, ez = b.Z - a.Z, len = std::hypot(ey, ez);
    for (int m : {k, k + 1}) {
      const Point3D& q = r.Points[m];
      const double dist = std::fabs((q.Y - a.Y) * ez - (q.Z - a.Z) * ey) / len;
      EXPECT_NEAR(dist, t / L, 1e-12) << "edge " << k << " point " << m;
    }
  }
}

TEST(InsetOutline, StraightCornersAndFlatEndsGetNoOffset) {
  // Point 2 lies on the straight line from 1 to 3; point 6's neighbour lies at
  // its height, so its edges run along the Z axis.
  const Station s = Outline({P(0, 0, 0), P(0, 0, 0), P(0, 1, 1), P(0, 2, 2), P(0, 3, 2), P(0, 4, 1), P(0, 4, 0)});
  const Station r = InsetOutline(Scale(1), s, 0.1);
  ExpectPoint(r.Points[2], 0, 1, 1, "straight corner");
  // Point 6's edges: (0, 0, 1) and (0, 0, -1): cancelling.
  const Station flat = Outline({P(0, 0, 0), P(0, 0, 0), P(0, 1, 1), P(0, 2, 1.5), P(0, 3, 1.5), P(0, 4, 1), P(0, 4, 0)});
  ExpectPoint(InsetOutline(Scale(1), flat, 0.1).Points[6], 0, 4, 0, "flat end");
}

TEST(InsetOutline, CoincidentPointsShareOneOffset) {
  const Station s = Outline({P(0, 0, 0), P(0, 0, 0), P(0, 1, 1), P(0, 1, 1), P(0, 3, 1.5), P(0, 3.5, 1), P(0, 4, 0)});
  const Station r = InsetOutline(Scale(1), s, 0.1);
  EXPECT_EQ(r.Points[2].X, r.Points[3].X);
  EXPECT_EQ(r.Points[2].Y, r.Points[3].Y);
  EXPECT_EQ(r.Points[2].Z, r.Points[3].Z);
  EXPECT_NE(r.Points[2].Z, 1.0);

  // Points 4 and 5 at one place: one corner between points 3 and 6.
  const Station top = Outline({P(0, 0, 0), P(0, 0, 0), P(0, 1, 1), P(0, 2, 1.5), P(0, 3, 1.2), P(0, 3, 1.2), P(0, 4, 0)});
  const Station rt = InsetOutline(Scale(1), top, 0.1);
  EXPECT_EQ(rt.Points[4].Y, rt.Points[5].Y);
  EXPECT_EQ(rt.Points[4].Z, rt.Points[5].Z);
  EXPECT_LT(rt.Points[4].Z, 1.2);
}

TEST(InsetOutline, FailuresReturnTheCopyUnmoved) {
  // Point 3 doubles back below point 2: the two edges at point 2 run the same
  // way and the corner has no bisector.
  const Station folded = Outline({P(0, 0, 0), P(0, 0, 0), P(0, 2, 0), P(0, 1, 0), P(0, 3, 1.5), P(0, 3.5, 1), P(0, 4, 0)});
  const Station r = InsetOutline(Scale(1), folded, 0.1);
  for (int k = 0; k <= 6; ++k) {
    EXPECT_EQ(r.Points[k].Y, folded.Points[k].Y) << k;
    EXPECT_EQ(r.Points[k].Z, folded.Points[k].Z) << k;
  }
  // Too few points: what there is is copied, the rest stays zero.
  const Station few = Outline({P(1, 1, 1), P(0, 2, 3), P(0, 4, 5)});
  const Station rf = InsetOutline(Scale(1), few, 0.1);
  ASSERT_EQ(rf.Points.size(), 7u);
  EXPECT_EQ(rf.Points[2].Z, 5);
  EXPECT_EQ(rf.Points[3].Z, 0);
  // No length scale.
  const Station r0 = InsetOutline(Scale(0), VSection(), 0.1);
  EXPECT_EQ(r0.Points[1].Y, 0);
  EXPECT_EQ(r0.Points[6].Y, 4);
}

TEST(InsetOutline, ResultIsAFreshRecord) {
  Station s = VSection();
  s.WaterHeight = 3;
  s.Area = 9;
  s.VertexChines = " 1 ";
  s.Points[3].Flag = -1;
  s.Points.push_back(P(9, 9, 9));
  const Station r = InsetOutline(Scale(1), s, 0.1);
  EXPECT_EQ(r.Points.size(), 7u);
  EXPECT_EQ(r.WaterHeight, 0);
  EXPECT_EQ(r.Area, 0);
  EXPECT_TRUE(r.VertexChines.empty());
  EXPECT_EQ(r.Points[3].Flag, 0);
}

}  // namespace
}  // namespace plankora
