// Transoms: flat ends of the hull. Each transom is the plane through the
// hull's end vertex and its rake handle, upright across the hull; the vertices
// listed on a transom are held in that plane.
#pragma once

#include "model/design.h"

namespace plankora {

// For each transom present (bow, then stern): the top becomes the end
// vertex's position, the rake handle drops to height 0 under the top's
// half-breadth (its X stays), and every listed vertex takes the X of the rake
// line at its height, its first handle keeping its X offset. Then the floaters
// are placed again (also without transoms).
void RepositionTransomVertices(Design& d);

// The 0-based index of the last entry of the stern transom's list equal to
// vertexId, -1 when none is.
int IsSternTransom(const Design& d, int vertexId);

}  // namespace plankora
