// Pixel probes that hold whatever size a picture gets on a machine (its
// window's layout follows the fonts there, and so does its scale): each
// looks at a few pixels round a point in the picture's user scale, so a
// pixel of rounding either way cannot change the answer.
#pragma once

#include <QPoint>

#include <algorithm>
#include <cmath>

#include "platform/PictureBox.h"

namespace plankora::testing {

// Whether the pixel at the point, or one within `reach` pixels of it, shows
// the colour: a line drawn through the point is found whichever way its
// pixels were rounded (a sloped line's pixels may stand one off the point
// already, so probe it with a reach of 2).
inline bool Near(PictureBox& pic, double x, double y, int colour, int reach = 1) {
  const QPoint p = pic.ToPixel(x, y);
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      if (pic.PixelColor(p.x() + dx, p.y() + dy) == colour) return true;
  return false;
}

// Whether the pixel at the point and the eight round it all show the colour.
inline bool Around(PictureBox& pic, double x, double y, int colour) {
  const QPoint p = pic.ToPixel(x, y);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (pic.PixelColor(p.x() + dx, p.y() + dy) != colour) return false;
  return true;
}

// The share of the pixels of a disc of `radius` horizontal user units about
// (x, y), as Circle draws it at the picture's present scale, that show the
// colour. The disc's rim is left out, so that its rounding does not count:
// a filled handle gives well over half (only the lines drawn across it take
// their pixels), no handle gives none.
inline double DiscShare(PictureBox& pic, double x, double y, double radius, int colour) {
  const QPoint c = pic.ToPixel(x, y);
  const double perUnit = pic.ScaleWidth() != 0 ? pic.PixelWidth() / std::fabs(pic.ScaleWidth()) : 1.0;
  const int r = std::max(1, static_cast<int>(std::lround(std::fabs(radius) * perUnit)) - 1);
  int inside = 0, shown = 0;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      if (dx * dx + dy * dy > r * r) continue;
      ++inside;
      shown += pic.PixelColor(c.x() + dx, c.y() + dy) == colour;
    }
  return static_cast<double>(shown) / inside;
}

}  // namespace plankora::testing
