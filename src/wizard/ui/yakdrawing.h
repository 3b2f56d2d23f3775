// Cubic Beziers drawn on a picture box as chains of chords, for the wizard's
// imported-kayak preview.
#pragma once

#include <string>

#include "model/records.h"

namespace plankora {

class PictureBox;

// The curve's X-Y projection in the box's own scale and DrawWidth: chords
// from the samples t = 0, 0.01, ... 0.99 (each to the one before) and a
// closing chord from P3 to the last sample, in RGB(Red, Green, Blue).
void DrawBezier(PictureBox* Pic, int Red, int Green, int Blue, const Point3D& P0, const Point3D& P1,
                const Point3D& P2, const Point3D& P3);
// The same in the plane "ZX", "XY" or "ZY" (the horizontal coordinate
// first; compared exactly); any other name draws nothing. DrawWidth is set
// to 1 at every sample.
void DrawBezierInPlane(PictureBox* Pic, const std::string& Plane, int Red, int Green, int Blue, const Point3D& P0,
                       const Point3D& P1, const Point3D& P2, const Point3D& P3);

}  // namespace plankora
