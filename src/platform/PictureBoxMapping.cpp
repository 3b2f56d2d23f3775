/*
 * Applies a view mapping to a picture box and reads the cursor in twip-based units. Each Set*Ex
 * call on the picture box returns the value it replaces, so SetMapping collects the previous
 * mapping while setting the new one. ScopedMapping keeps that previous mapping and puts it back
 * once, from Restore or from its destructor.
 */
#include "platform/PictureBoxMapping.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/PictureBox.h"
#include "runtime/numbers.h"

namespace plankora {

ViewMapping SetMapping(PictureBox& pic, const ViewMapping& m) {
  ViewMapping before;
  before.MapMode = pic.SetMapMode(m.MapMode);
  const QPoint wo = pic.SetWindowOrgEx(m.WindowOrgX, m.WindowOrgY);
  const QPoint we = pic.SetWindowExtEx(m.WindowExtX, m.WindowExtY);
  const QPoint vo = pic.SetViewportOrgEx(m.ViewportOrgX, m.ViewportOrgY);
  const QPoint ve = pic.SetViewportExtEx(m.ViewportExtX, m.ViewportExtY);
  before.WindowOrgX = wo.x();
  before.WindowOrgY = wo.y();
  before.WindowExtX = we.x();
  before.WindowExtY = we.y();
  before.ViewportOrgX = vo.x();
  before.ViewportOrgY = vo.y();
  before.ViewportExtX = ve.x();
  before.ViewportExtY = ve.y();
  return before;
}

ScopedMapping::ScopedMapping(PictureBox& pic, const ViewMapping& m) : pic_(pic), previous_(SetMapping(pic, m)) {}

ScopedMapping::~ScopedMapping() { Restore(); }

void ScopedMapping::Restore() {
  // active_ makes Restore run once: after an explicit Restore, the destructor does nothing.
  if (!active_) return;
  active_ = false;
  // A path left open by a failure is dropped with the mapping.
  if (pic_.InPath()) pic_.EndPath();
  SetMapping(pic_, previous_);
}

CursorPoint CursorUnits(int screenX, int screenY, double twipsPerPixelX, double twipsPerPixelY) {
  auto conv = [](int v, double tpp) {
    // Doubled pixels over twips per pixel: at 96 dpi (15 twips per pixel), v = 100 gives 200 / 15
    // = 13.33, so 13; at 120 dpi (12), v = 3 gives exactly 0.5, which rounds to 0.
    const double q = static_cast<double>(2 * v) / tpp;
    const auto r = RoundHalfEven(q);
    // When RoundHalfEven yields no value, the coordinate becomes 0.
    return r ? static_cast<int>(*r) : 0;
  };
  return CursorPoint{conv(screenX, twipsPerPixelX), conv(screenY, twipsPerPixelY)};
}

void GetMousePosition(Design& d) {
  const QPoint p = QCursor::pos();
  const QScreen* s = QGuiApplication::primaryScreen();
  // With no primary screen, 96 dpi is assumed, which is 15 twips per pixel.
  const double dpiX = s ? s->logicalDotsPerInchX() : 96.0;
  const double dpiY = s ? s->logicalDotsPerInchY() : 96.0;
  d.CursorPos = CursorUnits(p.x(), p.y(), 1440.0 / dpiX, 1440.0 / dpiY);
}

}  // namespace plankora
