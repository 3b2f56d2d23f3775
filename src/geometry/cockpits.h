// Cockpit positioning: sliding the cockpit rims lengthwise so that the
// paddlers' centre of gravity lies over the hull's centre of buoyancy, with
// each cockpit at its set length.
#pragma once

#include "model/design.h"

namespace plankora {

// What became of a placement.
enum class CockpitPlacement {
  NotPlaced,  // nothing to place: no positive draft or no centre of buoyancy found, no or three cockpits,
              // weights adding to 0, a damaged rim
  Placed,     // the rims were moved
  Refused,    // the rims could not be placed whole (CockpitRefusal); they stay where they were
};

// Why a placement is refused.
enum class CockpitRefusal {
  None,
  BeyondAFile,      // a rim would go where no design file can hold it
  PastAChineEnd,    // a rim point held on a chine would go past the chine's end
  SharedRimVertex,  // a vertex lies on both rims, which would pull it two ways
};

// With a positive draft, a centre of buoyancy found by the last calculation
// (LCBFound) and one or two cockpits: each rim moves rigidly in X
// so that its paddler's centre of gravity (AftToCG inches forward of the aft
// rim point) lies at the LCB (one cockpit) or so that the two paddlers'
// weighted centre lies there with cockpit 2 DistanceBetweenCockpits inches aft
// of cockpit 1; then each front rim point is put Length inches forward of the
// aft point. A rim point held on a chine (a floater) travels with the rim and
// takes its place on its chine anew there, its handles with it, so that a
// second placement with the same hydrostatics moves nothing. Works with the
// draft and LCB of the last calculation. Cockpits are left where they are
// when the two paddler weights add up to 0 or a rim is damaged (fewer than
// eight vertices, ids that name no vertex), and refused (CockpitRefusal)
// when the placement would put a vertex beyond what a design file holds (the
// sizes or weights carry it there), carry a rim point held on a chine past
// the chine's end, or when the two rims share a vertex: every door that
// places a cockpit passes here, so none can make a design that cannot be
// saved or a rim half placed. Always ends by placing the floaters again.
CockpitPlacement PositionCockpits(Design& d);

// Why PositionCockpits would refuse with the design's sizes and weights at
// the LCB of its last calculation, whatever the draft (a rim point's chine
// is judged only with a draft and a centre of buoyancy found, when the
// cockpits are really placed); None
// when it would not. The windows ask it before they take a value or tick
// Auto Position Cockpits. `d` is not changed.
CockpitRefusal CockpitPlacementRefusal(const Design& d);
// CockpitPlacementRefusal is None.
bool CockpitPlacementFits(const Design& d);

// Rim point vertexId was moved along the hull: the floaters that hold it on
// a chine other than the rims take their places anew at its X (one held on a
// piece of the rims keeps its place there). The wizard's loader, which puts
// the cockpit's front a length ahead of its back, calls it for the points it
// moves.
void RimPointMoved(Design& d, int vertexId);

// The first vertex on the rims of two cockpits, -1 when none is.
int SharedRimVertex(const Design& d);

}  // namespace plankora
