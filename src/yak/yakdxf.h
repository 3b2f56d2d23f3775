// The imported kayak as a 3D DXF face mesh: the section at every station of
// the preview's sweep sampled into a deck row (sheer towards the centre line,
// stopping at a deck line's outline) and a hull row (sheer to keel), and the
// band between each row and the same row of the station before cut into
// triangles, each written on both sides of the centre plane.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/design.h"
#include "yak/yakstations.h"

namespace plankora {

class LineWriter;

inline constexpr const char* kKayakDxfComment = "TARNIX DXF";

// One triangle of a strip: corners in the written order, on the mirror side
// (half-breadth negated) or the positive side.
struct YakFace {
  Point3D A, B, C;
  bool Mirror = false;
};

// The triangles between the previous row P and the current row C: pairs by
// index from the sheer, the longer row's surplus fanned to the shorter row's
// last point; each triangle in the first winding on one side, then reversed
// on the other. The deck strip puts its first winding on the positive side,
// the hull strip (firstOnMirror) on the mirror side. 2 (nP + nC - 2) faces.
std::vector<YakFace> FaceStrip(const PointRow& P, const PointRow& C, bool firstOnMirror);

// A face's 3DFACE text, colour 0: DXF X = the point's Z / 25.4 (along the
// hull), Y = its height, Z = its half-breadth (negated on the mirror side;
// a negated zero stays 0); the third corner repeated as the fourth.
void Write3DFace(LineWriter& out, const YakFace& f);

struct KayakDxfResult {
  bool Ok = false;
  std::string Reason;
  std::string Text;
};

// The whole file for `stationCount` intervals with the rows' least spacings
// (inches). Refuses a kayak without sections or a sweep that has not run
// (station count 0), and a mesh or a text in which a number is not finite
// (FiniteText, runtime/textfile.h).
KayakDxfResult KayakDxfText(const YakBlock& y, int stationCount, double deckSpacing, double hullSpacing,
                            const std::function<void(const std::string&)>& message = {});

}  // namespace plankora
