/*
 * Computes the frame of the side, top and bottom views: which navigation record a view code names,
 * the chine colours, the hull box, the fit of the picture's window to the fit box (side, plan and
 * body-plan shapes), and zoom and pan. ComputeViewFrame runs these in a fixed order.
 * ComputeHullBox refreshes HullMin/HullMax, which become FitMin/FitMax unless a drag is under way.
 * The fit writes ExtentX/ExtentY, the zoom scales them about the zoom centre into both
 * ZoomedExtent and Extent, the pan then shifts Extent alone, and HandleSize is taken from the
 * final width.
 */
#include "views/frame.h"

#include <cmath>

#include "views/colour.h"
#include "views/drawcheck.h"

namespace plankora {

// Any code other than the side and top codes gives the bottom record, so 4, 5, 6 or 0 all land on
// BottomViewState.
ViewState& ViewStateOf(Design& d, int view) {
  return view == kSideViewCode ? d.SideViewState : view == kTopViewCode ? d.TopViewState : d.BottomViewState;
}

const ViewState& ViewStateOf(const Design& d, int view) {
  return view == kSideViewCode ? d.SideViewState : view == kTopViewCode ? d.TopViewState : d.BottomViewState;
}

int ChineColour(int c) {
  // Adding 5 before the second % keeps the index in 0..4 for negative c, since C++ % keeps the
  // dividend's sign: c = -1 gives 4, the (255, 155, 10) entry; c = 5 gives 0, the default.
  switch (((c % 5) + 5) % 5) {
    case 1: return RGB(255, 50, 100);
    case 2: return RGB(200, 150, 200);
    case 3: return RGB(100, 250, 220);
    case 4: return RGB(255, 155, 10);
    default: return RGB(50, 250, 200);
  }
}

void AssignChineColours(Design& d) {
  // Chines are numbered from 1, so slot 0 is left alone.
  for (int c = 1; c <= d.NumChines; ++c) At(d.Chines, c).Colour = ChineColour(c);
}

void ComputeHullBox(Design& d) {
  const double S = d.LengthScale;
  // The box is seeded from the stern end vertex's X, the hydrostatic top and bottom and half the
  // beam, each divided by LengthScale into design units. Because X starts at 0, the box always
  // reaches back to X = 0.
  const Vertex& stern = At(d.Vertices, At(d.EndVertices, 2));
  Point3D mx, mn;
  mx.X = stern.Position.X;
  mx.Y = Div(d.Hydro.HullTop, S);
  mx.Z = Div(d.BOA / 2, S);
  mn.X = 0;
  mn.Y = Div(d.Hydro.HullBottom, S);
  mn.Z = 0;
  // Each vertex can only widen the seeded box, never shrink it.
  for (int v = 1; v <= d.NumVertices; ++v) {
    const Point3D& p = At(d.Vertices, v).Position;
    if (p.X > mx.X) mx.X = p.X;
    if (p.Y > mx.Y) mx.Y = p.Y;
    if (p.Z > mx.Z) mx.Z = p.Z;
    if (p.X < mn.X) mn.X = p.X;
    if (p.Y < mn.Y) mn.Y = p.Y;
    if (p.Z < mn.Z) mn.Z = p.Z;
  }
  d.HullMax = mx;
  d.HullMin = mn;
}

// Example: base 250, n = 4, i = 2 gives 250 - 50 x 2 = 150.
int PanelShade(double base, int i, int n) { return Nearest16(base - Div(200, n) * i); }

// Clamped to 0.1..4, and z + 1 between: z = 0.5 gives 1.5, z = -0.95 gives 0.1. Both ends meet z +
// 1, so the factor has no jump.
double ZoomFactor(double z) {
  if (z <= -0.9) return 0.1;
  if (z >= 3) return 4;
  return z + 1;
}

// Metric: every 100th tick 3 long, every 10th 2, others 1; otherwise every 12th is 2. i = 0 is a
// multiple of all, so it takes the longest tick.
double RulerTickLength(int i, bool metric) {
  if (metric) {
    if (i % 100 == 0) return 3;
    if (i % 10 == 0) return 2;
    return 1;
  }
  return i % 12 == 0 ? 2 : 1;
}

namespace {

// Whether the picture is wider than the hull: P > A, or P >= A when ties go
// to the picture; in single precision where the caller asks for it.
bool PictureWider(double P, double A, RatioTest t, bool tieIsWider) {
  // Rounding both to float can make close ratios equal, so the tie rule then decides.
  if (t == RatioTest::Single) {
    const float p = static_cast<float>(P), a = static_cast<float>(A);
    // !(p < a) is also true when either value is NaN, so with ties going to the picture a NaN
    // ratio counts as wider.
    return tieIsWider ? !(p < a) : p > a;
  }
  return tieIsWider ? !(P < A) : P > A;
}

}  // namespace

void FitSideWindow(ViewState& s, const Point3D& fmin, const Point3D& fmax, double S, double W, double H,
                   RatioTest test) {
  const double ratio = Div(W, H);
  // The hull's ratio of length to height; the picture is wider when W / H exceeds it.
  const double r = Div(std::fabs(fmin.X) + fmax.X, std::fabs(fmin.Y) + fmax.Y);
  // 10 % headroom above the highest point.
  const double T = 1.1 * fmax.Y;
  if (PictureWider(ratio, r, test, false)) {
    // Height fit: the top is 10 % of (T - minY) above T and the bottom 2.5 % below minY. The width
    // follows from the ratio, 97.5 % right of 0. Example: minY -0.1, maxY 0.2, S 100 gives T 0.22,
    // top 25, bottom -11; with ratio 3, right 105 and left -3.
    s.ExtentY.Top = Nearest16(((T - fmin.Y) * 0.1 + T) * S);
    s.ExtentY.Bottom = Nearest16(fmin.Y * S - (T - fmin.Y) * S * 0.025);
    s.ExtentX.Right = Nearest16(ratio * (s.ExtentY.Top - s.ExtentY.Bottom) * 0.975);
    s.ExtentX.Left = Nearest16(ratio * (s.ExtentY.Top - s.ExtentY.Bottom) * -0.025);
  } else {
    // Length fit: 2.5 % of the length as margin at each end. The height is H / W of that width,
    // centred midway between minY and T.
    s.ExtentX.Left = Nearest16(fmin.X * S - (fmax.X - fmin.X) * S * 0.025);
    s.ExtentX.Right = Nearest16(fmax.X * S * 1.025);
    const double hw = Div(H, W);
    s.ExtentY.Bottom =
        Nearest16((T - fmin.Y) * S / 2 + fmin.Y * S - hw * (s.ExtentX.Right - s.ExtentX.Left) / 2);
    s.ExtentY.Top = Nearest16(hw * (s.ExtentX.Right - s.ExtentX.Left) + s.ExtentY.Bottom);
  }
}

void FitPlanWindow(ViewState& s, const Point3D& fmin, const Point3D& fmax, double S, double W, double H,
                   RatioTest test) {
  const double ratio = Div(W, H);
  // The full beam, 2 x maxZ, because both halves are drawn.
  const double r = Div(std::fabs(fmin.X) + fmax.X, 2 * fmax.Z);
  if (PictureWider(ratio, r, test, true)) {
    // Beam fit: ±1.1 maxZ about the centreline, with the width split 97.5 / 2.5 as in the side
    // view.
    s.ExtentY.Top = Nearest16(fmax.Z * S * 1.1);
    s.ExtentY.Bottom = Nearest16(-fmax.Z * S - fmax.Z * S * 0.1);
    s.ExtentX.Right = Nearest16(ratio * (s.ExtentY.Top - s.ExtentY.Bottom) * 0.975);
    s.ExtentX.Left = Nearest16(ratio * (s.ExtentY.Top - s.ExtentY.Bottom) * -0.025);
  } else {
    s.ExtentX.Right = Nearest16(fmax.X * S * 1.025);
    s.ExtentX.Left = Nearest16(fmin.X * S - (fmax.X - fmin.X) * S * 0.025);
    const double hw = Div(H, W);
    // Length fit: the height is centred on the centreline.
    s.ExtentY.Top = Nearest16(hw * 0.5 * (s.ExtentX.Right - s.ExtentX.Left));
    s.ExtentY.Bottom = Nearest16(hw * -0.5 * (s.ExtentX.Right - s.ExtentX.Left));
  }
}

PlotExtent FitBodyPlanWindow(const Point3D& fmin, const Point3D& fmax, double LS, double w, double h,
                             const BodyPlanMargins& m) {
  // Both ratios go through float, and a tie (not less) fits the height.
  const float pictureRatio = static_cast<float>(Div(w, h));
  const float hullRatio = static_cast<float>(Div(2 * fmax.Z, std::fabs(fmin.Y) + fmax.Y));
  const double G = 1.1 * fmax.Y - fmin.Y;
  int L, R, B, T;
  if (!(pictureRatio < hullRatio)) {
    // Height fit: top and bottom from the margins, and the width set half each side of the
    // centreline.
    T = Nearest16(fmax.Y * 1.1 * LS + m.TopGap * G * LS);
    B = Nearest16(fmin.Y * LS * m.BottomScale - m.BottomGap * G * LS + m.BottomShift);
    R = Nearest16(w / h * (T - B) * 0.5);
    L = Nearest16(w / h * (T - B) * -0.5);
  } else {
    // Beam fit: ±(1.025 Z1 L + BeamMargin), and the height is centred per CentreShift and
    // TopShift.
    L = Nearest16(-(LS * fmax.Z * 1.025) - m.BeamMargin);
    R = Nearest16(fmax.Z * LS * 1.025 + m.BeamMargin);
    B = Nearest16((fmax.Y - fmin.Y) * LS / 2 + (fmin.Y * LS + m.CentreShift) - h / w * (R - L) / 2);
    T = Nearest16(h / w * (R - L) + (B + m.TopShift));
  }
  return PlotExtent{L, R, B, T};
}

void ZoomPaneWindow(ViewState& s, double h, double v, double Z) {
  const double width = s.ExtentX.Right - s.ExtentX.Left;
  const double height = s.ExtentY.Top - s.ExtentY.Bottom;
  // The left edge moves h of the width in and the span shrinks by Z. Example: Left -25, width
  // 1000, h 0.5, Z 2 gives left 475, right 975.
  const int left = Nearest16(h * width + s.ExtentX.Left);
  const int right = Nearest16(Div(width, Z) + left);
  const int top = Nearest16(s.ExtentY.Top - v * height);
  const int bottom = Nearest16(top - Div(height, Z));
  s.ZoomedExtentX = {left, right};
  s.ZoomedExtentY = {top, bottom};
  s.ExtentX = s.ZoomedExtentX;
  s.ExtentY = s.ZoomedExtentY;
}

void ComputeViewFrame(Design& d, ViewState& s, int view, double W, double H, double screenW,
                      bool dragging) {
  // The hull box is recomputed on every frame. The fit box is kept during a drag, so the window
  // stays put while an item moves beyond the hull.
  ComputeHullBox(d);
  if (!dragging) {
    d.FitMin = d.HullMin;
    d.FitMax = d.HullMax;
  }
  if (view == kSideViewCode) {
    FitSideWindow(s, d.FitMin, d.FitMax, d.LengthScale, W, H, RatioTest::Double);
  } else {
    FitPlanWindow(s, d.FitMin, d.FitMax, d.LengthScale, W, H, RatioTest::Double);
  }
  // Zoom about the zoom centre: all four from the fitted edges, then stored.
  const double k = ZoomFactor(Finite(s.Zoom + s.ZoomDrag));
  const double cx = s.ZoomCentreX, cy = s.ZoomCentreY;
  const int zl = Nearest16(cx + (s.ExtentX.Left - cx) * k);
  const int zr = Nearest16(cx + (s.ExtentX.Right - cx) * k);
  const int zt = Nearest16(cy + (s.ExtentY.Top - cy) * k);
  const int zb = Nearest16(cy + (s.ExtentY.Bottom - cy) * k);
  // ZoomedExtent keeps the unpanned window; the pan below moves only Extent.
  s.ZoomedExtentX = {zl, zr};
  s.ZoomedExtentY = {zt, zb};
  s.ExtentX = {zl, zr};
  s.ExtentY = {zt, zb};
  // Pan.
  s.ExtentX.Left = Nearest16(s.ExtentX.Left + s.PanX + s.PanDragX);
  s.ExtentX.Right = Nearest16(s.ExtentX.Right + s.PanX + s.PanDragX);
  s.ExtentY.Top = Nearest16(s.ExtentY.Top + s.PanY + s.PanDragY);
  s.ExtentY.Bottom = Nearest16(s.ExtentY.Bottom + s.PanY + s.PanDragY);
  // A handle spans 0.25 % of the screen's width.
  s.HandleSize = Div(s.ExtentX.Right - s.ExtentX.Left, Div(W, screenW)) * 0.0025;
}

}  // namespace plankora
