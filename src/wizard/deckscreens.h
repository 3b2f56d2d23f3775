// The wizard's deck page without a window: the starting deck lines, the
// frame of every redraw (the views' scales and rulers, the handle radius, the
// per-deck-panel arrays, the chine points of the front view), the deck lines
// of every deck style, and the drags of the three deck-view handles.
//
// Arcs and mirrors that do not exist are met with a defined answer instead
// of a NaN: a crown level with the sheer gives a flat deck at the sheer's
// height, a half-breadth beyond the arc takes the arc's end, and a handle
// whose mirror plane has no normal keeps its place.
#pragma once

#include <vector>

#include "model/design.h"
#include "wizard/wizardstate.h"

namespace plankora {

// WizardDeckScreensInit: hp1.X := 0; for a code with starting points, the
// shared deck edge and then the style's own points. False for the codes it
// leaves alone (their deck lines are not placed here). Code 907 takes its
// sheer, crown and cockpit rim from the imported kayak `yak` (none: an empty
// one); without a placed outline shape its opening is placed from the
// cockpit boxes as code 7 places it.
bool InitDeckScreens(WizardState& s, const YakBlock* yak = nullptr);

// Whether the deck page places and draws the code's deck lines.
bool HasDeckLines(int code);

// A view's user scale: the upper-left and lower-right corners.
struct DeckViewScale {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// What the head of every redraw leaves for the drawing.
struct DeckScreenHead {
  DeckViewScale TopView, SideView;
  double h = 0, xl = 0, xr = 0;
  std::vector<RulerTick> LengthTicks;  // along X, from the top edge down
  std::vector<RulerTick> HeightTicks;  // along Y (side) or Z (top), from 0 up
  double a = 0, m = 0, mMax = 20;      // the adjust sliders
};

// The head: HullLength, both scales, the rulers, HandleRadius (the deck's
// handle size), DeckPanelCount from its slider and the eight arrays sized
// 0..DeckPanelCount and emptied, DeckIndexCount2 := 0. The views' half
// height is half the beam; for code 907 on imported data the imported
// half-breadth (millimetres), or hp1.Z when the data came without one.
DeckScreenHead DeckScreensHead(WizardState& s, bool isYakBased);

// The deck lines of the current code into the arrays (code 907 as code 7;
// codes without deck lines leave the arrays as the head sized them).
void ComputeDeckLines(WizardState& s, const DeckScreenHead& head);

// The tail: the section and outline chine points, as the front view divides
// them (HandleRadius stays the deck's).
void DeckScreensTail(WizardState& s);

// The height of the arc through left, top (on the centreline) and right at
// the half-breadth z; the sheer's height when top is level with it.
double ArcHeight(const Point3D& left, const Point3D& top, const Point3D& right, double z);

// --- the deck views' handles ---------------------------------------------------

// Side view: CrownTop, then CrownTop2, when no handle is held.
void DeckSideViewMouseDown(WizardState& s);
// Records the pointer and drags the held side-view handle; true when the
// views must be redrawn.
bool DeckSideViewMouseMove(WizardState& s, double x, double y);
bool DeckSideViewMouseUp(WizardState& s);
// Top view: OpeningSide, moved across only (within 0 and the half beam).
void DeckTopViewMouseDown(WizardState& s);
bool DeckTopViewMouseMove(WizardState& s, double x, double y);
bool DeckTopViewMouseUp(WizardState& s);
// A page change lets go of any deck-view handle.
void ClearDeckDrags(WizardState& s);

}  // namespace plankora
