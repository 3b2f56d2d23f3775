// Small hulls built in code for the hydrostatics tests.
#pragma once

#include <vector>

#include "model/design.h"

namespace plankora::testhulls {

// Adds a vertex at (x, y, z) in design units and returns its id.
inline int AddVertex(Design& d, double x, double y, double z, int kind = 0) {
  Vertex v;
  v.Id = ++d.NumVertices;
  v.Position.X = x;
  v.Position.Y = y;
  v.Position.Z = z;
  v.Kind = kind;
  d.Vertices.push_back(v);
  return v.Id;
}

// A straight segment from a to b (handles at the thirds).
inline int AddStraightSegment(Design& d, int a, int b) {
  const Point3D pa = d.Vertices[a].Position, pb = d.Vertices[b].Position;
  auto at = [&](double t) {
    return AddVertex(d, pa.X + (pb.X - pa.X) * t, pa.Y + (pb.Y - pa.Y) * t, pa.Z + (pb.Z - pa.Z) * t, 1);
  };
  Segment s;
  s.StartVertex = a;
  s.StartHandle = at(1.0 / 3);
  s.EndHandle = at(2.0 / 3);
  s.EndVertex = b;
  d.Segments.push_back(s);
  return ++d.NumSegments;
}

inline void AddChine(Design& d, std::vector<int> segments) {
  Chine c;
  c.NumProfileSegments = static_cast<int>(segments.size());
  c.ProfileSegments.push_back(0);
  for (int s : segments) c.ProfileSegments.push_back(s);
  c.NumPlanSegments = c.NumProfileSegments;
  c.PlanSegments = c.ProfileSegments;
  d.Chines.push_back(c);
  ++d.NumChines;
}

// A box-section prism, length L inches, beam B, depth H, water level wl
// (inches): chine 1 the sheer (H, B/2), chine 2 the bilge (0, B/2), chine 3
// the keel (0, 0), each straight from X = 0 to X = 1. One panel per pair.
inline Design BoxPrism(double L, double B, double H, double wl) {
  Design d;
  d.LengthScale = L;
  d.LengthScaleSquared = L * L;
  d.LengthScaleCubed = L * L * L;
  d.WaterLevel = wl;
  d.DesignOpen = -1;
  const double b = B / 2 / L, h = H / L;
  struct Row { double y, z; };
  for (Row r : {Row{h, b}, Row{0, b}, Row{0, 0}}) {
    int a = AddVertex(d, 0, r.y, r.z);
    int e = AddVertex(d, 1, r.y, r.z);
    AddChine(d, {AddStraightSegment(d, a, e)});
  }
  d.NumPanels = 2;
  d.Panels.resize(3);
  d.Panels[1].TopChine = 1; d.Panels[1].BottomChine = 2; d.Panels[1].IsHull = 1;
  d.Panels[2].TopChine = 2; d.Panels[2].BottomChine = 3; d.Panels[2].IsHull = 1;
  d.PanelEnds[1] = {0, 1, 1};  // both panels begin at the bow vertex of chine 1
  d.PanelEnds[2] = {0, 2, 2};  // and end at its stern vertex
  d.GunnelChine = 1;
  d.EndVertices = {0, 1, 2};
  d.BOA = B;
  return d;
}

}  // namespace plankora::testhulls
