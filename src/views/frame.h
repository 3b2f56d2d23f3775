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

// How the picture's and the hull's ratios are compared: as computed, or
// each rounded to single precision first (the combined drawer).
enum class RatioTest { Double, Single };

// The side view's fitted window (no zoom, no pan) into s.ExtentX/ExtentY for
// a W x H picture and the fit box fmin..fmax (design units) of a hull S
// inches long: the height is fitted when the picture is strictly wider than
// the hull, the length otherwise.
void FitSideWindow(ViewState& s, const Point3D& fmin, const Point3D& fmax, double S, double W, double H,
                   RatioTest test);
// The top and bottom views' fitted window: the beam is fitted when the
// picture is at least as wide as the hull (a tie fits the beam).
void FitPlanWindow(ViewState& s, const Point3D& fmin, const Point3D& fmax, double S, double W, double H,
                   RatioTest test);

// The margins of the body plan's fit, in inches or fractions of the fitted
// height G = 1.1 Y1 - Y0. The stations window's drawer and the combined
// drawer differ only in these.
struct BodyPlanMargins {
  double TopGap = 0;        // top = 1.1 Y1 L + TopGap G L
  double BottomScale = 1;   // bottom = Y0 L BottomScale - BottomGap G L + BottomShift
  double BottomGap = 0;
  double BottomShift = 0;
  double BeamMargin = 0;    // beam fit: left/right = -/+ (1.025 Z1 L + BeamMargin)
  double CentreShift = 0;   // beam fit: bottom centred on Y0 L + CentreShift
  double TopShift = 0;      // beam fit: top = (H / W)(right - left) + bottom + TopShift
};
// The stations window's margins.
inline constexpr BodyPlanMargins kStationsWindowMargins{0, 1.1, 0, -3, 2, -2, 1};
// The combined drawer's margins.
inline constexpr BodyPlanMargins kCombinedDrawerMargins{0.1, 1, 0.025, 0, 0, 0, 0};
// The body plan's window for a w x h picture; ratios in single precision, a
// tie fits the height.
PlotExtent FitBodyPlanWindow(const Point3D& fmin, const Point3D& fmax, double LS, double w, double h,
                             const BodyPlanMargins& m);

// A pane's zoom: with h and v the horizontal and vertical bars' Value / Max
// and Z the zoom factor, the window keeps the edge its bar points at and
// shrinks (Z > 1) or grows (Z < 1) by Z; the result goes into ZoomedExtent
// too.
void ZoomPaneWindow(ViewState& s, double h, double v, double Z);

// Length in inches of the ruler tick of display value i.
double RulerTickLength(int i, bool metric);

// The green and blue of panel i of n in the panel ramp: base - (200 / n) x i,
// rounded to a whole number, halves to even.
int PanelShade(double base, int i, int n);

// The zoom factor for z = Zoom + ZoomDrag.
double ZoomFactor(double z);

}  // namespace plankora
