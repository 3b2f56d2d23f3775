// The kayak-cockpit generators (codes 7 and 8): every design walked against
// the numbering's closed forms over panel counts and rim-line counts, the
// worked examples as literal rows, the outer-edge twin against its
// centreline sibling, read back, loaded with the cockpit placed and
// computed, and the states they refuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "model/designfile.h"
#include "wizard/generators/hullgenerators.h"
#include "hullgen_files.h"
#include "hullgen_fixture.h"
#include "hullgen_walk.h"

namespace plankora {
namespace {

using testing::Built;
using testing::Counts;
using testing::ExpectRows;
using testing::ForceRimLines;
using testing::Generate;
using testing::RimLinesOf;
using testing::Row;
using testing::Seg;

// A kayak cockpit of code 7 or 8 with n hull and d deck panels, laid out by
// the deck page's own steps at its defaults.
WizardState CockpitState(int code, int n, int d) {
  // Code 8 hangs its deck lines from the sheer, so it alone gets DeckOrigin::Edge; code 7 lays
  // them from the centreline. The 0 is the transom argument, left off for both codes.
  return testing::DeckPageFor(code, DeckOption::OneCockpit, code == 8 ? DeckOrigin::Edge : DeckOrigin::Centerline, 0,
                              n, d);
}

// Starts from the deck page's default layout and then forces the count of rim lines to C. Callers
// keep C within 0 to d - 1, because a deck of d panels has only d - 1 lines.
WizardState CockpitWithRim(int code, int n, int d, int C) {
  WizardState s = CockpitState(code, n, d);
  ForceRimLines(s, C);
  return s;
}

// Pairs each generator with the code whose deck page builds its input, so every sweep runs both
// members through identical checks.
struct Member {
  const char* Name;
  Generate Fn;
  int Code;
};
const Member kMembers[] = {{"DoBothStandardRecessedCenter", &DoBothStandardRecessedCenter, 7},
                           {"DoBothStandardRecessedEdges", &DoBothStandardRecessedEdges, 8}};

// Sweeps hull and deck panel counts over 1, 2, 3 and 20. C ends at d - 1, where every deck line is
// a rim line.
TEST(KayakCockpitNumbering, EveryDesignWalksWithTheClosedFormCounts) {
  for (const Member& m : kMembers)
    for (int n : {1, 2, 3, 20})
      for (int d : {1, 2, 3, 20})
        for (int C : {-1, 0, 1, d - 1}) {  // -1: as the screen lays the lines
          // A design can't have more rim lines than its d - 1 deck lines. So at d = 1 the value C
          // = 1 is skipped, and C = 0 runs twice.
          if (C > d - 1) continue;
          SCOPED_TRACE(std::string(m.Name) + " n=" + std::to_string(n) + " d=" + std::to_string(d) +
                       " C=" + std::to_string(C));
          const WizardState s = C < 0 ? CockpitState(m.Code, n, d) : CockpitWithRim(m.Code, n, d, C);
          // The count is read back from the state rather than taken from C. This way the -1 case,
          // where the screen lays the lines itself, is checked against its real count.
          const int c = RimLinesOf(s);
          const Design ds = Built(m.Fn, s);
          // Each count is a closed form in n, d and c. At n = d = 3 and c = 1 they give 58
          // vertices, 28 segments, 8 chines, 7 panels, 4, 10 floaters and 5. These match the
          // worked example below, including its gunnel chine 5.
          testing::Walk(ds,
                        Counts{7 * n + 7 * d + c + 15, 4 * n + 4 * d + 2 * c + 2, n + d + c + 1, n + d + c, d + c,
                               2 * n + 2 * d + 2 * c - 4, d + c + 1},
                        true);
          ASSERT_EQ(ds.NumCockpits, 1);
          const Cockpit& cp = ds.Cockpits[1];
          // The vector holds one more entry than NumRimVertices because slot 0 is unused; the
          // worked example slices from begin() + 1. At c = 1 this gives 4 + 9 = 13 rim vertices.
          ASSERT_EQ(cp.NumRimVertices, 4 * c + 9);
          ASSERT_EQ(cp.RimVertices.size(), static_cast<size_t>(4 * c + 10));
          // The rim order the loader and the Data window rely on.
          EXPECT_EQ(cp.RimVertices[2], 4);
          EXPECT_EQ(cp.RimVertices[3], 5);
          EXPECT_EQ(cp.RimVertices[5], 7);
          EXPECT_EQ(cp.RimVertices[8], 10);
          // The spacing stays at 60 whatever n, d and c are.
          EXPECT_EQ(cp.DistanceBetweenCockpits, 60);
          // Vertices 1 and 13 are the end vertices of every design in the sweep.
          EXPECT_EQ(ds.EndVertices[1], 1);
          EXPECT_EQ(ds.EndVertices[2], 13);
        }
}

TEST(KayakCockpitNumbering, FixedDeckAndLineVerticesAsTabled) {
  const Design d = Built(&DoBothStandardRecessedCenter, CockpitWithRim(7, 3, 3, 1));
  const int B = 33;
  ExpectRows(d, {{1, 1, 0, 1, 0, {2, 14, B + 1}},  {2, 0, 0, 1, 1, {1, 0, 0}},   {3, 0, 0, 1, 1, {4, 0, 0}},
                 {4, 1, 0, 1, 0, {3, 5}},          {5, 0, 0, 0, 1, {4, 0, 0}},   {6, 0, 0, 1, 1, {7, 1, 8}},
                 {7, 0, 0, 1, 0, {6, 8}},          {8, 0, 0, 1, 1, {7, 1, 6}},   {9, 0, 0, 0, 1, {10, 0, 0}},
                 {10, 1, 0, 1, 0, {9, 11}},        {11, 0, 0, 1, 1, {10, 0, 0}}, {12, 0, 0, 1, 1, {13, 0, 0}},
                 {13, 1, 0, 1, 0, {12, 18, B + 11}}, {14, 0, 0, 0, 1, {1, 0, 0}}, {15, 0, 0, 0, 1, {16, 1, 17}},
                 {16, 0, 0, 0, 0, {15, 17}},       {17, 0, 0, 0, 1, {16, 1, 15}}, {18, 0, 0, 0, 1, {13, 0, 0}},
                 // rim line 0
                 {19, 0, 1, 1, 0, {20}}, {20, 0, 0, 0, 1, {19, 0, 0}}, {21, 0, 0, 0, 1, {22, 0, 0}},
                 {22, 0, 0, 0, 0, {21}}, {23, 0, 0, 0, 0, {24}}, {24, 0, 0, 0, 1, {23, 0, 0}},
                 {25, 0, 0, 0, 1, {26, 0, 0}}, {26, 0, 1, 1, 0, {25}},
                 // crown line 1
                 {27, 0, 1, 1, 0, {28}}, {28, 0, 0, 0, 1, {27, 0, 0}}, {29, 0, 0, 0, 1, {30, 1, 31}},
                 {30, 0, 0, 0, 0, {29, 31}}, {31, 0, 0, 0, 1, {30, 1, 29}}, {32, 0, 0, 0, 1, {33, 0, 0}},
                 {33, 0, 1, 1, 0, {32}},
                 // keel line and the stern end of hull chine 1
                 {B + 1, 0, 0, 1, 1, {1, 0, 0}}, {B + 3, 0, 0, 1, 0, {B + 2, B + 4}}, {B + 5, 0, 0, 1, 1, {B + 6, 1, B + 7}},
                 {B + 9, 0, 0, 1, 0, {B + 8, B + 10}}, {B + 11, 0, 0, 1, 1, {13, 0, 0}}, {51, 0, 0, 1, 0, {50}}});
}

// The worked example n = 3, d = 3, line 0 a rim line and line 1 a crown
// line, for both members.
TEST(KayakCockpitNumbering, WorkedExampleThreeByThree) {
  const WizardState s = CockpitWithRim(7, 3, 3, 1);
  const Design c = Built(&DoBothStandardRecessedCenter, s);
  WizardState se = CockpitWithRim(8, 3, 3, 1);
  const Design e = Built(&DoBothStandardRecessedEdges, se);
  // Both codes must agree on the vertex count, chine lists, hull flags, rim list and gunnel chine.
  // Their ends, floaters and segments are compared separately below.
  for (const Design* d : {&c, &e}) {
    EXPECT_EQ(d->NumVertices, 58);
    EXPECT_EQ(testing::Chines(*d), (std::vector<std::vector<int>>{{1, 2, 3, 4},
                                                                  {7, 8, 9, 3, 4},
                                                                  {7, 8, 9, 10, 11, 12},
                                                                  {13, 14, 15, 16},
                                                                  {5, 6},
                                                                  {21, 22, 23, 24},
                                                                  {25, 26, 27, 28},
                                                                  {17, 18, 19, 20}}));
    // There are seven panels. The d + c = 4 deck panels come first with flag 0, then the three
    // hull panels with flag 1.
    EXPECT_EQ(testing::Hulls(*d), (std::vector<int>{0, 0, 0, 0, 1, 1, 1}));
    // The slice skips the unused slot 0. The 13 entries are the 9 fixed rim vertices followed by
    // the 4 of the one rim line.
    EXPECT_EQ(std::vector<int>(d->Cockpits[1].RimVertices.begin() + 1, d->Cockpits[1].RimVertices.end()),
              (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 22, 23, 24}));
    EXPECT_EQ(d->GunnelChine, 5);
  }
  using P = std::pair<int, int>;
  // On the centreline the deck panels end on line vertices 19 to 33. Panel 5 runs the full length,
  // from 1 to 13. The hull panels end on 45 to 51 and on 52 to 58, the last vertex.
  EXPECT_EQ(testing::Ends(c), (std::vector<P>{{19, 22}, {23, 26}, {27, 33}, {1, 13}, {1, 13}, {45, 51}, {52, 58}}));
  // Each pair is a vertex and the chine it floats on. The deck lines' ends float on chine 1 and
  // the hull chines' ends on chine 8.
  EXPECT_EQ(testing::Floats(c), (std::vector<P>{{19, 1}, {22, 1}, {23, 1}, {26, 1}, {27, 1}, {33, 1}, {45, 8},
                                                {51, 8}, {52, 8}, {58, 8}}));
  // Segs is zero-based, so segs[6] is segment 7, the first deck-line segment. The later es[s - 1]
  // lookups use the same offset.
  const std::vector<Seg> segs = testing::Segs(c);
  EXPECT_EQ(segs[6], Seg(1, 2, 3, 4, 1, 19));
  EXPECT_EQ(segs[8], Seg(4, 5, 6, 7, 2, 22));
  EXPECT_EQ(segs[9], Seg(7, 8, 9, 10, 1, 23));
  EXPECT_EQ(segs[11], Seg(10, 11, 12, 13, 2, 26));
  EXPECT_EQ(segs[14], Seg(30, 31, 32, 33, 0, 0));
  EXPECT_EQ(segs[16], Seg(1, 34, 35, 36, 0, 0));
  EXPECT_EQ(segs[20], Seg(1, 34, 35, 36, 1, 45));

  // For code 8 the same line segments leave vertex 1 on handles 14 to 16 instead of 2 to 4. Their
  // end floaters move from chine 1 to chine 5, which is the gunnel chine.
  const std::vector<Seg> es = testing::Segs(e);
  EXPECT_EQ(es[6], Seg(1, 14, 15, 16, 1, 19));
  EXPECT_EQ(es[11], Seg(16, 17, 18, 13, 2, 26));
  EXPECT_EQ(es[12], Seg(1, 14, 15, 16, 1, 27));
  EXPECT_EQ(es[15], Seg(16, 17, 18, 13, 2, 33));
  EXPECT_EQ(testing::Ends(e), (std::vector<P>{{1, 22}, {23, 13}, {19, 26}, {27, 33}, {1, 13}, {45, 51}, {52, 58}}));
  EXPECT_EQ(testing::Floats(e), (std::vector<P>{{19, 5}, {22, 1}, {23, 1}, {26, 5}, {27, 5}, {33, 5}, {45, 8},
                                                {51, 8}, {52, 8}, {58, 8}}));
}

// With n = 3, d = 4 and c = 2, the closed forms give 21 + 28 + 2 + 15 = 66 vertices, 12 + 16 + 4 +
// 2 = 34 segments, 10 chines and gunnel chine d + c + 1 = 7.
TEST(KayakCockpitNumbering, WorkedExampleOuterEdgeTwoRimLines) {
  const Design e = Built(&DoBothStandardRecessedEdges, CockpitWithRim(8, 3, 4, 2));
  using P = std::pair<int, int>;
  EXPECT_EQ(e.NumVertices, 66);
  EXPECT_EQ(e.NumSegments, 34);
  EXPECT_EQ(e.NumChines, 10);
  const std::vector<Seg> es = testing::Segs(e);
  // All three lines' first segments share vertex 1 and handles 14 to 16. Only the last field
  // changes, following each line's first vertex: 19, 27 and 35.
  for (auto [s, b] : std::vector<P>{{7, 19}, {13, 27}, {19, 35}}) EXPECT_EQ(es[s - 1], Seg(1, 14, 15, 16, 1, b));
  for (auto [s, b] : std::vector<P>{{12, 26}, {18, 34}, {22, 41}}) EXPECT_EQ(es[s - 1], Seg(16, 17, 18, 13, 2, b));
  EXPECT_EQ(std::vector<int>(e.Cockpits[1].RimVertices.begin() + 1, e.Cockpits[1].RimVertices.end()),
            (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 22, 23, 24, 29, 30, 31, 32}));
  EXPECT_EQ(testing::Ends(e),
            (std::vector<P>{{1, 22}, {23, 13}, {19, 30}, {31, 26}, {27, 34}, {35, 41}, {1, 13}, {53, 59}, {60, 66}}));
  EXPECT_EQ(testing::Floats(e), (std::vector<P>{{19, 7}, {22, 1}, {23, 1}, {26, 7}, {27, 7}, {30, 1}, {31, 1},
                                                {34, 7}, {35, 7}, {41, 7}, {53, 10}, {59, 10}, {60, 10}, {66, 10}}));
  EXPECT_EQ(e.GunnelChine, 7);
}

// Code 8 is code 7 with the lines hung from the sheer: for the same state
// only 2(d - 1) segments, the deck panels' ends and 2(d - 1) floaters'
// chines differ, and nothing at d = 1. Its second name writes the same bytes.
TEST(KayakCockpitTwins, OuterEdgeDiffersOnlyWhereTheLinesMeetTheSheer) {
  for (int d : {1, 2, 3, 20})
    for (int C : {0, 1, d - 1}) {
      // At d = 1 the value C = 1 exceeds the single possible line count and is dropped.
      if (C > d - 1 || C < 0) continue;
      SCOPED_TRACE("d=" + std::to_string(d) + " C=" + std::to_string(C));
      const WizardState s = CockpitWithRim(7, 2, d, C);
      const Design c = Built(&DoBothStandardRecessedCenter, s);
      const Design e = Built(&DoBothStandardRecessedEdges, s);
      // Both members build from the same state, which was laid for code 7. The twin check allows
      // 2(d - 1) differing segments, which is zero at d = 1.
      testing::ExpectOuterEdgeTwin(c, e, 2 * (d - 1), DesignFileForm::V131);
      // The generator under its second name must write text byte for byte equal to code 8's.
      EXPECT_EQ(WriteDesignText(Built(&DoBothStandardRecessedEdgesBUTTOCKS, s), DesignFileForm::V131),
                WriteDesignText(e, DesignFileForm::V131));
    }
}

// Read back, loaded as the wizard loads it (the cockpit's front placed a
// cockpit length ahead of its back) and computed.
TEST(KayakCockpitFiles, ReadBackLoadPlaceTheCockpitAndFloat) {
  // No rim count is forced here, so each round trip exercises the lines exactly as the screen lays
  // them.
  for (const Member& m : kMembers)
    for (int n : {1, 2, 3, 20})
      for (int d : {1, 2, 3, 20}) {
        SCOPED_TRACE(std::string(m.Name) + " n=" + std::to_string(n) + " d=" + std::to_string(d));
        const WizardState s = CockpitState(m.Code, n, d);
        const Design ds = Built(m.Fn, s);
        // The state is passed along so the load can place the cockpit from the same inputs the
        // design was built from.
        testing::ExpectReadsBackOpensAndFloats(WriteDesignText(ds, DesignFileForm::V131), DesignFileForm::V131, &s);
      }
}

// Each spoil changes a valid n = 2, d = 3 state. Both generators must refuse every one of them.
TEST(KayakCockpitRefusals, BoxesAndLineOrder) {
  for (const Member& m : kMembers)
    for (const testing::Spoil& c : testing::CockpitSpoils()) {
      SCOPED_TRACE(std::string(m.Name) + ": " + c.What);
      WizardState s = CockpitState(m.Code, 2, 3);
      c.Apply(s);
      testing::ExpectRefused(m.Fn(s));
    }
}

TEST(KayakCockpitFiles, FinishWritesTheGeneratorsFileAndARefusalKeepsTheOldOne) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.Name);
    const WizardState s = CockpitState(m.Code, 2, 3);
    // The NaN cockpit length is the spoil that makes the second Finish refuse. The file written by
    // the first Finish must then stay as it was.
    testing::ExpectFinishWritesThenRefusalKeepsTheFile(
        s, m.Name, WriteDesignText(Built(m.Fn, s), DesignFileForm::V131),
        [](WizardState& x) { x.Controls.CockpitLength = std::numeric_limits<double>::quiet_NaN(); });
  }
}

}  // namespace
}  // namespace plankora
