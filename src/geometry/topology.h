// Questions about how a vertex sits in the chine structure: whether a panel's
// chines use it, whether it ends a segment of a chine, and which chines end at
// it. They read the model and change nothing.
#pragma once

#include <string>

#include "model/design.h"

namespace plankora {

// True when the vertex id is any control or range vertex of a segment of the
// panel's top or bottom chine (profile list, and plan list for a chine of
// Kind 1).
bool ChineUsesVertex(const Design& d, int vertexId, const Panel& panel);

// True when the vertex ends a segment of chine c: the start or end vertex of a
// whole segment, the start vertex of a segment that ends at its range vertex,
// the end vertex of a segment that starts at its range vertex.
bool IsChineEndVertex(const Design& d, const Vertex& vertex, int c);

// The chines that end at the vertex, each framed by blanks: a single blank,
// then "  n " per chine in ascending order ("   3   5 " for chines 3 and 5).
std::string ChinesThroughVertex(const Design& d, const Vertex& vertex);

// Every station counts as valid.
bool IsStationValid(const Station& station);

}  // namespace plankora
