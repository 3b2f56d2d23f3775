#include "geometry/bezier.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/vectors.h"

namespace plankora {

namespace {

double Casteljau(double a, double b, double c, double d, double t) {
  double e0 = a + (b - a) * t;
  double e1 = b + (c - b) * t;
  double e2 = c + (d - c) * t;
  double f0 = e0 + (e1 - e0) * t;
  double f1 = e1 + (e2 - e1) * t;
  return f0 + (f1 - f0) * t;
}

bool Accepted(double t) { return t > 0 && t < 1; }

// The closed-form solver. With cubicOnly the quadratic and linear cases are
// never taken: a zero cubic coefficient becomes 1e-7 (heights are inverted
// that way).
double Solve(double p0, double p1, double p2, double p3, double v, bool cubicOnly) {
  double a3 = -p0 + 3 * p1 - 3 * p2 + p3;
  double a2 = 3 * p0 - 6 * p1 + 3 * p2;
  double a1 = 3 * p1 - 3 * p0;
  double a0 = p0 - v;
  double t = 0;
  double c3 = a3;
  if (a3 == 0 && cubicOnly) c3 = 0.0000001;
  if (c3 == 0) {
    if (a2 != 0) {
      double q = a1 * a1 - 4 * a2 * a0;
      // No real root: nothing is accepted and t stays 0.
      if (q >= 0) {
        double s = std::sqrt(q);
        double r1 = (-a1 + s) / (2 * a2);
        double r2 = (-a1 - s) / (2 * a2);
        if (Accepted(r1)) t = r1;
        if (Accepted(r2)) t = r2;
      }
    } else if (a1 != 0) {
      double r = -a0 / a1;
      if (Accepted(r)) t = r;
    }
    return t;
  }
  // The discriminant of the cubic as given (a3, not the substitute c3).
  double disc = a2 * a2 * a1 * a1 - 4 * a2 * a2 * a2 * a0 - 4 * a3 * a1 * a1 * a1 +
                18 * a3 * a2 * a1 * a0 - 27 * a3 * a3 * a0 * a0;
  double b = a2 / c3, c = a1 / c3, d = a0 / c3;
  double Q = (b * b - 3 * c) / 9;
  double R = (2 * b * b * b - 9 * b * c + 27 * d) / 54;
  if (Q > 0 && Q * Q * Q > R * R && disc > 0) {
    const double twoPi = 2 * std::numbers::pi;
    double theta = ArcCos(R / std::sqrt(Q * Q * Q));
    double m = -2 * std::sqrt(Q);
    const double cosA = std::cos(theta / 3);
    double r1 = m * cosA - b / 3;
    double r2, r3;
    // The other angles are theta/3 +- 120 degrees: with the sine of theta/3
    // their cosines come without two more cosine evaluations, to a few units
    // in the last place. That is used only where m and b are small, so that
    // the roots move by no more than about 1e-14, and a root that close to 0
    // or 1 is taken from its own cosine, so that whether it counts is
    // decided exactly as before.
    if (std::fabs(m) + std::fabs(b) < 16) {
      const double halfRoot3 = std::numbers::sqrt3 / 2;
      const double sinA = std::sin(theta / 3);
      r2 = m * (-0.5 * cosA - halfRoot3 * sinA) - b / 3;
      r3 = m * (-0.5 * cosA + halfRoot3 * sinA) - b / 3;
      auto nearEnd = [](double r) { return std::fabs(r) < 1e-9 || std::fabs(r - 1) < 1e-9; };
      if (nearEnd(r2)) r2 = m * std::cos((theta + twoPi) / 3) - b / 3;
      if (nearEnd(r3)) r3 = m * std::cos((theta - twoPi) / 3) - b / 3;
    } else {
      r2 = m * std::cos((theta + twoPi) / 3) - b / 3;
      r3 = m * std::cos((theta - twoPi) / 3) - b / 3;
    }
    if (Accepted(r1)) t = r1;
    if (Accepted(r2)) t = r2;
    if (Accepted(r3)) t = r3;
  } else if (disc < 0) {
    double sgn = R > 0 ? 1.0 : (R < 0 ? -1.0 : 0.0);
    double A = -sgn * std::cbrt(std::fabs(R) + std::sqrt(std::fabs(R * R - Q * Q * Q)));
    double B = A != 0 ? Q / A : 0;
    t = A + B - b / 3;
  }
  return t;
}

// The parameter where X = x. The solver counts no root at the curve's own
// ends, and a root a rounding error short of t = 1 may come out as 1; an x
// at P3's X to within the rounding of the curve's X values is therefore
// P3 itself, not the start, unless P0 lies as close.
double SolveAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double x) {
  double t = Solve(p0.X, p1.X, p2.X, p3.X, x, false);
  if (t != 0) return t;
  const double scale = std::max({std::fabs(p0.X), std::fabs(p1.X), std::fabs(p2.X), std::fabs(p3.X)});
  const double rounding = 16 * std::numeric_limits<double>::epsilon() * scale;
  if (std::fabs(x - p3.X) <= rounding && std::fabs(x - p0.X) > rounding) t = 1;
  return t;
}

Point3D Make(double x, double y, double z) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

}  // namespace

Point3D BezierPoint(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                    double t) {
  return Make(Casteljau(p0.X, p1.X, p2.X, p3.X, t), Casteljau(p0.Y, p1.Y, p2.Y, p3.Y, t),
              Casteljau(p0.Z, p1.Z, p2.Z, p3.Z, t));
}

double SolveBezierT(double p0, double p1, double p2, double p3, double v) {
  return Solve(p0, p1, p2, p3, v, false);
}

Point3D BezierAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  double x) {
  double t = SolveAtX(p0, p1, p2, p3, x);
  return Make(x, Casteljau(p0.Y, p1.Y, p2.Y, p3.Y, t), Casteljau(p0.Z, p1.Z, p2.Z, p3.Z, t));
}

double BezierYAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  double x) {
  double t = SolveAtX(p0, p1, p2, p3, x);
  return Casteljau(p0.Y, p1.Y, p2.Y, p3.Y, t);
}

double BezierZAtX(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  double x) {
  double t = SolveAtX(p0, p1, p2, p3, x);
  return Casteljau(p0.Z, p1.Z, p2.Z, p3.Z, t);
}

Point3D BezierAtY(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  double y) {
  double t = Solve(p0.Y, p1.Y, p2.Y, p3.Y, y, true);
  Point3D r = BezierPoint(p0, p1, p2, p3, t);
  r.Y = y;
  return r;
}

Point3D BezierAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  double z) {
  double t = Solve(p0.Z, p1.Z, p2.Z, p3.Z, z, false);
  Point3D r = BezierPoint(p0, p1, p2, p3, t);
  r.Z = z;
  return r;
}

double BezierXAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  double z) {
  double t = Solve(p0.Z, p1.Z, p2.Z, p3.Z, z, false);
  return Casteljau(p0.X, p1.X, p2.X, p3.X, t);
}

double BezierYAtZ(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  double z) {
  double t = Solve(p0.Z, p1.Z, p2.Z, p3.Z, z, false);
  return Casteljau(p0.Y, p1.Y, p2.Y, p3.Y, t);
}

double BezierLength(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                    double t0, double t1) {
  Point3D prev = BezierPoint(p0, p1, p2, p3, t0);
  double len = 0;
  double t = t0 + 0.001;
  while (t <= t1) {
    Point3D cur = BezierPoint(p0, p1, p2, p3, t);
    double dx = cur.X - prev.X, dy = cur.Y - prev.Y, dz = cur.Z - prev.Z;
    len += std::sqrt(dx * dx + dy * dy + dz * dz);
    prev = cur;
    t += 0.001;
  }
  return len;
}

Point3D BezierPointAtLength(const Point3D& p0, const Point3D& p1, const Point3D& p2,
                            const Point3D& p3, double L) {
  // BezierLength from 0 to any end t1 is the sum of the chords of the 0.001
  // steps not beyond t1; one pass keeps every partial sum (added in the same
  // order, so the same values), and each length the search asks for is looked
  // up instead of measured again.
  std::vector<double> ends, sums;
  ends.reserve(1001);
  sums.reserve(1001);
  {
    Point3D prev = BezierPoint(p0, p1, p2, p3, 0);
    double len = 0;
    double t = 0 + 0.001;
    while (t <= 1) {
      Point3D cur = BezierPoint(p0, p1, p2, p3, t);
      double dx = cur.X - prev.X, dy = cur.Y - prev.Y, dz = cur.Z - prev.Z;
      len += std::sqrt(dx * dx + dy * dy + dz * dz);
      prev = cur;
      ends.push_back(t);
      sums.push_back(len);
      t += 0.001;
    }
  }
  auto lengthTo = [&ends, &sums](double t1) {
    const size_t k = static_cast<size_t>(std::upper_bound(ends.begin(), ends.end(), t1) - ends.begin());
    return k == 0 ? 0.0 : sums[k - 1];
  };
  double total = lengthTo(1);
  double t;
  if (total > L) {
    double prev = 0;
    t = 0.01;
    while (t <= 1) {
      double ePrev = std::fabs(L - lengthTo(prev));
      double eT = std::fabs(L - lengthTo(t));
      if (eT < ePrev) {
        prev = t;
        t += 0.01;
      } else {
        break;
      }
    }
  } else {
    t = 1;
  }
  return BezierPoint(p0, p1, p2, p3, t);
}

void DivideBezier(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                  int n, std::vector<double>& params, std::vector<Point3D>& points, int mode) {
  if (n < 1) return;
  if (params.size() < static_cast<size_t>(n) + 1) params.resize(n + 1);
  if (points.size() < static_cast<size_t>(n) + 1) points.resize(n + 1);
  if (mode != 1) {
    for (int i = 0; i <= n; ++i) {
      params[i] = static_cast<double>(i) / n;
      points[i] = BezierPoint(p0, p1, p2, p3, static_cast<double>(i) / n);
    }
    return;
  }
  double total = BezierLength(p0, p1, p2, p3, 0, 1);
  params[0] = 0;
  points[0] = p0;
  double best = 100, bt = 0;
  int i = 1;
  double t = 0;
  while (t <= 1) {
    double l = BezierLength(p0, p1, p2, p3, params[i - 1], t);
    double e = std::fabs(l - total / n);
    if (e < best) {
      best = e;
      bt = t;
    } else {
      best = 100;
      params[i] = bt;
      points[i] = BezierPoint(p0, p1, p2, p3, bt);
      if (i == n) break;
      ++i;
    }
    t += 0.01;
  }
  while (i < n) {
    params[i] = 1;
    points[i] = p3;
    ++i;
  }
}

double NearestCurveT(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                     const Point3D& point) {
  double best = 10000, bt = 0;
  for (double t = 0; t <= 1; t += 0.01) {
    double d = Distance3D(BezierPoint(p0, p1, p2, p3, t), point);
    if (d < best) {
      best = d;
      bt = t;
    }
  }
  return bt;
}

}  // namespace plankora
