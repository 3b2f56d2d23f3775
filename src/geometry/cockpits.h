// Cockpit positioning: sliding the cockpit rims lengthwise so that the
// paddlers' centre of gravity lies over the hull's centre of buoyancy, with
// each cockpit at its set length.
#pragma once

#include "model/design.h"

namespace plankora {

// What became of a placement.
enum class CockpitPlacement {
  NotPlaced,  // nothing to place: no positive draft, no or three cockpits, weights adding to 0, a damaged rim
  Placed,     // the rims were moved
  Refused,    // the rims would have gone where no design file can hold them; they stay where they were
};

// With a positive draft and one or two cockpits: each rim moves rigidly in X
// so that its paddler's centre of gravity (AftToCG inches forward of the aft
// rim point) lies at the LCB (one cockpit) or so that the two paddlers'
// weighted centre lies there with cockpit 2 DistanceBetweenCockpits inches aft
// of cockpit 1; then each front rim point is put Length inches forward of the
// aft point. Works with the draft and LCB of the last calculation. Cockpits
// are left where they are when the two paddler weights add up to 0 or a rim
// is damaged (fewer than eight vertices, ids that name no vertex), and when
// the placement would put a vertex beyond what a design file holds (the
// sizes or weights carry it there): every door that places a cockpit passes
// here, so none can make a design that cannot be saved. Always ends by
// placing the floaters again.
CockpitPlacement PositionCockpits(Design& d);

// Whether the cockpits can be placed with the design's sizes and weights at
// the LCB of its last calculation, whatever the draft: false only when
// PositionCockpits would refuse. The windows ask it before they take a value
// or tick Auto Position Cockpits. `d` is not changed.
bool CockpitPlacementFits(const Design& d);

}  // namespace plankora
