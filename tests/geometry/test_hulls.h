// Small hulls built in code for tests: vertices, segments, chines and
// panels added one by one, and a ready three-chine hull.
#pragma once

#include <initializer_list>

#include "model/design.h"

namespace plankora::testhulls {

inline Point3D P(double x, double y, double z) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

// Adds a vertex (kind 0 anchor, 1 handle) and returns its id.
inline int AddVertex(Design& d, const Point3D& pos, int kind = 0, int parent = 0) {
  Vertex v;
  v.Id = static_cast<int>(d.Vertices.size());
  v.Position = pos;
  v.Kind = kind;
  v.Parent = parent;
  v.Children.push_back(0);
  d.Vertices.push_back(v);
  d.NumVertices = v.Id;
  if (kind == 1 && parent > 0 && parent < v.Id) {
    Vertex& a = d.Vertices[parent];
    a.Children.push_back(v.Id);
    a.NumChildren = static_cast<int>(a.Children.size()) - 1;
  }
  return v.Id;
}

// Adds a segment from anchor a to anchor b with handles at h1 and h2 and
// returns its id.
inline int AddSegment(Design& d, int a, const Point3D& h1, const Point3D& h2, int b) {
  Segment s;
  s.StartVertex = a;
  s.StartHandle = AddVertex(d, h1, 1, a);
  s.EndHandle = AddVertex(d, h2, 1, b);
  s.EndVertex = b;
  d.Segments.push_back(s);
  d.NumSegments = static_cast<int>(d.Segments.size()) - 1;
  return d.NumSegments;
}

// A straight segment: handles at a third and two thirds of the way.
inline int AddStraightSegment(Design& d, int a, int b) {
  const Point3D pa = d.Vertices[a].Position, pb = d.Vertices[b].Position;
  auto at = [&](double t) {
    return P(pa.X + (pb.X - pa.X) * t, pa.Y + (pb.Y - pa.Y) * t, pa.Z + (pb.Z - pa.Z) * t);
  };
  return AddSegment(d, a, at(1.0 / 3), at(2.0 / 3), b);
}

inline int AddChine(Design& d, std::initializer_list<int> profile) {
  Chine c;
  c.ProfileSegments.push_back(0);
  for (int s : profile) c.ProfileSegments.push_back(s);
  c.NumProfileSegments = static_cast<int>(profile.size());
  d.Chines.push_back(c);
  d.NumChines = static_cast<int>(d.Chines.size()) - 1;
  return d.NumChines;
}

// Adds a panel between chines top and top + 1 from vertex `from` to `to`.
inline int AddPanel(Design& d, int top, int from, int to, int isHull = 1) {
  Panel p;
  p.TopChine = top;
  p.BottomChine = top + 1;
  p.IsHull = isHull;
  d.Panels.push_back(p);
  d.NumPanels = static_cast<int>(d.Panels.size()) - 1;
  for (int r = 1; r <= 2; ++r) d.PanelEnds[r].resize(d.NumPanels + 1);
  d.PanelEnds[1][d.NumPanels] = from;
  d.PanelEnds[2][d.NumPanels] = to;
  return d.NumPanels;
}

// Ids of the named anchors of SimpleHull.
struct SimpleHullIds {
  int Bow, Stern, GunnelMid, ChineMid, KeelMid;
};

// A 200-inch open hull of three chines (1 gunnel, 2 chine, 3 keel), each
// of two curved segments from the common bow end (0, 0.08, 0) through its
// middle anchor at X = 0.5 to the common stern end (1, 0.08, 0). The
// gunnel's first segment has its handles off the thirds in X, so its X is
// a true cubic. Two hull panels, 10 stations, water at 4 inches.
inline Design SimpleHull(SimpleHullIds* ids = nullptr) {
  Design d;
  d.DesignOpen = -1;
  d.LengthScale = 200;
  d.LengthScaleSquared = 200.0 * 200;
  d.LengthScaleCubed = 200.0 * 200 * 200;
  d.NumStations = 10;
  d.WaterLevel = 4;
  d.GunnelChine = 1;
  const int bow = AddVertex(d, P(0, 0.08, 0));
  const int stern = AddVertex(d, P(1, 0.08, 0));
  const int g = AddVertex(d, P(0.5, 0.06, 0.06));
  const int c = AddVertex(d, P(0.5, 0.02, 0.05));
  const int k = AddVertex(d, P(0.5, 0.0, 0.0));
  d.EndVertices = {0, bow, stern};
  int g1 = AddSegment(d, bow, P(0.1, 0.065, 0.04), P(0.35, 0.06, 0.06), g);
  int g2 = AddSegment(d, g, P(0.65, 0.06, 0.06), P(0.85, 0.065, 0.04), stern);
  int c1 = AddSegment(d, bow, P(0.5 / 3, 0.03, 0.04), P(1.0 / 3, 0.02, 0.05), c);
  int c2 = AddSegment(d, c, P(2.0 / 3, 0.02, 0.05), P(2.5 / 3, 0.03, 0.04), stern);
  int k1 = AddSegment(d, bow, P(0.5 / 3, 0.0, 0.0), P(1.0 / 3, 0.0, 0.0), k);
  int k2 = AddSegment(d, k, P(2.0 / 3, 0.0, 0.0), P(2.5 / 3, 0.0, 0.0), stern);
  AddChine(d, {g1, g2});
  AddChine(d, {c1, c2});
  AddChine(d, {k1, k2});
  AddPanel(d, 1, bow, stern);
  AddPanel(d, 2, bow, stern);
  if (ids) *ids = {bow, stern, g, c, k};
  return d;
}

// Three straight chines parallel to X from X = 0 to 1 forming a box
// section: chine 1 at (Y 0.1, Z 0.05), chine 2 at (0, 0.05), chine 3 at
// (0, 0); 100 inches long, so the section is 10 inches high and 10 wide.
inline Design BoxHull() {
  Design d;
  d.DesignOpen = -1;
  d.LengthScale = 100;
  d.NumStations = 10;
  d.GunnelChine = 1;
  const double ys[] = {0.1, 0, 0}, zs[] = {0.05, 0.05, 0};
  int last = 0;
  for (int j = 0; j < 3; ++j) {
    int a = AddVertex(d, P(0, ys[j], zs[j]));
    int b = AddVertex(d, P(1, ys[j], zs[j]));
    AddChine(d, {AddStraightSegment(d, a, b)});
    if (j == 0) d.EndVertices[1] = a;
    last = b;
  }
  d.EndVertices[2] = last;
  return d;
}

}  // namespace plankora::testhulls
