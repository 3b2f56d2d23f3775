#include "hydrostatics/halfangles.h"

#include <cmath>

#include "geometry/chines.h"
#include "hydrostatics/display.h"

namespace plankora {

double WaterlineHalfBreadthAt(const Design& d, double x) {
  const int n = d.NumChines;
  if (n < 1 || d.LengthScale == 0) return 0;
  std::vector<double> ys(n + 1), zs(n + 1);
  for (int i = 1; i <= n; ++i) {
    Point3D p = IntersectChineAtX(d, d.Chines[i], x);
    ys[i] = p.Y;
    zs[i] = p.Z;
  }
  const double wl = d.WaterLevel / d.LengthScale;
  double z = 0;
  if (wl >= ys[1]) {
    z = 0;
  } else if (wl >= ys[n]) {
    for (int i = 1; i <= n - 1; ++i) {
      if (wl < ys[i] && wl >= ys[i + 1]) z = (wl - ys[i]) / (ys[i + 1] - ys[i]) * (zs[i + 1] - zs[i]) + zs[i];
    }
  }
  return z * d.LengthScale;
}

void gethalfwidths(Design& d) {
  auto& h = d.Hydro;
  if (d.LengthScale == 0) {
    h.EntryHalfWidth = h.ExitHalfWidth = 0;
    return;
  }
  h.EntryHalfWidth = WaterlineHalfBreadthAt(d, (h.EntryMeasuredFrom + h.WaterlineStart) / d.LengthScale);
  h.ExitHalfWidth = WaterlineHalfBreadthAt(d, (h.WaterlineEnd - h.ExitMeasuredFrom) / d.LengthScale);
}

double HalfAngle(double halfWidth, double distance) {
  if (distance == 0) return 0;
  double a = std::atan(halfWidth / distance) / 6.283185 * 360;
  return std::isfinite(a) ? a : 0;
}

HalfAngleTexts gethalfangles(Design& d) {
  auto& h = d.Hydro;
  h.EntryHalfAngle = HalfAngle(h.EntryHalfWidth, h.EntryMeasuredFrom);
  h.ExitHalfAngle = HalfAngle(h.ExitHalfWidth, h.ExitMeasuredFrom);
  return {FormatRounded(h.EntryHalfAngle, 3), FormatRounded(h.ExitHalfAngle, 3)};
}

}  // namespace plankora
