// The set-up of the combined drawer: chine colours, hull extents, fit box
// and the model window of every pane and picture it draws on, with the
// panes' zoom. Everything here computes; the main window reads its panes'
// sizes and scroll bars into PaneSetupInput and draws with what is left in
// the design's view state.
#pragma once

#include <array>
#include <optional>

#include "model/design.h"

namespace plankora {

// A pane's picture size (any unit; only the ratio counts) and the Value and
// Max of its horizontal and vertical scroll bars.
struct PaneGeometry {
  double Width = 0, Height = 0;
  int HValue = 0, HMax = 100;
  int VValue = 0, VMax = 100;
};

struct PaneSetupInput {
  int PaneMode = 0;         // 0 all panes, 1 side, 2 top, 3 bottom
  double ZoomFactor = 1.0;  // never 0
  bool IsDragging = false;
  PaneGeometry Side, Top, Bottom;
  double BodyPlanWidth = 0, BodyPlanHeight = 0;  // the stations window's body plan
};

// Which of the side (0), top (1) and bottom (2) panes PaneMode shows.
bool PaneShown(int paneMode, int pane);

// The visibility the six scroll bars get, per pane (side, top, bottom):
// with ZoomFactor above 1 shown by PaneMode (unchanged for a mode outside 0
// to 3), otherwise hidden (and then all set to value 0).
std::array<std::optional<bool>, 3> PaneScrollBarsVisible(int paneMode, double zoomFactor);

// Which windows the set-up refitted.
struct PaneSetupResult {
  bool Side = false, Top = false, Bottom = false;
};

// Hull extents (a vertex tied to an imported-kayak curve leaves the heights
// alone), the fit box (kept during a drag), the side, top and bottom pane
// windows of the panes PaneMode shows, the volume graph's window, the body
// plan's and section's windows, and the zoom of the refitted panes. Throws
// DrawFailure when an edge leaves the 16-bit range or a divisor is zero;
// the windows already written stay.
PaneSetupResult drawscreensSetup(Design& d, const PaneSetupInput& in);

}  // namespace plankora
