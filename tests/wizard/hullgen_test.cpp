// The hull generators: each design walked item by item against the
// numbering's closed forms and its worked examples, read back and written
// again byte for byte, loaded and computed; and the finish step's dispatch,
// refusals and file handling.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "geometry/bezier.h"
#include "geometry/utilities.h"
#include "model/designfile.h"
#include "runtime/numbers.h"
#include "runtime/textfile.h"
#include "wizard/generators.h"
#include "wizard/generators/hullgenerators.h"
#include "hullgen_files.h"
#include "hullgen_fixture.h"
#include "hullgen_walk.h"
#include "../scratch_dir.h"

namespace plankora {
namespace {

using testing::Built;
using testing::Chines;
using testing::ChinePath;
using testing::Counts;
using testing::Ends;
using testing::ExpectRows;
using testing::Floats;
using testing::Generate;
using testing::Hulls;
using testing::OnPath;
using testing::Row;
using testing::Seg;
using testing::SegOf;
using testing::Segs;
using testing::Walk;
using testing::SplitTransomLines;
using testing::WizardAnswers;
using testing::WizardFor;

// --- states ------------------------------------------------------------------------------

WizardState OpenHull(int n, int stern, int length = 204, int bow = 0) {
  WizardAnswers a;
  a.n = n;
  a.stern = stern;
  a.bow = bow;
  a.length = length;
  return WizardFor(a);
}

// A covered deck of style `code` (0, 1, 9, 10) with n hull and D deck panels;
// `split` >= 0 puts that many deck lines on the transom top.
WizardState CoveredDeck(int code, int n, int D, int split = -1) {
  WizardState s = testing::DeckPageFor(code, DeckOption::CoveredDeck,
                                       code == 1 || code == 10 ? DeckOrigin::Edge : DeckOrigin::Centerline,
                                       code == 9 || code == 10 ? 1 : 0, n, D);
  if (split >= 0) SplitTransomLines(s, code, split);
  return s;
}

// --- the generators as a table -----------------------------------------------------------

struct Member {
  const char* Name;
  Generate Fn;
  int Code;  // -1: "No Deck"
  int Bow, Stern;
  bool SmoothNamedBack;
  bool Outward = false;  // an end bulges beyond its top and foot: its tip is below the sheer
};

// The chine whose end reaches furthest out on a bulging bow or an
// overhanging stern, for 1 to 20 hull panels (the control points' X are
// fixed fractions of the length, so it follows from n alone).
constexpr int kTipByPanels[21] = {-1, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6, 7, 7, 7, 8, 8};

const Member kMembers[] = {
    {"DoBothStandard", &DoBothStandard, -1, 0, 0, true},
    {"DoStandardTransom", &DoStandardTransom, -1, 0, 1, false},
    {"DoTransomStandard", &DoTransomStandard, -1, 1, 0, true},
    {"DoTransomTransom", &DoTransomTransom, -1, 1, 1, true},
    {"DoStandardTransomAlt", &DoStandardTransomAlt, -1, 0, 1, true, true},
    {"DoTransomStandardAlt", &DoTransomStandardAlt, -1, 1, 0, true, true},
    {"DoBothStandardAlt1", &DoBothStandardAlt1, -1, 0, 0, true, true},
    {"DoBothStandardAlt2", &DoBothStandardAlt2, -1, 0, 0, true, true},
    {"DoBothStandardAlt3", &DoBothStandardAlt3, -1, 0, 0, true, true},
    {"DoCoveredDeckBothStandard", &DoCoveredDeckBothStandard, 0, 0, 0, true},
    {"DoCoveredDeckBothStandardEdges", &DoCoveredDeckBothStandardEdges, 1, 0, 0, true},
    {"DoCoveredDeckStandardTransom", &DoCoveredDeckStandardTransom, 9, 0, 1, true},
    {"DoCoveredDeckStandardTransomEdges", &DoCoveredDeckStandardTransomEdges, 10, 0, 1, true},
};

// The closed forms of the counts; t is the number of deck lines that end on
// the transom top.
Counts CountsFor(const Member& m, int n, int D, int t) {
  switch (m.Code) {
    case -1:
      return {11 * n + 7 - 2 * n * (m.Bow + m.Stern), 4 * n + 2, n + 1, n, m.Outward ? kTipByPanels[n] : 0, 0, 1};
    case 0:
    case 1:
      return {7 * D + 7 * n + 9, 4 * D + 4 * n, D + n + 1, D + n, D, 2 * (D - 1) + 2 * (n - 1), D + 1};
    default:  // 9 and 10
      return {7 * D + 7 * n + 8, 4 * D + 4 * n + 1, D + n + 1, D + n, D, (D - 1) + (D - 1 - t) + (n - 1), D + 1};
  }
}

struct Variant {
  const Member* M;
  int n, D, split;  // split -1: the deck-line screen's own
};

std::vector<Variant> AllVariants() {
  std::vector<Variant> v;
  for (const Member& m : kMembers) {
    for (int n : {1, 2, 3, 20}) {
      if (m.Code < 0) {
        v.push_back({&m, n, 1, -1});
        continue;
      }
      for (int D : {1, 2, 3, 20}) {
        v.push_back({&m, n, D, -1});
        if ((m.Code == 9 || m.Code == 10) && D > 1)
          for (int split : {0, 1, D - 1}) v.push_back({&m, n, D, split});
      }
    }
  }
  return v;
}

WizardState StateFor(const Variant& v) {
  return v.M->Code < 0 ? OpenHull(v.n, v.M->Stern, 204, v.M->Bow) : CoveredDeck(v.M->Code, v.n, v.D, v.split);
}

int TransomLines(const WizardState& s, int code) {
  int t = 0;
  for (int p = 0; p + 2 <= *s.DeckPanelCount; ++p) {
    const double z = s.DeckPanelPoints[3][p].Z;
    t += code == 10 ? z < s.PlanSternEnd.Z : z != 0;
  }
  return t;
}

std::string Label(const Variant& v) {
  std::ostringstream o;
  o << v.M->Name << " n=" << v.n << " D=" << v.D << " split=" << v.split;
  return o.str();
}

TEST(HullGenerators, EveryDesignWalksWithTheClosedFormCounts) {
  for (const Variant& v : AllVariants()) {
    SCOPED_TRACE(Label(v));
    const WizardState s = StateFor(v);
    const int t = v.M->Code == 9 || v.M->Code == 10 ? TransomLines(s, v.M->Code) : 0;
    if (v.split >= 0) {
      ASSERT_EQ(t, v.split);
    }
    const Design d = Built(v.M->Fn, s);
    Walk(d, CountsFor(*v.M, v.n, v.D, t), v.M->SmoothNamedBack);
    EXPECT_EQ(d.HasSternTransom, v.M->Stern);
    EXPECT_EQ(d.HasBowTransom, v.M->Bow);
    if (d.HasBowTransom) {
      EXPECT_EQ(d.NumBowTransomVertices, v.n + 1);
    }
    if (d.HasSternTransom) {
      EXPECT_EQ(d.NumSternTransomVertices, v.n + t + (v.M->Code < 0 ? 1 : 2));
    }
  }
}

// Read back by the design-file reader (the wizard loader's versions) and
// written again: the same bytes. Loaded as the wizard loads it and computed:
// every figure finite, the boat floats.
TEST(HullGenerators, DesignsReadBackWholeLoadAndFloat) {
  for (const Variant& v : AllVariants()) {
    SCOPED_TRACE(Label(v));
    const Design d = Built(v.M->Fn, StateFor(v));
    testing::ExpectReadsBackOpensAndFloats(WriteDesignText(d, DesignFileForm::V131), DesignFileForm::V131);
  }
}

TEST(HullGenerators, TwoRunsWriteTheSameBytes) {
  for (const Variant& v : AllVariants()) {
    SCOPED_TRACE(Label(v));
    const WizardState s = StateFor(v);
    EXPECT_EQ(WriteDesignText(Built(v.M->Fn, s), DesignFileForm::V131),
              WriteDesignText(Built(v.M->Fn, s), DesignFileForm::V131));
  }
}

// --- worked examples -------------------------------------------------------------------


TEST(OpenHullNumbering, DefaultTwoPanelsAsTabled) {
  const Design d = Built(&DoBothStandard, OpenHull(2, 0));
  ExpectRows(d, {{1, 1, 0, 1, 0, {2, 22}},   {2, 0, 0, 0, 1, {1, 0, 0}},   {3, 0, 0, 0, 1, {4, 1, 5}},
                 {4, 0, 0, 0, 0, {3, 5}},     {5, 0, 0, 0, 1, {4, 1, 3}},   {6, 0, 0, 0, 1, {7, 0, 0}},
                 {7, 1, 0, 1, 0, {6, 26}},    {8, 0, 0, 1, 0, {9, 23, 24}}, {9, 0, 0, 0, 1, {8, 0, 0}},
                 {10, 0, 0, 0, 1, {11, 1, 12}}, {11, 0, 0, 0, 0, {10, 12}}, {12, 0, 0, 0, 1, {11, 1, 10}},
                 {13, 0, 0, 0, 1, {14, 0, 0}}, {14, 0, 0, 1, 0, {13, 27, 28}}, {15, 0, 0, 1, 0, {16, 25}},
                 {16, 0, 0, 1, 1, {15, 1, 25}}, {17, 0, 0, 1, 1, {18, 1, 19}}, {18, 0, 0, 1, 0, {17, 19}},
                 {19, 0, 0, 1, 1, {18, 1, 17}}, {20, 0, 0, 1, 1, {21, 1, 29}}, {21, 0, 0, 1, 0, {20, 29}},
                 {22, 0, 0, 1, 1, {1, 0, 0}},  {23, 0, 0, 1, 1, {8, 1, 24}},  {24, 0, 0, 1, 1, {8, 1, 23}},
                 {25, 0, 0, 1, 1, {15, 1, 16}}, {26, 0, 0, 1, 1, {7, 0, 0}},  {27, 0, 0, 1, 1, {14, 1, 28}},
                 {28, 0, 0, 1, 1, {14, 1, 27}}, {29, 0, 0, 1, 1, {21, 1, 20}}});
  EXPECT_EQ(Segs(d), (std::vector<Seg>{{1, 2, 3, 4, 0, 0},
                                       {4, 5, 6, 7, 0, 0},
                                       {8, 9, 10, 11, 0, 0},
                                       {11, 12, 13, 14, 0, 0},
                                       {15, 16, 17, 18, 0, 0},
                                       {18, 19, 20, 21, 0, 0},
                                       {1, 22, 23, 8, 0, 0},
                                       {14, 27, 26, 7, 0, 0},
                                       {8, 24, 25, 15, 0, 0},
                                       {21, 29, 28, 14, 0, 0}}));
  EXPECT_EQ(Chines(d), (std::vector<std::vector<int>>{{1, 2}, {7, 3, 4, 8}, {7, 9, 5, 6, 10, 8}}));
  EXPECT_EQ(Ends(d), (std::vector<std::pair<int, int>>{{1, 7}, {8, 14}}));
  EXPECT_EQ(Hulls(d), (std::vector<int>{1, 1}));
}

TEST(OpenHullNumbering, OneAndTwentyPanels) {
  const Design one = Built(&DoBothStandard, OpenHull(1, 0));
  ExpectRows(one, {{15, 0, 0, 1, 1, {1, 0, 0}},
                   {16, 0, 0, 1, 1, {8, 1, 9}},
                   {17, 0, 0, 1, 1, {7, 0, 0}},
                   {18, 0, 0, 1, 1, {14, 1, 13}}});
  EXPECT_EQ(SegOf(one, 5), Seg(1, 15, 16, 8, 0, 0));
  EXPECT_EQ(SegOf(one, 6), Seg(14, 18, 17, 7, 0, 0));
  EXPECT_EQ(Chines(one)[1], (std::vector<int>{5, 3, 4, 6}));

  const Design twenty = Built(&DoBothStandard, OpenHull(20, 0));
  EXPECT_EQ(twenty.NumVertices, 227);
  EXPECT_EQ(twenty.NumSegments, 82);
  EXPECT_EQ(twenty.Chines[21].NumProfileSegments, 42);
}

TEST(OpenHullNumbering, TransomSternAsTabled) {
  const Design one = Built(&DoStandardTransom, OpenHull(1, 1));
  EXPECT_EQ(Segs(one), (std::vector<Seg>{{1, 2, 3, 4, 0, 0},
                                         {4, 5, 6, 7, 0, 0},
                                         {8, 9, 10, 11, 0, 0},
                                         {11, 12, 13, 14, 0, 0},
                                         {1, 15, 16, 8, 0, 0},
                                         {14, 14, 7, 7, 0, 0}}));
  EXPECT_EQ(Chines(one), (std::vector<std::vector<int>>{{1, 2}, {5, 3, 4, 6}}));
  EXPECT_EQ(one.SternTransomVertices, (std::vector<int>{7, 14}));
  ExpectRows(one, {{1, 1, 0, 1, 0, {2, 15}}, {8, 0, 0, 1, 0, {9, 16}}, {7, 1, 0, 0, 0, {6}}, {14, 0, 0, 1, 0, {13}}});

  const Design two = Built(&DoStandardTransom, OpenHull(2, 1));
  EXPECT_EQ(two.NumVertices, 25);
  EXPECT_EQ(Chines(two)[2], (std::vector<int>{7, 9, 5, 6, 10, 8}));
  EXPECT_EQ(ChinePath(two, 3), (std::vector<int>{1, 8, 15, 18, 21, 14, 7}));
  // The one-way smooth pairs stand as written: the aft handle names the fore
  // handle, which names nothing back; likewise the stem's last handle.
  ExpectRows(two, {{3, 0, 0, 0, 1, {4, 0, 0}}, {5, 0, 0, 0, 1, {4, 1, 3}}, {16, 0, 0, 1, 1, {15, 0, 0}},
                   {25, 0, 0, 1, 1, {15, 1, 16}}, {20, 0, 0, 1, 1, {21, 0, 0}}});
  for (int n : {1, 2, 3, 20}) {
    SCOPED_TRACE(n);
    const Design d = Built(&DoStandardTransom, OpenHull(n, 1));
    std::vector<int> corners;
    for (int i = 0; i <= n; ++i) corners.push_back(7 * i + 7);
    EXPECT_EQ(d.SternTransomVertices, corners);
    for (int v = 1; v <= d.NumVertices; ++v) {
      const Vertex& x = d.Vertices[v];
      EXPECT_EQ(x.LockX, v == 1 || v == 7 ? 1 : 0) << v;
      const bool bowEnd = v <= 7 * n + 7 && v % 7 == 1, stem = v >= 7 * n + 8, keel = v >= 7 * n + 1 && v <= 7 * n + 7;
      EXPECT_EQ(x.LockZ, bowEnd || stem || keel ? 1 : 0) << v;
    }
  }
}

TEST(OpenHullNumbering, TransomBowAsTabled) {
  const Design one = Built(&DoTransomStandard, OpenHull(1, 0, 204, 1));
  EXPECT_EQ(one.NumVertices, 16);
  EXPECT_EQ(Segs(one), (std::vector<Seg>{{1, 2, 3, 4, 0, 0},
                                         {4, 5, 6, 7, 0, 0},
                                         {8, 9, 10, 11, 0, 0},
                                         {11, 12, 13, 14, 0, 0},
                                         {1, 1, 8, 8, 0, 0},
                                         {14, 16, 15, 7, 0, 0}}));
  EXPECT_EQ(Chines(one), (std::vector<std::vector<int>>{{1, 2}, {5, 3, 4, 6}}));
  ExpectRows(one, {{15, 0, 0, 1, 1, {7, 0, 0}}, {16, 0, 0, 1, 1, {14, 1, 13}}});
  EXPECT_EQ(one.BowTransomVertices, (std::vector<int>{1, 8}));

  const Design two = Built(&DoTransomStandard, OpenHull(2, 0, 204, 1));
  EXPECT_EQ(SegOf(two, 7), Seg(1, 1, 8, 8, 0, 0));
  EXPECT_EQ(SegOf(two, 8), Seg(8, 8, 15, 15, 0, 0));
  EXPECT_EQ(SegOf(two, 9), Seg(14, 23, 22, 7, 0, 0));
  EXPECT_EQ(SegOf(two, 10), Seg(21, 25, 24, 14, 0, 0));
  EXPECT_EQ(Chines(two), (std::vector<std::vector<int>>{{1, 2}, {7, 3, 4, 9}, {7, 8, 5, 6, 10, 9}}));
  EXPECT_EQ(Ends(two), (std::vector<std::pair<int, int>>{{1, 7}, {8, 14}}));
  EXPECT_EQ(two.BowTransomVertices, (std::vector<int>{1, 8, 15}));
  EXPECT_EQ(two.BowTransomTop.X, 0);
  EXPECT_NEAR(two.BowTransomHandle.X, 0.05, 1e-15);
  EXPECT_EQ(two.BowTransomHandle.Z, 0);
  const Design twenty = Built(&DoTransomStandard, OpenHull(20, 0, 204, 1));
  EXPECT_EQ(twenty.NumVertices, 187);
  EXPECT_EQ(twenty.Chines[21].NumProfileSegments, 42);

  const Design both = Built(&DoTransomTransom, OpenHull(1, 1, 204, 1));
  EXPECT_EQ(Segs(both), (std::vector<Seg>{{1, 2, 3, 4, 0, 0},
                                          {4, 5, 6, 7, 0, 0},
                                          {8, 9, 10, 11, 0, 0},
                                          {11, 12, 13, 14, 0, 0},
                                          {1, 1, 8, 8, 0, 0},
                                          {14, 14, 7, 7, 0, 0}}));
  EXPECT_EQ(both.BowTransomVertices, (std::vector<int>{1, 8}));
  EXPECT_EQ(both.SternTransomVertices, (std::vector<int>{7, 14}));
  const Design both2 = Built(&DoTransomTransom, OpenHull(2, 1, 204, 1));
  EXPECT_EQ(ChinePath(both2, 3), (std::vector<int>{1, 8, 15, 18, 21, 14, 7}));
  EXPECT_NEAR(both2.BowTransomHandle.X, 0.05, 1e-15);
  EXPECT_NEAR(both2.SternTransomHandle.X, 0.95, 1e-15);
  for (int v = 1; v <= both2.NumVertices; ++v) {
    EXPECT_EQ(both2.Vertices[v].LockX, v == 1 || v == 7 ? 1 : 0) << v;
    EXPECT_EQ(both2.Vertices[v].LockZ, v >= 15 ? 1 : 0) << v;
  }
  EXPECT_EQ(Built(&DoTransomTransom, OpenHull(20, 1, 204, 1)).NumVertices, 147);
}

// A stern profile whose middle reaches furthest aft (a short boat with a
// high stern top and a low foot): that chine's stern point ends the hull.
TEST(OpenHullNumbering, TransomBowWithAnAftmostPointBelowTheSheer) {
  WizardState s = OpenHull(4, 0, 48, 1);
  s.stp1.Y = 40;
  s.stp4.Y = 0;
  const Design d = Built(&DoTransomStandard, s);
  int a = 0;
  for (int i = 0; i <= 4; ++i)
    if (d.Vertices[7 * i + 7].Position.X >= d.Vertices[7 * a + 7].Position.X) a = i;
  ASSERT_GE(a, 1);
  ASSERT_LE(a, 3);
  EXPECT_EQ(d.EndVertices[2], 7 * a + 7);
  EXPECT_EQ(d.Vertices[7 * a + 7].LockX, 1);
  EXPECT_EQ(d.Vertices[7].LockX, 0);
  for (int h : {7 * 4 + 2 * a + 7, 7 * 4 + 2 * a + 8}) {
    EXPECT_EQ(d.Vertices[h].LockX, 1);
    EXPECT_EQ(d.Vertices[h].Position.X, 1);
  }
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(d.Panels[p].IsHull, p <= a ? 0 : 1);
    EXPECT_EQ(d.PanelEnds[2][p], p <= a ? 7 * p + 7 : 7 * p);
  }
  for (int v = 7 * 4 + 8; v <= 9 * 4 + 7; ++v) EXPECT_LE(d.Vertices[v].Position.X, 1) << v;
  Walk(d, {43, 18, 5, 4, a, 0, 1}, true);
}

// --- the variants no page leads to --------------------------------------------------------

struct OutwardMember {
  Generate Fn;
  bool BowTip, SternTip;            // which ends have a tip below the sheer
  bool BowProfile, SternProfile;    // which ends are pointed
};

const std::map<std::string, OutwardMember>& OutwardMembers() {
  static const std::map<std::string, OutwardMember> rows = {
      {"DoStandardTransomAlt", {&DoStandardTransomAlt, true, false, true, false}},
      {"DoTransomStandardAlt", {&DoTransomStandardAlt, false, true, false, true}},
      {"DoBothStandardAlt1", {&DoBothStandardAlt1, true, true, true, true}},
      {"DoBothStandardAlt2", {&DoBothStandardAlt2, false, true, true, true}},
      {"DoBothStandardAlt3", {&DoBothStandardAlt3, true, false, true, true}},
  };
  return rows;
}

// The tips of the Parts' tables for n = 1 to 20: the tip's end vertex is the
// design's end, it and its two profile handles alone keep their X (with the
// tops of tipless ends), at X = 0 on the bow and the length on the stern.
// A transom stern's lock stays on its top: no aftmost point is looked for
// there, so none is taken from elsewhere.
TEST(OpenHullVariants, TipsFollowThePanelCount) {
  for (const auto& [name, m] : OutwardMembers())
    for (int n = 1; n <= 20; ++n) {
      SCOPED_TRACE(name + " n=" + std::to_string(n));
      const Design d = Built(m.Fn, OpenHull(n, m.SternProfile ? 0 : 1, 204, m.BowProfile ? 0 : 1));
      const int b = m.BowTip ? kTipByPanels[n] : 0, a = m.SternTip ? kTipByPanels[n] : 0;
      EXPECT_EQ(d.EndVertices[1], 7 * b + 1);
      EXPECT_EQ(d.EndVertices[2], 7 * a + 7);
      EXPECT_EQ(d.Vertices[7 * b + 1].Position.X, 0);
      EXPECT_EQ(d.Vertices[7 * a + 7].Position.X, 1);
      std::set<int> locked = {7 * b + 1, 7 * a + 7};
      const int sternFirst = m.BowProfile ? 9 * n + 8 : 7 * n + 8;
      if (b >= 1 && b <= n - 1)
        for (int h : {7 * n + 2 * b + 7, 7 * n + 2 * b + 8}) {
          locked.insert(h);
          EXPECT_EQ(d.Vertices[h].Position.X, 0) << h;
        }
      if (a >= 1 && a <= n - 1)
        for (int h : {sternFirst + 2 * a - 1, sternFirst + 2 * a}) {
          locked.insert(h);
          EXPECT_EQ(d.Vertices[h].Position.X, 1) << h;
        }
      std::set<int> lockX;
      for (int v = 1; v <= d.NumVertices; ++v) {
        if (d.Vertices[v].LockX) lockX.insert(v);
        // Every profile handle stays within the boat. (The one piece of an
        // outward profile keeps the mirrored handles it is written with.)
        if (v > 7 * n + 7 && n > 1) {
          EXPECT_GE(d.Vertices[v].Position.X, 0) << v;
          EXPECT_LE(d.Vertices[v].Position.X, 1) << v;
        }
      }
      EXPECT_EQ(lockX, locked);
    }
}

struct VariantExample {
  const char* Name;
  int n;
  int FirstSegment;
  std::vector<Seg> Segments;  // from FirstSegment on
  std::vector<std::vector<int>> ChineLists;
  std::vector<std::pair<int, int>> PanelEnds;
  std::vector<int> IsHull;
  std::pair<int, int> EndVertices;
  std::set<int> LockX;
};

// The worked examples of the variants, as their Parts give them.
TEST(OpenHullVariants, WorkedExamples) {
  const std::vector<VariantExample> rows = {
      {"DoStandardTransomAlt", 1, 5, {{1, 15, 16, 8, 0, 0}, {14, 14, 7, 7, 0, 0}}, {{1, 2}, {5, 3, 4, 6}}, {{1, 7}},
       {1}, {1, 7}, {1, 7}},
      {"DoStandardTransomAlt", 2, 7,
       {{8, 23, 22, 1, 0, 0}, {8, 24, 25, 15, 0, 0}, {14, 14, 7, 7, 0, 0}, {21, 21, 14, 14, 0, 0}},
       {{7, 1, 2}, {3, 4, 9}, {8, 5, 6, 10, 9}}, {{8, 7}, {8, 14}}, {0, 1}, {8, 7}, {7, 8, 23, 24}},
      {"DoTransomStandardAlt", 2, 7,
       {{1, 1, 8, 8, 0, 0}, {8, 8, 15, 15, 0, 0}, {7, 22, 23, 14, 0, 0}, {21, 25, 24, 14, 0, 0}},
       {{1, 2, 9}, {7, 3, 4}, {7, 8, 5, 6, 10}}, {{1, 14}, {8, 14}}, {0, 1}, {1, 14}, {1, 14, 23, 24}},
      {"DoBothStandardAlt1", 2, 7,
       {{8, 23, 22, 1, 0, 0}, {8, 24, 25, 15, 0, 0}, {7, 26, 27, 14, 0, 0}, {21, 29, 28, 14, 0, 0}},
       {{7, 1, 2, 9}, {3, 4}, {8, 5, 6, 10}}, {{8, 14}, {8, 14}}, {0, 1}, {8, 14}, {8, 14, 23, 24, 27, 28}},
      {"DoBothStandardAlt1", 4, 11,
       {{8, 37, 36, 1, 0, 0}, {15, 39, 38, 8, 0, 0}, {15, 40, 41, 22, 0, 0}, {22, 42, 43, 29, 0, 0},
        {7, 44, 45, 14, 0, 0}, {14, 46, 47, 21, 0, 0}, {28, 49, 48, 21, 0, 0}, {35, 51, 50, 28, 0, 0}},
       {{12, 11, 1, 2, 15, 16}, {12, 3, 4, 16}, {5, 6}, {13, 7, 8, 17}, {13, 14, 9, 10, 18, 17}},
       {{8, 14}, {15, 21}, {15, 21}, {22, 28}}, {0, 0, 1, 1}, {15, 21}, {15, 21, 39, 40, 47, 48}},
      {"DoBothStandardAlt2", 2, 7,
       {{1, 22, 23, 8, 0, 0}, {8, 24, 25, 15, 0, 0}, {7, 26, 27, 14, 0, 0}, {21, 29, 28, 14, 0, 0}},
       {{1, 2, 9}, {7, 3, 4}, {7, 8, 5, 6, 10}}, {{1, 14}, {8, 14}}, {0, 1}, {1, 14}, {1, 14, 27, 28}},
      {"DoBothStandardAlt3", 2, 7,
       {{8, 23, 22, 1, 0, 0}, {8, 24, 25, 15, 0, 0}, {14, 27, 26, 7, 0, 0}, {21, 29, 28, 14, 0, 0}},
       {{7, 1, 2}, {3, 4, 9}, {8, 5, 6, 10, 9}}, {{8, 7}, {8, 14}}, {0, 1}, {8, 7}, {7, 8, 23, 24}},
      {"DoBothStandardAlt3", 4, 11, {},
       {{12, 11, 1, 2}, {12, 3, 4, 15}, {5, 6, 16, 15}, {13, 7, 8, 17, 16, 15}, {13, 14, 9, 10, 18, 17, 16, 15}},
       {{8, 7}, {15, 14}, {15, 21}, {22, 28}}, {0, 0, 1, 1}, {15, 7}, {7, 15, 39, 40}},
  };
  for (const VariantExample& x : rows) {
    SCOPED_TRACE(std::string(x.Name) + " n=" + std::to_string(x.n));
    const OutwardMember& m = OutwardMembers().at(x.Name);
    const Design d = Built(m.Fn, OpenHull(x.n, m.SternProfile ? 0 : 1, 204, m.BowProfile ? 0 : 1));
    for (size_t k = 0; k < x.Segments.size(); ++k)
      EXPECT_EQ(SegOf(d, x.FirstSegment + static_cast<int>(k)), x.Segments[k]) << "segment " << x.FirstSegment + k;
    EXPECT_EQ(Chines(d), x.ChineLists);
    EXPECT_EQ(Ends(d), x.PanelEnds);
    EXPECT_EQ(Hulls(d), x.IsHull);
    EXPECT_EQ(std::make_pair(d.EndVertices[1], d.EndVertices[2]), x.EndVertices);
    std::set<int> lockX;
    for (int v = 1; v <= d.NumVertices; ++v)
      if (d.Vertices[v].LockX) lockX.insert(v);
    EXPECT_EQ(lockX, x.LockX);
  }
}

// Where the ends' points land, as fractions of the length: they depend on
// the panel count alone.
TEST(OpenHullVariants, EndPointsAlongTheLength) {
  struct Row {
    const char* Name;
    int n;
    bool Stern;
    std::vector<double> X;  // the chines' end points from the sheer down; -1: not checked
  };
  const std::vector<Row> rows = {
      {"DoStandardTransomAlt", 1, false, {0, 0.05}},
      {"DoStandardTransomAlt", 2, false, {0.03125, 0, 0.08125}},
      {"DoBothStandardAlt3", 2, false, {0.03125, 0, 0.08125}},
      {"DoBothStandardAlt3", 4, false, {0.03125, -1, 0, -1, 0.08125}},
      {"DoTransomStandardAlt", 1, true, {1, 0.95}},
      {"DoTransomStandardAlt", 2, true, {0.96875, 1, 0.91875}},
      {"DoBothStandardAlt2", 2, true, {0.96875, 1, 0.91875}},
      {"DoBothStandardAlt1", 1, true, {1, 0.95}},
      {"DoTransomStandardAlt", 3, true, {0.968519, 1, 0.987037, 0.918519}},
      // Chine 1's lower handle overshoots the length: the holding pass moves
      // the point forward from 0.996094 with it.
      {"DoTransomStandardAlt", 4, true, {0.96875, -1, 1, 0.975781, 0.91875}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.Name) + " n=" + std::to_string(r.n));
    const OutwardMember& m = OutwardMembers().at(r.Name);
    const Design d = Built(m.Fn, OpenHull(r.n, m.SternProfile ? 0 : 1, 204, m.BowProfile ? 0 : 1));
    for (int i = 0; i <= r.n; ++i)
      if (r.X[i] >= 0) { EXPECT_NEAR(d.Vertices[7 * i + (r.Stern ? 7 : 1)].Position.X, r.X[i], 5e-7) << "chine " << i; }
  }
}

// With one hull panel the three two-profile variants number everything as
// the standard hull does; only the points differ.
TEST(OpenHullVariants, OnePanelNumberedAsTheStandardHull) {
  auto numbering = [](Design d) {
    for (int v = 1; v <= d.NumVertices; ++v) d.Vertices[v].Position = {};
    return WriteDesignText(d, DesignFileForm::V131);
  };
  const std::string standard = numbering(Built(&DoBothStandard, OpenHull(1, 0)));
  for (Generate g : {&DoBothStandardAlt1, &DoBothStandardAlt2, &DoBothStandardAlt3}) {
    const Design d = Built(g, OpenHull(1, 0));
    EXPECT_EQ(numbering(d), standard);
    EXPECT_NE(WriteDesignText(d, DesignFileForm::V131), WriteDesignText(Built(&DoBothStandard, OpenHull(1, 0)), DesignFileForm::V131));
  }
}

// --- positions ---------------------------------------------------------------------------

TEST(OpenHullPoints, WrittenAsFractionsOfTheOneLength) {
  for (int n : {1, 2, 3, 20}) {
    SCOPED_TRACE(n);
    const Design d = Built(&DoBothStandard, OpenHull(n, 0));
    EXPECT_EQ(d.LengthScale, 204);
    for (int i = 0; i <= n; ++i) EXPECT_NEAR(d.Vertices[7 * i + 4].Position.X, 0.55, 1e-15);
    EXPECT_NEAR(d.Vertices[7 * n + 1].Position.X, 0.1, 1e-15);
    EXPECT_EQ(d.Vertices[1].Position.X, 0);
    EXPECT_NEAR(d.Vertices[7 * n + 7].Position.X, 0.9, 1e-15);
    // The bow's foot at the wizard's default end height, B / 40.
    EXPECT_NEAR(d.Vertices[7 * n + 1].Position.Y * 204, 23.0 / 40, 1e-12);
    for (int i = 0; i <= n; ++i) {
      const Point3D& S = d.Vertices[7 * i + 4].Position;
      for (int h : {3, 5}) {
        EXPECT_EQ(d.Vertices[7 * i + h].Position.Y, S.Y);
        EXPECT_EQ(d.Vertices[7 * i + h].Position.Z, S.Z);
      }
    }
    const Design t = Built(&DoStandardTransom, OpenHull(n, 1));
    EXPECT_EQ(t.Vertices[1].Position.X, 0);
    EXPECT_NEAR(t.Vertices[7 * n + 1].Position.X, 0.1, 1e-15);
    for (int i = 0; i <= n; ++i) EXPECT_EQ(t.Vertices[7 * i + 7].Position.X, 1);
    EXPECT_NEAR(t.SternTransomHandle.X, 0.95, 1e-15);
  }
}

// An imported kayak's length leaves the length slider elsewhere: the
// wizard's one length still gives the geometry, the length line and the
// divisor, so the hull is not scaled by the two lengths' ratio.
TEST(OpenHullPoints, TheSliderDoesNotRescaleTheHull) {
  for (Generate g : {&DoBothStandard, &DoStandardTransom, &DoTransomTransom}) {
    WizardState s = OpenHull(3, g == &DoBothStandard ? 0 : 1, 204, g == &DoTransomTransom ? 1 : 0);
    const std::string before = WriteDesignText(Built(g, s), DesignFileForm::V131);
    s.Controls.SliderLength = 120;
    const Design d = Built(g, s);
    EXPECT_EQ(WriteDesignText(d, DesignFileForm::V131), before);
    EXPECT_EQ(d.LengthScale, 204);
    EXPECT_NEAR(d.Vertices[7 * 3 + 4].Position.X, 0.55, 1e-15);
  }
}

// With one hull panel each profile is one piece, and that piece is the
// profile curve itself: halfway along it lies where the two-panel hull puts
// its middle chine's end. It stays behind the bow and above the keel's end.
TEST(OpenHullPoints, OnePanelStemAndSternAreTheProfileCurves) {
  for (int length : {48, 204, 360}) {
    for (int stern : {0, 1}) {
      SCOPED_TRACE(std::to_string(length) + (stern ? " transom" : ""));
      Generate g = stern ? &DoStandardTransom : &DoBothStandard;
      const Design one = Built(g, OpenHull(1, stern, length));
      const Design two = Built(g, OpenHull(2, stern, length));
      auto at = [&one](int s, double t) {
        const Segment& q = one.Segments[s];
        const auto& V = one.Vertices;
        return BezierPoint(V[q.StartVertex].Position, V[q.StartHandle].Position, V[q.EndHandle].Position,
                           V[q.EndVertex].Position, t);
      };
      const Point3D midStem = at(5, 0.5), bowMiddle = two.Vertices[8].Position;
      EXPECT_NEAR(midStem.X, bowMiddle.X, 1e-12);
      EXPECT_NEAR(midStem.Y, bowMiddle.Y, 1e-12);
      const double footY = one.Vertices[8].Position.Y;
      for (int k = 0; k <= 100; ++k) {
        const Point3D p = at(5, k / 100.0);
        EXPECT_GE(p.X, -1e-12);
        EXPECT_GE(p.Y, footY - 1e-12);
      }
      if (!stern) {
        const Point3D midPost = at(6, 0.5), sternMiddle = two.Vertices[14].Position;
        EXPECT_NEAR(midPost.X, sternMiddle.X, 1e-12);
        EXPECT_NEAR(midPost.Y, sternMiddle.Y, 1e-12);
        for (int k = 0; k <= 100; ++k) EXPECT_LE(at(6, k / 100.0).X, 1 + 1e-12);
      }
    }
  }
}

// The profiles' inner control points (the one-panel hull writes them as its
// stem and stern pieces' handles) stay within the boat's length.
TEST(OpenHullPoints, ProfilesNeverReachBeyondTheEnds) {
  for (int length : {48, 204, 360})
    for (int position : {45, 60})
      for (double foot : {0.05, 0.9}) {
        WizardAnswers a;
        a.length = length;
        a.position = position;
        a.n = 1;
        WizardState s = WizardFor(a);
        s.btp4.Y = s.btp1.Y * foot;  // up to a steep, high forefoot
        s.stp4.Y = s.stp1.Y * foot;
        const Design d = Built(&DoBothStandard, s);
        for (int v = 15; v <= 18; ++v) {
          EXPECT_GE(d.Vertices[v].Position.X, 0) << v;
          EXPECT_LE(d.Vertices[v].Position.X, 1) << v;
        }
      }
}

TEST(OpenHullFile, DefaultsWhateverTheBoat) {
  const Design d = Built(&DoBothStandard, OpenHull(2, 0));
  EXPECT_EQ(d.NumStations, 101);
  EXPECT_EQ(d.WaterLevel, 4);
  EXPECT_EQ(d.StitchLength, 4);
  EXPECT_EQ(d.MaterialWeightPerSquareFoot, 1);
  EXPECT_EQ(d.ReservedDesignValue, 0.25);
  EXPECT_EQ(d.CompartmentsEnabled, 1);
  EXPECT_EQ(d.PaddlerWeights[1], 200);
  EXPECT_EQ(d.CargoWeight, 50);
  EXPECT_EQ(d.NumCockpits + d.NumBulkheads + d.NumFloaters + d.HasBowTransom + d.HasSternTransom + d.NumSeats, 0);
  EXPECT_EQ(d.EndVertices[1], 1);
  EXPECT_EQ(d.EndVertices[2], 7);
  const std::vector<std::string> lines = SplitLines(WriteDesignText(d, DesignFileForm::V131));
  EXPECT_EQ(lines.front(), "1.3.1");
  // The seats' count ends the wizard's form.
  EXPECT_EQ(lines.back(), FormatFileInt(0));
}

// --- covered decks ---------------------------------------------------------------------

TEST(CoveredDeckNumbering, CentrelineDefaultsAsTabled) {
  const Design d = Built(&DoCoveredDeckBothStandard, CoveredDeck(0, 2, 3));
  EXPECT_EQ(d.NumVertices, 44);
  EXPECT_EQ(Segs(d), (std::vector<Seg>{{1, 2, 3, 4, 0, 0},     {4, 5, 6, 7, 0, 0},     {1, 8, 9, 10, 0, 0},
                                       {10, 11, 12, 7, 0, 0},  {1, 2, 3, 4, 1, 13},    {13, 14, 15, 16, 0, 0},
                                       {16, 17, 18, 19, 0, 0}, {4, 5, 6, 7, 2, 19},    {1, 2, 3, 4, 1, 20},
                                       {20, 21, 22, 23, 0, 0}, {23, 24, 25, 26, 0, 0}, {4, 5, 6, 7, 2, 26},
                                       {1, 27, 28, 29, 0, 0},  {29, 30, 31, 32, 0, 0}, {32, 33, 34, 35, 0, 0},
                                       {35, 36, 37, 7, 0, 0},  {1, 27, 28, 29, 1, 38}, {38, 39, 40, 41, 0, 0},
                                       {41, 42, 43, 44, 0, 0}, {35, 36, 37, 7, 2, 44}}));
  EXPECT_EQ(Chines(d), (std::vector<std::vector<int>>{
                           {1, 2}, {5, 6, 7, 8}, {9, 10, 11, 12}, {3, 4}, {17, 18, 19, 20}, {13, 14, 15, 16}}));
  EXPECT_EQ(Ends(d), (std::vector<std::pair<int, int>>{{13, 19}, {20, 26}, {1, 7}, {1, 7}, {38, 44}}));
  EXPECT_EQ(Hulls(d), (std::vector<int>{0, 0, 0, 1, 1}));
  EXPECT_EQ(Floats(d), (std::vector<std::pair<int, int>>{{13, 1}, {19, 1}, {20, 1}, {26, 1}, {38, 6}, {44, 6}}));
  EXPECT_EQ(d.GunnelChine, 4);
  EXPECT_EQ(d.CompartmentsEnabled, 0);
  ExpectRows(d, {{1, 1, 0, 1, 0, {2, 8, 27}}, {7, 1, 0, 1, 0, {6, 12, 37}}, {13, 0, 1, 1, 0, {14}},
                 {19, 0, 1, 1, 0, {18}}, {30, 0, 0, 1, 1, {29, 0, 0}}, {34, 0, 0, 1, 1, {35, 0, 0}},
                 {38, 0, 0, 1, 0, {39}}, {44, 0, 0, 1, 0, {43}}, {40, 0, 0, 0, 1, {41, 1, 42}}});
}

TEST(CoveredDeckNumbering, OuterEdgeDiffersInThreeItems) {
  const Design d = Built(&DoCoveredDeckBothStandardEdges, CoveredDeck(1, 2, 3));
  EXPECT_EQ(SegOf(d, 5), Seg(1, 8, 9, 10, 1, 13));
  EXPECT_EQ(SegOf(d, 8), Seg(10, 11, 12, 7, 2, 19));
  EXPECT_EQ(SegOf(d, 9), Seg(1, 8, 9, 10, 1, 20));
  EXPECT_EQ(SegOf(d, 12), Seg(10, 11, 12, 7, 2, 26));
  EXPECT_EQ(Ends(d), (std::vector<std::pair<int, int>>{{1, 7}, {13, 19}, {20, 26}, {1, 7}, {38, 44}}));
  EXPECT_EQ(Floats(d), (std::vector<std::pair<int, int>>{{13, 4}, {19, 4}, {20, 4}, {26, 4}, {38, 6}, {44, 6}}));
  EXPECT_EQ(d.GunnelChine, 4);
}

TEST(CoveredDeckNumbering, OneDeckPanelTheTwoOriginsAgree) {
  for (int n : {1, 2, 20}) {
    const std::string centre = WriteDesignText(Built(&DoCoveredDeckBothStandard, CoveredDeck(0, n, 1)), DesignFileForm::V131);
    const std::string edge = WriteDesignText(Built(&DoCoveredDeckBothStandardEdges, CoveredDeck(1, n, 1)), DesignFileForm::V131);
    EXPECT_EQ(centre, edge) << n;
  }
  const Design d = Built(&DoCoveredDeckBothStandard, CoveredDeck(0, 1, 1));
  EXPECT_EQ(std::vector<int>({d.NumVertices, d.NumSegments, d.NumChines, d.NumPanels, d.NumFloaters, d.GunnelChine}),
            std::vector<int>({23, 8, 3, 2, 0, 2}));
}

struct TransomExample {
  int Code, n, D, split;
  std::vector<Seg> SomeSegments;  // id order given by Ids
  std::vector<int> Ids;
  std::vector<std::vector<int>> ChineLists;
  std::vector<std::pair<int, int>> PanelEnds, Floaters;
  std::vector<int> Transom;
};

// The worked examples of the two transom decks (code 10 from the outer edge,
// code 9 from the centreline).
const std::vector<TransomExample>& TransomExamples() {
  static const std::vector<TransomExample> rows = {
      {10, 1, 1, 0,
       {{1, 2, 3, 4, 0, 0}, {4, 5, 6, 7, 0, 0}, {1, 8, 9, 10, 0, 0}, {10, 11, 12, 13, 0, 0}, {13, 13, 7, 7, 0, 0},
        {1, 14, 15, 16, 0, 0}, {16, 17, 18, 19, 0, 0}, {19, 20, 21, 22, 0, 0}, {22, 22, 13, 13, 0, 0}},
       {1, 2, 3, 4, 5, 6, 7, 8, 9},
       {{1, 2}, {3, 4, 5}, {6, 7, 8, 9, 5}},
       {{1, 7}, {1, 13}},
       {},
       {7, 13, 22}},
      {10, 2, 3, 1,
       {{20, 20, 7, 7, 0, 0}, {10, 11, 12, 13, 2, 27}, {13, 13, 20, 20, 0, 0}, {1, 8, 9, 10, 0, 0},
        {10, 11, 12, 13, 0, 0}, {1, 28, 29, 30, 1, 37}, {37, 38, 39, 40, 0, 0}, {40, 41, 42, 43, 0, 0},
        {43, 43, 13, 13, 0, 0}, {1, 28, 29, 30, 0, 0}, {30, 31, 32, 33, 0, 0}, {33, 34, 35, 36, 0, 0},
        {36, 36, 43, 43, 0, 0}},
       {6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
       {{1, 2}, {3, 4, 5, 6}, {7, 8, 9, 10, 11, 6}, {12, 13, 11, 6}, {14, 15, 16, 17, 11, 6},
        {18, 19, 20, 21, 17, 11, 6}},
       {{1, 7}, {14, 20}, {21, 27}, {1, 13}, {37, 43}},
       {{14, 4}, {21, 4}, {27, 4}, {37, 6}},
       {7, 20, 13, 43, 36}},
      {10, 2, 3, 2,
       {{13, 13, 27, 27, 0, 0}},
       {13},
       {{1, 2}, {3, 4, 5, 6}, {7, 8, 9, 10, 6}, {11, 12, 13, 10, 6}, {14, 15, 16, 17, 13, 10, 6},
        {18, 19, 20, 21, 17, 13, 10, 6}},
       {{1, 7}, {14, 20}, {21, 27}, {1, 13}, {37, 43}},
       {{14, 4}, {21, 4}, {37, 6}},
       {7, 20, 27, 13, 43, 36}},
      {10, 2, 3, 0,
       {{13, 13, 7, 7, 0, 0}},
       {7},
       {{1, 2}, {3, 4, 5, 6, 7}, {8, 9, 10, 11, 7}, {12, 13, 7}, {14, 15, 16, 17, 7}, {18, 19, 20, 21, 17, 7}},
       {{1, 7}, {14, 20}, {21, 27}, {1, 13}, {37, 43}},
       {{14, 4}, {20, 4}, {21, 4}, {27, 4}, {37, 6}},
       {7, 13, 43, 36}},
      {9, 1, 1, 0,
       {{1, 2, 3, 4, 0, 0}, {4, 5, 6, 7, 0, 0}, {1, 8, 9, 10, 0, 0}, {10, 11, 12, 13, 0, 0}, {13, 13, 7, 7, 0, 0},
        {1, 14, 15, 16, 0, 0}, {16, 17, 18, 19, 0, 0}, {19, 20, 21, 22, 0, 0}, {22, 22, 13, 13, 0, 0}},
       {1, 2, 3, 4, 5, 6, 7, 8, 9},
       {{1, 2}, {3, 4, 5}, {6, 7, 8, 9, 5}},
       {{1, 7}, {1, 13}},
       {},
       {7, 13, 22}},
      {9, 3, 2, 1,
       {{20, 20, 7, 7, 0, 0}, {13, 13, 20, 20, 0, 0}},
       {6, 9},
       {{1, 2}, {3, 4, 5, 6}, {7, 8, 9, 6}, {10, 11, 12, 13, 9, 6}, {14, 15, 16, 17, 13, 9, 6},
        {18, 19, 20, 21, 17, 13, 9, 6}},
       {{14, 7}, {1, 20}, {1, 13}, {30, 36}, {37, 43}},
       {{14, 1}, {30, 6}, {37, 6}},
       {7, 20, 13, 36, 43, 29}},
      {9, 3, 2, 0,
       {{4, 5, 6, 7, 2, 20}, {13, 13, 7, 7, 0, 0}},
       {6, 9},
       {{1, 2}, {3, 4, 5, 6}, {7, 8, 9}, {10, 11, 12, 13, 9}, {14, 15, 16, 17, 13, 9}, {18, 19, 20, 21, 17, 13, 9}},
       {{14, 20}, {1, 7}, {1, 13}, {30, 36}, {37, 43}},
       {{14, 1}, {20, 1}, {30, 6}, {37, 6}},
       {7, 13, 36, 43, 29}},
      {9, 1, 3, 2,
       {{20, 20, 7, 7, 0, 0}, {27, 27, 20, 20, 0, 0}, {13, 13, 27, 27, 0, 0}, {36, 36, 13, 13, 0, 0}},
       {6, 10, 13, 17},
       {{1, 2}, {3, 4, 5, 6}, {7, 8, 9, 10, 6}, {11, 12, 13, 10, 6}, {14, 15, 16, 17, 13, 10, 6}},
       {{14, 7}, {21, 20}, {1, 27}, {1, 13}},
       {{14, 1}, {21, 1}},
       {7, 20, 27, 13, 36}},
  };
  return rows;
}

TEST(TransomDeckNumbering, WorkedExamples) {
  for (const TransomExample& x : TransomExamples()) {
    SCOPED_TRACE("code " + std::to_string(x.Code) + " n=" + std::to_string(x.n) + " D=" + std::to_string(x.D) +
                 " split=" + std::to_string(x.split));
    const Design d = Built(x.Code == 10 ? &DoCoveredDeckStandardTransomEdges : &DoCoveredDeckStandardTransom,
                           CoveredDeck(x.Code, x.n, x.D, x.split));
    for (size_t i = 0; i < x.Ids.size(); ++i) EXPECT_EQ(SegOf(d, x.Ids[i]), x.SomeSegments[i]) << "segment " << x.Ids[i];
    EXPECT_EQ(Chines(d), x.ChineLists);
    EXPECT_EQ(Ends(d), x.PanelEnds);
    EXPECT_EQ(Floats(d), x.Floaters);
    EXPECT_EQ(d.SternTransomVertices, x.Transom);
    EXPECT_EQ(d.GunnelChine, x.D + 1);
  }
}

// The deck-line screen's own code-10 lines at the defaults: line 0 ends on
// the transom top, line 1 on the deck edge; with two deck panels the one
// line's end, level with the corner, is moved out onto the edge.
TEST(TransomDeckNumbering, ScreenLinesAtTheDefaults) {
  EXPECT_EQ(TransomLines(CoveredDeck(10, 2, 3), 10), 1);
  EXPECT_EQ(TransomLines(CoveredDeck(10, 2, 2), 10), 0);
  const Design d = Built(&DoCoveredDeckStandardTransomEdges, CoveredDeck(10, 2, 3));
  EXPECT_EQ(d.SternTransomVertices, (std::vector<int>{7, 20, 13, 43, 36}));
  // The transom's foot at 0.95 of the length and the height of the stern's foot.
  EXPECT_NEAR(d.Vertices[36].Position.X, 0.95, 1e-15);
  EXPECT_NEAR(d.SternTransomHandle.X, 0.95, 1e-15);
  EXPECT_EQ(d.Vertices[43].Position.X, 1);
}

// The code-10 chines against the list PanelIndexList gives for the deck:
// L[p] opens deck line p, L[D - 1] and L[D] are the deck edge, and the last
// k + 1 entries are the transom top from the corner inward.
TEST(TransomDeckNumbering, EdgeDeckAgreesWithPanelIndexList) {
  for (int D = 1; D <= 20; ++D)
    for (int k = 0; k <= D - 1; ++k) {
      SCOPED_TRACE("D=" + std::to_string(D) + " k=" + std::to_string(k));
      const Design d = Built(&DoCoveredDeckStandardTransomEdges, CoveredDeck(10, 2, D, k));
      std::vector<int> L;
      std::stringstream list(PanelIndexList(D, k + 1));
      for (std::string item; std::getline(list, item, ',');) L.push_back(std::stoi(item));
      ASSERT_EQ(static_cast<int>(L.size()), 2 * D + 1);
      for (int p = 0; p <= D - 2; ++p) EXPECT_EQ(d.Chines[p + 2].ProfileSegments[1], L[p]);
      EXPECT_EQ(d.Chines[D + 1].ProfileSegments[1], L[D - 1]);
      EXPECT_EQ(d.Chines[D + 1].ProfileSegments[2], L[D]);
      const std::vector<int> top(L.end() - (k + 1), L.end());
      for (int c = 1; c <= d.NumChines; ++c) {
        if (c >= 2 && c - 2 < k) continue;  // lines ending on the top join it inside
        const auto& s = d.Chines[c].ProfileSegments;
        if (c == 1) continue;
        EXPECT_EQ(std::vector<int>(s.end() - (k + 1), s.end()), top) << "chine " << c;
      }
    }
}

TEST(TransomDeckNumbering, CodeTwentySevenWritesCodeNinesFile) {
  const std::filesystem::path dir = plankora::testing::ScratchDir("plankora_gen27");
  std::filesystem::create_directories(dir);
  WizardState s = CoveredDeck(9, 3, 4);
  const GeneratorResult nine = RunWizardGenerator(s, Design{}, dir / "nine.pko");
  s.DeckStyleCode = 27;
  const GeneratorResult twentySeven = RunWizardGenerator(s, Design{}, dir / "twentyseven.pko");
  ASSERT_TRUE(nine.ok()) << nine.Reason;
  ASSERT_TRUE(twentySeven.ok()) << twentySeven.Reason;
  EXPECT_EQ(twentySeven.Generator, "DoCoveredDeckStandardTransom");
  EXPECT_EQ(ReadLines(dir / "nine.pko"), ReadLines(dir / "twentyseven.pko"));
  std::filesystem::remove_all(dir);
}

// --- refusals --------------------------------------------------------------------------

// A state whose keel meets the stern's foot so that the foot's handle line
// has no lengthwise part (exactly, in these numbers).
WizardState KeelSquareToTheStern(int bow) {
  WizardState s = OpenHull(2, 0, 240, bow);
  s.BeamPositionFraction = 0.75;
  s.stp4.Y = 0;
  s.SectionChinePoints[2] = Point3D{0, 36, 0};
  return s;
}

TEST(HullGeneratorRefusals, StatesOutOfBoundsOrUnordered) {
  struct Case {
    const char* What;
    Generate Fn;
    std::function<WizardState()> Make;
    const char* Says = "";  // a word the reason must hold
  };
  const std::vector<Case> cases = {
      {"no hull panel", &DoBothStandard, [] { WizardState s = OpenHull(1, 0); s.HullPanelCount = 0; return s; }},
      {"21 hull panels", &DoStandardTransom, [] { WizardState s = OpenHull(20, 1); s.HullPanelCount = 21; return s; }},
      {"too short", &DoBothStandard, [] { WizardState s = OpenHull(2, 0); s.WizardLength = 47; return s; }},
      {"too long", &DoBothStandard, [] { WizardState s = OpenHull(2, 0); s.WizardLength = 361; return s; }},
      {"section not divided", &DoBothStandard, [] { WizardState s = OpenHull(3, 0); s.SectionChinePoints.resize(3); return s; }},
      {"section not a number", &DoStandardTransom,
       [] { WizardState s = OpenHull(3, 1); s.SectionChinePoints[1].Y = std::nan(""); return s; }},
      {"no deck lines laid", &DoCoveredDeckBothStandard,
       [] { WizardState s = CoveredDeck(0, 2, 3); s.DeckPanelCount.reset(); return s; }},
      {"deck lines short", &DoCoveredDeckBothStandardEdges,
       [] { WizardState s = CoveredDeck(1, 2, 3); s.DeckPanelCount = 6; return s; }},
      {"code 10, a transom line after an edge line", &DoCoveredDeckStandardTransomEdges,
       [] {
         WizardState s = CoveredDeck(10, 2, 4, 1);
         std::swap(s.DeckPanelPoints[3][0], s.DeckPanelPoints[3][2]);
         return s;
       }},
      {"code 9, a centreline line after a transom line", &DoCoveredDeckStandardTransom,
       [] {
         WizardState s = CoveredDeck(9, 2, 4, 1);
         std::swap(s.DeckPanelPoints[3][0], s.DeckPanelPoints[3][2]);
         return s;
       }},
      // The keel rises into the stern's foot at 45 degrees: mirrored there, its
      // direction runs square to the length and never reaches the stern.
      {"overhanging stern unreachable, transom bow", &DoTransomStandardAlt, [] { return KeelSquareToTheStern(1); }, "stern"},
      {"overhanging stern unreachable, Alt1", &DoBothStandardAlt1, [] { return KeelSquareToTheStern(0); }, "stern"},
      {"overhanging stern unreachable, Alt2", &DoBothStandardAlt2, [] { return KeelSquareToTheStern(0); }, "stern"},
      {"degenerate section", &DoBothStandard,
       [] {
         WizardState s = OpenHull(2, 0);
         s.SectionChinePoints[2] = Point3D{0, 1e308, 0};
         return s;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const WizardState s = c.Make();
    const GeneratorOutcome r = c.Fn(s);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Reason.empty());
    EXPECT_NE(r.Reason.find(c.Says), std::string::npos) << r.Reason;
  }
}

// --- the finish step's files -------------------------------------------------------------

class FinishFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = plankora::testing::ScratchDir("plankora_genfiles");
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(FinishFiles, EachReachableStyleWritesWhatItsGeneratorBuilds) {
  struct Row {
    std::function<WizardState()> Make;
    const char* Generator;
    Generate Fn;
  };
  const std::vector<Row> rows = {
      {[] { return OpenHull(2, 0); }, "DoBothStandard", &DoBothStandard},
      {[] { return OpenHull(2, 1); }, "DoStandardTransom", &DoStandardTransom},
      {[] { return CoveredDeck(0, 2, 3); }, "DoCoveredDeckBothStandard", &DoCoveredDeckBothStandard},
      {[] { return CoveredDeck(1, 2, 3); }, "DoCoveredDeckBothStandardEdges", &DoCoveredDeckBothStandardEdges},
      {[] { return CoveredDeck(9, 2, 3); }, "DoCoveredDeckStandardTransom", &DoCoveredDeckStandardTransom},
      {[] { return CoveredDeck(10, 2, 3); }, "DoCoveredDeckStandardTransomEdges", &DoCoveredDeckStandardTransomEdges},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Generator);
    WizardState s = r.Make();
    const std::filesystem::path path = dir_ / "Design 1.pko";
    const GeneratorResult g = RunWizardGenerator(s, Design{}, path);
    ASSERT_EQ(g.Status, GeneratorStatus::Written) << g.Reason;
    EXPECT_EQ(g.Generator, r.Generator);
    EXPECT_TRUE(g.OpenAfter);
    const auto lines = ReadLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, SplitLines(WriteDesignText(Built(r.Fn, r.Make()), DesignFileForm::V131)));
  }
}

TEST_F(FinishFiles, UnwritableTargetFailsAndKeepsTheEarlierFile) {
  // A name the file system takes, but not with the temporary suffix beside it.
  const std::filesystem::path path = dir_ / (std::string(250, 'x') + ".pko");
  {
    std::ofstream old(path, std::ios::binary);
    old << "earlier design";
  }
  WizardState s = OpenHull(2, 0);
  const GeneratorResult r = RunWizardGenerator(s, Design{}, path);
  EXPECT_EQ(r.Status, GeneratorStatus::WriteFailed);
  EXPECT_EQ(r.Reason, "the file cannot be written: File name too long");
  EXPECT_EQ(ReadLines(path), (std::optional<std::vector<std::string>>{{"earlier design"}}));
}

TEST_F(FinishFiles, RefusedStateWritesNothing) {
  WizardState s = CoveredDeck(10, 2, 4, 1);
  std::swap(s.DeckPanelPoints[3][0], s.DeckPanelPoints[3][2]);
  const std::filesystem::path path = dir_ / "refused.pko";
  const GeneratorResult r = RunWizardGenerator(s, Design{}, path);
  EXPECT_EQ(r.Status, GeneratorStatus::Refused);
  EXPECT_FALSE(r.Reason.empty());
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace plankora
