// A style that paints group-box frames in horizontal bands.
//
// Qt's raster painter hands a blend of 96 or more scan lines (a stretched
// image, a translucent fill) to its pool of GUI threads and waits for the
// parts. The frame of a tall group box is such a blend: painting a window
// full of them wakes the pool and waits on it many times, which costs more
// than the painting. Clipped to bands lower than that, each part is blended
// by the painting thread itself, with the same pixels.
#pragma once

#include <QProxyStyle>

namespace plankora::platform {

class BandedStyle : public QProxyStyle {
 public:
  // Below the height at which the raster painter splits a blend.
  static constexpr int kBandHeight = 64;

  // The application's style, with its group-box frames banded.
  BandedStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Paints `widget` and its group boxes through one banded style kept for the
// application's life; the widget's own look is unchanged.
void UseBandedFrames(QWidget* widget);

}  // namespace plankora::platform
