// The covered-ends generators (codes 2, 3, 11 and 12): every design walked
// against the numbering's closed forms over panel counts and transom splits,
// the worked examples as literal rows, the outer-edge twin against its
// centreline sibling, a code-12 deck line ending exactly at the transom
// corner's half-breadth, read back, loaded and computed, and the states they
// refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

#include "geometry/bezier.h"
#include "geometry/sections.h"
#include "model/designfile.h"
#include "plans/development.h"
#include "wizard/generators/hullgenerators.h"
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

bool Transom(int code) { return code == 11 || code == 12; }

// Covered ends of style `code` with n hull and d deck panels, laid out by the
// deck page's own steps at its defaults.
WizardState EndsState(int code, int n, int d) {
  return testing::DeckPageFor(code, DeckOption::CoveredEnds,
                              code == 3 || code == 12 ? DeckOrigin::Edge : DeckOrigin::Centerline,
                              Transom(code) ? 1 : 0, n, d);
}

// Code 11: the outer `top` deck lines end on the transom top (half-breadth
// rising outward), the others on the afterdeck centreline.
void SplitCentre(WizardState& s, int top) {
  const int d = *s.DeckPanelCount;
  const double L = s.WizardLength, Zs = s.PlanSternEnd.Z, x0 = s.CrownTop2.X;
  for (int p = 0; p <= d - 2; ++p) {
    Point3D& e = s.DeckPanelPoints[3][static_cast<size_t>(p)];
    const int j = p - (d - 1 - top);
    e = j >= 0 ? Point3D{L, s.CrownSternEnd.Y, Zs * (j + 1) / (top + 1)}
               : Point3D{x0 + (L - x0) * (p + 1) / (d + 1), s.CrownSternEnd.Y, 0};
  }
}

// Code 12: the inner `top` deck lines end on the transom top, the others on
// the sheer's aft piece, outer ones further forward; with `corner` the first
// of those ends exactly at the transom corner's half-breadth.
void SplitEdge(WizardState& s, int top, bool corner = false) {
  const int d = *s.DeckPanelCount;
  const double L = s.WizardLength, Zs = s.PlanSternEnd.Z, hb = s.PlanMaxBeam.Z;
  for (int p = 0; p <= d - 2; ++p) {
    Point3D& e = s.DeckPanelPoints[3][static_cast<size_t>(p)];
    const int j = p - top;
    if (j < 0) {
      e = {L, s.PlanSternEnd.Y, Zs * (p + 1) / (top + 1)};
    } else if (corner && j == 0) {
      e = s.PlanSternEnd;
    } else {
      const double z = Zs + (hb - Zs) * (j + 1) / (d - top + 1);
      e = BezierAtZ(s.PlanMaxBeam, s.PlanSternHandleB, s.PlanSternHandleA, s.PlanSternEnd, z);
      e.Z = z;
    }
  }
}

// The deck lines that end on the transom top, counted by the rule of each
// style's segments.
int OnTransomTop(const WizardState& s, int code) {
  int t = 0;
  for (int p = 0; p + 2 <= *s.DeckPanelCount; ++p) {
    const double z = s.DeckPanelPoints[3][static_cast<size_t>(p)].Z;
    t += code == 11 ? z != 0 : code == 12 ? z < s.PlanSternEnd.Z : 0;
  }
  return t;
}

struct Member {
  const char* Name;
  Generate Fn;
  int Code;
};
const Member kMembers[] = {{"DoBothStandardEndsCenter", &DoBothStandardEndsCenter, 2},
                           {"DoBothStandardEndsEdges", &DoBothStandardEndsEdges, 3},
                           {"DoStandardTransomEndsCenter", &DoStandardTransomEndsCenter, 11},
                           {"DoStandardTransomEndsEdges", &DoStandardTransomEndsEdges, 12}};

struct Variant {
  const Member* M;
  int n, d, split;  // split -1: the deck-line screen's own
  bool corner;      // code 12: the first line on the sheer ends at the corner's half-breadth
};

std::vector<Variant> AllVariants() {
  std::vector<Variant> v;
  for (const Member& m : kMembers)
    for (int n : {1, 2, 3, 20})
      for (int d : {1, 2, 3, 20}) {
        v.push_back({&m, n, d, -1, false});
        if (!Transom(m.Code) || d == 1) continue;
        for (int split : {0, 1, d - 1}) v.push_back({&m, n, d, split, false});
        if (m.Code == 12)
          for (int split : {0, d - 2}) v.push_back({&m, n, d, split, true});
      }
  return v;
}

WizardState StateFor(const Variant& v) {
  WizardState s = EndsState(v.M->Code, v.n, v.d);
  if (v.split >= 0) {
    if (v.M->Code == 11) SplitCentre(s, v.split);
    if (v.M->Code == 12) SplitEdge(s, v.split, v.corner);
  }
  return s;
}

std::string Label(const Variant& v) {
  std::ostringstream o;
  o << v.M->Name << " n=" << v.n << " d=" << v.d << " split=" << v.split << (v.corner ? " corner" : "");
  return o.str();
}

// The closed forms of the counts; `top` deck lines end on the transom top.
Counts CountsFor(int code, int n, int d, int top) {
  if (!Transom(code)) return {7 * n + 8 * d + 15, 4 * n + 6 * d + 2, n + 2 * d + 1, n + 2 * d, 2 * d, 2 * n + 4 * d - 4,
                              2 * d + 1};
  const int F = code == 11 ? d - top : top + 1;  // the first deck line on the side
  return {7 * n + 8 * d + 14,
          4 * n + 6 * d + 3,
          n + 2 * d + 1,
          n + 2 * d,
          2 * d,
          code == 11 ? n + 3 * d - 3 + F : n + 4 * d - 2 - F,
          2 * d + 1};
}

TEST(CoveredEndsNumbering, EveryDesignWalksWithTheClosedFormCounts) {
  for (const Variant& v : AllVariants()) {
    SCOPED_TRACE(Label(v));
    const WizardState s = StateFor(v);
    const int code = v.M->Code, n = v.n, d = v.d, K = 8 * d + 12;
    const int top = OnTransomTop(s, code);
    if (v.split >= 0) {
      ASSERT_EQ(top, v.split);
    }
    const Design ds = Built(v.M->Fn, s);
    // A code-11 deck line's chine stops where it meets the next line inward
    // on the transom top.
    std::vector<int> alsoEndAt;
    if (code == 11)
      for (int q = 0; q <= d - 2; ++q) alsoEndAt.push_back(28 + 8 * q);
    testing::Walk(ds, CountsFor(code, n, d, top), true, alsoEndAt);
    EXPECT_EQ(ds.EndVertices[1], 1);
    EXPECT_EQ(ds.EndVertices[2], 14);
    EXPECT_EQ(ds.NumCockpits, 0);
    EXPECT_EQ(ds.HasBowTransom, 0);
    ASSERT_EQ(ds.HasSternTransom, Transom(code) ? 1 : 0);
    if (!Transom(code)) continue;

    // The transom list: the middle of the top, the lines on it, the corner,
    // the hull chines' stern ends down to the keel's.
    std::vector<int> want{14};
    for (int q = 0; q <= d - 2; ++q)
      if (code == 11 ? q >= d - 1 - top : q < top) want.push_back(28 + 8 * q);
    want.push_back(20);
    for (int c = 1; c <= n - 1; ++c) want.push_back(K + 9 + 7 * c);
    want.push_back(K + 9);
    EXPECT_EQ(ds.SternTransomVertices, want);
    EXPECT_EQ(ds.NumSternTransomVertices, top + n + 2);

    // A hull chine runs down the stem, along the hull, then up the transom
    // edges and across the top: its last segment ends at the middle of the top.
    for (int c = 1; c <= n; ++c) {
      const int h = 6 * d + 3 + 4 * (c - 1);
      const Chine& ch = ds.Chines[2 * d + 1 + c];
      EXPECT_EQ(std::vector<int>(ch.ProfileSegments.begin() + 1, ch.ProfileSegments.begin() + 4),
                (std::vector<int>{h + 1, h + 2, h + 3}));
      EXPECT_EQ(ch.NumProfileSegments, code == 11 ? c + 4 + d - (d - top) : c + 3 + top + 1);
    }
    // The Z lock of the hull chines' stern ends.
    for (int c = 1; c <= n - 1; ++c) {
      const int e = K + 9 + 7 * c;
      const int want_ = code == 11 && ds.Vertices[e].Position.Z <= 0 ? 1 : 0;
      EXPECT_EQ(ds.Vertices[e].LockZ, want_) << "stern end " << e;
    }
  }
}

// Code 12's numbers that shift with t, the lines that end on the transom
// top: s(q), z(q), x, A and B, with the straight transom pieces X(q).
TEST(CoveredEndsNumbering, OuterEdgeTransomNumbersFollowTheSplit) {
  for (int d : {1, 2, 3, 5, 20})
    for (int t = 0; t <= d - 1; ++t) {
      SCOPED_TRACE("d=" + std::to_string(d) + " t=" + std::to_string(t));
      WizardState s = EndsState(12, 2, d);
      SplitEdge(s, t);
      const Design ds = Built(&DoStandardTransomEndsEdges, s);
      const std::vector<Seg> g = testing::Segs(ds);
      auto seg = [&g](int id) { return g.at(static_cast<size_t>(id - 1)); };
      auto sq = [t](int q) { return q <= t ? 7 + 6 * q : 8 + 6 * q; };
      auto X = [](int q) { return q == 0 ? 14 : 20 + 8 * q; };
      for (int q = 0; q <= d - 2; ++q) {
        EXPECT_EQ(seg(sq(q)), Seg(1, 15, 16, 17, 1, 21 + 8 * q));
        EXPECT_EQ(seg(sq(q) + 5), q < t ? Seg(28 + 8 * q, 28 + 8 * q, X(q), X(q), 0, 0)
                                        : Seg(17, 18, 19, 20, 2, 28 + 8 * q));
      }
      const int x = t <= d - 2 ? 13 + 6 * t : 6 * d + 3, A = t <= d - 2 ? 6 * d + 2 : 6 * d + 1;
      EXPECT_EQ(seg(x), Seg(20, 20, X(t), X(t), 0, 0));
      EXPECT_EQ(seg(A), Seg(1, 15, 16, 17, 1, 7));
      EXPECT_EQ(seg(A + 1), Seg(17, 18, 19, 20, 2, 8));
      EXPECT_EQ(ds.Chines[2 * d + 1].NumProfileSegments, 4 + t + 1);
    }
}

TEST(CoveredEndsNumbering, FixedDeckAndLineVerticesAsTabled) {
  {
    SCOPED_TRACE("code 2, n = 3, d = 2");
    const Design ds = Built(&DoBothStandardEndsCenter, EndsState(2, 3, 2));
    const int H = 27;
    ExpectRows(ds, {{1, 1, 0, 1, 0, {2, 15, H + 1}}, {2, 0, 0, 1, 1, {1, 0, 0}},   {3, 0, 0, 1, 1, {4, 0, 0}},
                    {4, 0, 0, 1, 0, {3, 5}},         {5, 0, 0, 0, 1, {4, 0, 0}},   {6, 0, 0, 0, 1, {7, 0, 0}},
                    {7, 0, 0, 0, 0, {6}},            {8, 0, 0, 0, 0, {9}},         {9, 0, 0, 0, 1, {8, 0, 0}},
                    {10, 0, 0, 0, 1, {11, 0, 0}},    {11, 0, 0, 1, 0, {10, 12}},   {12, 0, 0, 1, 1, {11, 0, 0}},
                    {13, 0, 0, 1, 1, {14, 0, 0}},    {14, 1, 0, 1, 0, {13, 19, H + 11}},
                    {15, 0, 0, 0, 1, {1, 0, 0}},     {16, 0, 0, 0, 1, {17, 1, 18}}, {17, 0, 0, 0, 0, {16, 18}},
                    {18, 0, 0, 0, 1, {17, 1, 16}},   {19, 0, 0, 0, 1, {14, 0, 0}},
                    // deck line 0
                    {20, 0, 1, 1, 0, {21}}, {21, 0, 0, 0, 1, {20, 0, 0}}, {22, 0, 0, 0, 1, {23, 0, 0}},
                    {23, 0, 0, 0, 0, {22}}, {24, 0, 0, 0, 0, {25}}, {25, 0, 0, 0, 1, {24, 0, 0}},
                    {26, 0, 0, 0, 1, {27, 0, 0}}, {27, 0, 1, 1, 0, {26}},
                    // keel line
                    {H + 1, 0, 0, 1, 1, {1, 0, 0}}, {H + 2, 0, 0, 1, 1, {H + 3, 0, 0}},
                    {H + 3, 0, 0, 1, 0, {H + 2, H + 4}}, {H + 4, 0, 0, 1, 1, {H + 3, 0, 0}},
                    {H + 5, 0, 0, 1, 1, {H + 6, 1, H + 7}}, {H + 6, 0, 0, 1, 0, {H + 5, H + 7}},
                    {H + 7, 0, 0, 1, 1, {H + 6, 1, H + 5}}, {H + 8, 0, 0, 1, 1, {H + 9, 0, 0}},
                    {H + 9, 0, 0, 1, 0, {H + 8, H + 10}}, {H + 10, 0, 0, 1, 1, {H + 9, 0, 0}},
                    {H + 11, 0, 0, 1, 1, {14, 0, 0}},
                    // hull chine 1's ends
                    {39, 0, 0, 1, 0, {40}}, {45, 0, 0, 1, 0, {44}}});
  }
  for (int code : {11, 12}) {
    SCOPED_TRACE("code " + std::to_string(code) + ", n = 3, d = 2");
    WizardState s = EndsState(code, 3, 2);
    const Design ds = Built(code == 11 ? &DoStandardTransomEndsCenter : &DoStandardTransomEndsEdges, s);
    const int K = 28;
    ExpectRows(ds, {{1, 1, 0, 1, 0, {2, 15, K + 1}}, {4, 0, 0, 1, 0, {3, 5}}, {7, 0, 0, 0, 0, {6}},
                    {11, 0, 0, 1, 0, {10, 12}},    {14, 1, 0, 1, 0, {13}}, {19, 0, 0, 0, 1, {20, 0, 0}},
                    {20, 0, 0, 0, 0, {19}},        {21, 0, 1, 1, 0, {22}}, {27, 0, 0, 0, 1, {28, 0, 0}},
                    {28, 0, 0, 0, 0, {27}},        {K + 1, 0, 0, 1, 1, {1, 0, 0}},
                    {K + 8, 0, 0, 1, 1, {K + 9, 0, 0}}, {K + 9, 0, 0, 1, 0, {K + 8}},
                    {38, 0, 0, 1, 0, {39}}});
    // Every written point is the wizard's inch value over the one length.
    const double L = s.WizardLength;
    auto at = [&ds, L](int v) {
      const Point3D& p = ds.Vertices[v].Position;
      return std::vector<double>{p.X * L, p.Y * L, p.Z * L};
    };
    auto in = [](const Point3D& p) { return std::vector<double>{p.X, p.Y, p.Z}; };
    for (auto [v, p] : std::vector<std::pair<int, Point3D>>{{7, s.OpeningSide},
                                                            {8, s.OpeningSide2},
                                                            {14, s.CrownSternEnd},
                                                            {20, s.PlanSternEnd},
                                                            {25, s.DeckPanelPoints[6][0]},
                                                            {28, s.DeckPanelPoints[3][0]}}) {
      const std::vector<double> a = at(v), b = in(p);
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-9) << "vertex " << v;
    }
    EXPECT_NEAR(at(K + 9)[0], 0.95 * L, 1e-9);
    EXPECT_DOUBLE_EQ(ds.SternTransomHandle.X, ds.SternTransomTop.X - 0.05);
    EXPECT_NEAR(ds.SternTransomTop.X * L, L, 1e-9);
  }
}

// --- worked examples ----------------------------------------------------------------------

TEST(CoveredEndsNumbering, PointedWorkedExamples) {
  const WizardState s = EndsState(2, 3, 2);
  const Design c = Built(&DoBothStandardEndsCenter, s);
  const Design e = Built(&DoBothStandardEndsEdges, s);
  for (const Design* ds : {&c, &e}) {
    EXPECT_EQ(ds->NumVertices, 52);
    EXPECT_EQ(ds->NumSegments, 26);
    EXPECT_EQ(testing::Chines(*ds), (Lists{{1, 2, 3, 4, 5, 6},
                                           {9, 10, 11, 3, 4, 5, 6},
                                           {9, 10, 11, 3, 4, 12, 13, 14},
                                           {7, 4, 12, 13, 14},
                                           {7, 8},
                                           {15, 16, 17, 18},
                                           {19, 20, 21, 22},
                                           {23, 24, 25, 26}}));
    EXPECT_EQ(testing::Hulls(*ds), (std::vector<int>{0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(ds->GunnelChine, 5);
  }
  EXPECT_EQ(testing::Ends(c), (std::vector<P>{{20, 23}, {24, 27}, {1, 7}, {8, 14}, {1, 14}, {39, 45}, {46, 52}}));
  EXPECT_EQ(testing::Floats(c),
            (std::vector<P>{{20, 1}, {23, 1}, {24, 1}, {27, 1}, {7, 5}, {8, 5}, {39, 8}, {45, 8}, {46, 8}, {52, 8}}));
  const std::vector<Seg> cs = testing::Segs(c);
  EXPECT_EQ(cs[2], Seg(1, 15, 16, 17, 2, 7));
  EXPECT_EQ(cs[3], Seg(17, 18, 19, 14, 1, 8));
  EXPECT_EQ(cs[8], Seg(1, 2, 3, 4, 1, 20));
  EXPECT_EQ(cs[13], Seg(11, 12, 13, 14, 2, 27));
  EXPECT_EQ(cs[14], Seg(1, 28, 29, 30, 1, 39));
  EXPECT_EQ(cs[17], Seg(36, 37, 38, 14, 2, 45));
  EXPECT_EQ(cs[22], Seg(1, 28, 29, 30, 0, 0));
  EXPECT_EQ(cs[25], Seg(36, 37, 38, 14, 0, 0));

  const std::vector<Seg> es = testing::Segs(e);
  EXPECT_EQ(es[8], Seg(1, 15, 16, 17, 1, 20));
  EXPECT_EQ(es[13], Seg(17, 18, 19, 14, 2, 27));
  EXPECT_EQ(testing::Ends(e), (std::vector<P>{{1, 23}, {24, 14}, {20, 7}, {8, 27}, {1, 14}, {39, 45}, {46, 52}}));
  EXPECT_EQ(testing::Floats(e),
            (std::vector<P>{{20, 5}, {23, 1}, {24, 1}, {27, 5}, {7, 5}, {8, 5}, {39, 8}, {45, 8}, {46, 8}, {52, 8}}));

  const Design e3 = Built(&DoBothStandardEndsEdges, EndsState(3, 2, 3));
  const std::vector<P> ends = testing::Ends(e3);
  EXPECT_EQ(std::vector<P>(ends.begin(), ends.begin() + 6),
            (std::vector<P>{{1, 23}, {24, 14}, {20, 31}, {32, 27}, {28, 7}, {8, 35}}));
  for (int v : {20, 27, 28, 35}) {
    const std::vector<P> f = testing::Floats(e3);
    EXPECT_NE(std::find(f.begin(), f.end(), P(v, 7)), f.end()) << v;
  }

  const Design one = Built(&DoBothStandardEndsCenter, EndsState(2, 2, 1));
  EXPECT_EQ(one.NumVertices, 7 * 2 + 23);
  EXPECT_EQ(one.NumSegments, 4 * 2 + 8);
  EXPECT_EQ(testing::Chines(one)[1], (std::vector<int>{7, 4, 5, 6}));
  const std::vector<P> oneEnds = testing::Ends(one);
  EXPECT_EQ(std::vector<P>(oneEnds.begin(), oneEnds.begin() + 2), (std::vector<P>{{1, 7}, {8, 14}}));
}

struct TransomExample {
  const char* What;
  int Code, n, d, split;
  std::map<int, Seg> Segments;
  Lists Chines;  // empty: not checked
  std::vector<P> Ends, Floaters;
  std::vector<int> Transom;
};

const std::vector<TransomExample>& TransomExamples() {
  static const std::vector<TransomExample> rows = {
      {"code 11 n=1 d=1", 11, 1, 1, -1,
       {{9, {20, 20, 14, 14, 0, 0}}, {10, {1, 21, 22, 23, 0, 0}}, {11, {23, 24, 25, 26, 0, 0}},
        {12, {26, 27, 28, 29, 0, 0}}, {13, {29, 29, 20, 20, 0, 0}}},
       {{1, 2, 3, 4, 5, 6}, {7, 4, 5, 6}, {7, 8, 9}, {10, 11, 12, 13, 9}},
       {{1, 7}, {8, 14}, {1, 20}},
       {{7, 3}, {8, 3}},
       {14, 20, 29}},
      {"code 11 n=3 d=2, line 0 on the centreline", 11, 3, 2, 0,
       {{12, {11, 12, 13, 14, 2, 28}}, {15, {20, 20, 14, 14, 0, 0}}},
       {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 3, 4, 5, 6}, {7, 8, 9, 3, 4, 10, 11, 12}, {13, 4, 10, 11, 12}, {13, 14, 15},
        {16, 17, 18, 19, 15}, {20, 21, 22, 23, 19, 15}, {24, 25, 26, 27, 23, 19, 15}},
       {{21, 24}, {25, 28}, {1, 7}, {8, 14}, {1, 20}, {38, 44}, {45, 51}},
       {{24, 1}, {25, 1}, {7, 5}, {8, 5}, {21, 1}, {28, 1}, {38, 8}, {45, 8}},
       {14, 20, 44, 51, 37}},
      {"code 11 n=3 d=2, line 0 on the transom top", 11, 3, 2, 1,
       {{12, {28, 28, 14, 14, 0, 0}}, {15, {20, 20, 28, 28, 0, 0}}},
       {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 3, 4, 5, 6}, {7, 8, 9, 3, 4, 10, 11, 12}, {13, 4, 10, 11, 12},
        {13, 14, 15, 12}, {16, 17, 18, 19, 15, 12}, {20, 21, 22, 23, 19, 15, 12}, {24, 25, 26, 27, 23, 19, 15, 12}},
       {{21, 24}, {25, 14}, {1, 7}, {8, 28}, {1, 20}, {38, 44}, {45, 51}},
       {{24, 1}, {25, 1}, {7, 5}, {8, 5}, {21, 1}, {38, 8}, {45, 8}},
       {14, 28, 20, 44, 51, 37}},
      {"code 12 n=1 d=1", 12, 1, 1, -1,
       {{7, {1, 15, 16, 17, 1, 7}}, {8, {17, 18, 19, 20, 2, 8}}, {9, {20, 20, 14, 14, 0, 0}}},
       {{1, 2, 3, 4, 5, 6}, {7, 3, 4, 5, 6}, {7, 3, 4, 8, 9}, {10, 11, 12, 13, 9}},
       {{1, 7}, {8, 14}, {1, 20}},
       {{7, 3}, {8, 3}},
       {14, 20, 29}},
      {"code 12 n=3 d=2, line 0 on the transom top", 12, 3, 2, 1,
       {{7, {1, 15, 16, 17, 1, 21}}, {8, {21, 22, 23, 24, 0, 0}}, {9, {4, 5, 6, 7, 2, 24}},
        {10, {8, 9, 10, 11, 1, 25}}, {11, {25, 26, 27, 28, 0, 0}}, {12, {28, 28, 14, 14, 0, 0}},
        {13, {1, 15, 16, 17, 1, 7}}, {14, {17, 18, 19, 20, 2, 8}}, {15, {20, 20, 28, 28, 0, 0}}},
       {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 3, 4, 5, 6}, {7, 8, 9, 3, 4, 10, 11, 12}, {13, 3, 4, 10, 11, 12},
        {13, 3, 4, 14, 15, 12}, {16, 17, 18, 19, 15, 12}, {20, 21, 22, 23, 19, 15, 12},
        {24, 25, 26, 27, 23, 19, 15, 12}},
       {{1, 24}, {25, 14}, {21, 7}, {8, 28}, {1, 20}, {38, 44}, {45, 51}},
       {{24, 1}, {25, 1}, {7, 5}, {8, 5}, {21, 5}, {38, 8}, {45, 8}},
       {14, 28, 20, 44, 51, 37}},
      {"code 12 n=3 d=2, line 0 on the sheer", 12, 3, 2, 0,
       {{12, {17, 18, 19, 20, 2, 28}}, {13, {20, 20, 14, 14, 0, 0}}, {14, {1, 15, 16, 17, 1, 7}},
        {15, {17, 18, 19, 20, 2, 8}}},
       {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 3, 4, 5, 6}, {7, 8, 9, 3, 4, 10, 11, 12, 13}, {14, 3, 4, 10, 11, 12, 13},
        {14, 3, 4, 15, 13}, {16, 17, 18, 19, 13}, {20, 21, 22, 23, 19, 13}, {24, 25, 26, 27, 23, 19, 13}},
       {{1, 24}, {25, 14}, {21, 7}, {8, 28}, {1, 20}, {38, 44}, {45, 51}},
       {{24, 1}, {25, 1}, {7, 5}, {8, 5}, {21, 5}, {28, 5}, {38, 8}, {45, 8}},
       {14, 20, 44, 51, 37}},
      {"code 12 n=2 d=4, line 0 on the transom top", 12, 2, 4, 1,
       {{7, {1, 15, 16, 17, 1, 21}}, {13, {1, 15, 16, 17, 1, 29}}, {20, {1, 15, 16, 17, 1, 37}},
        {12, {28, 28, 14, 14, 0, 0}}, {18, {17, 18, 19, 20, 2, 36}}, {19, {20, 20, 28, 28, 0, 0}},
        {25, {17, 18, 19, 20, 2, 44}}, {26, {1, 15, 16, 17, 1, 7}}, {27, {17, 18, 19, 20, 2, 8}}},
       {},
       {{1, 24}, {25, 14}, {21, 32}, {33, 28}, {29, 40}, {41, 36}, {37, 7}, {8, 44}, {1, 20}, {54, 60}},
       {},
       {14, 28, 20, 60, 53}},
  };
  return rows;
}

TEST(CoveredEndsNumbering, TransomWorkedExamples) {
  for (const TransomExample& x : TransomExamples()) {
    SCOPED_TRACE(x.What);
    WizardState s = EndsState(x.Code, x.n, x.d);
    if (x.split >= 0) {
      if (x.Code == 11) SplitCentre(s, x.split);
      if (x.Code == 12) SplitEdge(s, x.split);
    }
    const Design ds = Built(x.Code == 11 ? &DoStandardTransomEndsCenter : &DoStandardTransomEndsEdges, s);
    const std::vector<Seg> g = testing::Segs(ds);
    for (const auto& [id, seg] : x.Segments) EXPECT_EQ(g.at(static_cast<size_t>(id - 1)), seg) << "segment " << id;
    if (!x.Chines.empty()) {
      EXPECT_EQ(testing::Chines(ds), x.Chines);
    }
    EXPECT_EQ(testing::Ends(ds), x.Ends);
    if (!x.Floaters.empty()) {
      EXPECT_EQ(testing::Floats(ds), x.Floaters);
    }
    EXPECT_EQ(ds.SternTransomVertices, x.Transom);
    EXPECT_EQ(ds.GunnelChine, 2 * x.d + 1);
  }
  // Code 12, n = 2, d = 4, one line on the transom top: the chines the
  // example names, and 14 floaters.
  WizardState s = EndsState(12, 2, 4);
  SplitEdge(s, 1);
  const Design ds = Built(&DoStandardTransomEndsEdges, s);
  const Lists ch = testing::Chines(ds);
  EXPECT_EQ(ch[4], (std::vector<int>{13, 14, 15, 3, 4, 16, 17, 18, 19, 12}));
  EXPECT_EQ(ch[8], (std::vector<int>{26, 3, 4, 27, 19, 12}));
  EXPECT_EQ(ch[10], (std::vector<int>{32, 33, 34, 35, 31, 19, 12}));
  EXPECT_EQ(ds.NumFloaters, 14);
}

// Code 11, d = 5, line 0 on the afterdeck centreline and lines 1 to 3 on the
// transom top: each transom piece runs to the next line inward.
TEST(CoveredEndsNumbering, CentreTransomChainOfThreeLines) {
  WizardState s = EndsState(11, 2, 5);
  SplitCentre(s, 3);
  const Design ds = Built(&DoStandardTransomEndsCenter, s);
  const std::vector<Seg> g = testing::Segs(ds);
  EXPECT_EQ(g[11], Seg(11, 12, 13, 14, 2, 28));
  EXPECT_EQ(g[17], Seg(36, 36, 14, 14, 0, 0));
  EXPECT_EQ(g[23], Seg(44, 44, 36, 36, 0, 0));
  EXPECT_EQ(g[29], Seg(52, 52, 44, 44, 0, 0));
  EXPECT_EQ(g[32], Seg(20, 20, 52, 52, 0, 0));
  const Lists ch = testing::Chines(ds);
  ASSERT_EQ(ch[8].size(), 10u);
  EXPECT_EQ(std::vector<int>(ch[8].end() - 5, ch[8].end()), (std::vector<int>{28, 29, 30, 24, 18}));
  EXPECT_EQ(ch[9], (std::vector<int>{31, 4, 28, 29, 30, 24, 18}));
  EXPECT_EQ(ch[10], (std::vector<int>{31, 32, 33, 30, 24, 18}));
  for (const std::vector<int>& list : ch)
    for (int z : {18, 24, 30}) EXPECT_LE(std::count(list.begin(), list.end(), z), 1);
  EXPECT_EQ(std::vector<int>(ds.SternTransomVertices.begin(), ds.SternTransomVertices.begin() + 5),
            (std::vector<int>{14, 36, 44, 52, 20}));
}

// --- twins and the code-12 corner -------------------------------------------------------

// Code 3 is code 2 with the lines hung from the sheer: for the same state
// only 2(d - 1) segments, the deck panels' ends and 2(d - 1) floaters'
// chines differ, and nothing at d = 1.
TEST(CoveredEndsTwins, OuterEdgeDiffersOnlyWhereTheLinesMeetTheSheer) {
  for (int n : {1, 3})
    for (int d : {1, 2, 3, 20}) {
      SCOPED_TRACE("n=" + std::to_string(n) + " d=" + std::to_string(d));
      const WizardState s = EndsState(2, n, d);
      const Design c = Built(&DoBothStandardEndsCenter, s);
      const Design e = Built(&DoBothStandardEndsEdges, s);
      testing::ExpectOuterEdgeTwin(c, e, 2 * (d - 1), DesignFileForm::V131);
    }
}

// A code-12 deck line whose stern end has exactly the transom corner's
// half-breadth lies on the sheer: the file is numbered as for a line just
// outboard of the corner, its end floats on the sheer and is not on the
// transom, and every chine's tail stays within the transom chain.
TEST(CoveredEndsCorner, CodeTwelveLineAtTheCornerIsOnTheSheer) {
  for (int d : {2, 3, 4})
    for (int t = 0; t <= d - 2; ++t) {
      SCOPED_TRACE("d=" + std::to_string(d) + " t=" + std::to_string(t));
      WizardState at = EndsState(12, 3, d), beyond = at;
      SplitEdge(at, t, true);
      SplitEdge(beyond, t, false);
      ASSERT_EQ(at.DeckPanelPoints[3][static_cast<size_t>(t)].Z, at.PlanSternEnd.Z);
      const Design a = Built(&DoStandardTransomEndsEdges, at);
      const Design b = Built(&DoStandardTransomEndsEdges, beyond);
      EXPECT_EQ(testing::Segs(a), testing::Segs(b));
      EXPECT_EQ(testing::Chines(a), testing::Chines(b));
      EXPECT_EQ(testing::Ends(a), testing::Ends(b));
      EXPECT_EQ(testing::Floats(a), testing::Floats(b));
      EXPECT_EQ(a.SternTransomVertices, b.SternTransomVertices);
      const int end = 28 + 8 * t;
      const std::vector<P> f = testing::Floats(a);
      EXPECT_NE(std::find(f.begin(), f.end(), P(end, 2 * d + 1)), f.end());
      EXPECT_EQ(std::count(a.SternTransomVertices.begin(), a.SternTransomVertices.end(), end), 0);
      testing::Walk(a, CountsFor(12, 3, d, t), true);
    }
}

// The deck-line screen's own counts (DeckIndexCount2, DeckIndexMark) may
// disagree with its lines after a drag; the transom members count from the
// lines alone, so a stale count changes nothing in the file.
TEST(CoveredEndsCorner, TheScreensCountsPlayNoPart) {
  for (const Member& m : kMembers) {
    if (!Transom(m.Code)) continue;
    SCOPED_TRACE(m.Name);
    WizardState s = EndsState(m.Code, 2, 4);
    if (m.Code == 11) SplitCentre(s, 2);
    if (m.Code == 12) SplitEdge(s, 2);
    const std::string want = WriteDesignText(Built(m.Fn, s), DesignFileForm::V131);
    for (auto [count, mark] : std::vector<P>{{0, 1}, {3, 4}, {7, 0}}) {
      s.DeckIndexCount2 = count;
      s.DeckIndexMark = mark;
      EXPECT_EQ(WriteDesignText(Built(m.Fn, s), DesignFileForm::V131), want) << count << " " << mark;
    }
  }
}

// --- files ----------------------------------------------------------------------------------

// Read back by the design-file reader and written again: the same bytes.
// Loaded as the wizard loads it (transom placed, floaters on their chines)
// and computed: every figure finite, the boat floats.
TEST(CoveredEndsFiles, ReadBackLoadAndFloat) {
  for (const Variant& v : AllVariants()) {
    if (v.n == 20 && v.d == 20 && v.split > 0) continue;  // the splits are covered at smaller sizes
    SCOPED_TRACE(Label(v));
    const Design ds = Built(v.M->Fn, StateFor(v));
    testing::ExpectReadsBackOpensAndFloats(WriteDesignText(ds, DesignFileForm::V131), DesignFileForm::V131);
  }
}

// Every panel of a generated design develops: its strip between its two
// chines has points, every flat point is finite and the strip has width.
TEST(CoveredEndsFiles, EveryPanelDevelops) {
  for (const Member& m : kMembers)
    for (int d : {1, 3, 5})
      for (int split : {-1, 0, 1, d - 1}) {
        if (split >= 0 && (!Transom(m.Code) || d == 1)) continue;
        SCOPED_TRACE(std::string(m.Name) + " d=" + std::to_string(d) + " split=" + std::to_string(split));
        const Design ds = Built(m.Fn, StateFor({&m, 3, d, split, false}));
        Design loaded;
        ASSERT_NO_FATAL_FAILURE(testing::LoadAsTheWizard(WriteDesignText(ds, DesignFileForm::V131), loaded));
        loaded.DesignOpen = -1;
        makesectionsWITHVERTICES(loaded);
        const DevelopResult r = DevelopPanels(loaded);
        ASSERT_TRUE(r.Ok) << r.Reason;
        for (int p = 1; p <= loaded.NumPanels; ++p) {
          const int np = loaded.StripPointCounts[static_cast<size_t>(p)];
          EXPECT_GE(np, 3) << "panel " << p;
          double wide = 0;
          for (int k = 1; k <= np; ++k) {
            const Point3D& q = loaded.StripPoints[static_cast<size_t>(p)][static_cast<size_t>(k)];
            EXPECT_TRUE(std::isfinite(q.X) && std::isfinite(q.Y)) << "panel " << p << " point " << k;
            wide = std::max(wide, std::fabs(q.Y));
          }
          EXPECT_GT(wide, 0) << "panel " << p;
        }
      }
}

TEST(CoveredEndsRefusals, MissingPointsAndLinesOutOfOrder) {
  struct Case {
    const char* What;
    int Code;
    std::function<void(WizardState&)> Spoil;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Case> cases = {
      {"aft inner points missing", 2, [](WizardState& s) { s.DeckPanelPoints[6].clear(); }},
      {"opening corner not a number", 3, [nan](WizardState& s) { s.OpeningSide2.Z = nan; }},
      {"deck lines not laid out", 11, [](WizardState& s) { s.DeckPanelCount.reset(); }},
      {"a centreline line after a transom line", 11,
       [](WizardState& s) {
         SplitCentre(s, 1);
         std::swap(s.DeckPanelPoints[3][0], s.DeckPanelPoints[3][1]);
       }},
      {"a transom line after a sheer line", 12,
       [](WizardState& s) {
         SplitEdge(s, 1);
         std::swap(s.DeckPanelPoints[3][0], s.DeckPanelPoints[3][1]);
       }},
      {"aft inner point not a number", 12, [nan](WizardState& s) { s.DeckPanelPoints[6][1].X = nan; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    WizardState s = EndsState(c.Code, 2, 3);
    c.Spoil(s);
    for (const Member& m : kMembers)
      if (m.Code == c.Code) testing::ExpectRefused(m.Fn(s));
  }
}

TEST(CoveredEndsFiles, FinishWritesTheGeneratorsFileAndARefusalKeepsTheOldOne) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.Name);
    const WizardState s = EndsState(m.Code, 2, 3);
    testing::ExpectFinishWritesThenRefusalKeepsTheFile(
        s, m.Name, WriteDesignText(Built(m.Fn, s), DesignFileForm::V131),
        [](WizardState& x) { x.DeckPanelPoints[6].clear(); });
  }
}

}  // namespace
}  // namespace plankora
