/*
 * Point, edge and circle arithmetic for model space, each routine a pure function of its
 * arguments. Edge routines work on an edge's direction, End minus Start. The area and circle
 * routines read only Z and Y, and angles are in radians.
 */
#include "geometry/vectors.h"

namespace plankora {

namespace {
// The point's other fields keep their defaults.
Point3D Make(double x, double y, double z) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}
}  // namespace

double Distance3D(const Point3D& a, const Point3D& b) {
  return std::sqrt((b.Y - a.Y) * (b.Y - a.Y) + (b.X - a.X) * (b.X - a.X) +
                   (b.Z - a.Z) * (b.Z - a.Z));
}

int SamePoint(const Point3D& a, const Point3D& b) {
  return (a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.Flag == b.Flag) ? -1 : 0;
}

double DotProduct(const Point3D& a, const Point3D& b) {
  return a.Y * b.Y + a.X * b.X + a.Z * b.Z;
}

Point3D CrossProduct(const Point3D& p, const Point3D& q) {
  return Make(p.Y * q.Z - p.Z * q.Y, p.Z * q.X - p.X * q.Z, p.X * q.Y - p.Y * q.X);
}

double VectorLength(const Point3D& v) {
  return std::sqrt(v.Y * v.Y + v.X * v.X + v.Z * v.Z);
}

double EdgeLength(const Edge3D& e) { return Distance3D(e.Start, e.End); }

namespace {
Point3D Direction(const Edge3D& e) {
  return Make(e.End.X - e.Start.X, e.End.Y - e.Start.Y, e.End.Z - e.Start.Z);
}
}  // namespace

double EdgeDot(const Edge3D& e1, const Edge3D& e2) {
  return DotProduct(Direction(e1), Direction(e2));
}

Point3D EdgeNormal(const Edge3D& e1, const Edge3D& e2) {
  return CrossProduct(Direction(e1), Direction(e2));
}

Edge3D UnitEdge(const Edge3D& e) {
  Edge3D r;
  r.Start = e.Start;
  double len = EdgeLength(e);
  // Each coordinate step is divided by the edge's length. Start (1, 0, 0) and End (4, 4, 0), of
  // length 5, give End (1.6, 0.8, 0).
  r.End = Make(e.Start.X + (e.End.X - e.Start.X) / len, e.Start.Y + (e.End.Y - e.Start.Y) / len,
               e.Start.Z + (e.End.Z - e.Start.Z) / len);
  return r;
}

int MaxInteger(int a, int b) { return a < b ? b : a; }

double DistanceInPlane(const Point3D& a, const Point3D& b, std::string_view plane) {
  if (plane == "XY") return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y));
  if (plane == "XZ") return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Z - a.Z) * (b.Z - a.Z));
  if (plane == "ZY") return std::sqrt((b.Z - a.Z) * (b.Z - a.Z) + (b.Y - a.Y) * (b.Y - a.Y));
  return 0.0;
}

Point3D Normalize(const Point3D& v) {
  if (VectorLength(v) == 0) return Point3D{};
  return Make(v.X / VectorLength(v), v.Y / VectorLength(v), v.Z / VectorLength(v));
}

double ArcCos(double x) {
  if (x == 1) return 0;
  if (x == -1) return 3.14159265358979;
  // Rounding in a caller's cosine can push the argument just past an end.
  if (x > 1) return 0;
  if (x < -1) return 3.14159265358979;
  // NaN fails every comparison above, so it is caught only here.
  if (std::isnan(x)) return 0;
  // Inside (-1, 1), atan(x / sqrt(1 - x^2)) is the arc sine, so its negative plus 2 atan(1), a
  // right angle, is the arc cosine. x = 0 gives 1.5708.
  return std::atan(-x / std::sqrt(-x * x + 1)) + 2 * std::atan(1.0);
}

double VectorAngle(const Point3D& a, const Point3D& b) {
  double la = VectorLength(a);
  double lb = VectorLength(b);
  if (la * lb == 0) return 0;
  return ArcCos(DotProduct(a, b) / (la * lb));
}

double Angle360(double x, double y) {
  const double pi = 3.14159265;
  // a is the angle to the X axis in the first quadrant, then placed by the signs of x and y. (-1,
  // 1) gives pi - pi / 4 = 2.356, (0, -1) gives 4.712, and the origin gives 6.2831853.
  double a = x != 0 ? std::atan(std::fabs(y) / std::fabs(x)) : 0;
  if (x > 0 && y > 0) return a;
  if (x < 0 && y > 0) return pi - a;
  if (x < 0 && y < 0) return a + pi;
  if (x > 0 && y < 0) return 6.2831853 - a;
  if (x < 0 && y == 0) return pi;
  if (x == 0 && y > 0) return pi / 2;
  if (x == 0 && y < 0) return 9.42477795 / 2;
  if (x == 0 && y == 0) return 6.2831853;
  return 0;  // x > 0, y = 0 (and NaN)
}

Point3D RotateAboutAxis(const Point3D& p, const Point3D& u, double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  double ux = u.X, uy = u.Y, uz = u.Z;
  double x = (ux * ux + (1 - ux * ux) * c) * p.X + (ux * uy * (1 - c) + uz * s) * p.Y +
             (ux * uz * (1 - c) - uy * s) * p.Z;
  double y = (ux * uy * (1 - c) - uz * s) * p.X + (uy * uy + (1 - uy * uy) * c) * p.Y +
             (uy * uz * (1 - c) + ux * s) * p.Z;
  double z = (ux * uz * (1 - c) + uy * s) * p.X + (uy * uz * (1 - c) - ux * s) * p.Y +
             (uz * uz + (1 - uz * uz) * c) * p.Z;
  return Make(x, y, z);
}

double PolygonArea(int n, const Point3D* pts) {
  if (n < 1) return 0;
  double sum = 0;
  // This is the shoelace sum over the edges from i to i + 1 in the Z-Y plane, then the closing
  // edge from n back to 1. Its sign follows the winding. The unit square (Z, Y) = (0,0), (1,0),
  // (1,1), (0,1) sums to 2, for an area of 1.
  for (int i = 1; i <= n - 1; ++i) sum = sum + pts[i + 1].Y * pts[i].Z - pts[i].Y * pts[i + 1].Z;
  sum = sum + pts[1].Y * pts[n].Z - pts[n].Y * pts[1].Z;
  return std::fabs(sum / 2);
}

Circle CircleThrough3(const Point3D& p, const Point3D& q, const Point3D& r) {
  double p2 = p.Z * p.Z + p.Y * p.Y;
  double q2 = q.Z * q.Z + q.Y * q.Y;
  double r2 = r.Z * r.Z + r.Y * r.Y;
  // The coefficients are determinants of the three points, chosen so that A(Z^2 + Y^2) + B Z + C Y
  // + D = 0 holds for each point. Completing the square then gives the centre and radius below.
  // Collinear points make A zero.
  double A = p.Z * (q.Y - r.Y) - p.Y * (q.Z - r.Z) + q.Z * r.Y - r.Z * q.Y;
  double B = q2 * (p.Y - r.Y) + p2 * (r.Y - q.Y) + r2 * (q.Y - p.Y);
  double C = q2 * (r.Z - p.Z) + p2 * (q.Z - r.Z) + r2 * (p.Z - q.Z);
  double D = p2 * (r.Z * q.Y - q.Z * r.Y) + q2 * (r.Y * p.Z - r.Z * p.Y) + r2 * (p.Y * q.Z - p.Z * q.Y);
  Circle c;
  c.CentreZ = -B / (2 * A);
  c.CentreY = -C / (2 * A);
  c.Radius = std::sqrt((B * B + C * C - 4 * A * D) / (4 * A * A));
  return c;
}

double CircleOrdinate(const Circle& c, double x) {
  if (x - c.CentreZ > c.Radius) return c.CentreY;
  return std::sqrt(c.Radius * c.Radius - x * x);
}

Point3D MirrorAcrossMidplane(const Point3D& p, const Point3D& q, const Point3D& r) {
  Point3D d = Make(q.X - p.X, q.Y - p.Y, q.Z - p.Z);
  double len = VectorLength(d);
  // s places the foot of r's perpendicular on the line p-q (0 at p, 1 at q). Using 1 - s reflects
  // that foot through the midpoint, and r keeps its offset from it. With p (0,0,0), q (10,0,0), r
  // (2,3,0): s = 0.2, foot (2,0,0), image (8,0,0), result (8,3,0).
  double s = ((r.X - p.X) * d.X + (r.Y - p.Y) * d.Y + (r.Z - p.Z) * d.Z) / (len * len);
  Point3D foot = Make(p.X + s * d.X, p.Y + s * d.Y, p.Z + s * d.Z);
  Point3D image = Make(p.X + (1 - s) * d.X, p.Y + (1 - s) * d.Y, p.Z + (1 - s) * d.Z);
  return Make(r.X - foot.X + image.X, r.Y - foot.Y + image.Y, r.Z - foot.Z + image.Z);
}

}  // namespace plankora
