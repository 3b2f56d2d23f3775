/*
 * Rectangle sizes computed with wrapping subtraction, a mapping record built from a viewport and a
 * window rectangle, and the mouse-to-point distance used for picking.
 */
#include "geometry/mapping.h"

#include <cmath>
#include <cstdint>

namespace plankora {

namespace {
// Differences of two 32-bit coordinates wrap like the platform's integers
// instead of overflowing.
int Diff(int a, int b) {
  // Both values are subtracted as unsigned 32-bit numbers and cast back. For example, Right =
  // 2147483647 and Left = -1 give -2147483648 rather than a signed overflow.
  return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace

int RectWidth(const ViewRect& r) { return Diff(r.Right, r.Left); }
int RectHeight(const ViewRect& r) { return Diff(r.Bottom, r.Top); }
IntPair RectSize(const ViewRect& r) { return {RectWidth(r), RectHeight(r)}; }
IntPair RectOrigin(const ViewRect& r) { return {r.Left, r.Top}; }

// Only the origins (Left, Top) and sizes are recorded. No scale is computed here, and an extent is
// negative when Right < Left or Bottom < Top.
ViewMapping MakeMapping(const ViewRect& viewport, const ViewRect& window, bool isotropic) {
  ViewMapping m;
  const IntPair vo = RectOrigin(viewport), ve = RectSize(viewport);
  const IntPair wo = RectOrigin(window), we = RectSize(window);
  m.ViewportOrgX = vo.X;
  m.ViewportOrgY = vo.Y;
  m.ViewportExtX = ve.X;
  m.ViewportExtY = ve.Y;
  m.WindowOrgX = wo.X;
  m.WindowOrgY = wo.Y;
  m.WindowExtX = we.X;
  m.WindowExtY = we.Y;
  m.MapMode = isotropic ? kMapModeIsotropic : kMapModeAnisotropic;
  return m;
}

double PickDistance(const Design& d, double mouseX, double mouseY, const Point3D& p,
                    std::string_view mode) {
  const double L = d.LengthScale;
  // With L = 12, the point (1, 2, 0) and the mouse at (12, 20) in "XY" give sqrt(4² + 0²) = 4.
  if (mode == "XY") return std::sqrt(std::pow(L * p.Y - mouseY, 2) + std::pow(L * p.X - mouseX, 2));
  // "XZ" measures Z against the mouse's Y axis, and "ZY" measures Z against its X axis.
  if (mode == "XZ") return std::sqrt(std::pow(L * p.Z - mouseY, 2) + std::pow(L * p.X - mouseX, 2));
  if (mode == "ZY") return std::sqrt(std::pow(L * p.Y - mouseY, 2) + std::pow(L * p.Z - mouseX, 2));
  if (mode == "normal") return std::sqrt(std::pow(p.Y - mouseY, 2) + std::pow(p.X - mouseX, 2));
  return 0.0;
}

}  // namespace plankora
