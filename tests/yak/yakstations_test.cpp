/*
 * Tests that a kayak read from yak text is cut into station sections, drawn as polylines and
 * summarised as a preview. SmallKayak parses the fixture into a fresh block; each test copies that
 * block and changes one field so that only that field's effect shows. EvaluateStationSection fills
 * a YakStationState that later calls read. FindDeckCut reads the SectionPoints left there, so the
 * section must be evaluated at the same position first. The preview sweep reports each station
 * through a callback, and StoreYakPreview then copies its totals back into the block.
 */
#include "yak/yakstations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/bezier.h"
#include "model/yakload.h"
#include "yak/yakfile.h"
#include "yak_fixtures.h"

namespace plankora {
namespace {

// Builds a point with Z defaulting to 0 so the case tables stay short.
Point3D Pt(double x, double y, double z = 0) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

// A parse failure is recorded with its reason, but the returned block is still used, so the tests
// that follow fail too instead of stopping here.
YakBlock SmallKayak() {
  YakFileResult r = ReadYakText(yakfix::SmallYak(), YakBlock{});
  EXPECT_TRUE(r.Ok) << r.Reason;
  return r.Kayak;
}

// The cut is passed by reference and may be rewritten: cutAfter is the value expected back, and a
// cut above 1 comes back as 1.
TEST(BezierToPolyline, SpacingAndCutEdgeCases) {
  const Point3D a = Pt(0, 0), b = Pt(1, 0), c = Pt(2, 0), d = Pt(3, 0);
  struct Case {
    const char* what;
    Point3D p3;
    double spacing, cut, cutAfter;
    int count;
  } cases[] = {
      {"spacing beyond the extent keeps both ends", d, 10, 1, 1, 2},
      {"spacing beyond a closed curve keeps P0 alone", a, 10, 1, 1, 1},
      {"a cut at 0 gives P0 alone", d, 1, 0, 0, 1},
      {"a negative cut gives P0 alone", d, 1, -0.5, -0.5, 1},
      {"a cut above 1 is set to 1 and the row stays whole", d, 1, 2, 1, 4},
      {"a rising row is never cut", d, 1, 0.5, 0.5, 4},
      {"no spacing keeps every sample and P3", d, 0, 1, 1, 1002},
  };
  for (const Case& k : cases) {
    double cut = k.cut;
    PointRow r = BezierToPolyline(a, b, c, k.p3, k.spacing, cut);
    EXPECT_EQ(r.Count, k.count) << k.what;
    EXPECT_EQ(cut, k.cutAfter) << k.what;
    EXPECT_EQ(r.Points[0].X, 0) << k.what;
  }
}

TEST(BezierToPolyline, FallingRowCutWhereItsXPassesTheCurvesX) {
  // A half-section from (10, 0) to (0, 5), handles on the chord: X falls.
  const Point3D p0 = Pt(10, 0, 7), p3 = Pt(0, 5, 7);
  // Handles at the thirds of the chord make the curve linear in t, so X = 10 - 10t and Y = 5t; at
  // t = 0.6 that gives X = 4 and Y = 3.
  const Point3D p1 = Pt(10 - 10.0 / 3, 5.0 / 3, 7), p2 = Pt(10 - 20.0 / 3, 10.0 / 3, 7);
  double cut = 0.6;  // X = 4 on this straight curve
  PointRow r = BezierToPolyline(p0, p1, p2, p3, 1, cut);
  ASSERT_GE(r.Count, 2);
  const Point3D& last = r.Points[static_cast<size_t>(r.Count - 1)];
  EXPECT_NEAR(last.X, 4, 1e-12);
  EXPECT_NEAR(last.Y, 3, 1e-9);  // on the row's chord, which is the line itself here
  EXPECT_EQ(last.Z, 7);
  // Every point before the last stays at or beyond X = 4, so the row stops exactly where it
  // crosses.
  for (int k = 0; k + 1 < r.Count; ++k) EXPECT_GE(r.Points[static_cast<size_t>(k)].X, 4);
}

TEST(StationSection, PositionsPiecesAndCarriedShape) {
  YakBlock y = SmallKayak();
  // Station 0 is at 0, or at the fore deck's start when that lies beyond.
  EXPECT_EQ(StationPosition(y, 0, 300), 0);
  // Station 300 of 300 lands on the far end, 5200 mm.
  EXPECT_EQ(StationPosition(y, 300, 300), 5200);
  YakBlock late = y;
  late.YakDeckCurve2[1].X = 100;
  // Station 1 would fall at 5200 / 300 ≈ 17.3 mm, which is before the fore deck's start at 100 mm,
  // so the start is taken.
  EXPECT_EQ(StationPosition(late, 1, 300), 100);

  std::vector<std::string> said;
  auto note = [&](const std::string& m) { said.push_back(m); };
  YakStationState st;
  EvaluateStationSection(y, YakSweep::Preview, 2600, st, note);
  EXPECT_TRUE(said.empty());
  const Point2D midPair = st.StationSection.Control1;
  EXPECT_EQ(st.StationSection.SheerPoint.Z, 290);
  // The control pair carried in the section has whole-number components.
  EXPECT_EQ(midPair.X, std::floor(midPair.X));
  // Beyond every curve: four messages, the values 0, the shape carried over.
  EvaluateStationSection(y, YakSweep::Preview, 6000, st, note);
  EXPECT_EQ(said, (std::vector<std::string>{"fall thru on deck", "fall thru on sheer", "fall thru on sheer z",
                                            "fall thru on hull"}));
  EXPECT_EQ(st.StationSection.SheerPoint.Z, 0);
  // The same state is reused: when every curve falls through, the control pair from the 2600 mm
  // evaluation is kept.
  EXPECT_EQ(st.StationSection.Control1.X, midPair.X);
  EXPECT_EQ(st.StationSection.Control1.Y, midPair.Y);
  // Without the second deck line linked, the gap after line 1 has no deck.
  said.clear();
  YakBlock unlinked = y;
  unlinked.YakSpans[2].Kind = 0;
  EvaluateStationSection(unlinked, YakSweep::Dxf, 2500, st, note);
  EXPECT_EQ(said, std::vector<std::string>{"fall thru on deck"});
  EXPECT_EQ(st.StationSection.DeckPoint.Y, 0);
}

TEST(StationSection, PreviewAndExportDifferOnlyInTheFirstLinesHandles) {
  YakBlock y = SmallKayak();
  struct Case {
    double x;
    bool differ;
  } cases[] = {{600, false}, {1600, true}, {2500, true}, {3300, false}, {4500, false}};
  for (const Case& c : cases) {
    YakStationState a, b;
    EvaluateStationSection(y, YakSweep::Preview, c.x, a);
    EvaluateStationSection(y, YakSweep::Dxf, c.x, b);
    EXPECT_EQ(a.StationSection.DeckPoint.Y != b.StationSection.DeckPoint.Y, c.differ) << c.x;
    EXPECT_EQ(a.StationSection.KeelPoint.Y, b.StationSection.KeelPoint.Y) << c.x;
  }
}

TEST(StationSection, DeckCutAtTheOutline) {
  YakBlock y = SmallKayak();
  YakOutlines o = BuildLineOutlines(y);
  ASSERT_TRUE(o.LineBuilt[0]);
  // Outline points are in inches, and the mirrored outline negates Y.
  EXPECT_DOUBLE_EQ(o.Line[0][1].X, 2000 / 25.4);
  EXPECT_DOUBLE_EQ(o.Line[0][2].Y, 170 / 25.4);
  EXPECT_DOUBLE_EQ(o.LineMirror[0][2].Y, -170 / 25.4);
  YakStationState st;
  struct Case {
    double x;
    bool cut;
  } cases[] = {{1000, false}, {2450, true}, {3500, false}, {4000, true}, {5200, false}};
  for (const Case& c : cases) {
    EvaluateStationSection(y, YakSweep::Preview, c.x, st);
    double t = FindDeckCut(y, o, c.x, st);
    if (!c.cut) {
      EXPECT_EQ(t, 1.0) << c.x;
      continue;
    }
    ASSERT_GT(t, 0) << c.x;
    ASSERT_LT(t, 1) << c.x;
    const auto& P = st.SectionPoints;
    // The deck half runs from the sheer (point 4) up to point 1, so at the returned t its X must
    // equal the recorded cut half-breadth.
    Point3D q = BezierPoint(P[4], P[3], P[2], P[1], t);
    EXPECT_NEAR(q.X, st.DeckCutHalfBreadth, 1e-6) << c.x;
  }
  // An outline of a line whose name picks none is never built and covers nothing.
  YakBlock named = y;
  // A label of Z selects no line, so its outline is not built.
  named.YakSpans[1].Label = "Z";
  YakOutlines none = BuildLineOutlines(named);
  EXPECT_FALSE(none.LineBuilt[0]);
  EvaluateStationSection(named, YakSweep::Preview, 0, st);
  EXPECT_EQ(FindDeckCut(named, none, 0, st), 1.0);
}

TEST(YakPreview, ColoursWidestStationAndOpening) {
  struct Colour {
    int i, r, g, b;
  } colours[] = {{0, 250, 62, 63}, {20, 193, 0, 182}, {300, 30, 102, 243}};
  for (const Colour& c : colours)
    EXPECT_EQ(YakStationColour(c.i), (std::array<int, 3>{c.r, c.g, c.b})) << c.i;

  YakBlock y = SmallKayak();
  std::array<Point3D, 7> opening{};
  opening[0].Y = 11;
  opening[6].Y = 13;
  int stations = 0;
  size_t longestDeck = 0;
  YakPreviewResult r = ComputeYakPreview(y, opening, {}, [&](const YakPreviewStation& s) {
    ++stations;
    longestDeck = std::max(longestDeck, s.DeckRow.Points.size());
  });
  // The callback runs for stations 0 through 300, which is one more call than the reported station
  // count.
  EXPECT_EQ(stations, 301);
  EXPECT_GT(longestDeck, 2u);
  EXPECT_EQ(r.StationCount, 300);
  EXPECT_EQ(r.MaxBeam, 290);
  // The sheer is widest from 1733 mm on; the first such station wins.
  EXPECT_DOUBLE_EQ(r.MaxBeamPosition, 100.0 / 300);
  ASSERT_TRUE(r.OpeningSet);
  EXPECT_DOUBLE_EQ(r.Opening[0].X, 2000 / 25.4);
  EXPECT_EQ(r.Opening[0].Z, 0);
  EXPECT_EQ(r.Opening[0].Y, 11);
  EXPECT_EQ(r.Opening[1].Y, 11);
  EXPECT_DOUBLE_EQ(r.Opening[3].X, (2000 + 759.375) / 25.4);
  EXPECT_NEAR(r.Opening[3].Z, 95.625 / 25.4, 1e-12);
  for (int k = 2; k <= 6; ++k) EXPECT_EQ(r.Opening[static_cast<size_t>(k)].Y, 13);
  EXPECT_DOUBLE_EQ(r.Opening[6].X, 2900 / 25.4);

  // Stored: a sweep without any breadth keeps the earlier position.
  YakBlock kept = y;
  kept.YakMaxBeamPosition = 0.4;
  YakPreviewResult flat;
  // An empty result sets the stored beam to 0 but leaves the earlier beam position of 0.4.
  StoreYakPreview(kept, flat);
  EXPECT_EQ(kept.YakStationCount, 300);
  EXPECT_EQ(kept.YakMaxBeam, 0);
  EXPECT_EQ(kept.YakMaxBeamPosition, 0.4);
  StoreYakPreview(kept, r);
  EXPECT_DOUBLE_EQ(kept.YakMaxBeamPosition, 100.0 / 300);
}

}  // namespace
}  // namespace plankora
