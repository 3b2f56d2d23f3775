// The 3D window's geometry as plain data: the panel strips of both sides with
// their ramp or stress colours, the wire-frame tubes along every panel edge,
// and the water plane. InitKayakVerts rebuilds all of it in one run from the
// model, the current stations and the window's settings; the frame drawing
// and the exports only read what it built.
//
// Coordinates are design units (one hull length); colours are colour words
// r + 256 g + 65536 b, which the device shows as red b, green g, blue r.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/design.h"

namespace plankora {

// pi as every angle of the 3D view and its exports takes it.
inline constexpr double kPi3D = 3.14159265;

// The pre-lit vertex of every mesh: 28 bytes, position, diffuse and specular
// colour words, texture coordinates.
struct LitVertex {
  float X = 0, Y = 0, Z = 0;
  uint32_t Diffuse = 0;
  uint32_t Specular = 0;
  float Tu = 0, Tv = 0;
};
static_assert(sizeof(LitVertex) == 28, "LitVertex is the 28-byte vertex of the 3D device");

// Copies its arguments into the vertex, nothing else.
LitVertex MakeLitVertex(float X, float Y, float Z, uint32_t Diffuse, uint32_t Specular, float Tu, float Tv);

// The colour word of (r, g, b); a component above 255 counts as 255, one
// below 0 as 0.
uint32_t ColourWord(long long r, long long g, long long b);

// The thirteen entries of the material list, in order (the last "CUSTOM").
const std::array<const char*, 13>& MaterialThicknessEntries();

// The window's settings that the mesh is built with.
struct MeshSettings {
  double ExplodeDistance = 0.005;   // hull lengths
  double LineThickness = 0.0005;    // half-width of a wire tube, hull lengths
  bool StressAnalysis = false;      // "Stress Analysis" ticked
  int MaterialListIndex = 4;        // 0-based list entry, -1 when none chosen
  std::string CustomMinBendRadiusText = "24";
};

// What InitKayakVerts builds. Columns and rows keep the indexing of the
// window: PanelStrips[c][k], c 0..2 NumPanels (column p the panel as
// designed, NumPanels + p its mirror image, column 0 empty), k
// 0..PanelStripCounts[LongestStripPanel]; WireStrips[c][r], c 0..4
// NumPanels, r 0..WireStripLength.
struct RenderMesh {
  int NumPanels = 0;
  int NumStations = 0;
  std::vector<std::vector<LitVertex>> PanelStrips;
  // The same strips of the panels as designed (columns 1..NumPanels) in
  // full precision and without the explode offset, for the STL export.
  std::vector<std::vector<Point3D>> PanelStripPoints;
  double ExplodeDistance = 0.005;             // the distance the strips were built with
  std::vector<int> PanelStripCounts;          // 0..NumPanels, the last strip position
  std::vector<Point3D> PanelExplodeOffsets;   // 0..NumPanels; the wire-frame offsets after a run
  std::vector<std::vector<LitVertex>> WireStrips;
  int WireStripLength = 0;
  std::array<LitVertex, 6> WaterQuad{};
  std::array<double, 15> MinBendRadii{};      // inches, entries 1..13 filled
  // Stress preparation (filled only while "Stress Analysis" is ticked):
  // [panel 0..NumPanels][station 0..NumStations].
  std::vector<std::vector<Point3D>> TopEdgeNormals, BottomEdgeNormals;
  double LeastTurnAngle = 6.2831853;          // m
  double AllowedTurnAngle = 0;                // L of the last stress colour
};

// The custom minimum bend radius of a text: the leading number made positive
// and rounded down to whole inches; 0 when the text starts with no number.
double CustomMinBendRadius(const std::string& text);

// The allowed turn angle between neighbouring stations for a station
// spacing of lengthScale / numStations and a minimum bend radius R (inches).
double AllowedTurnAngle(double lengthScale, int numStations, double R);

// The stress colour of a point whose turn angle is a, against the allowed
// turn angle L and the least turn angle m. D = L - m of 0 (no scale to
// measure against) gives the last band.
uint32_t StressColour(double a, double L, double m);

// Rebuilds `mesh` whole. Writes d.LongestStripPanel. False (the mesh then
// holds what was built so far) when the model cannot be meshed: fewer than
// NumPanels + 1 chines, stations or panel end vertices missing.
bool InitKayakVerts(Design& d, const MeshSettings& settings, RenderMesh& mesh);

}  // namespace plankora
