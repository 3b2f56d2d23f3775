/*
 * Formats lengths as a whole number and a fraction, checks puzzle joints for crossings, builds a
 * transom deck's segment-number list, and spaces points along two joined Bezier curves. The
 * routines keep no state of their own.
 */
#include "geometry/utilities.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "geometry/bezier.h"
#include "runtime/numbers.h"

namespace plankora {

namespace {
long long Gcd(long long a, long long b) {
  while (b != 0) {
    const long long r = a % b;
    a = b;
    b = r;
  }
  return a;
}
}  // namespace

std::string FormatFraction(double value, int den, bool dash) {
  if (!std::isfinite(value)) return "";
  const double truncated = std::trunc(value);
  if (truncated > std::numeric_limits<int32_t>::max() || truncated < std::numeric_limits<int32_t>::min())
    return "";
  const long long whole = static_cast<long long>(truncated);
  const double t = std::fabs(value - static_cast<double>(whole)) * den;
  long long num = static_cast<long long>(std::round(t));  // halves away from zero
  long long d = den;
  // A value between -1 and 0 has the whole part 0; keep its sign in front.
  const std::string wholeText = (value < 0 && whole == 0) ? "-0" : std::to_string(whole);
  if (num == 0) return std::to_string(whole);
  // Worked cases with den 16: 2.5 gives 8/16, reduced to "2  1/2". 2.97 gives 15.52, which rounds
  // to 16/16, reduces to 1/1 and is shown as "3"; -2.97 likewise gives "-3".
  const long long g = Gcd(num, d);
  num /= g;
  d /= g;
  if (num == 1 && d == 1) return std::to_string(value >= 0 ? whole + 1 : whole - 1);
  return wholeText + (dash ? "-" : "  ") + std::to_string(num) + "/" + std::to_string(d);
}

std::string FormatFraction(std::string_view value, int den, bool dash) {
  const std::optional<double> v = ParseNumber(value);
  if (!v) return "";
  return FormatFraction(*v, den, dash);
}

bool JointsValid(const Design& d) {
  // Joints are indexed from 1, so at most size - 1 of them are read. Fewer than two joints can
  // never conflict.
  const int n = std::min<int>(d.NumJoints, static_cast<int>(d.PuzzleJoints.size()) - 1);
  if (n < 2) return true;
  bool valid = true;
  for (int i = 1; i <= n - 1; ++i) {
    const PuzzleJoint& a = d.PuzzleJoints[i];
    for (int j = i + 1; j <= n; ++j) {
      const PuzzleJoint& b = d.PuzzleJoints[j];
      if (a.Panel != b.Panel) continue;
      // A pair conflicts when one joint is at or ahead of the other along the top and at or behind
      // it along the bottom, ties included. For example, top 10 / bottom 12 against top 11 /
      // bottom 11 conflicts.
      if ((a.TopX >= b.TopX && a.BottomX <= b.BottomX) || (a.TopX <= b.TopX && a.BottomX >= b.BottomX))
        valid = false;
    }
  }
  return valid;
}

std::string PanelIndexList(int n, int m) {
  if (n < 1) return "";
  const int size = 2 * n + 2;  // a(0 .. 2n + 1)
  std::vector<long long> a(size, 0);
  // a[0..n-1] start as 4, 8, .. 4n, a[n] as 4n + 1, and a[2n-1] down to a[n+1] as 7, 11, ... The
  // first m entries and their mirrors counted from 2n - 1 then lose 1, and one extra number goes
  // in after position 2n - m. For n = 2, m = 1 this gives "3,8,9,6,7,".
  for (int k = 0; k <= n - 1; ++k) a[k] = 4LL * k + 4;
  a[n] = 4LL * n + 1;
  for (int i = 0; i <= n - 2; ++i) a[2 * n - 1 - i] = 4LL * i + 7;
  for (int j = 0; j <= m - 1; ++j) {
    const int mirror = 2 * n - 1 - j;
    if (j < size) a[j] -= 1;
    if (mirror >= 0 && mirror < size) a[mirror] -= 1;
  }
  std::string text;
  for (int k = 0; k <= 2 * n - 1; ++k) {
    if (a[k] != 0) text += std::to_string(a[k]) + ",";
    if (k == 2 * n - m) text += std::to_string(m == n ? 4LL * m + 1 : 4LL * m + 3) + ",";
  }
  return text;
}

DoubleBezierDivision DivideDoubleBezier(const Point3D& p0, const Point3D& p1, const Point3D& p2,
                                        const Point3D& p3, const Point3D& q1, const Point3D& q2,
                                        const Point3D& q3, int n, std::vector<double>& params,
                                        std::vector<Point3D>& points, int mode) {
  DoubleBezierDivision r;
  r.Length1 = BezierLength(p0, p1, p2, p3, 0, 1);
  r.Length2 = BezierLength(p3, q1, q2, q3, 0, 1);
  r.Total = r.Length1 + r.Length2;
  // !(Total > 0) also turns away a NaN total.
  if (n < 1 || !(r.Total > 0)) return r;

  // Steps are shared by length: lengths 35 and 65 with n = 10 put 3 steps on the first curve and 7
  // on the second. Outside mode 1, a first curve that would get none gets one, so i / m never
  // divides by 0.
  int m = static_cast<int>(std::floor(r.Length1 / r.Total * n));
  if (mode != 1 && m == 0) m = 1;
  r.Steps1 = m;
  r.Steps2 = n - m;
  r.TotalSteps = n;

  if (static_cast<int>(params.size()) < n + 1) params.resize(n + 1);
  if (static_cast<int>(points.size()) < n + 1) points.resize(n + 1);

  if (mode == 1) {
    params[0] = 0;
    points[0] = p0;
    const double s = r.Total / n;
    // rest is how far the first curve runs past its last step, so the second curve's points
    // continue the same spacing. With s = 10 and rest 5, the fourth point lies 5 along the second
    // curve.
    const double rest = r.Length1 - m * s;
    for (int i = 1; i <= n; ++i) {
      if (i <= m) {
        points[i] = BezierPointAtLength(p0, p1, p2, p3, i * s);
      } else {
        points[i] = BezierPointAtLength(p3, q1, q2, q3, (i - m) * s - rest);
      }
    }
    points[n] = q3;
  } else {
    for (int i = 0; i <= n; ++i) {
      if (i <= m) {
        params[i] = static_cast<double>(i) / n;
        points[i] = BezierPoint(p0, p1, p2, p3, static_cast<double>(i) / m);
      } else {
        params[i] = static_cast<double>(i - m) / n;
        points[i] = BezierPoint(p3, q1, q2, q3, static_cast<double>(i - m) / (n - m));
      }
    }
  }
  return r;
}

}  // namespace plankora
