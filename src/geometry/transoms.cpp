/*
 * Keeps each transom's listed vertices on the straight rake line that runs from the hull's end
 * vertex down to the transom's rake handle at height 0, then has the floaters placed again. The
 * transom's top and handle are rewritten in the design on every call, so the handle's X is the
 * only value carried over from before. Each listed vertex's first handle moves with it.
 */
#include "geometry/transoms.h"

#include <algorithm>

#include "geometry/floaters.h"

namespace plankora {

namespace {

bool ValidVertex(const Design& d, int id) { return id >= 1 && id < static_cast<int>(d.Vertices.size()); }

void RepositionTransom(Design& d, int endVertex, Point3D& top, Point3D& handle, int count,
                       const std::vector<int>& list) {
  if (!ValidVertex(d, endVertex)) return;
  const Point3D& end = d.Vertices[endVertex].Position;
  top.X = end.X;
  top.Y = end.Y;
  top.Z = end.Z;
  handle.Y = 0;
  handle.Z = top.Z;

  const int n = std::min<int>(count, static_cast<int>(list.size()));
  for (int i = 0; i < n; ++i) {
    const int v = list[i];
    if (!ValidVertex(d, v)) continue;
    Vertex& vertex = d.Vertices[v];
    // A vertex's first handle is Children[1]. With no handle, or an id outside the vertex array,
    // only the vertex itself moves.
    const int child = (vertex.NumChildren >= 1 && vertex.Children.size() > 1) ? vertex.Children[1] : 0;
    const bool hasChild = ValidVertex(d, child);
    const double offset = hasChild ? d.Vertices[child].Position.X - vertex.Position.X : 0;
    if (top.Y == handle.Y) {
      vertex.Position.X = top.X;
    } else {
      // This is the X of the rake line at the vertex's height. With top X 100 at height 10 and
      // handle X 95, a vertex at height 4 gets 100 - 6 / 10 * 5 = 97.
      vertex.Position.X = top.X - (top.Y - vertex.Position.Y) / (top.Y - handle.Y) * (top.X - handle.X);
    }
    if (hasChild) d.Vertices[child].Position.X = vertex.Position.X + offset;
  }
}

}  // namespace

void RepositionTransomVertices(Design& d) {
  if (d.HasBowTransom == 1)
    RepositionTransom(d, d.EndVertices[1], d.BowTransomTop, d.BowTransomHandle, d.NumBowTransomVertices,
                      d.BowTransomVertices);
  if (d.HasSternTransom == 1)
    RepositionTransom(d, d.EndVertices[2], d.SternTransomTop, d.SternTransomHandle, d.NumSternTransomVertices,
                      d.SternTransomVertices);
  PositionFloaters(d);
}

int IsSternTransom(const Design& d, int vertexId) {
  int found = -1;
  const int n = std::min<int>(d.NumSternTransomVertices, static_cast<int>(d.SternTransomVertices.size()));
  for (int i = 0; i < n; ++i)
    if (d.SternTransomVertices[i] == vertexId) found = i;
  return found;
}

}  // namespace plankora
