// The hull as a 3D DXF file (release "AC1006", inches, Z up): the shared
// frame of head and tail, the faces file (3DFACE entities of both sides of
// every panel strip, the transoms and the bulkheads) and the wire-frame file
// (two 3D polylines per chine through the station sections).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/design.h"
#include "render3d/mesh.h"

namespace plankora {

// A coordinate as the export files write it: a blank or a minus sign, then at
// most 15 significant digits without trailing zeros and without a 0 before
// the point; always a full stop. " .25", "-.25", " 12".
std::string SignedNumberText(double v);

// The 116 head lines (comment first) and the 4 tail lines of both files.
std::vector<std::string> Dxf3DHead(const std::string& comment);
std::vector<std::string> Dxf3DTail();

// One 3DFACE entity on layer "1" in the given colour: 30 lines, corners in
// the order given (DXF X, Y, Z in inches).
class LineWriter;
void Dxf3DFace(LineWriter& out, long long colour, const std::array<double, 3>& c1, const std::array<double, 3>& c2,
               const std::array<double, 3>& c3, const std::array<double, 3>& c4);
// The same with the twelve coordinates already as SignedNumberText gives
// them (corner by corner, X, Y, Z), for writers that reuse the texts.
void Dxf3DFaceText(LineWriter& out, long long colour, const std::array<const std::string*, 12>& values);

inline constexpr const char* kModelDxfComment = "Plankora - 3D DXF";
inline constexpr const char* kWireFrameDxfComment = "Plankora - 3D WIREFRAME DXF";

// The faces file: panel faces from the mesh (less the explode offset of the
// Explode slider at 0), transom and bulkhead faces from the model.
std::string WriteModelDXFText(const Design& d, const RenderMesh& mesh,
                              const std::string& comment = kModelDxfComment);

// The wire-frame file from the current station sections: chines from the
// last to the first, each as a polyline on the negative-Y side then one on
// the positive-Y side, stations from the last to station 0.
std::string WriteWireFrameDXFText(const Design& d);

}  // namespace plankora
