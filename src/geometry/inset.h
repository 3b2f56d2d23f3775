// Insetting a seven-point half outline of a cross-section by a material
// thickness: each corner moves along the bisector of its two edges so that the
// new outline runs parallel to the old one.
#pragma once

#include "model/design.h"

namespace plankora {

// A fresh section with s.X and the points 0 to 6 of s, points 1 to 6 moved
// inward by t inches (design units are inches / LengthScale). Points 1 and 6
// are the ends on the centre plane, each a corner between its neighbour and
// that neighbour's mirror image; point 0 is carried over. Coincident
// neighbours are treated as one corner. When the corners cannot be computed
// (fewer than seven points, a corner whose edges run the same way, no length
// scale), the copied points are returned unmoved.
Station InsetOutline(const Design& d, const Station& s, double t);

}  // namespace plankora
