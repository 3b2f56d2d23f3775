/*
 * Builds the shear-clamp report from the points on chines 1 to 4 of each inner station. Stations
 * are walked in order, and the edge across to the centre line is kept from the last station where
 * chines 2 and 3 meet, so each line depends on the stations before it.
 */
#include "hydrostatics/shearclamps.h"

#include <cmath>

#include "geometry/vectors.h"
#include "hydrostatics/display.h"

namespace plankora {

namespace {

Edge3D MakeEdge(const Point3D& a, const Point3D& b) {
  Edge3D e;
  e.Start = a;
  e.End = b;
  return e;
}

// UnitEdge of an edge with a length; an edge of length 0 stays as it is.
Edge3D Unit(const Edge3D& e) { return EdgeLength(e) > 0 ? UnitEdge(e) : e; }

double AngleBetween(const Edge3D& a, const Edge3D& b) {
  double lengths = EdgeLength(b) * EdgeLength(a);
  // Zero when either edge has no length, and also when the product is NaN.
  if (!(lengths > 0)) return 0;
  return ArcCos(EdgeDot(a, b) / lengths);
}

}  // namespace

std::string ShearClampReport(const Design& d) {
  std::string out;
  Edge3D e3;  // carries over until a station sets it
  bool haveE3 = false;
  // Stays inside Stations even when NumStations is larger.
  const int last = std::min<int>(d.NumStations, static_cast<int>(d.Stations.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    const Station& st = d.Stations[i];
    if (st.X == 0 || st.X == 1) continue;
    if (st.Points.size() < 5) continue;
    const Point3D& p1 = st.Points[1];
    const Point3D& p2 = st.Points[2];
    const Point3D& p3 = st.Points[3];
    const Point3D& p4 = st.Points[4];
    Edge3D e1, e2;
    // Where chines 2 and 3 coincide, the angle is taken to chine 1 instead and the across edge is
    // renewed.
    if (p2.Y == p3.Y && p2.Z == p3.Z) {
      e1 = MakeEdge(p3, p1);
      e2 = MakeEdge(p3, p4);
      Point3D across = p3;
      across.Z = 0;
      e3 = MakeEdge(p3, across);
      haveE3 = true;
    } else {
      e1 = MakeEdge(p3, p2);
      e2 = MakeEdge(p3, p4);
    }
    e1 = Unit(e1);
    e2 = Unit(e2);
    Edge3D u3 = Unit(e3);
    // Radians to degrees.
    double a = AngleBetween(e1, e2) * 360 / 6.2831853;
    double b = p3.Z * 2 * d.LengthScale;
    double c = 0, dd = 0;
    if (haveE3 && EdgeLength(u3) > 0) {
      c = AngleBetween(e1, u3);
      double s = std::sin(3.14159265 - c);
      // The across line's length comes from half the width; a zero sine gives 0.
      dd = s != 0 ? (b / 2) / s : 0;
      c = c * 360 / 6.2831853;
    }
    out += FormatRounded(d.LengthScale * p3.X, 2) + ",  " + FormatRounded(a, 2) + ", " + FormatRounded(b, 2) +
           ", " + FormatRounded(c, 2) + ", " + FormatRounded(dd, 2) + "\r\n";
  }
  return out;
}

}  // namespace plankora
