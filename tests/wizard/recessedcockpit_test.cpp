// The recessed cockpits (701, 801, 1601, 1701) and the plain cockpit on a
// transom stern (16, 17): every design walked against the numbering's
// closed forms over panel counts, cut-line counts and transom splits, the
// worked examples as literal rows, the twins against their siblings, read
// back, loaded with the cockpit placed and computed, and the states they
// refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>

#include "geometry/bezier.h"
#include "geometry/vectors.h"
#include "model/designfile.h"
#include "wizard/generators/recessedcockpits.h"
#include "hullgen_files.h"
#include "hullgen_fixture.h"
#include "hullgen_walk.h"

namespace plankora {
namespace {

using testing::Built;
using testing::Counts;
using testing::ExpectRows;
using testing::Generate;
using testing::Seg;
using P = std::pair<int, int>;
using Lists = std::vector<std::vector<int>>;

struct Member {
  const char* Name;
  Generate Fn;
  int Code;
  bool Transom, Edge, Plain;
};
const Member k701{"DoBothStandardRecessed2Center", &DoBothStandardRecessed2Center, 701, false, false, false};
const Member k801{"DoBothStandardRecessed2Edges", &DoBothStandardRecessed2Edges, 801, false, true, false};
const Member k1601{"DoStandardTransomRecessed2Center", &DoStandardTransomRecessed2Center, 1601, true, false, false};
const Member k1701{"DoStandardTransomRecessed2Edges", &DoStandardTransomRecessed2Edges, 1701, true, true, false};
const Member k16{"DoStandardTransomRecessedCenter", &DoStandardTransomRecessedCenter, 16, true, false, true};
const Member k17{"DoStandardTransomRecessedEdges", &DoStandardTransomRecessedEdges, 17, true, true, true};
const Member kMembers[] = {k701, k801, k1601, k1701, k16, k17};

// The state the deck page leaves for the member's code with n hull and H deck
// panels at its defaults.
WizardState StateFor(const Member& m, int n, int H) {
  return testing::DeckPageFor(m.Code, m.Plain ? DeckOption::OneCockpit : DeckOption::OneRecessedCockpit,
                              m.Edge ? DeckOrigin::Edge : DeckOrigin::Centerline, m.Transom ? 1 : 0, n, H);
}

// A state with K lines cut by the deck line around the recess (-1: as the
// screen lays them; their widest points within its half-breadth) and,
// behind a transom, `top` lines ending on the transom's top (-1: as laid):
// the first ones from the sheer, the last ones from the centreline.
WizardState Laid(const Member& m, int n, int H, int K = -1, int top = -1) {
  WizardState s = StateFor(m, n, H);
  if (K >= 0) testing::ForceRimLines(s, K);
  if (m.Transom && top >= 0) testing::SplitTransomLines(s, m.Edge ? 10 : 9, top);
  return s;
}

int TransomLinesOf(const Member& m, const WizardState& s) {
  int t = 0;
  for (int k = 0; k <= *s.DeckPanelCount - 2; ++k) {
    const double z = s.DeckPanelPoints[3][static_cast<size_t>(k)].Z;
    t += m.Edge ? z <= s.PlanSternEnd.Z : z > 0;
  }
  return t;
}

std::vector<int> Rim(const Design& d) {
  return std::vector<int>(d.Cockpits[1].RimVertices.begin() + 1, d.Cockpits[1].RimVertices.end());
}

DesignFileForm FormOf(const Member& m) { return m.Plain ? DesignFileForm::V131 : DesignFileForm::V141; }

std::string Text(const Member& m, const Design& d) { return WriteDesignText(d, FormOf(m)); }

// How far a vertex lies from a chine's curve (its profile segments in space;
// the chines that float vertices have their plan in the same segments).
double DistanceToChine(const Design& d, int v, int c) {
  const Point3D& p = d.Vertices[v].Position;
  double best = std::numeric_limits<double>::infinity();
  for (int k = 1; k <= d.Chines[c].NumProfileSegments; ++k) {
    const Segment& g = d.Segments[d.Chines[c].ProfileSegments[k]];
    const Point3D& a = d.Vertices[g.StartVertex].Position;
    const Point3D& b = d.Vertices[g.StartHandle].Position;
    const Point3D& e = d.Vertices[g.EndHandle].Position;
    const Point3D& f = d.Vertices[g.EndVertex].Position;
    auto at = [&](double t) { return Distance3D(BezierPoint(a, b, e, f, t), p); };
    const int N = 200;
    int i0 = 0;
    for (int i = 1; i <= N; ++i)
      if (at(static_cast<double>(i) / N) < at(static_cast<double>(i0) / N)) i0 = i;
    double lo = std::max(0.0, (i0 - 1.0) / N), hi = std::min(1.0, (i0 + 1.0) / N);
    for (int it = 0; it < 60; ++it) {
      const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
      (at(m1) < at(m2) ? hi : lo) = at(m1) < at(m2) ? m2 : m1;
    }
    best = std::min(best, at((lo + hi) / 2));
  }
  return best;
}

// Every floater lies on the chine it names.
void ExpectFloatersOnTheirChines(const Design& d) {
  for (int f = 1; f <= d.NumFloaters; ++f) {
    const Floater& x = d.Floaters[f];
    EXPECT_LT(DistanceToChine(d, x.VertexId, x.ChineIndex), 1e-4)
        << "floater " << f << ": vertex " << x.VertexId << " on chine " << x.ChineIndex;
  }
}

// --- numbering ---------------------------------------------------------------------------

TEST(RecessedCockpitNumbering, EveryDesignWalksWithTheClosedFormCounts) {
  for (const Member& m : kMembers)
    for (int n : {1, 2, 3, 20})
      for (int H : {1, 2, 3, 20})
        for (int K : {-1, 0, 1, H - 1})
          for (int split : {-1, 0, 1, 2}) {  // transom lines: as laid, none, some, all
            if (K > H - 1 || (!m.Transom && split >= 0)) continue;
            const int top = split == 2 ? H - 1 : split == 1 ? (H - 1) / 2 : split;
            SCOPED_TRACE(std::string(m.Name) + " n=" + std::to_string(n) + " H=" + std::to_string(H) +
                         " K=" + std::to_string(K) + " top=" + std::to_string(top));
            const WizardState s = Laid(m, n, H, K, top);
            const int k = testing::RimLinesOf(s), t = m.Transom ? TransomLinesOf(m, s) : 0;
            const Design d = Built(m.Fn, s);
            const int rim = m.Plain ? 0 : 7, recess = m.Plain ? 0 : 1;
            const int vertices = m.Transom ? 19 + 7 * (H - 1) + k + 7 * n + 2 + rim : 7 * (H - 1) + 7 * n + k + 29;
            const int segments = m.Transom ? 4 * H + 4 * n + 2 * k + 3 + 4 * recess : 4 * H + 2 * k + 4 * n + 6;
            // Floaters of the deck lines' aft ends: every one at pointed ends;
            // behind a transom those that end on the ridge or the sheer.
            const int aftFloaters = !m.Transom ? H - 1 : (H - 1) - t;
            const int floaters = (H - 1) + aftFloaters + 2 * k + (n - 1) * (m.Transom ? 1 : 2);
            const int plain = m.Plain ? 1 : 0;
            std::set<int> plan;
            for (int x = 0; x < 4 * recess; ++x) plan.insert(segments - x);
            testing::Walk(d,
                          Counts{vertices, segments, H + k + n + 2 - plain, H + k + n + 1 - plain,
                                 H + k + 1 - plain, floaters, H + k + 2 - plain},
                          true, {}, plan);
            EXPECT_EQ(d.FileVersion, m.Plain ? "1.3.1" : "1.4.1");
            if (!m.Plain) {
              EXPECT_EQ(d.RebuildPlates, m.Transom ? 0 : -1);
              EXPECT_EQ(d.Chines[1].Kind, 1);
              EXPECT_EQ(std::vector<int>(d.Chines[1].PlanSegments.begin() + 1, d.Chines[1].PlanSegments.end()),
                        (std::vector<int>{segments - 3, segments - 2, segments - 1, segments}));
              for (int c = 2; c <= d.NumChines; ++c) EXPECT_EQ(d.Chines[c].Kind, 0);
            }
            ASSERT_EQ(d.NumCockpits, 1);
            const Cockpit& cp = d.Cockpits[1];
            ASSERT_EQ(cp.NumRimVertices, 4 * k + (m.Plain ? 9 : 16));
            ASSERT_EQ(cp.RimVertices.size(), static_cast<size_t>(cp.NumRimVertices + 1));
            // The loader reads positions 2, 3 and 8 as front, its handle, back.
            const int C = vertices - rim;
            EXPECT_EQ(cp.RimVertices[2], m.Plain ? 4 : C + 1);
            EXPECT_EQ(cp.RimVertices[3], m.Plain ? 5 : C + 2);
            EXPECT_EQ(cp.RimVertices[8], m.Plain ? 10 : C + 7);
            EXPECT_EQ(cp.DistanceBetweenCockpits, 60);
            EXPECT_EQ(d.EndVertices[1], 1);
            EXPECT_EQ(d.EndVertices[2], 13);
            EXPECT_EQ(d.HasSternTransom, m.Transom ? 1 : 0);
            if (m.Transom) {
              // 13, the transom lines' aft ends, 19, the inner hull chines'
              // stern ends off the centre line, the keel's end.
              int hullOnTransom = 0;
              for (int i = 1; i <= n - 1; ++i) hullOnTransom += m.Edge || s.SternChinePoints[i].Z > 0;
              EXPECT_EQ(d.NumSternTransomVertices, 3 + t + hullOnTransom);
              EXPECT_EQ(d.SternTransomVertices.front(), 13);
              EXPECT_EQ(d.SternTransomVertices.back(), 19 + 7 * (H - 1) + k + 9);
            }
          }
}

// The deck-line screen's count of cut lines goes stale when the lines change
// after its last redraw; the design's numbers still come from the lines.
TEST(RecessedCockpitNumbering, TheScreensStaleCountIsNotTrusted) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.Name);
    WizardState s = Laid(m, 2, 4, 1, 1);
    s.PointCounter = 3;
    const Design d = Built(m.Fn, s);
    const int B = (m.Transom ? 19 : 18) + 7 * 3 + 1;
    EXPECT_EQ(d.Vertices[1].Children[3], B + 1);
    if (!m.Transom) { EXPECT_EQ(d.Vertices[13].Children[3], B + 11); }
    EXPECT_EQ(d.Vertices[B + 1].Parent, 1);
    EXPECT_EQ(d.Cockpits[1].NumRimVertices, m.Plain ? 13 : 20);
  }
}

// --- worked examples ------------------------------------------------------------------

TEST(RecessedCockpitExamples, PointedEndsOneDeckPanel) {
  for (const Member* m : {&k701, &k801})
    for (int n : {1, 2, 3}) {
      SCOPED_TRACE(std::string(m->Name) + " n=" + std::to_string(n));
      const Design d = Built(m->Fn, Laid(*m, n, 1));
      EXPECT_EQ(d.NumVertices, 7 * n + 29);
      EXPECT_EQ(d.NumSegments, 4 * n + 10);
      EXPECT_EQ(d.NumChines, n + 3);
      EXPECT_EQ(d.NumPanels, n + 2);
      const std::vector<P> ends = testing::Ends(d);
      EXPECT_EQ(std::vector<P>(ends.begin(), ends.begin() + 3), (std::vector<P>{{4, 10}, {1, 13}, {1, 13}}));
      EXPECT_EQ(d.Cockpits[1].NumRimVertices, 16);
      // n = 1: the keel chine follows the sheer chine.
      if (n == 1) { EXPECT_EQ(testing::Chines(d), (Lists{{1, 2, 3, 4}, {1, 2, 3, 4}, {5, 6}, {7, 8, 9, 10}})); }
    }
}

TEST(RecessedCockpitExamples, PointedEndsFixedVerticesAndSegments) {
  const WizardState s = Laid(k701, 2, 3, 1);
  const Design d = Built(&DoBothStandardRecessed2Center, s);
  const int B = 18 + 14 + 1, C = B + 11 + 7;
  ExpectRows(d, {{1, 1, 0, 1, 0, {2, 14, B + 1}},   {2, 0, 0, 1, 1, {1, 0, 0}},    {3, 0, 0, 1, 1, {4, 0, 0}},
                 {4, 0, 0, 1, 0, {3, 5}},           {5, 0, 0, 0, 1, {4, 0, 0}},    {6, 0, 0, 0, 1, {7, 1, 8}},
                 {7, 0, 0, 0, 0, {6, 8}},           {8, 0, 0, 0, 1, {7, 1, 6}},    {9, 0, 0, 0, 1, {10, 0, 0}},
                 {10, 0, 0, 1, 0, {9, 11}},         {11, 0, 0, 1, 1, {10, 0, 0}},  {12, 0, 0, 1, 1, {13, 0, 0}},
                 {13, 1, 0, 1, 0, {12, 18, B + 11}}, {14, 0, 0, 0, 1, {1, 0, 0}},  {15, 0, 0, 0, 1, {16, 1, 17}},
                 {16, 0, 0, 0, 0, {15, 17}},        {17, 0, 0, 0, 1, {16, 1, 15}}, {18, 0, 0, 0, 1, {13, 0, 0}},
                 // cut line 0, whole line 1
                 {19, 0, 1, 1, 0, {20}}, {21, 0, 0, 0, 1, {22, 0, 0}}, {22, 0, 0, 0, 0, {21}}, {23, 0, 0, 0, 0, {24}},
                 {24, 0, 0, 0, 1, {23, 0, 0}}, {25, 0, 0, 0, 1, {26, 0, 0}}, {26, 0, 1, 1, 0, {25}},
                 {27, 0, 1, 1, 0, {28}}, {29, 0, 0, 0, 1, {30, 1, 31}}, {30, 0, 0, 0, 0, {29, 31}}, {33, 0, 1, 1, 0, {32}},
                 // keel line and profiles, the one inner hull chine
                 {B + 1, 0, 0, 1, 1, {1, 0, 0}}, {B + 3, 0, 0, 1, 0, {B + 2, B + 4}}, {B + 9, 0, 0, 1, 0, {B + 8, B + 10}},
                 {B + 10, 0, 0, 1, 1, {B + 9, 0, 0}}, {B + 11, 0, 0, 1, 1, {13, 0, 0}}, {B + 12, 0, 0, 1, 0, {B + 13}},
                 {B + 13, 0, 0, 0, 1, {B + 12, 0, 0}}, {B + 18, 0, 0, 1, 0, {B + 17}},
                 // cockpit rim
                 {C + 1, 1, 0, 1, 0, {C + 2}}, {C + 2, 0, 0, 0, 1, {C + 1, 0, 0}}, {C + 3, 0, 0, 1, 1, {C + 4, 1, C + 5}},
                 {C + 4, 0, 0, 1, 0, {C + 3, C + 5}}, {C + 5, 0, 0, 1, 1, {C + 4, 1, C + 3}},
                 {C + 6, 0, 0, 0, 1, {C + 7, 0, 0}}, {C + 7, 1, 0, 1, 0, {C + 6}}});
  EXPECT_EQ(d.Vertices[C + 1].Position.X, s.RecessPoint[6].X / 204);
  EXPECT_EQ(d.Vertices[C + 4].Position.Z, s.RecessPoint[1].Z / 204);
  const std::vector<Seg> g = testing::Segs(d);
  EXPECT_EQ(g[6], Seg(1, 2, 3, 4, 1, 19));
  EXPECT_EQ(g[8], Seg(4, 5, 6, 7, 2, 22));
  EXPECT_EQ(g[9], Seg(7, 8, 9, 10, 1, 23));
  EXPECT_EQ(g[11], Seg(10, 11, 12, 13, 2, 26));
  EXPECT_EQ(g[15], Seg(10, 11, 12, 13, 2, 33));
  EXPECT_EQ(g[16], Seg(1, B + 1, B + 2, B + 3, 0, 0));
  EXPECT_EQ(g[19], Seg(B + 9, B + 10, B + 11, 13, 0, 0));
  EXPECT_EQ(g[20], Seg(1, B + 1, B + 2, B + 3, 1, B + 12));
  EXPECT_EQ(g[23], Seg(B + 9, B + 10, B + 11, 13, 2, B + 18));
  EXPECT_EQ(std::vector<Seg>(g.end() - 4, g.end()),
            (std::vector<Seg>{{1, 2, 3, C + 1, 0, 0}, {C + 1, C + 2, C + 3, C + 4, 0, 0},
                              {C + 4, C + 5, C + 6, C + 7, 0, 0}, {C + 7, 11, 12, 13, 0, 0}}));
  EXPECT_EQ(testing::Chines(d), (Lists{{1, 2, 3, 4}, {1, 2, 3, 4}, {7, 8, 9, 3, 4}, {7, 8, 9, 10, 11, 12},
                                       {13, 14, 15, 16}, {5, 6}, {21, 22, 23, 24}, {17, 18, 19, 20}}));
  EXPECT_EQ(Rim(d), (std::vector<int>{3, C + 1, C + 2, C + 3, C + 4, C + 5, C + 6, C + 7, 11, 4, 5, 6, 7, 8, 9, 10,
                                      21, 22, 23, 24}));
  EXPECT_EQ(testing::Ends(d), (std::vector<P>{{4, 10}, {19, 22}, {23, 26}, {27, 33}, {1, 13}, {1, 13}, {B + 12, B + 18}}));
  EXPECT_EQ(testing::Floats(d),
            (std::vector<P>{{19, 2}, {22, 2}, {23, 2}, {26, 2}, {27, 2}, {33, 2}, {B + 12, 8}, {B + 18, 8}}));
  EXPECT_EQ(d.GunnelChine, 6);
}

TEST(RecessedCockpitExamples, OuterEdgePanelEndsAndFloaters) {
  struct Case {
    int H, K;
    std::vector<P> ends;  // the deck's, panel 1 first
  } cases[] = {
      {1, 0, {{4, 10}, {1, 13}, {1, 13}}},
      {2, 0, {{4, 10}, {1, 13}, {19, 25}, {1, 13}}},
      {2, 1, {{4, 10}, {1, 22}, {23, 13}, {19, 26}, {1, 13}}},
      {4, 2, {{4, 10}, {1, 22}, {23, 13}, {19, 30}, {31, 26}, {27, 34}, {35, 41}, {1, 13}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("H=" + std::to_string(c.H) + " K=" + std::to_string(c.K));
    const std::vector<P> ends = testing::Ends(Built(&DoBothStandardRecessed2Edges, Laid(k801, 2, c.H, c.K)));
    EXPECT_EQ(std::vector<P>(ends.begin(), ends.begin() + static_cast<long>(c.ends.size())), c.ends);
  }
  // From the centreline the deck line's own panel ends come first.
  const std::vector<P> centre = testing::Ends(Built(&DoBothStandardRecessed2Center, Laid(k701, 2, 2, 0)));
  EXPECT_EQ(std::vector<P>(centre.begin(), centre.begin() + 4), (std::vector<P>{{4, 10}, {19, 25}, {1, 13}, {1, 13}}));

  const Design d = Built(&DoBothStandardRecessed2Edges, Laid(k801, 2, 3, 2));
  const std::vector<P> f = testing::Floats(d);
  EXPECT_EQ(std::vector<P>(f.begin(), f.begin() + 8),
            (std::vector<P>{{19, 7}, {22, 2}, {23, 2}, {26, 7}, {27, 7}, {30, 2}, {31, 2}, {34, 7}}));
  // No deck line's segment follows the ridge's handles.
  for (int s = 7; s <= 6 + 4 * 2 + 2 * 2; ++s) {
    const Segment& g = d.Segments[s];
    for (int v : {2, 3, 11, 12}) EXPECT_TRUE(g.StartHandle != v && g.EndHandle != v) << s;
  }
}

TEST(RecessedCockpitExamples, TransomCentrelineWorkedValues) {
  // One deck panel: segments 1 to 7, the outer top piece last of the deck.
  {
    const Design d = Built(&DoStandardTransomRecessed2Center, Laid(k1601, 2, 1));
    EXPECT_EQ(testing::SegOf(d, 7), Seg(19, 19, 13, 13, 0, 0));
    const Lists c = testing::Chines(d);
    EXPECT_EQ(Lists(c.begin(), c.begin() + 3), (Lists{{1, 2, 3, 4}, {1, 2, 3, 4}, {5, 6, 7}}));
    EXPECT_EQ(d.GunnelChine, 3);
    const std::vector<P> e = testing::Ends(d);
    EXPECT_EQ(std::vector<P>(e.begin(), e.begin() + 3), (std::vector<P>{{4, 10}, {1, 13}, {1, 19}}));
    EXPECT_EQ(d.NumFloaters, 1);  // the inner hull chine's bow end only
  }
  // H = 3, K = 1, n = 2, no line on the transom.
  {
    const Design d = Built(&DoStandardTransomRecessed2Center, Laid(k1601, 2, 3, 1, 0));
    const int B = 34, C = 50;
    EXPECT_EQ(d.NumVertices, 57);
    EXPECT_EQ(d.NumSegments, 29);
    EXPECT_EQ(d.NumChines, 8);
    EXPECT_EQ(testing::Hulls(d), (std::vector<int>{0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(d.GunnelChine, 6);
    EXPECT_EQ(d.Cockpits[1].NumRimVertices, 20);
    EXPECT_EQ(testing::SegOf(d, 17), Seg(19, 19, 13, 13, 0, 0));
    EXPECT_EQ(d.SternTransomVertices, (std::vector<int>{13, 19, B + 16, B + 9}));
    ExpectRows(d, {{12, 0, 0, 1, 1, {13, 0, 0}}, {13, 1, 0, 1, 0, {12}}, {18, 0, 0, 0, 1, {19, 0, 0}},
                   {19, 0, 0, 0, 0, {18}}, {27, 0, 0, 0, 0, {26}}, {B + 9, 0, 0, 1, 0, {B + 8}},
                   {B + 16, 0, 0, 0, 0, {B + 15}}, {C + 1, 1, 0, 1, 0, {C + 2}}});
    EXPECT_EQ(d.Vertices[13].Position.Z, 0);
    EXPECT_EQ(d.Vertices[12].Position.Z, 0);
    // The hull's pieces up the transom's edge, and the chines that follow them.
    EXPECT_EQ(testing::SegOf(d, 4 * 3 + 2 + 4 + 3), Seg(B + 16, B + 16, 19, 19, 0, 0));
    EXPECT_EQ(testing::SegOf(d, 25), Seg(B + 9, B + 9, B + 16, B + 16, 0, 0));
    const Lists c = testing::Chines(d);
    EXPECT_EQ(c[5], (std::vector<int>{15, 16, 17}));
    EXPECT_EQ(c[6], (std::vector<int>{18, 19, 20, 21, 17}));
    EXPECT_EQ(c[7], (std::vector<int>{22, 23, 24, 25, 21, 17}));
    EXPECT_EQ(d.SternTransomTop.X, 1.0);
    EXPECT_DOUBLE_EQ(d.SternTransomHandle.X, 1.0 - 0.05);
  }
  // H = 4, K = 1: line 0 on the ridge, lines 1 and 2 on the transom's top.
  {
    const WizardState s = Laid(k1601, 2, 4, 1, 2);
    const Design d = Built(&DoStandardTransomRecessed2Center, s);
    const int B = 19 + 21 + 1;
    // Line 0 (cut) 5..10, line 1 11..14, line 2 15..18; sheer 19, 20; top 21.
    EXPECT_EQ(testing::SegOf(d, 10), Seg(10, 11, 12, 13, 2, 27));
    EXPECT_EQ(testing::SegOf(d, 14), Seg(34, 34, 13, 13, 0, 0));
    EXPECT_EQ(testing::SegOf(d, 18), Seg(41, 41, 34, 34, 0, 0));
    EXPECT_EQ(testing::SegOf(d, 21), Seg(19, 19, B, B, 0, 0));
    const Lists c = testing::Chines(d);
    EXPECT_EQ(c[2], (std::vector<int>{5, 6, 7, 3, 4}));
    EXPECT_EQ(c[3], (std::vector<int>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(c[4], (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(c[5], (std::vector<int>{15, 16, 17, 18, 14}));
    EXPECT_EQ(c[6], (std::vector<int>{19, 20, 21, 18, 14}));
    const std::vector<P> e = testing::Ends(d);
    EXPECT_EQ(std::vector<P>(e.begin(), e.begin() + 6),
              (std::vector<P>{{4, 10}, {20, 23}, {24, 27}, {28, 13}, {35, 34}, {1, B}}));
    const std::vector<P> f = testing::Floats(d);
    EXPECT_EQ(f, (std::vector<P>{{20, 2}, {23, 2}, {24, 2}, {27, 2}, {28, 2}, {35, 2}, {B + 10, 9}}));
    EXPECT_EQ(d.SternTransomVertices.size(), 2u + 2 + 1 + 1);
  }
  // One hull panel: the keel climbs the transom's edge to its corner.
  {
    const Design d = Built(&DoStandardTransomRecessed2Center, Laid(k1601, 1, 3, 0, 2));
    const int B = 19 + 14;
    EXPECT_EQ(d.NumVertices, B + 9 + 7);
    EXPECT_EQ(testing::SegOf(d, 4 * 3 + 3 + 4), Seg(B + 9, B + 9, 19, 19, 0, 0));
    EXPECT_EQ(d.SternTransomVertices, (std::vector<int>{13, 26, 33, 19, B + 9}));
    const std::vector<P> e = testing::Ends(d);
    EXPECT_EQ(e.back(), P(1, 19));
  }
}

// The lists of the transom stern with lines from the sheer, against the
// closed forms in r, q and m.
std::vector<std::vector<int>> EdgeFormulaChines(int H, int K, int f, int m, const std::vector<int>& T) {
  auto down = [&T](int x) {
    std::vector<int> out;
    for (int j = x; j >= 1; --j) out.push_back(T[static_cast<size_t>(j)]);
    return out;
  };
  auto cat = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  Lists out;
  int q = 0;
  for (int k = 0; k <= H - 2; ++k) {
    const int s = k < K ? 5 + 6 * k : 5 + 4 * k + 2 * K;
    if (k < K) {
      if (k == 0) {
        out.push_back({s, s + 1, s + 2, 3, 4});
      } else {
        const int r = k == f ? 1 : 0;
        std::vector<int> c = {s + q, s + 1 + q, s + 2 + q, s - 3 + q - r, s - 2 + q - r, s - 1 + q - r};
        if (k - 1 < m - 1) {
          c = cat(c, down(k - 1));
        } else {
          q = 1;
          c = cat(c, down(m));
        }
        out.push_back(c);
      }
      std::vector<int> c;
      for (int j = 0; j <= 5; ++j) c.push_back(s + j + q);
      if (k < m - 1) {
        c = cat(c, down(k));
      } else if (k == 0) {
        c.push_back(s + 6 + q);
        q = 1;
        c = cat(c, down(m - 1));
      } else {
        q = 1;
        c = cat(c, down(m));
      }
      out.push_back(c);
    } else {
      std::vector<int> c = {s + q, s + 1 + q, s + 2 + q, s + 3 + q};
      if (k == 0) {
        if (!(0 < m - 1)) {
          c.push_back(s + 4 + q);
          q = 1;
          c = cat(c, down(m - 1));
        }
      } else if (k < m - 1) {
        c = cat(c, down(k));
      } else if (k == f - 1) {
        c.push_back(s + 4 + q);
        q = 1;
        c = cat(c, down(m - 1));
      } else {
        c = cat(c, down(m));
      }
      out.push_back(c);
    }
  }
  out.push_back(cat({4 * H + 2 * K + 1 + q, 4 * H + 2 * K + 2 + q}, down(m)));
  return out;
}

TEST(RecessedCockpitExamples, TransomFromTheSheerListsFollowTheClosedForms) {
  // The worked example: H = 4, K = 1, lines 0 and 1 on the transom, 2 on the sheer.
  {
    const Design d = Built(&DoStandardTransomRecessed2Edges, Laid(k1701, 2, 4, 1, 2));
    const int a0 = 20 + 7, a1 = 28 + 6;
    EXPECT_EQ(testing::SegOf(d, 10), Seg(a0, a0, 13, 13, 0, 0));
    EXPECT_EQ(testing::SegOf(d, 14), Seg(a1, a1, a0, a0, 0, 0));
    EXPECT_EQ(testing::SegOf(d, 18), Seg(16, 17, 18, 19, 2, 35 + 6));
    EXPECT_EQ(testing::SegOf(d, 19), Seg(19, 19, a1, a1, 0, 0));
    EXPECT_EQ(testing::SegOf(d, 20), Seg(1, 14, 15, 16, 0, 0));
    const Lists c = testing::Chines(d);
    EXPECT_EQ(c[4], (std::vector<int>{11, 12, 13, 14, 10}));
    EXPECT_EQ(c[5], (std::vector<int>{15, 16, 17, 18, 19, 14, 10}));
    EXPECT_EQ(c[6], (std::vector<int>{20, 21, 19, 14, 10}));
    EXPECT_EQ(d.SternTransomVertices.front(), 13);
    EXPECT_EQ(std::vector<int>(d.SternTransomVertices.begin(), d.SternTransomVertices.begin() + 4),
              (std::vector<int>{13, a0, a1, 19}));
    EXPECT_EQ(d.NumFloaters, 3 + 1 + 2 + 1);
    // The cut line's middles; each earlier line's fore end on the sheer, and
    // its aft end too when it ends there; the inner hull chine's bow end.
    EXPECT_EQ(testing::Floats(d), (std::vector<P>{{23, 2}, {24, 2}, {20, 7}, {28, 7}, {35, 7}, {41, 7}, {51, 9}}));
    const std::vector<P> e = testing::Ends(d);
    EXPECT_EQ(std::vector<P>(e.begin(), e.begin() + 6),
              (std::vector<P>{{4, 10}, {1, 23}, {24, 13}, {20, 27}, {28, 34}, {35, 41}}));
  }
  for (int H : {1, 2, 3, 4, 20})
    for (int K : {0, 1, H - 1})
      for (int top : {0, 1, H - 1}) {
        if (K > H - 1 || top > H - 1 || K < 0) continue;
        SCOPED_TRACE("H=" + std::to_string(H) + " K=" + std::to_string(K) + " top=" + std::to_string(top));
        const Design d = Built(&DoStandardTransomRecessed2Edges, Laid(k1701, 2, H, K, top));
        // The transom segment list as written: the lines' top pieces, the
        // outer top piece, then the hull's edge pieces (m = top + 1 at H > 1).
        const int m = top + 1, f = top == H - 1 ? H : top + 1;
        std::vector<int> T = {0};
        for (int k = 0; k < top; ++k) T.push_back(5 + 4 * k + 2 * std::min(k, K) + (k < K ? 5 : 3));
        const int outer = top == H - 1 ? 4 * H + 2 * K + 3 : 5 + 4 * top + 2 * std::min(top, K) + (top < K ? 6 : 4);
        T.push_back(outer);
        // It closes the top from the corner to the outermost line on the transom.
        const int to = top == 0 ? 13 : std::get<0>(testing::SegOf(d, T[static_cast<size_t>(top)]));
        EXPECT_EQ(testing::SegOf(d, outer), Seg(19, 19, to, to, 0, 0));
        const Lists want = EdgeFormulaChines(H, K, f, m, T);
        const Lists got = testing::Chines(d);
        EXPECT_EQ(Lists(got.begin() + 2, got.begin() + 2 + static_cast<long>(want.size())), want);
      }
}

TEST(RecessedCockpitExamples, PositionInArrayTakesTheLastMatchFromOne) {
  std::vector<std::int16_t> list(1001, 0);
  list[3] = list[7] = 42;
  EXPECT_EQ(gen::PositionInArray(list, 42), 7);
  std::vector<std::int16_t> atZero(1001, 0);
  atZero[0] = 9;
  EXPECT_EQ(gen::PositionInArray(atZero, 9), -1);
  EXPECT_EQ(gen::PositionInArray(std::vector<std::int16_t>(1, 5), 5), -1);
  std::vector<std::int16_t> part(1001, 0);
  for (int i = 1; i <= 10; ++i) part[static_cast<size_t>(i)] = static_cast<std::int16_t>(i + 100);
  EXPECT_EQ(gen::PositionInArray(part, 0), 1000);
}

TEST(RecessedCockpitExamples, PlainCockpitOnATransom) {
  for (const Member* m : {&k16, &k17}) {
    SCOPED_TRACE(m->Name);
    const Design d = Built(m->Fn, Laid(*m, 2, 3, 1, 0));
    EXPECT_EQ(d.NumVertices, 50);
    EXPECT_EQ(d.NumSegments, 25);
    EXPECT_EQ(d.NumChines, 7);
    EXPECT_EQ(testing::Hulls(d), (std::vector<int>{0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(d.GunnelChine, 5);
    EXPECT_EQ(Rim(d), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 23, 24, 25}));
    EXPECT_EQ(Rim(Built(m->Fn, Laid(*m, 2, 3, 0, 0))), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
    const Design one = Built(m->Fn, Laid(*m, 3, 1));
    EXPECT_EQ(testing::Chines(one)[0], (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(testing::Chines(one)[1], (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(one.GunnelChine, 2);
    const std::vector<P> e = testing::Ends(one);
    EXPECT_EQ(std::vector<P>(e.begin(), e.begin() + 2), (std::vector<P>{{1, 13}, {1, 19}}));
    for (const P& f : testing::Floats(one)) EXPECT_EQ(f.second, 3 + 2);
    // n = 1: the vertex records end with the keel's end.
    const Design keel = Built(m->Fn, Laid(*m, 1, 3, 1, 0));
    EXPECT_EQ(keel.NumVertices, 19 + 14 + 1 + 9);
  }
}

// --- twins ------------------------------------------------------------------------------

// 801 is 701 with the lines hung from the sheer: only the lines' first and
// last segments, the deck panels' ends and the lines' end floaters differ,
// and nothing at one deck panel.
TEST(RecessedCockpitTwins, OuterEdgeDiffersOnlyWhereTheLinesMeetTheSheer) {
  for (int H : {1, 2, 3, 20})
    for (int K : {0, 1, H - 1}) {
      if (K > H - 1) continue;
      SCOPED_TRACE("H=" + std::to_string(H) + " K=" + std::to_string(K));
      const WizardState s = Laid(k701, 2, H, K);
      const Design c = Built(&DoBothStandardRecessed2Center, s);
      const Design e = Built(&DoBothStandardRecessed2Edges, s);
      testing::ExpectOuterEdgeTwin(c, e, 2 * (H - 1), DesignFileForm::V141);
    }
}

// The plain cockpit's design made from the recessed one's by the rules that
// tell them apart: no rim vertices, rim plan or recess chine and panel, the
// deck line's locks, chine numbers one lower, the rim list along the deck
// line, the "1.3.1" form.
Design WithoutRecess(Design d) {
  const int C = d.NumVertices - 7;
  d.FileVersion = "1.3.1";
  d.Vertices.resize(static_cast<size_t>(C) + 1);
  d.NumVertices = C;
  for (int v : {4, 10}) d.Vertices[v].LockX = 1;
  for (int v : {6, 7, 8}) d.Vertices[v].LockZ = 1;
  d.Segments.resize(d.Segments.size() - 4);
  d.NumSegments -= 4;
  d.Chines.erase(d.Chines.begin() + 1);
  --d.NumChines;
  d.Panels.erase(d.Panels.begin() + 1);
  for (int r = 0; r <= 2; ++r) d.PanelEnds[r].erase(d.PanelEnds[r].begin() + 1);
  --d.NumPanels;
  --d.NumDeckPanels;
  for (int p = 1; p <= d.NumPanels; ++p) {
    d.Panels[p].TopChine = p;
    d.Panels[p].BottomChine = p + 1;
  }
  for (int f = 1; f <= d.NumFloaters; ++f) --d.Floaters[f].ChineIndex;
  --d.GunnelChine;
  std::vector<int>& rim = d.Cockpits[1].RimVertices;
  std::vector<int> plain = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  plain.insert(plain.end(), rim.begin() + 17, rim.end());
  rim = plain;
  d.Cockpits[1].NumRimVertices = static_cast<int>(rim.size()) - 1;
  return d;
}

TEST(RecessedCockpitTwins, PlainCockpitIsTheRecessedOneWithoutTheRecess) {
  for (const auto& [recessed, plain] : {std::pair{k1601, k16}, std::pair{k1701, k17}})
    for (int n : {1, 2, 3})
      for (int H : {1, 2, 3, 20})
        for (int K : {0, 1, H - 1})
          for (int top : {0, 1, H - 1}) {
            if (K > H - 1 || top > H - 1) continue;
            SCOPED_TRACE(std::string(plain.Name) + " n=" + std::to_string(n) + " H=" + std::to_string(H) +
                         " K=" + std::to_string(K) + " top=" + std::to_string(top));
            // Each style's own deck page, the same deck lines.
            WizardState s = Laid(plain, n, H, K, top);
            const Design p = Built(plain.Fn, s);
            WizardState r = Laid(recessed, n, H, K, top);
            for (int j = 1; j <= 8; ++j) r.DeckPanelPoints[static_cast<size_t>(j)] = s.DeckPanelPoints[static_cast<size_t>(j)];
            for (const auto m : {&WizardState::CrownTop, &WizardState::CrownTop2, &WizardState::OpeningSide,
                                 &WizardState::OpeningHandle1, &WizardState::OpeningHandle2, &WizardState::OpeningHandle3,
                                 &WizardState::OpeningHandle4, &WizardState::CrownBowHandleA, &WizardState::CrownBowHandleB,
                                 &WizardState::CrownSternHandleA, &WizardState::CrownSternHandleB, &WizardState::CrownSternEnd,
                                 &WizardState::PlanSternEnd, &WizardState::PlanMaxBeam, &WizardState::PlanBowHandleA,
                                 &WizardState::PlanBowHandleB, &WizardState::PlanSternHandleA,
                                 &WizardState::PlanSternHandleB, &WizardState::PlanBowEnd})
              r.*m = s.*m;
            const Design full = Built(recessed.Fn, r);
            EXPECT_EQ(WriteDesignText(WithoutRecess(full), DesignFileForm::V131), WriteDesignText(p, DesignFileForm::V131));
          }
}

// --- files ------------------------------------------------------------------------------

TEST(RecessedCockpitFiles, ReadBackLoadPlaceTheCockpitAndFloat) {
  for (const Member& m : kMembers)
    for (int n : {1, 2, 20})
      for (int H : {1, 3, 20}) {
        SCOPED_TRACE(std::string(m.Name) + " n=" + std::to_string(n) + " H=" + std::to_string(H));
        const WizardState s = StateFor(m, n, H);
        const Design ds = Built(m.Fn, s);
        const std::string text = Text(m, ds);
        EXPECT_EQ(text.substr(0, 5), m.Plain ? "1.3.1" : "1.4.1");
        Design back;
        testing::ExpectReadsBackOpensAndFloats(text, FormOf(m), &s, &back);
        if (!m.Plain) { EXPECT_EQ(back.RebuildPlates != 0, !m.Transom); }

        ExpectFloatersOnTheirChines(ds);
        // The transom's vertices stand in its plane, all but the keel's end
        // (last), which stops 0.05 of the length ahead of it.
        for (size_t i = 0; i + 1 < ds.SternTransomVertices.size(); ++i)
          EXPECT_DOUBLE_EQ(ds.Vertices[ds.SternTransomVertices[i]].Position.X, 1.0) << ds.SternTransomVertices[i];
        if (m.Transom) { EXPECT_DOUBLE_EQ(ds.Vertices[ds.SternTransomVertices.back()].Position.X, 0.95); }
      }
}

TEST(RecessedCockpitRefusals, BoxesAndLineOrder) {
  for (const Member& m : kMembers) {
    std::vector<testing::Spoil> spoils = testing::CockpitSpoils();
    if (m.Transom)
      spoils.push_back({"a transom line before a ridge line, or after a sheer line", [&m](WizardState& s) {
                          testing::SplitTransomLines(s, m.Edge ? 10 : 9, 1);
                          std::swap(s.DeckPanelPoints[3][0], s.DeckPanelPoints[3][1]);
                        }});
    for (const testing::Spoil& c : spoils) {
      SCOPED_TRACE(std::string(m.Name) + ": " + c.What);
      WizardState s = StateFor(m, 2, 3);
      c.Apply(s);
      testing::ExpectRefused(m.Fn(s));
    }
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A recess rim point that is not a number is refused; the plain cockpit never reads it.
  WizardState s = StateFor(k1601, 2, 3);
  s.RecessPoint[4].Z = nan;
  EXPECT_FALSE(DoStandardTransomRecessed2Center(s).Ok);
  WizardState p = StateFor(k16, 2, 3);
  p.RecessPoint[4].Z = nan;
  EXPECT_TRUE(DoStandardTransomRecessedCenter(p).Ok);
}

TEST(RecessedCockpitFiles, FinishWritesTheGeneratorsFileAndARefusalKeepsTheOldOne) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.Name);
    const WizardState s = StateFor(m, 2, 3);
    const std::string text = Text(m, Built(m.Fn, s));
    EXPECT_EQ(SplitLines(text).front(), m.Plain ? "1.3.1" : "1.4.1");
    testing::ExpectFinishWritesThenRefusalKeepsTheFile(
        s, m.Name, text, [](WizardState& x) { x.Controls.CockpitLength = std::numeric_limits<double>::quiet_NaN(); });
  }
}

}  // namespace
}  // namespace plankora
