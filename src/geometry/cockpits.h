// Cockpit positioning: sliding the cockpit rims lengthwise so that the
// paddlers' centre of gravity lies over the hull's centre of buoyancy, with
// each cockpit at its set length.
#pragma once

#include "model/design.h"

namespace plankora {

// With a positive draft and one or two cockpits: each rim moves rigidly in X
// so that its paddler's centre of gravity (AftToCG inches forward of the aft
// rim point) lies at the LCB (one cockpit) or so that the two paddlers'
// weighted centre lies there with cockpit 2 DistanceBetweenCockpits inches aft
// of cockpit 1; then each front rim point is put Length inches forward of the
// aft point. Works with the draft and LCB of the last calculation. Cockpits
// are left where they are when the two paddler weights add up to 0 or a rim
// is damaged (fewer than eight vertices, ids that name no vertex). Always ends
// by placing the floaters again.
void PositionCockpits(Design& d);

}  // namespace plankora
