/*
 * Wraps the application's current style in a proxy whose group-box frames, when taller than one
 * band, are drawn as a stack of clipped strips, each strip drawn by the base style with the
 * frame's full rectangle. UseBandedFrames hands one shared instance to every group box under a
 * widget.
 */
#include "platform/BandedStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace plankora::platform {

BandedStyle::BandedStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void BandedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  // Other elements, a missing option and frames no taller than one band go straight to the base
  // style.
  if (element != PE_FrameGroupBox || !option || option->rect.height() <= kBandHeight) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const QRect whole = option->rect;
  // Each band within the clip the caller set, if any.
  const Qt::ClipOperation op = painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip;
  for (int top = whole.top(); top <= whole.bottom(); top += kBandHeight) {
    painter->save();
    // The last strip is cut at the frame's bottom: a 150-pixel frame gives strips 64, 64 and 22
    // high.
    painter->setClipRect(QRect(whole.left(), top, whole.width(), std::min(kBandHeight, whole.bottom() + 1 - top)), op);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->restore();
  }
}

void UseBandedFrames(QWidget* widget) {
  static QPointer<BandedStyle> style;
  if (!style) {
    style = new BandedStyle;
    style->setParent(qApp);  // ends with the application
  }
  for (QGroupBox* box : widget->findChildren<QGroupBox*>()) box->setStyle(style);
}

}  // namespace plankora::platform
