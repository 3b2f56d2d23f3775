// The select-mode editing of the side, top and bottom views, shared by the
// view windows and the main window's own panes: one press, move, release and
// arrow-key path over the rules of views/editing.h, with the Data window's
// read-outs, the recompute and the redraws around each step. EditSettings
// holds where the two callers differ.
#pragma once

#include "views/editing.h"

namespace plankora {

class Program;

struct EditSettings {
  int View = 1;              // 1 side, 2 top, 3 bottom
  double HandleSize = 0;     // inches; a press reaches 2 x HandleSize
  double RakeShare = 1.0;    // the transom rake handles' share of that reach
  GrabSettings Grab;         // fit box at the pick, plan marking order
  // The main window's panes: sections rebuilt at each plan move, floaters
  // re-placed after a bottom-pane release, and arrow keys that draw nothing
  // (the sections and the read-out every tenth press, Timer3 after the run).
  bool Pane = false;
};

// The panes' rules for view 1, 2 or 3: a reach of LengthScale / 204 /
// zoomFactor inches (rake handles 0.65 of it), no refit at a pick, the bottom
// pane marking its vertex before the snapshot.
EditSettings PaneEditSettings(const Design& d, int view, double zoomFactor);

// Press: the selection and the Data window's selection fields cleared, then
// at most one item grabbed and shown. The caller has tested DesignOpen.
void EditPress(Program& p, const EditSettings& s, double x, double y);
// Move: the grabbed item follows (x, y), its read-outs and redraws.
void EditMove(Program& p, const EditSettings& s, double x, double y);
// Release: undo entries, clamps, put-back and recompute. The caller clears
// IsDragging first and runs the four drawers and Timer1 after.
void EditRelease(Program& p, const EditSettings& s);
// Arrow keys (codes 37 to 40) on the selection.
void EditKeyDown(Program& p, const EditSettings& s, int key);
void EditKeyUp(Program& p, const EditSettings& s, int key);

}  // namespace plankora
