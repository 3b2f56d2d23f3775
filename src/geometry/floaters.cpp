#include "geometry/floaters.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/bezier.h"
#include "geometry/chines.h"
#include "geometry/transoms.h"
#include "yak/yaksections.h"

namespace plankora {

namespace {

int FloaterCount(const Design& d) {
  return std::min<int>(d.NumFloaters, static_cast<int>(d.Floaters.size()) - 1);
}

bool ValidVertex(const Design& d, int id) { return id >= 1 && id < static_cast<int>(d.Vertices.size()); }

const Chine* FloaterChine(const Design& d, const Floater& f) {
  if (f.ChineIndex < 1 || f.ChineIndex >= static_cast<int>(d.Chines.size())) return nullptr;
  return &d.Chines[f.ChineIndex];
}

// The point of segment id at t; false when the id names no segment of the
// model (0 for "not found") or one of its control vertices is missing.
bool SegmentPoint(const Design& d, int id, double t, Point3D& out) {
  if (id < 1 || id >= static_cast<int>(d.Segments.size())) return false;
  const Segment& s = d.Segments[id];
  const int ids[4] = {s.StartVertex, s.StartHandle, s.EndHandle, s.EndVertex};
  for (int v : ids)
    if (!ValidVertex(d, v)) return false;
  out = BezierPoint(d.Vertices[ids[0]].Position, d.Vertices[ids[1]].Position,
                    d.Vertices[ids[2]].Position, d.Vertices[ids[3]].Position, t);
  return true;
}

}  // namespace

namespace {

// The floater's place: the chine segment and parameter at its vertex's X
// (no segment when the chine or the vertex does not exist).
void DerivePlace(const Design& d, Floater& f) {
  const Chine* chine = FloaterChine(d, f);
  if (!chine || !ValidVertex(d, f.VertexId)) {
    f.Segment = SegmentRef{};
    return;
  }
  f.Segment = FindChineSegment(d, *chine, d.Vertices[f.VertexId].Position.X);
}

}  // namespace

void FloaterSegmentIDs(Design& d) {
  const int n = FloaterCount(d);
  for (int k = 1; k <= n; ++k) DerivePlace(d, d.Floaters[k]);
}

void FloaterSegmentID(Design& d, int vertexId) {
  const int k = IsFloater(d, vertexId);
  if (k >= 1) DerivePlace(d, d.Floaters[k]);
}

bool FloaterHeld(const Design& d, const Floater& f) {
  const Chine* chine = FloaterChine(d, f);
  if (!chine) return false;
  const auto named = [&d](int id) { return id >= 1 && id < static_cast<int>(d.Segments.size()); };
  return named(f.Segment.ProfileSegment) && (chine->Kind != 1 || named(f.Segment.PlanSegment));
}

bool FloaterSegmentIDOf(Design& d, int k) {
  if (k < 1 || k > FloaterCount(d)) return false;
  DerivePlace(d, d.Floaters[k]);
  return FloaterHeld(d, d.Floaters[k]);
}

void PositionFloater(Design& d, int k) {
  if (k < 1 || k > FloaterCount(d)) return;
  const Floater& f = d.Floaters[k];
  const Chine* chine = FloaterChine(d, f);
  if (!chine || !ValidVertex(d, f.VertexId)) return;

  Point3D place;
  if (!SegmentPoint(d, f.Segment.ProfileSegment, f.Segment.ProfileT, place)) return;
  if (chine->Kind == 1) {
    Point3D plan;
    if (!SegmentPoint(d, f.Segment.PlanSegment, f.Segment.PlanT, plan)) return;
    place.Z = plan.Z;
  }

  Vertex& v = d.Vertices[f.VertexId];
  const Point3D old = v.Position;
  // The place is solved from the vertex's own X and evaluated back, which
  // holds only to the last digits a design file keeps (15): a result that
  // differs by no more keeps the stored value, so that opening and saving a
  // design does not turn its last written digit back and forth.
  auto settle = [](double stored, double found) {
    return std::fabs(found - stored) <= 64 * std::numeric_limits<double>::epsilon() * std::fabs(stored) ? stored
                                                                                                         : found;
  };
  v.Position.X = settle(old.X, place.X);
  v.Position.Y = settle(old.Y, place.Y);
  v.Position.Z = settle(old.Z, place.Z);
  if (v.YakCurve != 0) v.Position.Y = YakCurveValue(d, v.Position.X, v.Position.Z, v.YakCurve, v.YakSide);
  // The handles move as far as their vertex did. A vertex held on the
  // imported kayak is not at its chine's height: moving its handles by the
  // chine's displacement would shift them again at every open.
  const double dx = v.Position.X - old.X, dy = v.Position.Y - old.Y, dz = v.Position.Z - old.Z;

  const int numChildren = std::min<int>(v.NumChildren, static_cast<int>(v.Children.size()) - 1);
  for (int i = 1; i <= numChildren; ++i) {
    const int c = v.Children[i];
    // A vertex listed among its own handles has moved already.
    if (!ValidVertex(d, c) || c == f.VertexId) continue;
    Point3D& p = d.Vertices[c].Position;
    p.X += dx;
    p.Y += dy;
    p.Z += dz;
  }
}

void PositionFloaters(Design& d) {
  const int n = FloaterCount(d);
  for (int k = 1; k <= n; ++k) PositionFloater(d, k);
}

int IsFloater(const Design& d, int vertexId) {
  int found = -1;
  const int n = FloaterCount(d);
  for (int k = 1; k <= n; ++k)
    if (d.Floaters[k].VertexId == vertexId) found = k;
  return found;
}

void PlaceOpenedDesign(Design& d) {
  FloaterSegmentIDs(d);
  if (d.HasBowTransom == 1) RepositionTransomVertices(d);
  if (d.NumFloaters != 0) PositionFloaters(d);
}

}  // namespace plankora
