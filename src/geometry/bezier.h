// One cubic Bezier curve given by its four control points P0..P3:
// evaluation, closed-form inversion on one coordinate, arc length, division
// and the nearest grid parameter. A parameter t outside [0, 1]
// extrapolates. An inversion without an accepted root answers t = 0, the
// start of the curve.
#pragma once

#include <vector>

#include "model/records.h"

namespace plankora {

// De Casteljau evaluation at t; flags false.
Point3D BezierPoint(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                    double t);

// The parameter at which the scalar cubic with controls p0..p3 takes the
// value v. Roots count only strictly inside (0, 1), a later one replacing an
// earlier; the one-root (Cardano) case returns its root unchecked. 0 when no
// root counts.
double SolveBezierT(double p0, double p1, double p2, double p3, double v);

// Point where X = x (X set to x, Y and Z at the parameter found). At P3's X
// (to within rounding), where no inner root counts, Y and Z are P3's
// (t = 1) unless P0 has that X too.
Point3D BezierAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  double x);
double BezierYAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  double x);
double BezierZAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  double x);
// Point where Y = y. Always solved as a cubic: a zero cubic coefficient is
// replaced by 1e-7 (a Y-linear curve thus gives t = 0).
Point3D BezierAtY(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  double y);
Point3D BezierAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  double z);
double BezierXAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  double z);
double BezierYAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  double z);

// Sum of chords at steps of 0.001 from t0 while t <= t1 (the last piece up
// to t1 is not measured: the straight unit curve measures 0.999).
double BezierLength(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                    double t0, double t1);

// The point at about arc length L from P0, on the grid of 0.01 steps: the
// first step that is no closer than the one before it.
Point3D BezierPointAtLength(const Point3D& p0, const Point3D& p1, const Point3D& p2,
                            const Point3D& p3, double L);

// Divides the curve into n pieces: mode 1 by equal arc lengths (on the 0.01
// grid), any other mode by equal parameter steps. params and points are
// indexed 0..n and must be sized by the caller (at least n + 1); in mode 1
// params[n] and points[n] are written only when the n-th point was placed.
void DivideBezier(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  int n, std::vector<double>& params, std::vector<Point3D>& points, int mode);

// The grid parameter 0, 0.01, ..., 0.99 nearest to the point.
double NearestCurveT(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                     const Point3D& point);

}  // namespace plankora
