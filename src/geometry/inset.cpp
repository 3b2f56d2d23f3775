/*
 * Insets a seven-point half outline of a cross-section. The first pass gives each corner 1 to 6 a
 * bisector vector from the two edges that CornerEdges picks. It scales that vector so the moved
 * corner lies the inset distance from both edges. The second pass then adds or subtracts these
 * vectors. Both passes work from the unmoved outline, because every bisector is found before any
 * point moves. A corner with parallel edges (other than corner 1), or any non-finite offset,
 * returns the copied points unmoved.
 */
#include "geometry/inset.h"

#include <array>
#include <cmath>

#include "geometry/vectors.h"

namespace plankora {

namespace {

Point3D Sub(const Point3D& a, const Point3D& b) {
  Point3D r;
  r.X = a.X - b.X;
  r.Y = a.Y - b.Y;
  r.Z = a.Z - b.Z;
  return r;
}

Point3D Add(const Point3D& a, const Point3D& b) {
  Point3D r;
  r.X = a.X + b.X;
  r.Y = a.Y + b.Y;
  r.Z = a.Z + b.Z;
  return r;
}

// Reflection in the centre plane Z = 0, giving the matching point on the other side of the hull.
Point3D Mirror(const Point3D& p) {
  Point3D r;
  r.X = p.X;
  r.Y = p.Y;
  r.Z = -p.Z;
  return r;
}

bool Same(const Point3D& a, const Point3D& b) { return SamePoint(a, b) != 0; }

bool Finite(const Point3D& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

struct Edges {
  Point3D e1, e2;
};

// The two edges that meet at corner c (1..6).
Edges CornerEdges(const std::vector<Point3D>& P, int c) {
  // Corner 1 lies on the centre plane, so its second edge runs to the mirror image of point 2.
  if (c == 1) return {Sub(P[2], P[1]), Sub(Mirror(P[2]), P[1])};
  if (c == 6) {
    // When points 4, 5 and 6 coincide, corner 6 reaches back to point 3 so that neither edge has
    // zero length.
    if (Same(P[5], P[6]) && Same(P[5], P[4])) return {Sub(P[3], P[6]), Sub(Mirror(P[3]), P[6])};
    if (Same(P[5], P[6])) return {Sub(P[4], P[6]), Sub(Mirror(P[4]), P[6])};
    return {Sub(P[5], P[6]), Sub(Mirror(P[5]), P[6])};
  }
  // Coincident points 2 and 3 act as one corner at point 2, between points 1 and 4.
  if ((c == 2 || c == 3) && Same(P[2], P[3])) return {Sub(P[1], P[2]), Sub(P[4], P[2])};
  if (c == 4 || c == 5) {
    if (Same(P[4], P[5]) && Same(P[6], P[5])) return {Sub(P[3], P[6]), Sub(Mirror(P[3]), P[6])};
    if (Same(P[4], P[5])) return {Sub(P[3], P[4]), Sub(P[6], P[4])};
  }
  if (c == 5 && Same(P[6], P[5])) return {Sub(P[4], P[6]), Sub(Mirror(P[4]), P[6])};
  // The general case takes the neighbours on either side; for corners 2 to 5 these indices stay
  // within 1 to 6.
  return {Sub(P[c - 1], P[c]), Sub(P[c + 1], P[c])};
}

}  // namespace

Station InsetOutline(const Design& d, const Station& s, double t) {
  Station result;
  result.X = s.X;
  result.Points.assign(7, Point3D{});
  for (int k = 0; k <= 6; ++k) {
    if (k >= static_cast<int>(s.Points.size())) return result;  // too few points: unmoved
    result.Points[k].X = s.Points[k].X;
    result.Points[k].Y = s.Points[k].Y;
    result.Points[k].Z = s.Points[k].Z;
  }
  std::vector<Point3D>& P = result.Points;
  // A zero LengthScale makes this infinite or NaN, and the outline comes back unmoved.
  const double distance = t / d.LengthScale;
  if (!std::isfinite(distance)) return result;

  std::array<Point3D, 7> O{};
  for (int c = 1; c <= 6; ++c) {
    Edges e = CornerEdges(P, c);
    e.e1 = Normalize(e.e1);
    e.e2 = Normalize(e.e2);
    const double h = VectorAngle(e.e1, e.e2) / 2;
    O[c] = Normalize(Add(e.e1, e.e2));
    const double sine = std::sin(h);
    double k;
    // Zero sine means both edges run the same way. Corner 1 then keeps its place (k = 0), while
    // any other such corner abandons the whole inset.
    if (sine == 0) {
      if (c != 1) return result;  // a corner without a bisector: nothing moves
      k = 0;
    } else {
      // A point at distance / sin(h) along the bisector lies at that distance from each edge. For
      // example, a right-angle corner gives h = 45°, so a distance of 0.1 gives k ≈ 0.1414.
      k = distance / sine;
    }
    O[c].X *= k;
    O[c].Y *= k;
    O[c].Z *= k;
    if (!Finite(O[c])) return result;
  }

  for (int c = 1; c <= 6; ++c) {
    // Corners 1 and 6 always take the bisector as it is. Corners 2 to 5 add it only when its Z is
    // negative and otherwise subtract it, so their Z never grows.
    if (c == 1 || c == 6 || P[c].Z + O[c].Z < P[c].Z) {
      P[c] = Add(P[c], O[c]);
    } else {
      P[c] = Sub(P[c], O[c]);
    }
  }
  return result;
}

}  // namespace plankora
