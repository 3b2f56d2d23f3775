// The segment tracers: one cubic Bezier segment of a chine as a run of
// chords in path units of 1/20 inch, raising the beam overall on the way.
#pragma once

#include <vector>

#include "model/design.h"

namespace plankora {

struct PathPoint {
  int X = 0, Y = 0;
};

// Appends the points of segment seg for view code view (1 side: X and Y;
// 2 top and 3 bottom: X and Z, negated when mirrored; any other code: no
// point) and raises boa to twice every traced half-breadth in inches. The
// parameter runs from the low end of the segment's range by CurveStep by
// repeated addition (reverse: from the high end down); a CurveStep that is
// not above 0 counts as 0.1. Throws DrawFailure on an id outside its array
// or a coordinate beyond 32 bits.
void TraceSegmentPoints(const Design& d, const Segment& seg, int view, bool reverse, bool mirrored,
                        double& boa, std::vector<PathPoint>& out);

// A model value (fraction of the length) as a path coordinate.
int PathCoordinate(const Design& d, double v);

}  // namespace plankora
