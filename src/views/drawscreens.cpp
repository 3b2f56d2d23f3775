/*
 * Fits the model windows of the combined drawer's panes and pictures to the hull, then zooms the
 * panes it refitted. The hull extents set the fit box, unless a drag is running, and that box
 * feeds every window fit. The PaneSetupResult flags carry which panes were fitted in this call to
 * the zoom step, so a kept window is never zoomed twice. A DrawFailure from any fit or from Div
 * leaves the windows written before it as they are.
 */
#include "views/drawscreens.h"

#include "geometry/sections.h"
#include "views/drawcheck.h"
#include "views/frame.h"

namespace plankora {

// Mode 0 shows every pane; modes 1 to 3 each show one pane, pane + 1, so mode 2 shows only the top
// pane (1).
bool PaneShown(int paneMode, int pane) { return paneMode == 0 || paneMode == pane + 1; }

std::array<std::optional<bool>, 3> PaneScrollBarsVisible(int paneMode, double zoomFactor) {
  std::array<std::optional<bool>, 3> out;
  for (int pane = 0; pane < 3; ++pane) {
    // The negated comparison also hides the bars for a NaN zoom. A mode outside 0 to 3 with zoom
    // above 1 leaves the entry empty, so the caller leaves those bars alone.
    if (!(zoomFactor > 1.0)) {
      out[pane] = false;
    } else if (paneMode >= 0 && paneMode <= 3) {
      out[pane] = PaneShown(paneMode, pane);
    }
  }
  return out;
}

PaneSetupResult drawscreensSetup(Design& d, const PaneSetupInput& in) {
  PaneSetupResult done;
  HullExtents(d, false);
  // During a drag the fit box keeps its earlier corners, so the panes do not rescale while the
  // hull changes under the pointer.
  if (!in.IsDragging) {
    d.FitMin = d.HullMin;
    d.FitMax = d.HullMax;
  }
  const double L = d.LengthScale;
  if (PaneShown(in.PaneMode, 0)) {
    FitSideWindow(d.SideViewState, d.FitMin, d.FitMax, L, in.Side.Width, in.Side.Height, RatioTest::Single);
    done.Side = true;
  }
  // The volume graph takes the side window's horizontal span, whether it was refitted now or kept,
  // with a fixed vertical range of -10 to 60.
  d.VolumeGraphExtent = PlotExtent{d.SideViewState.ExtentX.Left, d.SideViewState.ExtentX.Right, -10, 60};
  if (PaneShown(in.PaneMode, 1)) {
    FitPlanWindow(d.TopViewState, d.FitMin, d.FitMax, L, in.Top.Width, in.Top.Height, RatioTest::Single);
    done.Top = true;
  }
  if (PaneShown(in.PaneMode, 2)) {
    FitPlanWindow(d.BottomViewState, d.FitMin, d.FitMax, L, in.Bottom.Width, in.Bottom.Height,
                  RatioTest::Single);
    done.Bottom = true;
  }
  d.BodyPlanExtent =
      FitBodyPlanWindow(d.FitMin, d.FitMax, L, in.BodyPlanWidth, in.BodyPlanHeight, kCombinedDrawerMargins);
  d.SectionExtent = d.BodyPlanExtent;
  if (in.ZoomFactor != 1.0) {
    // Only a window refitted in this call is zoomed: zooming a kept one again
    // would shrink it on every call until it degenerates.
    auto zoom = [&](ViewState& s, const PaneGeometry& g) {
      // Each scroll bar's Value over its Max gives the zoom's place in the pane, e.g. 25 of 100
      // gives 0.25; a Max of 0 throws through Div.
      ZoomPaneWindow(s, Div(g.HValue, g.HMax), Div(g.VValue, g.VMax), in.ZoomFactor);
    };
    if (done.Side) zoom(d.SideViewState, in.Side);
    if (done.Top) zoom(d.TopViewState, in.Top);
    if (done.Bottom) zoom(d.BottomViewState, in.Bottom);
  }
  return done;
}

}  // namespace plankora
