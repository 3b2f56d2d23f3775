// Mapping model extents onto a drawing surface, and the picking distance
// between the mouse and a model point. Applying a mapping to a surface and
// reading the screen cursor belong to the picture boxes of the platform layer.
#pragma once

#include <string_view>

#include "model/design.h"

namespace plankora {

// A rectangle as the drawing context knows it.
struct ViewRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct IntPair {
  int X = 0, Y = 0;
};

// One complete logical-to-device mapping of a drawing surface.
struct ViewMapping {
  int ViewportOrgX = 0, ViewportOrgY = 0;
  int ViewportExtX = 0, ViewportExtY = 0;
  int WindowOrgX = 0, WindowOrgY = 0;
  int WindowExtX = 0, WindowExtY = 0;
  int MapMode = 0;  // 7 isotropic, 8 anisotropic
};

constexpr int kMapModeIsotropic = 7;
constexpr int kMapModeAnisotropic = 8;

int RectWidth(const ViewRect& r);
int RectHeight(const ViewRect& r);
IntPair RectSize(const ViewRect& r);
IntPair RectOrigin(const ViewRect& r);

// Maps the window (logical) rectangle onto the viewport (device) rectangle.
ViewMapping MakeMapping(const ViewRect& viewport, const ViewRect& window, bool isotropic);

// Distance between the mouse (mouseX, mouseY, in length units) and the model
// point p (design units) in the plane named by mode: "XY", "XZ" and "ZY" scale
// p by LengthScale, "normal" compares both points as given. Any other mode
// (compared case-sensitively) gives 0.
double PickDistance(const Design& d, double mouseX, double mouseY, const Point3D& p,
                    std::string_view mode);

}  // namespace plankora
