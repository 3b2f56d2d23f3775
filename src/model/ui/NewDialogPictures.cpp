#include "model/ui/NewDialogPictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cmath>

namespace plankora {

namespace {

// Both pictures share one scale: the default kayak of 204 in by 23 in drawn
// 432 px long, bow to the left.
constexpr int kWidth = 460;
constexpr double kBow = 14, kStern = 446;
constexpr double kPerInch = (kStern - kBow) / 204.0;
constexpr double kHalfBeam = 11.5 * kPerInch;

const QColor kInk(0, 0, 0);
const QColor kDeck(236, 222, 190);
const QColor kOpening(70, 70, 70);
const QColor kMeasure(0, 70, 160);
const QColor kGuide(120, 140, 170);

// One cockpit along the hull: its front and aft ends, half its width and
// the paddler's centre of gravity, in pixels.
struct CockpitPlace {
  double Front, Aft, HalfWidth, CG;
};

// A cockpit whose paddler sits at cg: 32 in long, 18 in wide, its aft end
// 11 in behind the centre of gravity (the dialog's first values).
CockpitPlace CockpitAt(double cg) {
  const double aft = cg + 11 * kPerInch;
  return {aft - 32 * kPerInch, aft, 9 * kPerInch, cg};
}

QImage Canvas(int height) {
  QImage img(kWidth, height, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  return img;
}

void Begin(QPainter& g) {
  g.setRenderHint(QPainter::Antialiasing);
  QFont f = g.font();
  f.setPixelSize(11);
  g.setFont(f);
}

// The deck outline seen from above, widest a little aft of midships.
void DrawHull(QPainter& g, double cy) {
  const double len = kStern - kBow, xm = kBow + 0.52 * len, hb = kHalfBeam;
  QPainterPath hull;
  hull.moveTo(kBow, cy);
  hull.cubicTo(kBow + 0.18 * len, cy - 0.75 * hb, xm - 0.2 * len, cy - hb, xm, cy - hb);
  hull.cubicTo(xm + 0.2 * len, cy - hb, kStern - 0.16 * len, cy - 0.7 * hb, kStern, cy);
  hull.cubicTo(kStern - 0.16 * len, cy + 0.7 * hb, xm + 0.2 * len, cy + hb, xm, cy + hb);
  hull.cubicTo(xm - 0.2 * len, cy + hb, kBow + 0.18 * len, cy + 0.75 * hb, kBow, cy);
  g.setPen(QPen(kInk, 1.5));
  g.setBrush(kDeck);
  g.drawPath(hull);
  g.setPen(QPen(kGuide, 1, Qt::DashDotLine));
  g.drawLine(QPointF(kBow + 4, cy), QPointF(kStern - 4, cy));
}

// The rim: rounder at the front, widest two thirds of the way aft.
void DrawCockpit(QPainter& g, const CockpitPlace& c, double cy) {
  const double len = c.Aft - c.Front, w = c.HalfWidth, xw = c.Front + 0.62 * len;
  QPainterPath rim;
  rim.moveTo(c.Front, cy);
  rim.cubicTo(c.Front, cy - 0.75 * w, xw - 0.35 * len, cy - w, xw, cy - w);
  rim.cubicTo(xw + 0.3 * len, cy - w, c.Aft, cy - 0.55 * w, c.Aft, cy);
  rim.cubicTo(c.Aft, cy + 0.55 * w, xw + 0.3 * len, cy + w, xw, cy + w);
  rim.cubicTo(xw - 0.35 * len, cy + w, c.Front, cy + 0.75 * w, c.Front, cy);
  g.setPen(QPen(kInk, 2));
  g.setBrush(kOpening);
  g.drawPath(rim);
}

// The usual centre-of-gravity mark: a circle with two opposite quarters filled.
void DrawCG(QPainter& g, QPointF c) {
  const double r = 5;
  const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
  g.setPen(QPen(Qt::white, 1));
  g.setBrush(Qt::white);
  g.drawEllipse(box);
  g.setPen(Qt::NoPen);
  g.setBrush(kInk);
  g.drawPie(box, 0, 90 * 16);
  g.drawPie(box, 180 * 16, 90 * 16);
  g.setPen(QPen(kInk, 1));
  g.setBrush(Qt::NoBrush);
  g.drawEllipse(box);
}

void Guide(QPainter& g, QPointF a, QPointF b) {
  g.setPen(QPen(kGuide, 1, Qt::DashLine));
  g.drawLine(a, b);
}

void ArrowHead(QPainter& g, QPointF tip, QPointF from) {
  const double dx = tip.x() - from.x(), dy = tip.y() - from.y();
  const double L = std::hypot(dx, dy);
  if (L == 0) return;
  const double ux = dx / L, uy = dy / L, len = 7, half = 3;
  QPolygonF head;
  head << tip << QPointF(tip.x() - ux * len - uy * half, tip.y() - uy * len + ux * half)
       << QPointF(tip.x() - ux * len + uy * half, tip.y() - uy * len - ux * half);
  g.setPen(Qt::NoPen);
  g.setBrush(kMeasure);
  g.drawPolygon(head);
}

// A dimension line with an arrow at each end.
void Dimension(QPainter& g, QPointF a, QPointF b) {
  g.setPen(QPen(kMeasure, 1.2));
  g.drawLine(a, b);
  ArrowHead(g, a, b);
  ArrowHead(g, b, a);
}

// A label on height y: Qt::AlignHCenter centres it on x, Qt::AlignLeft
// starts it at x, Qt::AlignRight ends it at x; it stays inside the picture
// and hides any guide drawn under it behind its background.
void Label(QPainter& g, double x, double y, const QString& text, Qt::Alignment align = Qt::AlignHCenter,
           const QColor& colour = kMeasure, const QColor& background = Qt::white) {
  const QFontMetricsF m(g.font());
  const double w = m.horizontalAdvance(text) + 4;
  double left = x - w / 2;
  if (align & Qt::AlignLeft) left = x;
  if (align & Qt::AlignRight) left = x - w;
  left = std::max(0.0, std::min(left, kWidth - w));
  const QRectF box(left, y - 8, w, 16);
  g.fillRect(QRectF(left, y - m.ascent() / 2 - 2, w, m.ascent() + 4), background);
  g.setPen(colour);
  g.drawText(box, Qt::AlignCenter, text);
}

// "Bow" and "Stern" at the two tips, at height y.
void EndNames(QPainter& g, double y) {
  QFont f = g.font();
  f.setPixelSize(10);
  f.setItalic(true);
  g.save();
  g.setFont(f);
  Label(g, kBow, y, QStringLiteral("Bow"), Qt::AlignLeft, kGuide, Qt::transparent);
  Label(g, kStern, y, QStringLiteral("Stern"), Qt::AlignRight, kGuide, Qt::transparent);
  g.restore();
}

// A length along the hull from x1 to x2, measured at height y with guides
// from the centreline, labelled at (labelX, labelY).
void Span(QPainter& g, double x1, double x2, double cy, double y, const QString& text, double labelX,
          double labelY, Qt::Alignment align) {
  const double over = y > cy ? 4 : -4;
  Guide(g, QPointF(x1, cy), QPointF(x1, y + over));
  Guide(g, QPointF(x2, cy), QPointF(x2, y + over));
  Dimension(g, QPointF(x1, y), QPointF(x2, y));
  Label(g, labelX, labelY, text, align);
}

// The cockpit's width measured across at x, with guides from its widest point.
void Across(QPainter& g, const CockpitPlace& c, double cy, double x) {
  const double xw = c.Front + 0.62 * (c.Aft - c.Front), over = x > xw ? 4 : -4;
  Guide(g, QPointF(xw, cy - c.HalfWidth), QPointF(x + over, cy - c.HalfWidth));
  Guide(g, QPointF(xw, cy + c.HalfWidth), QPointF(x + over, cy + c.HalfWidth));
  Dimension(g, QPointF(x, cy - c.HalfWidth), QPointF(x, cy + c.HalfWidth));
}

}  // namespace

QPixmap SingleCockpitPicture() {
  QImage img = Canvas(132);
  QPainter g(&img);
  Begin(g);
  const double cy = 64;
  const CockpitPlace c = CockpitAt(kBow + 0.52 * (kStern - kBow));
  DrawHull(g, cy);
  EndNames(g, cy + kHalfBeam + 10);
  DrawCockpit(g, c, cy);
  DrawCG(g, QPointF(c.CG, cy));
  Span(g, c.Front, c.Aft, cy, 24, QStringLiteral("Cockpit Length"), (c.Front + c.Aft) / 2, 14, Qt::AlignHCenter);
  Across(g, c, cy, c.Aft + 12);
  Label(g, c.Aft + 15, cy, QStringLiteral("Cockpit Width"), Qt::AlignLeft, kMeasure, kDeck);
  Span(g, c.CG, c.Aft, cy, 104, QStringLiteral("Cockpit Aft to Paddlers Center of Gravity"), (c.CG + c.Aft) / 2,
       118, Qt::AlignHCenter);
  g.end();
  return QPixmap::fromImage(img);
}

QPixmap DoubleCockpitPicture() {
  QImage img = Canvas(176);
  QPainter g(&img);
  Begin(g);
  const double cy = 80;
  // The paddlers 60 in apart, about the middle of the hull.
  const double mid = kBow + 0.5 * (kStern - kBow), apart = 60 * kPerInch;
  const CockpitPlace one = CockpitAt(mid - apart / 2), two = CockpitAt(mid + apart / 2);
  DrawHull(g, cy);
  EndNames(g, cy - 16);
  for (const CockpitPlace* c : {&one, &two}) {
    DrawCockpit(g, *c, cy);
    DrawCG(g, QPointF(c->CG, cy));
  }
  // The first cockpit is measured above the hull and the second below it,
  // each label beside its line; the distance goes first, so that the labels
  // drawn after it cover its long guides.
  Span(g, one.CG, two.CG, cy, 164, QStringLiteral("Distance Between Cockpits"), one.CG - 5, 164, Qt::AlignRight);
  Span(g, one.CG, one.Aft, cy, 14, QStringLiteral("Cockpit 1 Aft to Paddlers Center of Gravity"), one.Aft + 5, 14,
       Qt::AlignLeft);
  Span(g, one.Front, one.Aft, cy, 34, QStringLiteral("Cockpit 1 Length"), one.Front - 5, 34, Qt::AlignRight);
  Across(g, one, cy, one.Front - 10);
  Label(g, one.Front - 10, cy + kHalfBeam + 10, QStringLiteral("Cockpit 1 Width"));
  Across(g, two, cy, two.Aft + 10);
  Label(g, two.Aft + 10, cy - kHalfBeam - 10, QStringLiteral("Cockpit 2 Width"));
  Span(g, two.Front, two.Aft, cy, 126, QStringLiteral("Cockpit 2 Length"), two.Aft + 5, 126, Qt::AlignLeft);
  Span(g, two.CG, two.Aft, cy, 146, QStringLiteral("Cockpit 2 Aft to Paddlers Center of Gravity"), two.CG - 5, 146,
       Qt::AlignRight);
  g.end();
  return QPixmap::fromImage(img);
}

}  // namespace plankora
