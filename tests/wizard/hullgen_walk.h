// What every generated design must hold, walked item by item, and the
// design's items as plain lists for the worked examples' literal rows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/design.h"

namespace plankora::testing {

// --- the walk ----------------------------------------------------------------------------

// The vertices a chine passes through: each segment's effective start (its
// bound for Kind 2) must be where the one before ended (its bound for Kind 1).
inline std::vector<int> ChinePath(const Design& d, int c) {
  std::vector<int> path;
  const Chine& ch = d.Chines[c];
  for (int k = 1; k <= ch.NumProfileSegments; ++k) {
    const Segment& g = d.Segments[ch.ProfileSegments[k]];
    const int from = g.Kind == 2 ? g.RangeStartVertex : g.StartVertex;
    const int to = g.Kind == 1 ? g.RangeEndVertex : g.EndVertex;
    if (path.empty())
      path.push_back(from);
    else
      EXPECT_EQ(from, path.back()) << "chine " << c << " breaks before segment " << ch.ProfileSegments[k];
    path.push_back(to);
  }
  return path;
}

inline bool OnPath(const std::vector<int>& path, int v) { return std::find(path.begin(), path.end(), v) != path.end(); }

struct Counts {
  int Vertices, Segments, Chines, Panels, DeckPanels, Floaters, Gunnel;
};

// Everything a design must hold whatever the generator: references that
// name what exists and name each other back, chines that are one path from
// the bow end to the stern end (or to one of `alsoEndAt`, for a chine that
// stops where it meets its neighbour on a transom top), deck panels first.
// Segments in `planOnly` give a chine its plan only and may borrow handles of
// other anchors.
inline void Walk(const Design& d, const Counts& want, bool smoothNamedBack,
                 const std::vector<int>& alsoEndAt = {}, const std::set<int>& planOnly = {}) {
  ASSERT_EQ(d.NumVertices, want.Vertices);
  ASSERT_EQ(d.NumSegments, want.Segments);
  ASSERT_EQ(d.NumChines, want.Chines);
  ASSERT_EQ(d.NumPanels, want.Panels);
  EXPECT_EQ(d.NumDeckPanels, want.DeckPanels);
  EXPECT_EQ(d.NumFloaters, want.Floaters);
  auto vertex = [&d](int id) -> const Vertex& { return d.Vertices.at(static_cast<size_t>(id)); };
  for (int v = 1; v <= d.NumVertices; ++v) {
    const Vertex& x = vertex(v);
    EXPECT_EQ(x.Id, v);
    EXPECT_TRUE(std::isfinite(x.Position.X) && std::isfinite(x.Position.Y) && std::isfinite(x.Position.Z));
    if (x.Kind == 0) {
      for (int c = 1; c <= x.NumChildren; ++c) {
        const int child = x.Children[c];
        ASSERT_TRUE(child >= 1 && child <= d.NumVertices);
        EXPECT_EQ(vertex(child).Kind, 1) << "vertex " << v << " child " << child;
        EXPECT_EQ(vertex(child).Parent, v) << "vertex " << v << " child " << child;
      }
    } else {
      ASSERT_EQ(x.Kind, 1);
      const Vertex& parent = vertex(x.Parent);
      EXPECT_EQ(parent.Kind, 0);
      EXPECT_NE(std::find(parent.Children.begin() + 1, parent.Children.end(), v), parent.Children.end())
          << "handle " << v << " missing from its parent's children";
      if (x.Smooth == 1) {
        ASSERT_TRUE(x.Opposite >= 1 && x.Opposite <= d.NumVertices) << "handle " << v;
        EXPECT_EQ(vertex(x.Opposite).Parent, x.Parent) << "handle " << v;
        if (smoothNamedBack) {
          EXPECT_EQ(vertex(x.Opposite).Opposite, v) << "handle " << v;
        }
      } else {
        EXPECT_EQ(x.Opposite, 0) << "handle " << v;
      }
    }
  }
  for (int s = 1; s <= d.NumSegments; ++s) {
    const Segment& g = d.Segments[s];
    EXPECT_EQ(vertex(g.StartVertex).Kind, 0) << "segment " << s;
    EXPECT_EQ(vertex(g.EndVertex).Kind, 0) << "segment " << s;
    if (planOnly.count(s)) continue;
    EXPECT_TRUE(g.StartHandle == g.StartVertex || vertex(g.StartHandle).Parent == g.StartVertex) << "segment " << s;
    EXPECT_TRUE(g.EndHandle == g.EndVertex || vertex(g.EndHandle).Parent == g.EndVertex) << "segment " << s;
  }
  std::vector<std::vector<int>> paths(static_cast<size_t>(d.NumChines) + 1);
  for (int c = 1; c <= d.NumChines; ++c) {
    paths[c] = ChinePath(d, c);
    EXPECT_EQ(paths[c].front(), d.EndVertices[1]) << "chine " << c;
    if (!OnPath(alsoEndAt, paths[c].back())) {
      EXPECT_EQ(paths[c].back(), d.EndVertices[2]) << "chine " << c;
    }
  }
  for (int p = 1; p <= d.NumPanels; ++p) {
    const Panel& pn = d.Panels[p];
    EXPECT_EQ(pn.TopChine, p);
    EXPECT_EQ(pn.BottomChine, p + 1);
    EXPECT_EQ(pn.IsHull, p <= d.NumDeckPanels ? 0 : 1);
    for (int e = 1; e <= 2; ++e) {
      const int v = d.PanelEnds[e][p];
      EXPECT_TRUE(OnPath(paths[pn.TopChine], v) || OnPath(paths[pn.BottomChine], v)) << "panel " << p << " end " << v;
    }
  }
  EXPECT_EQ(d.GunnelChine, want.Gunnel);
  for (int f = 1; f <= d.NumFloaters; ++f) {
    ASSERT_TRUE(d.Floaters[f].VertexId >= 1 && d.Floaters[f].VertexId <= d.NumVertices);
    EXPECT_EQ(vertex(d.Floaters[f].VertexId).Kind, 0);
    EXPECT_TRUE(d.Floaters[f].ChineIndex >= 1 && d.Floaters[f].ChineIndex <= d.NumChines);
  }
  if (d.HasSternTransom == 1) {
    ASSERT_EQ(d.NumSternTransomVertices, static_cast<int>(d.SternTransomVertices.size()));
    std::set<int> seen;
    for (int v : d.SternTransomVertices) {
      EXPECT_EQ(vertex(v).Kind, 0);
      EXPECT_TRUE(seen.insert(v).second) << "transom vertex " << v << " twice";
    }
  }
}

using Seg = std::tuple<int, int, int, int, int, int>;  // four vertices, Kind, bound

inline Seg SegOf(const Design& d, int s) {
  const Segment& g = d.Segments[s];
  return {g.StartVertex, g.StartHandle, g.EndHandle, g.EndVertex, g.Kind,
          g.Kind == 1 ? g.RangeEndVertex : g.Kind == 2 ? g.RangeStartVertex : 0};
}

inline std::vector<Seg> Segs(const Design& d) {
  std::vector<Seg> out;
  for (int s = 1; s <= d.NumSegments; ++s) out.push_back(SegOf(d, s));
  return out;
}

inline std::vector<std::vector<int>> Chines(const Design& d) {
  std::vector<std::vector<int>> out;
  for (int c = 1; c <= d.NumChines; ++c)
    out.emplace_back(d.Chines[c].ProfileSegments.begin() + 1, d.Chines[c].ProfileSegments.end());
  return out;
}

inline std::vector<std::pair<int, int>> Ends(const Design& d) {
  std::vector<std::pair<int, int>> out;
  for (int p = 1; p <= d.NumPanels; ++p) out.emplace_back(d.PanelEnds[1][p], d.PanelEnds[2][p]);
  return out;
}

inline std::vector<std::pair<int, int>> Floats(const Design& d) {
  std::vector<std::pair<int, int>> out;
  for (int f = 1; f <= d.NumFloaters; ++f) out.emplace_back(d.Floaters[f].VertexId, d.Floaters[f].ChineIndex);
  return out;
}

inline std::vector<int> Hulls(const Design& d) {
  std::vector<int> out;
  for (int p = 1; p <= d.NumPanels; ++p) out.push_back(d.Panels[p].IsHull);
  return out;
}

// One vertex row: locks, kind, children or parent / smooth / opposite.
struct Row {
  int Id;
  int LockX, LockY, LockZ, Kind;
  std::vector<int> Links;
};

inline void ExpectRows(const Design& d, const std::vector<Row>& rows) {
  for (const Row& r : rows) {
    SCOPED_TRACE("vertex " + std::to_string(r.Id));
    const Vertex& v = d.Vertices.at(static_cast<size_t>(r.Id));
    EXPECT_EQ(std::vector<int>({v.LockX, v.LockY, v.LockZ, v.Kind}),
              std::vector<int>({r.LockX, r.LockY, r.LockZ, r.Kind}));
    if (v.Kind == 0)
      EXPECT_EQ(std::vector<int>(v.Children.begin() + 1, v.Children.end()), r.Links);
    else
      EXPECT_EQ(std::vector<int>({v.Parent, v.Smooth, v.Opposite}), r.Links);
  }
}

}  // namespace plankora::testing
