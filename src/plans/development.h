// Panel development: every plywood panel unfolded from its two chines into
// the plane, for the plans sheet, the plates and the exports.
//
// A panel's strip is a zig-zag of triangles between the station points of
// chine p (its top side, odd strip positions) and chine p + 1 (its bottom
// side, even positions). The strip is unfolded triangle by triangle into one
// plane, laid into the X-Y plane with end 1 at the origin and end 2 on +X,
// the bottom line on +Y and the top line on -Y. Flat edges keep their 3-D
// lengths. Strip and line points carry three marks: Flag (stitch station),
// Flag2 (at a vertex of its own chine, or a copy of an end vertex) and Flag3
// (the number of the puzzle joint nearest it, 0 for none).
//
// Both developments read the stations as they stand; the caller rebuilds
// them first. A model they cannot develop (no stations, a panel end or joint
// panel out of range, a station without the panel's chines, a transom vertex
// id out of range, a count past 16 bits) is refused with a reason before
// anything is written.
#pragma once

#include <functional>
#include <string>

#include "model/design.h"

namespace plankora {

struct DevelopResult {
  bool Ok = true;
  std::string Reason;  // short, empty on success
  // The plates were laid out afresh (the main window's views are then
  // redrawn), and what the cut had to say about a joint it left out.
  bool PlatesCreated = false;
  std::string PlateMessage;
};

struct DevelopHooks {
  // Called after each panel is unfolded with Int(p / NumPanels * 100). The
  // window only repaints its progress bar here: no user input and no
  // recompute may run while the strips are half unfolded.
  std::function<void(int percent)> Progress;
};

// The full development of the Panels window: the transom shapes and their
// sheet places, the bulkhead sheet places, the strips with their stitch,
// vertex and joint marks, the unfolding, DevelopedPanels with each joint's
// TopIndex and BottomIndex and each panel's joint list, and last the plates
// (created afresh when RebuildPlates is -1, which becomes 0, else updated).
DevelopResult DevelopPanels(Design& d, const DevelopHooks& hooks = {});

// The full development's 3-D strips alone (StripPointCounts,
// LongestStripPanel, StripPoints in inches with their marks), not unfolded.
DevelopResult BuildPanelStrips(Design& d);

// The Panel Preview window's development: strips from the inner stations
// only (two points per station where the chines part), the transom shapes,
// and the preview's bands, bulkhead places and panel rows (PanelSheetYs).
// It fills no DevelopedPanels and cuts no plates.
DevelopResult DevelopPanelsQuick(Design& d);

// Unfolds strip points P[1..n] in place: each earlier part of the strip is
// turned into the plane of the next triangle about their shared edge, then
// the strip is laid into the X-Y plane (first triangle's normal onto +Z),
// its chord P[1]->P[n] turned onto +X and P[1] moved to the origin. Marks
// are kept. A triangle without area (StripNormal zero) turns nothing; the
// next triangle with one turns the strip up to the last one before it. Two
// exactly opposite normals turn by pi about the shared edge. Linear in n: the turns
// of every later triangle are composed once instead of applied point by
// point. Nothing happens for n < 3.
void UnfoldStrip(Point3D* P, int n);

// One turn of the unfolding: point := RotateAboutAxis(point - pivot, axis,
// angle) + pivot, marks kept. Exposed for the tests' literal fold.
struct StripTurn {
  Point3D Axis, Pivot;
  double Angle = 0;
};
// The turn that lays the triangle with unit normal n2 into the plane of the
// one with unit normal n1; `edge` is the direction to turn about when the
// two normals are exactly opposite (their cross product is then zero).
StripTurn TurnBetween(const Point3D& n1, const Point3D& n2, const Point3D& pivot, const Point3D& edge);
Point3D ApplyTurn(const StripTurn& t, const Point3D& p);
// The unit normal of triangle (h-2, h-1, h), h >= 3, in one sense all along
// the zig-zag: (P[h-2] - P[h]) x (P[h-1] - P[h]) for odd h, the two factors
// exchanged for even h. Zero for a triangle without area: a repeated point,
// or an area at the level of rounding against its longest side (a station
// an ulp from another).
Point3D StripNormal(const Point3D* P, int h);
// The turns of UnfoldStrip: fold h (4..n), then the plane and chord turns,
// each computed from the points as they stand. Fold h lays the strip up to
// triangle `earlier` (h - 1 unless given) into the plane of triangle h about
// their shared edge; UnfoldStrip passes the last triangle before h with an
// area, so a repeated station does not leave the strip bent there. The plane
// turn takes the first triangle with an area among P[1..n].
StripTurn FoldTurn(const Point3D* P, int h, int earlier = -1);
StripTurn PlaneTurn(const Point3D* P, int n);
StripTurn ChordTurn(const Point3D* P, int n);

// Whether a station's VertexChines text names chine n (the number in
// decimal with a blank on either side).
bool NamesChine(const std::string& vertexChines, int n);

}  // namespace plankora
