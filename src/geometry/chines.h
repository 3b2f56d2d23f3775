// Questions asked of one chine (a list of cubic Bezier segments): its point
// at a lengthwise X, the segment and parameter that hold X, where its
// profile reaches a height, and its point nearest to a position. The chine
// is an element of design.Chines; segment and vertex ids that do not exist
// in the design are passed over as if the segment were not listed. No point
// found is answered by the all-zero point.
#pragma once

#include "model/design.h"

namespace plankora {

Point3D IntersectChineAtX(const Design& d, const Chine& chine, double x);
SegmentRef FindChineSegment(const Design& d, const Chine& chine, double x);
// The point where the profile reaches height y on the first bracketing
// segment in list order.
Point3D IntersectChineAtYFore(const Design& d, const Chine& chine, double y);
// The bracketing candidate with the largest X (the all-zero point when none
// brackets; X = -1000 for a chine without profile segments).
Point3D IntersectChineAtYAft(const Design& d, const Chine& chine, double y);
// Every profile segment's point at position.X; the nearest wins.
Point3D NearestChinePoint(const Design& d, const Chine& chine, const Point3D& position);

// The same height searches telling whether any segment bracketed y.
Point3D IntersectChineAtYFore(const Design& d, const Chine& chine, double y, bool& found);
Point3D IntersectChineAtYAft(const Design& d, const Chine& chine, double y, bool& found);

// Checked access to the model: the vertex's position, or null when the id
// does not name a vertex; the segment, or null when the id does not name one
// or one of its control vertices is missing.
const Point3D* VertexPosition(const Design& d, int id);
const Segment* CheckedSegment(const Design& d, int id);

}  // namespace plankora
