// Small designs for the tests of the hull features: vertices added one by
// one, straight-handled segments, chines made of them.
#pragma once

#include <vector>

#include "model/design.h"

namespace plankora::testing {

inline Point3D Pt(double x, double y, double z) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

// Appends an anchor (or, with parent, a handle of that anchor) and returns its id.
inline int AddVertex(Design& d, Point3D at, int parent = 0) {
  Vertex v;
  v.Id = static_cast<int>(d.Vertices.size());
  v.Position = at;
  v.Children = {0};
  if (parent) {
    v.Kind = 1;
    v.Parent = parent;
    Vertex& p = d.Vertices[parent];
    p.Children.push_back(v.Id);
    p.NumChildren = static_cast<int>(p.Children.size()) - 1;
  }
  d.Vertices.push_back(v);
  d.NumVertices = v.Id;
  return v.Id;
}

inline int AddSegment(Design& d, int p0, int p1, int p2, int p3) {
  Segment s;
  s.StartVertex = p0;
  s.StartHandle = p1;
  s.EndHandle = p2;
  s.EndVertex = p3;
  d.Segments.push_back(s);
  d.NumSegments = static_cast<int>(d.Segments.size()) - 1;
  return d.NumSegments;
}

inline int AddChine(Design& d, std::vector<int> profile, int kind = 0, std::vector<int> plan = {}) {
  Chine c;
  c.NumProfileSegments = static_cast<int>(profile.size());
  c.ProfileSegments = {0};
  c.ProfileSegments.insert(c.ProfileSegments.end(), profile.begin(), profile.end());
  c.Kind = kind;
  c.NumPlanSegments = static_cast<int>(plan.size());
  c.PlanSegments = {0};
  c.PlanSegments.insert(c.PlanSegments.end(), plan.begin(), plan.end());
  d.Chines.push_back(c);
  d.NumChines = static_cast<int>(d.Chines.size()) - 1;
  return d.NumChines;
}

// A sheer-like chine of two segments from X = 0 to X = 1: vertices at X 0,
// 0.5 and 1 with handles that make both segments curved in Y and Z.
struct TwoSegmentChine {
  int v[7];        // control vertices: anchor, handle, handle, anchor, handle, handle, anchor
  int segments[2];
  int chine;
};

inline TwoSegmentChine AddTwoSegmentChine(Design& d, double y0 = 0.1) {
  TwoSegmentChine c{};
  c.v[0] = AddVertex(d, Pt(0, y0 + 0.05, 0));
  c.v[3] = AddVertex(d, Pt(0.5, y0, 0.08));
  c.v[6] = AddVertex(d, Pt(1, y0 + 0.04, 0));
  c.v[1] = AddVertex(d, Pt(0.15, y0 + 0.02, 0.05), c.v[0]);
  c.v[2] = AddVertex(d, Pt(0.35, y0, 0.08), c.v[3]);
  c.v[4] = AddVertex(d, Pt(0.7, y0, 0.08), c.v[3]);
  c.v[5] = AddVertex(d, Pt(0.85, y0 + 0.01, 0.04), c.v[6]);
  c.segments[0] = AddSegment(d, c.v[0], c.v[1], c.v[2], c.v[3]);
  c.segments[1] = AddSegment(d, c.v[3], c.v[4], c.v[5], c.v[6]);
  c.chine = AddChine(d, {c.segments[0], c.segments[1]});
  return c;
}

// The cubic's point at t in Bernstein form.
inline Point3D Bernstein(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double t) {
  const double u = 1 - t;
  const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
  return Pt(b0 * p0.X + b1 * p1.X + b2 * p2.X + b3 * p3.X, b0 * p0.Y + b1 * p1.Y + b2 * p2.Y + b3 * p3.Y,
            b0 * p0.Z + b1 * p1.Z + b2 * p2.Z + b3 * p3.Z);
}

inline Point3D SegmentAt(const Design& d, int segment, double t) {
  const Segment& s = d.Segments[segment];
  return Bernstein(d.Vertices[s.StartVertex].Position, d.Vertices[s.StartHandle].Position,
                   d.Vertices[s.EndHandle].Position, d.Vertices[s.EndVertex].Position, t);
}

inline int AddFloater(Design& d, int vertex, int chine) {
  Floater f;
  f.VertexId = vertex;
  f.ChineIndex = chine;
  d.Floaters.push_back(f);
  d.NumFloaters = static_cast<int>(d.Floaters.size()) - 1;
  return d.NumFloaters;
}

}  // namespace plankora::testing
