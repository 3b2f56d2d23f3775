// Points, edges and circles of model space, and the small stateless
// operations on them. X runs along the hull, Y is height, Z half-breadth.
// Every point computed here has its flags false; Booleans are -1 / 0.
#pragma once

#include <cmath>
#include <string_view>

#include "model/records.h"

namespace plankora {

// Distance in X and Y of any two points that have X and Y (Point2D, Point3D).
template <class A, class B>
double Distance2D(const A& a, const B& b) {
  return std::sqrt((b.Y - a.Y) * (b.Y - a.Y) + (b.X - a.X) * (b.X - a.X));
}

double Distance3D(const Point3D& a, const Point3D& b);
// -1 when X, Y, Z and Flag are equal (the other marks are not compared).
int SamePoint(const Point3D& a, const Point3D& b);
double DotProduct(const Point3D& a, const Point3D& b);
Point3D CrossProduct(const Point3D& p, const Point3D& q);
double VectorLength(const Point3D& v);
double EdgeLength(const Edge3D& e);
double EdgeDot(const Edge3D& e1, const Edge3D& e2);
Point3D EdgeNormal(const Edge3D& e1, const Edge3D& e2);
// Start copied whole; End one unit from Start along the edge. The edge must
// not have length 0.
Edge3D UnitEdge(const Edge3D& e);
int MaxInteger(int a, int b);

// "XY", "XZ" or "ZY" (exact, case-sensitive); any other name gives 0.
double DistanceInPlane(const Point3D& a, const Point3D& b, std::string_view plane);
// Unit vector, or the zero vector for a vector of length exactly 0.
Point3D Normalize(const Point3D& v);
// Arc cosine by arctan; 1 gives 0, -1 gives 3.14159265358979. Arguments
// beyond [-1, 1] give the nearer end (0 or 3.14159265358979).
double ArcCos(double x);
// Angle between two vectors; 0 when either has length 0.
double VectorAngle(const Point3D& a, const Point3D& b);
// Direction of (x, y) in [0, 6.2831853], with pi taken as 3.14159265.
double Angle360(double x, double y);
// Rotation about a unit axis through the origin; a positive angle turns
// clockwise seen from the axis' tip (the transpose of the usual matrix).
Point3D RotateAboutAxis(const Point3D& p, const Point3D& axis, double angle);
// Area of the closed polygon points[1..n] in the section (Z-Y) plane, never
// negative. points[0] is not read.
double PolygonArea(int n, const Point3D* points);
// Circle through three points of the section plane (Z abscissa, Y
// ordinate). The points must not be collinear.
Circle CircleThrough3(const Point3D& p, const Point3D& q, const Point3D& r);
// Height of the arc above its centre at x (a circle centred on the centre
// plane); CentreY when x lies beyond the radius.
double CircleOrdinate(const Circle& c, double x);
// r reflected through the plane that bisects p-q at right angles.
Point3D MirrorAcrossMidplane(const Point3D& p, const Point3D& q, const Point3D& r);

}  // namespace plankora
