// The hull as an ASCII STL file: every triangle of every panel's strip as the
// 3D window last meshed it, once as designed and once mirrored across the
// centre plane, with a centre-line cap along the first chine of panel 1
// where it lies off the centre plane. Inches; corners written X, half-breadth,
// height. The explode offset of the Explode slider at 0 is taken off.
// Corners are taken in full precision (RenderMesh::PanelStripPoints), so that
// the panels and both halves meet exactly; corners that single precision
// cannot tell apart are written as one, and triangles with two equal corners
// are left out. Where the strips leave a gap (a panel that fans out from the
// hull's end point past corners of its neighbour, an open transom), facets
// between the gap's own corners close it, after all strip facets: the file
// of a hull is a closed solid. See CloseGaps in stl.cpp.
#pragma once

#include <string>

#include "model/design.h"
#include "render3d/mesh.h"

namespace plankora {

// The head and tail lines of the file.
inline constexpr const char* kStlHead = "solid Plankora https://plankora.example.org/";
inline constexpr const char* kStlTail = "endsolid Plankora https://plankora.example.org/";

// The whole file, CR LF line ends. Every facet's normal is the unit normal of
// its corners in the order and axes written (right-hand rule), (0, 0, 0) for
// a degenerate facet; numbers always with a full stop.
std::string WriteSTLText(const Design& d, const RenderMesh& mesh);

// How many facets the file of WriteSTLText holds.
int CountSTLFacets(const Design& d, const RenderMesh& mesh);

}  // namespace plankora
