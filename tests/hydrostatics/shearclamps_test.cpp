// The shear-clamp report: one line per inner station from the points on
// chines 1 to 4.
#include "hydrostatics/shearclamps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plankora {
namespace {

Point3D P(double x, double y, double z) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

// A station at x whose four chine points are given in design units.
Station At(double x, std::vector<Point3D> points) {
  Station s;
  s.X = x;
  s.Points.push_back(Point3D{});
  for (const Point3D& p : points) s.Points.push_back(p);
  s.NumPoints = static_cast<int>(points.size());
  return s;
}

Design WithStations(std::vector<Station> stations) {
  Design d;
  d.LengthScale = 100;
  d.NumStations = static_cast<int>(stations.size()) - 1;
  d.Stations = std::move(stations);
  return d;
}

TEST(ShearClampReport, LinesFromTheChinePoints) {
  // Chine 3 sits 0.1 out and 0.1 up; chine 4 on the centre line below it,
  // chine 1 on the centre line above it. At 0.5 chines 2 and 3 meet, which
  // sets the line across to the centre line for the stations after it.
  const Point3D top = P(0, 0.2, 0);
  Design d = WithStations({
      At(0, {top, P(0, 0.15, 0.05), P(0, 0.1, 0.1), P(0, 0, 0)}),  // index 0: never reported
      At(0, {top, P(0, 0.15, 0.05), P(0, 0.1, 0.1), P(0, 0, 0)}),  // X exactly 0: skipped
      // Before any meeting: no line across yet, its angle and length read 0.
      // The place is the X of the chine-3 point, not of the station.
      At(0.25, {P(0.25, 0.2, 0), P(0.25, 0.15, 0.05), P(0.2501, 0.1, 0.1), P(0.25, 0, 0)}),
      At(0.5, {P(0.5, 0.2, 0), P(0.5, 0.1, 0.1), P(0.5, 0.1, 0.1), P(0.5, 0, 0)}),
      At(0.6, {P(0.6, 0.2, 0), P(0.6, 0.15, 0.05), P(0.6, 0.1, 0.1), P(0.6, 0, 0)}),
      At(1, {top, P(1, 0.15, 0.05), P(1, 0.1, 0.1), P(1, 0, 0)}),  // X exactly 1: skipped
  });
  // A: 90 degrees between the lines to chines 2 (or 1) and 4; B: the full
  // width at chine 3, 20 inches; C: 45 degrees to the line across; D: the
  // half width over sin(180 - C).
  const std::string expected =
      "25.01,  90, 20, 0, 0\r\n"
      "50,  90, 20, 45, 14.14\r\n"
      "60,  90, 20, 45, 14.14\r\n";
  EXPECT_EQ(ShearClampReport(d), expected);
  // Each report starts afresh: a second one gives the same lines.
  EXPECT_EQ(ShearClampReport(d), expected);
}

TEST(ShearClampReport, FewerThanFourChinesGiveNoLine) {
  Design d = WithStations({At(0, {}), At(0.5, {P(0.5, 0.2, 0), P(0.5, 0.1, 0.1), P(0.5, 0, 0)}), At(1, {})});
  EXPECT_EQ(ShearClampReport(d), "");
}

}  // namespace
}  // namespace plankora
