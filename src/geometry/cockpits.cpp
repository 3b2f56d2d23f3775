#include "geometry/cockpits.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/floaters.h"
#include "model/designfile.h"

namespace plankora {

namespace {

bool ValidVertex(const Design& d, int id) { return id >= 1 && id < static_cast<int>(d.Vertices.size()); }

// A rim that can be positioned: at least entries 1 to 8, all naming vertices.
bool UsableRim(const Design& d, const Cockpit& c) {
  if (c.NumRimVertices < 8 || static_cast<int>(c.RimVertices.size()) <= c.NumRimVertices) return false;
  for (int i = 1; i <= c.NumRimVertices; ++i)
    if (!ValidVertex(d, c.RimVertices[i])) return false;
  return true;
}

double& RimX(Design& d, const Cockpit& c, int i) { return d.Vertices[c.RimVertices[i]].Position.X; }

// Whether the last calculation gives the cockpits a place: a positive draft
// and a centre of buoyancy found (one not found stands at its reset value 0,
// which is no place for the paddlers).
bool Afloat(const Design& d) { return d.Hydro.Draft > 0 && d.Hydro.LCBFound; }

bool CanPosition(const Design& d, bool anyDraft) {
  if (!anyDraft && !Afloat(d)) return false;
  if (d.NumCockpits != 1 && d.NumCockpits != 2) return false;
  if (d.LengthScale == 0) return false;
  for (int c = 1; c <= d.NumCockpits; ++c)
    if (!UsableRim(d, d.Cockpits[c])) return false;
  if (d.NumCockpits == 2 && d.PaddlerWeights[1] + d.PaddlerWeights[2] == 0) return false;
  return true;
}

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Whether a vertex that moved from `before` now lies where a design file cannot hold it.
bool MovedBeyondAFile(const Design& d, const std::vector<Point3D>& before) {
  for (size_t i = 1; i < d.Vertices.size() && i < before.size(); ++i) {
    const Point3D& p = d.Vertices[i].Position;
    const Point3D& b = before[i];
    if (Same(p.X, b.X) && Same(p.Y, b.Y) && Same(p.Z, b.Z)) continue;
    if (!StorableHullCoordinate(p.X) || !StorableHullCoordinate(p.Y) || !StorableHullCoordinate(p.Z)) return true;
  }
  return false;
}

int CockpitCount(const Design& d) { return std::clamp(d.NumCockpits, 0, static_cast<int>(d.Cockpits.size()) - 1); }
int RimCount(const Cockpit& c) { return std::clamp(c.NumRimVertices, 0, static_cast<int>(c.RimVertices.size()) - 1); }

// The first vertex on the rims of two of the cockpits, -1 when none is.
int SharedVertex(const Design& d) {
  for (int a = 1; a <= CockpitCount(d); ++a)
    for (int b = a + 1; b <= CockpitCount(d); ++b) {
      const Cockpit &ca = d.Cockpits[a], &cb = d.Cockpits[b];
      for (int i = 1; i <= RimCount(ca); ++i)
        for (int j = 1; j <= RimCount(cb); ++j)
          if (ca.RimVertices[i] == cb.RimVertices[j]) return ca.RimVertices[i];
    }
  return -1;
}

bool OnRim(const Design& d, int v) {
  for (int k = 1; k <= CockpitCount(d); ++k) {
    const Cockpit& c = d.Cockpits[k];
    for (int i = 1; i <= RimCount(c); ++i)
      if (c.RimVertices[i] == v) return true;
  }
  return false;
}

// Whether a segment is a piece of the rims themselves: its four control
// points are rim points, so that it travels with them.
bool RimSegment(const Design& d, int id) {
  if (id < 1 || id >= static_cast<int>(d.Segments.size())) return false;
  const Segment& s = d.Segments[id];
  for (int v : {s.StartVertex, s.StartHandle, s.EndHandle, s.EndVertex})
    if (!OnRim(d, v)) return false;
  return true;
}

// The floaters that hold rim point v on a chine other than the rims take
// their places anew at v's X, where the rim put it. A floater held on a piece
// of the rims keeps its place there and follows that piece, as floaters
// follow their chines. False when one that was held on its chine finds no
// place there now (v lies beyond the chine's ends).
bool RimPointFloatersFollow(Design& d, int v) {
  bool kept = true;
  for (int k = 1; k <= d.NumFloaters && k < static_cast<int>(d.Floaters.size()); ++k) {
    const Floater& f = d.Floaters[k];
    if (f.VertexId != v) continue;
    const bool held = FloaterHeld(d, f);
    if (held && RimSegment(d, f.Segment.ProfileSegment) &&
        (d.Chines[f.ChineIndex].Kind != 1 || RimSegment(d, f.Segment.PlanSegment)))
      continue;
    if (!FloaterSegmentIDOf(d, k) && held) kept = false;
  }
  return kept;
}

// The rim points held on chines travel with the rim (RimPointFloatersFollow),
// and their handles that are not rim points themselves keep their offsets
// from them, as in a drag (the rim's own points were placed by the rim).
// False when a rim point held on its chine would leave it.
bool RimFloatersFollow(Design& d, const std::vector<Point3D>& before) {
  bool kept = true;
  std::vector<char> done(d.Vertices.size(), 0);
  for (int k = 1; k <= d.NumCockpits; ++k) {
    const Cockpit& c = d.Cockpits[k];
    for (int i = 1; i <= c.NumRimVertices; ++i) {
      const int v = c.RimVertices[i];
      if (done[v] || IsFloater(d, v) == -1) continue;
      done[v] = 1;
      if (!RimPointFloatersFollow(d, v)) kept = false;
      const double dx = d.Vertices[v].Position.X - before[v].X;
      const Vertex& w = d.Vertices[v];
      const int n = std::min<int>(w.NumChildren, static_cast<int>(w.Children.size()) - 1);
      for (int h = 1; h <= n; ++h) {
        const int child = w.Children[h];
        if (ValidVertex(d, child) && !OnRim(d, child)) d.Vertices[child].Position.X += dx;
      }
    }
  }
  return kept;
}

}  // namespace

void RimPointMoved(Design& d, int vertexId) { RimPointFloatersFollow(d, vertexId); }

namespace {

CockpitPlacement Place(Design& d, bool anyDraft, CockpitRefusal* why) {
  if (why) *why = CockpitRefusal::None;
  if (!CanPosition(d, anyDraft)) {
    PositionFloaters(d);
    return CockpitPlacement::NotPlaced;
  }
  // A vertex on two rims is pulled to two places: the rims would never settle.
  if (SharedVertex(d) != -1) {
    if (why) *why = CockpitRefusal::SharedRimVertex;
    PositionFloaters(d);
    return CockpitPlacement::Refused;
  }
  const double L = d.LengthScale;
  const int n = d.NumCockpits;

  // What the placement may have to give back.
  std::vector<Point3D> before(d.Vertices.size());
  for (size_t i = 0; i < d.Vertices.size(); ++i) before[i] = d.Vertices[i].Position;
  std::vector<SegmentRef> places(d.Floaters.size());
  for (size_t i = 0; i < d.Floaters.size(); ++i) places[i] = d.Floaters[i].Segment;

  for (int k = 1; k <= n; ++k) {
    Cockpit& c = d.Cockpits[k];
    c.CGX = RimX(d, c, 8) - c.AftToCG / L;
    c.RimOffsets.assign(c.NumRimVertices + 1, Point3D{});
    for (int i = 1; i <= c.NumRimVertices; ++i) c.RimOffsets[i].X = c.CGX - RimX(d, c, i);
  }

  if (n == 1) {
    d.Cockpits[1].CGX = d.Hydro.LCBPosition / L;
  } else {
    const double D = d.Cockpits[1].DistanceBetweenCockpits;
    const double W1 = d.PaddlerWeights[1], W2 = d.PaddlerWeights[2];
    d.Cockpits[1].CGX = d.Hydro.LCBPosition / L - (D / L) * W2 / (W1 + W2);
    d.Cockpits[2].CGX = D / L + d.Cockpits[1].CGX;
  }

  for (int k = 1; k <= n; ++k) {
    const Cockpit& c = d.Cockpits[k];
    for (int i = 1; i <= c.NumRimVertices; ++i) RimX(d, c, i) = c.CGX - c.RimOffsets[i].X;
  }

  for (int k = 1; k <= n; ++k) {
    const Cockpit& c = d.Cockpits[k];
    const double g = RimX(d, c, 2) - RimX(d, c, 3);
    RimX(d, c, 2) = RimX(d, c, 8) - c.Length / L;
    RimX(d, c, 3) = RimX(d, c, 2) - g;
  }
  // Were the rim's floaters put back at their old places, the next placement
  // would measure from a rim that had not moved and shift the rest again.
  const bool onChines = RimFloatersFollow(d, before);
  PositionFloaters(d);
  // Sizes or weights that carry a rim (or a floater following it) beyond any
  // hull would leave a design that cannot be saved; a rim point that would
  // leave its chine would leave the rim half placed: the cockpits stay. With
  // no draft, or no centre of buoyancy found, nothing is placed, and the
  // later water decides the chine.
  CockpitRefusal refusal = CockpitRefusal::None;
  if (MovedBeyondAFile(d, before))
    refusal = CockpitRefusal::BeyondAFile;
  else if (!onChines && Afloat(d))
    refusal = CockpitRefusal::PastAChineEnd;
  if (refusal == CockpitRefusal::None) return CockpitPlacement::Placed;

  if (why) *why = refusal;
  for (size_t i = 0; i < d.Vertices.size(); ++i) d.Vertices[i].Position = before[i];
  for (size_t i = 0; i < d.Floaters.size(); ++i) d.Floaters[i].Segment = places[i];
  PositionFloaters(d);
  return CockpitPlacement::Refused;
}

}  // namespace

CockpitPlacement PositionCockpits(Design& d) { return Place(d, false, nullptr); }

CockpitRefusal CockpitPlacementRefusal(const Design& d) {
  if (!CanPosition(d, true)) return CockpitRefusal::None;
  Design trial = d;
  CockpitRefusal why;
  Place(trial, true, &why);
  return why;
}

bool CockpitPlacementFits(const Design& d) { return CockpitPlacementRefusal(d) == CockpitRefusal::None; }

int SharedRimVertex(const Design& d) { return SharedVertex(d); }

}  // namespace plankora
