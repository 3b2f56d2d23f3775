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

bool CanPosition(const Design& d, bool anyDraft) {
  if (!anyDraft && !(d.Hydro.Draft > 0)) return false;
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

CockpitPlacement Place(Design& d, bool anyDraft) {
  if (!CanPosition(d, anyDraft)) {
    PositionFloaters(d);
    return CockpitPlacement::NotPlaced;
  }
  const double L = d.LengthScale;
  const int n = d.NumCockpits;

  // What the placement may have to give back.
  std::vector<Point3D> before(d.Vertices.size());
  for (size_t i = 0; i < d.Vertices.size(); ++i) before[i] = d.Vertices[i].Position;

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
  PositionFloaters(d);
  if (!MovedBeyondAFile(d, before)) return CockpitPlacement::Placed;

  // Sizes or weights that carry a rim (or a floater following it) beyond any
  // hull would leave a design that cannot be saved: the cockpits stay.
  for (size_t i = 0; i < d.Vertices.size(); ++i) d.Vertices[i].Position = before[i];
  PositionFloaters(d);
  return CockpitPlacement::Refused;
}

}  // namespace

CockpitPlacement PositionCockpits(Design& d) { return Place(d, false); }

bool CockpitPlacementFits(const Design& d) {
  if (!CanPosition(d, true)) return true;
  Design trial = d;
  return Place(trial, true) != CockpitPlacement::Refused;
}

}  // namespace plankora
