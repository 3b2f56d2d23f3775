#include "geometry/topology.h"

#include <gtest/gtest.h>

namespace plankora {
namespace {

// Segment with control vertices a, b, c, e (P0..P3).
Segment Seg(int a, int b, int c, int e, int kind = 0, int rangeEnd = 0, int rangeStart = 0) {
  Segment s;
  s.StartVertex = a;
  s.StartHandle = b;
  s.EndHandle = c;
  s.EndVertex = e;
  s.Kind = kind;
  s.RangeEndVertex = rangeEnd;
  s.RangeStartVertex = rangeStart;
  return s;
}

Chine ChineOf(std::vector<int> profile, int kind = 0, std::vector<int> plan = {}) {
  Chine c;
  c.NumProfileSegments = static_cast<int>(profile.size());
  c.ProfileSegments = {0};
  c.ProfileSegments.insert(c.ProfileSegments.end(), profile.begin(), profile.end());
  c.Kind = kind;
  c.NumPlanSegments = static_cast<int>(plan.size());
  c.PlanSegments = {0};
  c.PlanSegments.insert(c.PlanSegments.end(), plan.begin(), plan.end());
  return c;
}

Vertex V(int id) {
  Vertex v;
  v.Id = id;
  return v;
}

// Chine 1: segments 1 (1-2-3-4) and 2 (4-5-6-7).
// Chine 2: segment 3 (8-9-10-11, Kind 1 ending at range vertex 12) and
//          segment 4 (12-13-14-15, Kind 2 starting at range vertex 16).
// Chine 3: Kind 1, profile segment 5 (20-21-22-23), plan segment 6 (20-24-25-23).
// Chine 4: Kind 0 with a plan list naming segment 7 (30-31-32-33), never read.
Design Hull() {
  Design d;
  d.Segments = {Segment{},
                Seg(1, 2, 3, 4),
                Seg(4, 5, 6, 7),
                Seg(8, 9, 10, 11, 1, 12, 0),
                Seg(12, 13, 14, 15, 2, 0, 16),
                Seg(20, 21, 22, 23),
                Seg(20, 24, 25, 23),
                Seg(30, 31, 32, 33)};
  d.NumSegments = 7;
  d.Chines = {Chine{}, ChineOf({1, 2}), ChineOf({3, 4}), ChineOf({5}, 1, {6}), ChineOf({}, 0, {7})};
  d.NumChines = 4;
  return d;
}

Panel PanelOf(int top, int bottom) {
  Panel p;
  p.TopChine = top;
  p.BottomChine = bottom;
  return p;
}

TEST(ChineUsesVertex, AnyControlOrRangeVertexOfEitherChine) {
  const Design d = Hull();
  struct Row {
    int vertex, top, bottom;
    bool uses;
  } rows[] = {
      {5, 1, 2, true},    // handle of the top chine
      {10, 1, 2, true},   // handle of the bottom chine
      {12, 1, 2, true},   // range end vertex and start vertex
      {16, 1, 2, true},   // range start vertex, compared whatever the Kind
      {24, 2, 3, true},   // plan-list handle of a Kind 1 chine
      {33, 3, 4, false},  // plan list of a chine that is not Kind 1
      {20, 1, 2, false},
      {4, 9, -1, false},  // chines that do not exist
  };
  for (const Row& r : rows)
    EXPECT_EQ(ChineUsesVertex(d, r.vertex, PanelOf(r.top, r.bottom)), r.uses) << r.vertex;
}

TEST(IsChineEndVertex, OnlyEndsOfTheSegmentsRange) {
  const Design d = Hull();
  struct Row {
    int vertex, chine;
    bool end;
  } rows[] = {
      {1, 1, true}, {4, 1, true}, {7, 1, true},
      {2, 1, false}, {6, 1, false},          // handles never count
      {8, 2, true},                          // start of a Kind 1 segment
      {11, 2, false},                        // end of a Kind 1 segment
      {12, 2, false},                        // start of a Kind 2 segment
      {15, 2, true},                         // end of a Kind 2 segment
      {23, 3, true}, {20, 3, true},
      {30, 4, false},                        // plan list of a chine that is not Kind 1
      {4, 2, false},
      {1, 0, false}, {1, 7, false},          // no such chine
  };
  for (const Row& r : rows) EXPECT_EQ(IsChineEndVertex(d, V(r.vertex), r.chine), r.end) << r.vertex << "@" << r.chine;
}

TEST(IsChineEndVertex, PlanListOfKindOneChineCounts) {
  Design d = Hull();
  d.Segments[6] = Seg(40, 24, 25, 41);  // plan segment with its own ends
  EXPECT_TRUE(IsChineEndVertex(d, V(41), 3));
  EXPECT_FALSE(IsChineEndVertex(d, V(24), 3));
}

TEST(IsChineEndVertex, DamagedSegmentIdsAreSkipped) {
  Design d = Hull();
  d.Chines[1].ProfileSegments[1] = 99;
  d.Chines[1].NumProfileSegments = 5;  // longer than its list
  EXPECT_FALSE(IsChineEndVertex(d, V(1), 1));
  EXPECT_TRUE(IsChineEndVertex(d, V(7), 1));
}

TEST(ChinesThroughVertex, EveryChineFramedByBlanks) {
  Design d;
  d.NumChines = 11;
  d.Chines.assign(12, Chine{});
  d.Segments = {Segment{}, Seg(1, 2, 3, 4)};
  auto through = [&](std::vector<int> chines) {
    for (int c = 1; c <= 11; ++c) d.Chines[c] = ChineOf({});
    for (int c : chines) d.Chines[c] = ChineOf({1});
    return ChinesThroughVertex(d, V(4));
  };
  EXPECT_EQ(through({3, 5}), "   3   5 ");
  EXPECT_EQ(through({2, 11}), "   2   11 ");
  EXPECT_EQ(through({1}), "   1 ");
  EXPECT_EQ(through({}), " ");
}

TEST(IsStationValid, AlwaysTrue) {
  EXPECT_TRUE(IsStationValid(Station{}));
  Station s;
  s.X = -5;
  EXPECT_TRUE(IsStationValid(s));
}

}  // namespace
}  // namespace plankora
