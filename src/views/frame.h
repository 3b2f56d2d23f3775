// The view frame common to the side, top and bottom views: the chine colours,
// the hull box, the box the views are fitted to, the fit of the picture's
// window with zoom and pan, and the handle size. Everything here computes;
// the drawers paint.
#pragma once

#include "model/design.h"

namespace plankora {

enum ViewCode { kSideViewCode = 1, kTopViewCode = 2, kBottomViewCode = 3, kBodyPlanCode = 4, kSectionCode = 5, kVolumeGraphCode = 6 };

// The navigation record of the side (1), top (2) or bottom (3) view.
ViewState& ViewStateOf(Design& d, int view);
const ViewState& ViewStateOf(const Design& d, int view);

// Chines(c).Colour for every chine, by c Mod 5.
void AssignChineColours(Design& d);
int ChineColour(int c);

// HullMin and HullMax as the frame measures them: from the stern end vertex,
// the hydrostatic top and bottom and the beam the last painting left, widened
// by every vertex.
void ComputeHullBox(Design& d);

// The whole frame computation of one view for a picture of W x H pixels on a
// screen screenW pixels wide: hull box, fit box (kept while dragging), fit,
// zoom, pan and HandleSize, stored in d and s as each step completes. Throws
// DrawFailure where the drawing would stop.
void ComputeViewFrame(Design& d, ViewState& s, int view, double W, double H, double screenW,
                      bool dragging);

// Length in inches of the ruler tick of display value i.
double RulerTickLength(int i, bool metric);

// The green and blue of panel i of n in the panel ramp: base - (200 / n) x i,
// rounded to a whole number, halves to even.
int PanelShade(double base, int i, int n);

// The zoom factor for z = Zoom + ZoomDrag.
double ZoomFactor(double z);

}  // namespace plankora
