// Floaters: control vertices held on a chine. A floater remembers its place
// on the chine as a segment and a Bezier parameter, so that its vertex (and
// the vertex's handles) follows the chine when the chine is reshaped.
#pragma once

#include "model/design.h"

namespace plankora {

// Every floater's place becomes the chine segment and parameter that hold its
// vertex's X.
void FloaterSegmentIDs(Design& d);
// The same for the floater that holds vertexId (the last one, as IsFloater
// finds it); nothing when the vertex is no floater.
void FloaterSegmentID(Design& d, int vertexId);

// Floater k's place found anew at its vertex's X, as FloaterSegmentID does
// for the last floater of a vertex; whether the floater then has a place on
// its chine (FloaterHeld). Nothing for an index that names no floater.
bool FloaterSegmentIDOf(Design& d, int k);
// Whether the floater has a place on its chine that PositionFloater can put
// its vertex at (a segment of the profile, and of the plan on a chine with
// its own plan).
bool FloaterHeld(const Design& d, const Floater& f);

// Puts every floater vertex back on its chine at its remembered place and
// moves its handles by the same displacement, floaters 1 to NumFloaters in
// turn. A floater whose place names no segment (its X lies on no segment of
// the chine) stays where it is, with its handles.
void PositionFloaters(Design& d);
// The same for floater k alone.
void PositionFloater(Design& d, int k);

// The index of the last floater holding vertexId, -1 when none does.
int IsFloater(const Design& d, int vertexId);

// What Open does to a design just read, before anything is computed: every
// floater finds its place (FloaterSegmentIDs), a bow transom's vertices move
// onto it (RepositionTransomVertices) and the floaters are put back on their
// chines (PositionFloaters).
void PlaceOpenedDesign(Design& d);

}  // namespace plankora
