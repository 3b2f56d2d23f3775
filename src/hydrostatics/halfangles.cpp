/*
 * Finds the entry and exit half angles in two steps that must run in this order. gethalfwidths
 * stores each measuring section's water-line half-breadth in Hydro, then gethalfangles turns each
 * half-breadth and its measuring distance into degrees. Sections come from StationSection in
 * design units and are scaled back by LengthScale.
 */
#include "hydrostatics/halfangles.h"

#include <cmath>
#include <vector>

#include "hydrostatics/calculations.h"
#include "hydrostatics/display.h"

namespace plankora {

double WaterlineHalfBreadthAt(const Design& d, double x) {
  if (d.LengthScale == 0) return 0;
  // The chines that exist, as the calculation's sections take them.
  const std::vector<Point3D> s = StationSection(d, x);
  const int n = static_cast<int>(s.size()) - 1;
  if (n < 1) return 0;
  const double wl = d.WaterLevel / d.LengthScale;
  double z = 0;
  // Chine Y falls as i rises, so chine 1 is the top and chine n the lowest. Water at or above
  // chine 1, or below chine n, leaves z at 0.
  if (wl >= s[1].Y) {
    z = 0;
  } else if (wl >= s[n].Y) {
    for (int i = 1; i <= n - 1; ++i) {
      if (wl < s[i].Y && wl >= s[i + 1].Y)
        z = (wl - s[i].Y) / (s[i + 1].Y - s[i].Y) * (s[i + 1].Z - s[i].Z) + s[i].Z;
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
  // Each measuring point is in inches, a set distance inside its end of the water line, and is
  // divided by LengthScale into design units for the section.
  h.EntryHalfWidth = WaterlineHalfBreadthAt(d, (h.EntryMeasuredFrom + h.WaterlineStart) / d.LengthScale);
  h.ExitHalfWidth = WaterlineHalfBreadthAt(d, (h.WaterlineEnd - h.ExitMeasuredFrom) / d.LengthScale);
}

double HalfAngle(double halfWidth, double distance) {
  if (distance == 0) return 0;
  // Radians become degrees through 360 / 6.283185. For example, halfWidth 5 at distance 12 gives
  // atan(0.4167) = 0.3948 rad, about 22.62 degrees.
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
