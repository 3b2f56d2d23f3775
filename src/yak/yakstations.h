// The imported kayak walked station by station, as the wizard's preview and
// the kayak 3D DXF see it: the plan outlines placed at the deck lines, the
// section at a station with its own rules (every deck piece half-open, the
// aft deck curve closed; a later section-control span wins; a station that
// no span covers keeps the shape values of the station before), the cut of
// the deck half at the outline, and the sampling of a Bezier into a row of
// points. This is not YakSection: the two differ at piece ends on purpose.
//
// Lengths are millimetres with heights growing downward unless inches are
// named. The section points are in inches: X half-breadth, Y height (up),
// Z the station's position left in millimetres.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/design.h"

namespace plankora {

// Points sampled along one Bezier: Points[0..Count-1].
struct PointRow {
  std::vector<Point3D> Points;
  int Count = 0;
};

// Samples the Bezier at t = 0.0001, 0.0011, ... 0.9991, keeping a sample at
// least minSpacing (3D) from the point kept before, then P3 unless the row
// already ends on it. cutT above 1 is set to 1; cutT <= 0 gives P0 alone.
// Otherwise the row is cut where its X falls past the curve's X at cutT (the
// last bracketing pair decides; the cut point's Y on the row's chord); a
// cut point with X 0 or a row whose X never falls is returned whole.
PointRow BezierToPolyline(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                          double minSpacing, double& cutT);

// The two users differ in the handles of the first deck line's end and of
// the join from it to the second line.
enum class YakSweep { Preview, Dxf };

// The plan outlines A, B, C ("A", "B", "C" name YakProfile1..3) in reverse
// point order in inches, their mirrors (half-breadth negated), and each
// linked deck line's outline moved to the line's end (all zero when the line
// is not linked or names no outline). Arrays 0..4, used from 1.
struct YakOutlines {
  std::array<std::array<Point3D, 5>, 3> Plan{}, PlanMirror{};
  std::array<std::array<Point3D, 5>, 3> Line{}, LineMirror{};
  std::array<bool, 3> LineBuilt{};  // the outline of deck line n (0-based) was placed
};
YakOutlines BuildLineOutlines(const YakBlock& y);

// Station i of n (n at least 1): i / n of the hull line's X extent, from 0,
// not before the fore deck curve's start.
double StationPosition(const YakBlock& y, int i, int n);

// One sweep's section state; StationSection's shape values carry over from
// station to station.
struct YakStationState {
  SectionControl StationSection;
  std::array<Point3D, 8> SectionPoints{};  // 1..7
  double DeckCutHalfBreadth = 0;
};

// The section at x into `st`. A position outside a curve sends "fall thru on
// deck", "... sheer", "... sheer z" or "... hull" to `message` (when set) and
// goes on with that value 0. A deck line's handle whose reference handle has
// no length lies on the line's end.
void EvaluateStationSection(const YakBlock& y, YakSweep sweep, double x, YakStationState& st,
                            const std::function<void(const std::string&)>& message = {});

// The deck half's parameter where the first linked deck line whose built
// outline covers x (in plan) meets it: 1 when none covers x, 0 when the
// outline's half-breadth lies outside the deck half; a deck half of one
// half-breadth (a tip) has no cut (1).
double FindDeckCut(const YakBlock& y, const YakOutlines& o, double x, YakStationState& st);

// The body-plan colour of station i: 125 cos(i / 20 + phase) + 125 per
// component, rounded half to even.
std::array<int, 3> YakStationColour(int i);

// The whole preview sweep's results (no drawing): the widest station and the
// opening outline. The rows and points of every station go to `station`
// when set, for a window to draw.
struct YakPreviewStation {
  int Index = 0;
  std::array<int, 3> Colour{};
  std::array<Point3D, 8> SectionPoints{};
  PointRow DeckRow, HullRow;
};
struct YakPreviewResult {
  int StationCount = 300;
  double MaxBeam = 0, MaxBeamSheerHeight = 0, MaxBeamPosition = 0;
  bool MaxBeamFound = false;  // some station had a sheer half-breadth above 0
  YakOutlines Outlines;
  // The opening outline (start, two handles, joint, two handles, end), set
  // only when the first deck line is linked; Y of the inner five is the
  // end's.
  bool OpeningSet = false;
  std::array<Point3D, 7> Opening{};
};
// `opening` holds the wizard's own opening points (their Y kept at the ends).
YakPreviewResult ComputeYakPreview(const YakBlock& y, const std::array<Point3D, 7>& opening,
                                   const std::function<void(const std::string&)>& message = {},
                                   const std::function<void(const YakPreviewStation&)>& station = {});

// Stores the preview's results in the kayak block: station count, widest
// beam (position kept when no station had any breadth).
void StoreYakPreview(YakBlock& y, const YakPreviewResult& r);

}  // namespace plankora
