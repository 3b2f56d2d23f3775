// Cross-sections of the hull: the stations, the bulkhead outlines, the
// panels' label points, the fittings' outlines and sections, the buttock
// lines and the current station section. Everything is derived from the
// model; design units unless said otherwise (fittings and label points in
// inches).
#pragma once

#include "model/design.h"

namespace plankora {

// Rebuilds the evenly spaced stations 0..NumStations at X = (1 / N) * i and
// everything derived with them, ending with the current station section at
// its own X. A damaged model (ids out of range, a missing chine, a
// compartment end that is not found, absurd fitting lengths) leaves defined
// results and never reads outside an array.
void makesections(Design& d);

// The same over the uneven station set: the regular stations plus one
// station at every anchor's X and at both ends of every puzzle joint,
// sorted and without duplicates. NumStations becomes the last index of the
// new set and BaseNumStations keeps the count found on entry. With no
// design open only the current station section is rebuilt.
void makesectionsWITHVERTICES(Design& d);

// Builds CurrentStationSection at x: its points on every chine and its
// figures (inches, areas in square feet of both sides), and sets
// CurrentStation. Returns the section.
const Station& maketsection(Design& d, double x);

// HullMin and HullMax over every vertex, handles included, from (10000,
// 10000, 10000) and (0, 0, 0) with strict comparisons; a vertex tied to an
// imported-kayak curve widens the heights only when yakVerticesCount is set.
void HullExtents(Design& d, bool yakVerticesCount);

}  // namespace plankora
