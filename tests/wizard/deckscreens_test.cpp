// The deck page without a window: starting points, the redraw's frame, the
// recessed-cockpit deck lines (701, 801) and the deck-view drags.
#include <gtest/gtest.h>

#include <cmath>

#include "deck_fixture.h"
#include "model/design.h"
#include "wizard/deckscreens.h"
#include "wizard/wizardstate.h"

namespace plankora {
namespace {

using namespace plankora::testing;

// Runs the same checks with LengthFactor 1 and 2.54, so the starting points below must come out in
// inches either way. PlanMaxBeam.X 112.2 is 55 percent of a 204 length, RecessPoint7.X 123.2 is
// 112.2 plus the 11-inch aft-to-CG box, and RecessPoint6.X 90.2 is 123.2 less the 33-inch cockpit
// length.
TEST(DeckScreensInit, SharedLinesAndRecessPoints) {
  for (double lf : {1.0, 2.54}) {
    SCOPED_TRACE(lf);
    WizardState s = Enter({});
    // The window divides the cockpit boxes by LengthFactor; metric boxes hold
    // 83.82, 45.72 and 27.94.
    if (lf != 1.0) {
      // Divided by 2.54, these give 33, 18 and 11, the same boxes as the English entry, so every
      // expected value in the table holds for both units.
      s.Controls.CockpitLength = 83.82 / lf;
      s.Controls.CockpitWidth = 45.72 / lf;
      s.Controls.CockpitAftToCG = 27.94 / lf;
      // Rebuilds the starting points from the metric boxes; without this call the state would
      // still hold the English entry's points and the metric pass would prove nothing.
      InitDeckScreens(s);
    }
    struct Case {
      const char* what;
      double got, want;
    } cases[] = {
        {"xm", s.PlanMaxBeam.X, 112.2},           {"RecessPoint7.X", s.RecessPoint[7].X, 123.2},
        {"CrownTop2.X", s.CrownTop2.X, 129.8},    {"RecessPoint6.X", s.RecessPoint[6].X, 90.2},
        {"CrownTop.X", s.CrownTop.X, 81.95},      {"CrownBowHandleB.X", s.CrownBowHandleB.X, 64.95},
        {"CrownSternHandleB.X", s.CrownSternHandleB.X, 146.8}, {"RecessPoint1.Z", s.RecessPoint[1].Z, 9},
        {"OpeningSide.Z", s.OpeningSide.Z, 10.25}, {"RecessPoint2.X", s.RecessPoint[2].X, 102.11666666666667},
        {"RecessPoint3.X", s.RecessPoint[3].X, 121}, {"OpeningHandle1.X", s.OpeningHandle1.X, 97.075},
        {"OpeningHandle2.X", s.OpeningHandle2.X, 127.6},
    };
    // A fixed 1e-9 tolerance, since the values are built from sums and thirds rather than read
    // back exactly.
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-9) << c.what;
    EXPECT_EQ(s.hp1.X, 0);
    EXPECT_EQ(s.WizardBeam, 23);
    // The recess's first point starts at the opening side's height.
    EXPECT_EQ(s.RecessPoint[1].Y, s.OpeningSide.Y);
  }
  // At 50 percent the widest station sits mid-length: 204 / 2 = 102, the bow handle B two thirds
  // of the way there at 68, and the stern handle B a third of the way from 102 to 204 at 136.
  Boat half;
  half.percent = 50;
  WizardState s = Enter(half);
  EXPECT_DOUBLE_EQ(s.PlanMaxBeam.X, 102);
  EXPECT_DOUBLE_EQ(s.PlanBowHandleB.X, 68);
  EXPECT_DOUBLE_EQ(s.PlanSternHandleB.X, 136);
}

// Each code listed here has no starting points: InitDeckScreens returns false and CrownTop keeps
// the X it had on entry.
TEST(DeckScreensInit, CodesWithoutStartingPointsChangeNothing) {
  for (int code : {4, 6, 13, 33}) {
    WizardState s = Enter({});
    const Point3D top = s.CrownTop;
    s.hp1.X = 3;
    s.DeckStyleCode = code;
    EXPECT_FALSE(InitDeckScreens(s));
    EXPECT_EQ(s.hp1.X, 0);
    EXPECT_EQ(s.CrownTop.X, top.X);
  }
}

// One length tick per inch from 0 to 209, long at 204 (a whole number of feet) and short at 209.
// Height ticks run from 0 to 11.5 rounded up, so 13 of them. The side view's top is 1.5 times
// 11.5.
TEST(DeckScreensHead, ScalesRulersAndHandleSize) {
  WizardState s = Enter({});
  DeckScreenHead h = Draw(s);
  EXPECT_NEAR(s.HandleRadius, 1.071, 1e-12);
  ASSERT_EQ(h.LengthTicks.size(), 210u);  // 0 to 209
  EXPECT_TRUE(h.LengthTicks[204].Long);
  EXPECT_FALSE(h.LengthTicks[209].Long);
  EXPECT_EQ(h.HeightTicks.size(), 13u);  // 0 to 11.5 rounded
  EXPECT_DOUBLE_EQ(h.SideView.Top, 1.5 * 11.5);
  EXPECT_DOUBLE_EQ(h.TopView.Bottom, -11.5);
  // Three deck panels give each row 1 to 8 four elements, indices 0 to n.
  EXPECT_EQ(s.DeckPanelCount, 3);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(s.DeckPanelPoints[static_cast<size_t>(i)].size(), 4u);

  // In metric the length ruler counts centimetres: 204 × 2.54 = 518.16, and the ruler runs to 531.
  // Long ticks fall on 0, 100, ... 500, which makes six. Height tick 10 sits at 10 cm expressed in
  // inches.
  Boat metric;
  metric.lengthFactor = 2.54;
  WizardState m = Enter(metric);
  DeckScreenHead hm = Draw(m);
  ASSERT_EQ(hm.LengthTicks.size(), 532u);  // 0 to 531
  int longs = 0;
  for (const RulerTick& t : hm.LengthTicks) longs += t.Long;
  EXPECT_EQ(longs, 6);  // every metre
  EXPECT_TRUE(hm.HeightTicks[10].Long);
  EXPECT_NEAR(hm.HeightTicks[10].At, 10 / 2.54, 1e-12);
}

// PointCounter for the recessed cockpit by panel count: 2 for three panels, 8 for ten, 17 for
// twenty and 0 for one panel, which leaves no lines.
TEST(RecessedCockpitLines, WorkedValues) {
  struct Case {
    Boat boat;
    int pointCounter;
  } cases[] = {
      {{}, 2},
      {[] { Boat b; b.panels = 10; return b; }(), 8},
      {[] { Boat b; b.panels = 20; return b; }(), 17},
      {[] { Boat b; b.panels = 1; return b; }(), 0},
      {[] { Boat b; b.beam = 24; b.panels = 4; b.cockpitWidth = 12; return b; }(), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boat.panels);
    WizardState s = Enter(c.boat);
    Draw(s);
    EXPECT_EQ(s.PointCounter, c.pointCounter);
  }
  WizardState s = Enter({});
  Draw(s);
  const auto& D = s.DeckPanelPoints;
  // With three panels, the bow ends fall at 204 / 6 = 34 and 204 / 12 = 17, the stern ends mirror
  // them at 170 and 187, and the middle line's half-breadth steps by thirds of the 11.5 half beam.
  EXPECT_NEAR(D[1][0].X, 34, 1e-9);
  EXPECT_NEAR(D[1][1].X, 17, 1e-9);
  EXPECT_NEAR(D[3][0].X, 170, 1e-9);
  EXPECT_NEAR(D[3][1].X, 187, 1e-9);
  EXPECT_NEAR(D[5][0].Z, 11.5 / 3, 1e-12);
  EXPECT_NEAR(D[5][1].Z, 23.0 / 3, 1e-12);
  // Elements n - 1 and n stay empty.
  EXPECT_EQ(D[1][2].X, 0);
  EXPECT_EQ(D[1][3].X, 0);

  // A 24 beam with four panels and a 12-inch cockpit puts the third line's middle at 8.9.
  WizardState w = Enter([] { Boat b; b.beam = 24; b.panels = 4; b.cockpitWidth = 12; return b; }());
  Draw(w);
  EXPECT_NEAR(w.DeckPanelPoints[5][2].Z, 8.9, 1e-12);
}

// Code 7 shares 701's recess X positions, 123.2 and 90.2, and places the opening side at half the
// 18-inch cockpit width, 9.
TEST(KayakCockpitLines, WorkedValues) {
  Boat b;
  b.code = 7;
  WizardState s = Enter(b);
  EXPECT_NEAR(s.CrownTop2.X, 123.2, 1e-9);
  EXPECT_NEAR(s.CrownTop.X, 90.2, 1e-9);
  EXPECT_EQ(s.OpeningSide.Z, 9);
  EXPECT_NEAR(s.OpeningHandle1.X, 112.2 - 22.0 / 3, 1e-9);
  EXPECT_NEAR(s.OpeningHandle2.X, 117.7, 1e-9);
  Draw(s);
  const auto& D = s.DeckPanelPoints;
  // With adjust 0, the first bow end is 0.25 × 204 × 2/3 = 34, matching the recessed cockpit.
  EXPECT_NEAR(D[1][0].X, 34, 1e-9);
  EXPECT_NEAR(D[1][1].X, 17, 1e-9);
  EXPECT_NEAR(D[3][0].X, 170, 1e-9);
  EXPECT_NEAR(D[3][1].X, 187, 1e-9);
  EXPECT_EQ(D[1][0].Z, 0);
  struct Case {
    int code, beam, panels, adjust;
    double width;
    int pointCounter;
    // With adjust a the first bow end's fraction reads 0.25 + 0.025a: a = 9 gives 0.475 and a = -9
    // gives 0.025, each times 204 × 2/3.
    double firstEndX;  // NAN: not checked
  } cases[] = {
      {7, 24, 4, 0, 18, 3, NAN},           {7, 23, 5, 0, 18, 3, NAN},
      {7, 23, 3, 9, 18, 2, 0.475 * 204 * 2 / 3}, {7, 23, 3, -9, 18, 2, 0.025 * 204 * 2 / 3},
      {8, 23, 3, 0, 18, 2, NAN},           {7, 23, 3, 0, 30, 2, NAN},
  };
  for (const Case& c : cases) {
    Boat k;
    k.code = c.code;
    k.beam = c.beam;
    k.panels = c.panels;
    k.adjust = c.adjust;
    k.cockpitWidth = c.width;
    WizardState t = Enter(k);
    Draw(t);
    SCOPED_TRACE(::testing::Message() << c.code << " B" << c.beam << " n" << c.panels << " a" << c.adjust);
    EXPECT_EQ(t.PointCounter, c.pointCounter);
    if (!std::isnan(c.firstEndX)) {
      EXPECT_NEAR(t.DeckPanelPoints[1][0].X, c.firstEndX, 1e-9);
    }
    // Code 8 spreads its ends by thirds of the 11.5 half beam in the top view rather than keeping
    // them on the centreline.
    if (c.code == 8) {
      EXPECT_NEAR(t.DeckPanelPoints[1][0].Z, 11.5 / 3, 1e-12);
      EXPECT_NEAR(t.DeckPanelPoints[3][1].Z, 2 * 11.5 / 3, 1e-12);
    }
  }
  Boat w;
  w.code = 7;
  w.beam = 24;
  w.panels = 4;
  WizardState t = Enter(w);
  Draw(t);
  EXPECT_NEAR(t.DeckPanelPoints[5][2].Z, 8.9, 1e-12);
}

// DeckIndexCount2 counts the aft ends that land on the transom, and it grows with the panel count:
// 1601 has 0 at three panels, 1 at ten and 2 at twenty.
TEST(TransomCockpitLines, WorkedValues) {
  struct Case {
    int code, panels, adjust, beam, length;
    int indexCount2;
    double end0X, end1X;  // the first two aft ends' X (NAN: not checked)
  } cases[] = {
      {1601, 3, 0, 23, 204, 0, 183.51923076923077, 196.63461538461539},
      {1601, 10, 0, 23, 204, 1, NAN, NAN},
      {1601, 20, 0, 23, 204, 2, NAN, NAN},
      {1601, 1, 0, 23, 204, 0, NAN, NAN},
      {1701, 4, 0, 23, 204, 1, NAN, NAN},
      {1701, 10, 0, 23, 204, 4, NAN, NAN},
      {16, 3, 0, 48, 200, 0, 177.87, 194.94},
      {17, 3, 0, 23, 204, 1, 204, NAN},
  };
  for (const Case& c : cases) {
    Boat b;
    b.code = c.code;
    b.panels = c.panels;
    b.adjust = c.adjust;
    b.beam = c.beam;
    b.length = c.length;
    b.sternIndex = 1;
    WizardState s = Enter(b);
    Draw(s);
    SCOPED_TRACE(::testing::Message() << c.code << " n" << c.panels);
    EXPECT_EQ(s.DeckIndexCount2, c.indexCount2);
    // For every case the aft crown ends above the plan's stern end.
    EXPECT_GT(s.CrownSternEnd.Y, s.PlanSternEnd.Y);
    // Code 16's expected ends are given to two decimals, hence the looser 0.01.
    const double tolerance = c.code == 16 ? 0.01 : 1e-9;
    if (!std::isnan(c.end0X)) {
      EXPECT_NEAR(s.DeckPanelPoints[3][0].X, c.end0X, tolerance);
    }
    if (!std::isnan(c.end1X)) {
      EXPECT_NEAR(s.DeckPanelPoints[3][1].X, c.end1X, tolerance);
    }
  }
  Boat b;
  b.code = 1601;
  b.panels = 10;
  b.sternIndex = 1;
  WizardState s = Enter(b);
  Draw(s);
  // At ten panels, the ninth line's aft end lies on the transom at X 204.
  EXPECT_NEAR(s.DeckPanelPoints[3][8].Z, 1.8153846153846, 1e-9);
  EXPECT_EQ(s.DeckPanelPoints[3][8].X, 204);
  b.code = 1701;
  b.panels = 4;
  s = Enter(b);
  Draw(s);
  EXPECT_NEAR(s.DeckPanelPoints[3][1].Z, 6.0375, 1e-12);
}

// With adjust 9 the aft ends would spread past the stern, so both lines of a three-panel 1601 are
// held at the transom, with Z between the centre and the transom corner.
TEST(TransomCockpitLines, EndsStayInsideTheBoat) {
  // The aft ends' spread starting behind the stern: held at the stern, every
  // end on the transom between its centre and its corner.
  Boat b;
  b.code = 1601;
  b.panels = 3;
  b.adjust = 9;
  b.sternIndex = 1;
  WizardState s = Enter(b);
  Draw(s);
  EXPECT_EQ(s.DeckIndexCount2, 2);
  for (int k = 0; k < 2; ++k) {
    EXPECT_LE(s.DeckPanelPoints[3][static_cast<size_t>(k)].Z, s.PlanSternEnd.Z);
    EXPECT_GE(s.DeckPanelPoints[3][static_cast<size_t>(k)].Z, 0);
  }
  // Centreline ends stay on their crown pieces.
  for (int code : {701, 7}) {
    Boat c;
    c.code = code;
    c.adjust = 9;
    c.panels = 20;
    WizardState t = Enter(c);
    Draw(t);
    for (int k = 0; k <= 18; ++k) {
      EXPECT_LE(t.DeckPanelPoints[1][static_cast<size_t>(k)].X, t.CrownTop.X) << code;
      EXPECT_GE(t.DeckPanelPoints[3][static_cast<size_t>(k)].X, t.CrownTop2.X) << code;
    }
  }
}

// At 50 percent, on a 204 length: CrownTop.X is 204 / 4 = 51, CrownTop2.X is 3/4 of it at 153,
// OpeningSide.X is two thirds of 102 at 68, and OpeningSide2.X is 0.7 × 204 = 142.8.
TEST(CoveredEndsLines, StartingPointsAndLines) {
  for (int code : {2, 3, 11, 12}) {
    Boat b;
    b.code = code;
    b.percent = 50;
    // Only the transom codes 11 and 12 enter with a transom stern.
    b.sternIndex = code >= 11 ? 1 : 0;
    WizardState s = Enter(b);
    SCOPED_TRACE(code);
    struct Case {
      const char* what;
      double got, want;
    } cases[] = {
        {"CrownTop.X", s.CrownTop.X, 51},       {"CrownTop2.X", s.CrownTop2.X, 153},
        {"OpeningSide.X", s.OpeningSide.X, 68}, {"OpeningSide2.X", s.OpeningSide2.X, 142.8},
        {"CrownBowHandleB.X", s.CrownBowHandleB.X, 30.6}, {"CrownSternHandleB.X", s.CrownSternHandleB.X, 170},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-9) << c.what;
    EXPECT_GE(s.OpeningHandle3.X, s.CrownTop.X);
    EXPECT_LE(s.OpeningHandle3.Y, s.CrownTop.Y);
    EXPECT_LE(s.OpeningHandle4.X, s.CrownTop2.X);
    EXPECT_LE(s.OpeningHandle4.Y, s.CrownTop2.Y);
    // Without a transom, the aft crown ends at the sheer's own stern height.
    if (code < 11) {
      EXPECT_EQ(s.CrownSternEnd.Y, s.SheerSternEnd.Y);
    }
    Draw(s);
    const auto& D = s.DeckPanelPoints;
    EXPECT_NEAR(D[5][0].Z, s.OpeningSide.Z / 3, 1e-12);
    if (code == 2) {
      // The first bow end steps a third back from CrownTop: 51 - 17 = 34.
      EXPECT_NEAR(D[1][0].X, 51.0 - 51.0 / 3, 1e-12);
    }
    if (code == 3) {
      EXPECT_EQ(D[1][0].Z, D[5][0].Z);  // straight and parallel to the centreline
      EXPECT_EQ(D[2][0].Z, D[5][0].Z);
    }
  }
  // Code 11 on a 200-inch boat with its aft crown from 130 and a 5-inch transom.
  Boat b;
  b.code = 11;
  b.length = 200;
  b.percent = 40;
  b.beam = 20;
  b.panels = 12;
  b.sternIndex = 1;
  WizardState s = Enter(b);
  EXPECT_EQ(s.CrownTop2.X, 130);
  EXPECT_EQ(s.PlanSternEnd.Z, 5);
  Draw(s);
  EXPECT_EQ(s.DeckIndexCount2, 1);
  EXPECT_NEAR(s.DeckPanelPoints[3][10].Z, 55.0 * 11 / 12 - 50, 1e-9);
  EXPECT_EQ(s.DeckPanelPoints[3][10].X, 200);
  // Code 12 with one panel: no lines, DeckIndexMark = n.
  Boat one;
  one.code = 12;
  one.panels = 1;
  one.sternIndex = 1;
  WizardState t = Enter(one);
  Draw(t);
  EXPECT_EQ(t.DeckIndexCount2, 0);
  EXPECT_EQ(t.DeckIndexMark, 1);
  // Code 12 with the origins pulled inward: none at a negative half-breadth.
  one.panels = 5;
  one.adjust = -9;
  t = Enter(one);
  Draw(t);
  for (int i = 0; i <= 3; ++i) EXPECT_GE(t.DeckPanelPoints[3][static_cast<size_t>(i)].Z, 0);
  // Every adjust, panel count and covered-ends code gives finite points in all eight rows.
  for (int a : {-9, 0, 9})
    for (int n : {1, 2, 3, 10, 20})
      for (int code : {2, 3, 11, 12}) {
        Boat k;
        k.code = code;
        k.adjust = a;
        k.panels = n;
        k.sternIndex = code >= 11 ? 1 : 0;
        WizardState w = Enter(k);
        Draw(w);
        for (int i = 1; i <= 8; ++i)
          for (const Point3D& p : w.DeckPanelPoints[static_cast<size_t>(i)])
            ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z)) << code;
      }
}

// The plain covered deck shares the recessed cockpit's ends and thirds, and its middle line
// crosses the widest station at 112.2.
TEST(CoveredDeckLines, WorkedValues) {
  Boat b;
  b.code = 0;
  WizardState s = Enter(b);
  Draw(s);
  const auto& D = s.DeckPanelPoints;
  struct Case {
    const char* what;
    double got, want;
  } cases[] = {
      {"bow end 0", D[1][0].X, 34},   {"bow end 1", D[1][1].X, 17},   {"stern end 0", D[3][0].X, 170},
      {"stern end 1", D[3][1].X, 187}, {"mid 0", D[5][0].Z, 11.5 / 3}, {"mid 1", D[5][1].Z, 23.0 / 3},
      {"mid X", D[5][1].X, 112.2},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-9) << c.what;
  EXPECT_EQ(D[6][0].X, 0);  // not written by the covered deck

  struct Transom {
    int code, panels;
    int indexCount2, indexMark;
  } transoms[] = {{10, 3, 1, 2}, {10, 2, 0, 1}};
  for (const Transom& t : transoms) {
    Boat k;
    k.code = t.code;
    k.panels = t.panels;
    k.sternIndex = 1;
    WizardState w = Enter(k);
    // A 23 beam gives a transom half-width of 23 / 4 = 5.75.
    EXPECT_EQ(w.PlanSternEnd.Z, 5.75);
    Draw(w);
    EXPECT_EQ(w.DeckIndexCount2, t.indexCount2) << t.panels;
    EXPECT_EQ(w.DeckIndexMark, t.indexMark) << t.panels;
    if (t.panels == 2) {
      EXPECT_NEAR(w.DeckPanelPoints[3][0].Z, 6.0375, 1e-12);
    }
  }
  // Codes 9 and 27 give the same aft ends at ten panels; the ninth reaches the transom at X 204.
  for (int code : {9, 27}) {
    Boat k;
    k.code = code;
    k.panels = 10;
    k.sternIndex = 1;
    WizardState w = Enter(k);
    Draw(w);
    EXPECT_NEAR(w.DeckPanelPoints[3][0].X, 167.855, 1e-9) << code;
    EXPECT_NEAR(w.DeckPanelPoints[3][7].X, 200.44, 1e-9) << code;
    EXPECT_EQ(w.DeckPanelPoints[3][8].X, 204) << code;
    EXPECT_NEAR(w.DeckPanelPoints[3][8].Z, 1.095, 1e-9) << code;
    EXPECT_GT(w.CrownSternEnd.Y, w.PlanSternEnd.Y);
  }
}

// Sweeps the covered-deck codes over panels, both spacing sliders and extreme sizes, checking
// finite points and, where the beam does not exceed the length, bow ends at or after 0 and stern
// ends at or before the length.
TEST(CoveredDeckLines, InvariantsAndFlatCrown) {
  for (int code : {0, 1, 9, 10, 27})
    for (int n : {1, 2, 3, 10, 20})
      for (int a : {-9, 0, 9})
        for (int m : {0, 20})
          for (int beam : {12, 120})
            for (int length : {48, 360}) {
              Boat b;
              b.code = code;
              b.panels = n;
              b.adjust = a;
              b.mid = m;
              b.beam = beam;
              b.length = length;
              b.sternIndex = code >= 9 ? 1 : 0;
              WizardState s = Enter(b);
              Draw(s);
              for (int i = 1; i <= 8; ++i)
                for (const Point3D& p : s.DeckPanelPoints[static_cast<size_t>(i)])
                  ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z))
                      << code << " n" << n << " a" << a << " m" << m << " B" << beam << " L" << length;
              // A beam wider than the boat is long bends the plan edge itself
              // past the ends; the lines' ends follow it there.
              if (beam > length) continue;
              for (int k = 0; k <= n - 2; ++k) {
                EXPECT_GE(s.DeckPanelPoints[1][static_cast<size_t>(k)].X, -1e-9) << code << " B" << beam << " L" << length << " a" << a << " n" << n;
                EXPECT_LE(s.DeckPanelPoints[3][static_cast<size_t>(k)].X, length + 1e-9);
              }
            }
  // The crown dragged level with the sheer: a flat deck, finite lines.
  Boat b;
  b.code = 9;
  b.sternIndex = 1;
  WizardState s = Enter(b);
  // Holding CrownTop and moving it to the widest station's sheer height leaves no crown rise; the
  // middle line then lies at the sheer's height.
  s.DraggingHandle = s.DraggingCrownTop = -1;
  DeckSideViewMouseMove(s, s.PlanMaxBeam.X, s.PlanMaxBeam.Y);
  Draw(s);
  EXPECT_EQ(s.DeckPanelPoints[5][0].Y, s.PlanMaxBeam.Y);
  for (const Point3D& p : s.DeckPanelPoints[3]) EXPECT_TRUE(std::isfinite(p.Y));
}

// Every cockpit code over panels, sliders, sizes and beam position: finite points, shared middle
// Z, ends inside their handles, and the lines inside the opening counted first.
TEST(RecessedCockpitLines, Invariants) {
  for (int code : {701, 801, 7, 8, 1601, 1701, 16, 17})
    for (int n : {1, 2, 3, 10, 20})
      for (int a : {-9, 0, 9})
        for (int m : {0, 20})
          for (int beam : {12, 23, 120})
            for (int length : {48, 204, 360})
              for (int percent : {45, 60}) {
                // Only the transom codes 16, 17, 1601 and 1701 fall outside this range; they skip
                // the narrow beam and the short length.
                if (code < 700 || code > 1000) {
                  if (beam == 12 || length == 48) continue;  // keeps the invariants' run short
                }
                Boat b;
                b.code = code;
                b.panels = n;
                b.adjust = a;
                b.mid = m;
                b.beam = beam;
                b.length = length;
                b.percent = percent;
                b.sternIndex = code == 16 || code == 17 || code > 1000 ? 1 : 0;
                b.cockpitWidth = beam * 0.6;
                b.cockpitLength = length * 0.15;
                WizardState s = Enter(b);
                // A copy of the front view's division taken before the redraw, compared after it.
                const std::vector<Point3D> front = s.SectionChinePoints;
                Draw(s);
                SCOPED_TRACE(::testing::Message() << code << " n" << n << " a" << a << " m" << m << " B" << beam
                                                  << " L" << length << " p" << percent);
                int inside = 0;
                for (int k = 0; k <= n - 2; ++k) {
                  const size_t e = static_cast<size_t>(k);
                  for (int i = 1; i <= 8; ++i) {
                    const Point3D& p = s.DeckPanelPoints[static_cast<size_t>(i)][e];
                    ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z)) << i;
                  }
                  const auto& D = s.DeckPanelPoints;
                  const Point3D& p5 = D[5][e];
                  EXPECT_EQ(p5.Z, D[6][e].Z);
                  EXPECT_GE(D[7][e].X, D[1][e].X);
                  EXPECT_GE(D[2][e].X, D[1][e].X);
                  EXPECT_LE(D[8][e].X, D[3][e].X);
                  EXPECT_LE(D[4][e].X, D[3][e].X);
                  EXPECT_LE(D[2][e].Z, D[5][e].Z);
                  EXPECT_LE(D[4][e].Z, D[6][e].Z);
                  if (code == 7 || code == 701) {
                    EXPECT_TRUE(D[1][e].Z == 0 && D[3][e].Z == 0);
                  }
                  // No middle line falls exactly on the opening side, so every line is either
                  // inside it or outside it.
                  EXPECT_NE(p5.Z, s.OpeningSide.Z);
                  if (p5.Z < s.OpeningSide.Z) {
                    EXPECT_EQ(inside, k);  // innermost lines first
                    ++inside;
                  }
                }
                // PointCounter equals the number of lines inside the opening.
                EXPECT_EQ(s.PointCounter, inside);
                // The tail divides the section as the front view does.
                ASSERT_EQ(s.SectionChinePoints.size(), front.size());
                for (size_t i = 0; i < front.size(); ++i) {
                  EXPECT_EQ(s.SectionChinePoints[i].Y, front[i].Y);
                  EXPECT_EQ(s.SectionChinePoints[i].Z, front[i].Z);
                }
                if (HasFailure()) return;
              }
}

// Ten panels give nine lines, 0 to 8, whose X and Y must match between the inch and centimetre
// entries.
TEST(RecessedCockpitLines, MetricEqualsEnglish) {
  Boat e;
  e.panels = 10;
  Boat m = e;
  m.lengthFactor = 2.54;
  WizardState se = Enter(e), sm = Enter(m);
  Draw(se);
  Draw(sm);
  for (int i = 1; i <= 8; ++i)
    for (size_t k = 0; k < 9; ++k) {
      EXPECT_NEAR(se.DeckPanelPoints[static_cast<size_t>(i)][k].X, sm.DeckPanelPoints[static_cast<size_t>(i)][k].X, 1e-9);
      EXPECT_NEAR(se.DeckPanelPoints[static_cast<size_t>(i)][k].Y, sm.DeckPanelPoints[static_cast<size_t>(i)][k].Y, 1e-9);
    }
}

// A press grabs a handle only strictly inside HandleRadius; a held handle is marked -1 and a free
// one 0.
TEST(DeckViewDrags, HitTests) {
  WizardState s = Enter({});
  Draw(s);
  const double r = s.HandleRadius;
  // Exactly at the radius: no grab.
  s.CrownTop.X = 100;
  s.CrownTop.Y = 0;
  s.MouseH = 100;
  s.MouseV = r;
  DeckSideViewMouseDown(s);
  EXPECT_EQ(s.DraggingHandle, 0);
  // Both within the radius: CrownTop wins.
  s.CrownTop2 = s.CrownTop;
  s.CrownTop2.X += r / 2;
  s.MouseH = s.CrownTop.X + r / 4;
  s.MouseV = s.CrownTop.Y;
  DeckSideViewMouseDown(s);
  // With both handles in reach, only CrownTop is taken.
  EXPECT_EQ(s.DraggingCrownTop, -1);
  EXPECT_EQ(s.DraggingCrownTop2, 0);
  // A second press while holding grabs nothing more.
  DeckSideViewMouseDown(s);
  EXPECT_EQ(s.DraggingCrownTop2, 0);
  // Release returns true only when something was held, so the caller redraws once.
  EXPECT_TRUE(DeckSideViewMouseUp(s));
  EXPECT_EQ(s.DraggingHandle, 0);
  EXPECT_FALSE(DeckSideViewMouseUp(s));  // nothing held: no redraw
  // Top view: OpeningSide at (X, Z).
  s.MouseH = s.OpeningSide.X;
  s.MouseV = s.OpeningSide.Z + r * 0.99;
  DeckTopViewMouseDown(s);
  EXPECT_EQ(s.DraggingOpeningSide, -1);
}

// Each drag is allowed to move only some coordinates: CrownTop in X and Y, CrownTop2 and
// OpeningSide in one coordinate each. Dependent handles follow as checked below.
TEST(DeckViewDrags, OnlyTheAllowedCoordinatesMove) {
  struct Case {
    const char* what;
    int which;  // 1 CrownTop, 2 CrownTop2, 3 OpeningSide
    int code;
  } cases[] = {{"CrownTop 701", 1, 701}, {"CrownTop2 701", 2, 701}, {"CrownTop2 801", 2, 801},
               {"OpeningSide 701", 3, 701}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Boat b;
    b.code = c.code;
    WizardState s = Enter(b);
    Draw(s);
    const WizardState before = s;
    s.DraggingHandle = -1;
    if (c.which == 1) {
      s.DraggingCrownTop = -1;
      ASSERT_TRUE(DeckSideViewMouseMove(s, 70, 11));
      EXPECT_EQ(s.CrownTop.X, 70);
      EXPECT_EQ(s.CrownTop.Y, 11);
      // The bow crown handle B takes the new height but keeps its X.
      EXPECT_EQ(s.CrownBowHandleB.Y, 11);
      EXPECT_EQ(s.CrownBowHandleB.X, before.CrownBowHandleB.X);
      EXPECT_EQ(s.OpeningSide.Y, before.OpeningSide.Y);  // the arc runs through CrownTop2
      EXPECT_EQ(s.OpeningHandle3.X, 70);
      EXPECT_EQ(s.OpeningHandle3.Z, s.OpeningSide.Z / 2);
    } else if (c.which == 2) {
      s.DraggingCrownTop2 = -1;
      ASSERT_TRUE(DeckSideViewMouseMove(s, 0, 12));
      EXPECT_EQ(s.CrownTop2.X, before.CrownTop2.X);
      EXPECT_EQ(s.CrownTop2.Y, 12);
      EXPECT_GT(s.OpeningSide.Y, before.OpeningSide.Y);
      EXPECT_EQ(s.OpeningHandle4.Y, 12);  // 801 too: the drag gives it CrownTop2's height
    } else {
      s.DraggingOpeningSide = -1;
      ASSERT_TRUE(DeckTopViewMouseMove(s, 0, 6));
      EXPECT_EQ(s.OpeningSide.X, before.OpeningSide.X);
      EXPECT_EQ(s.OpeningSide.Z, 6);
      // OpeningHandle3 follows at a third of the new Z: 6 / 3 = 2.
      EXPECT_EQ(s.OpeningHandle3.Z, 2);  // a third in the top view
      EXPECT_GT(s.OpeningSide.Y, before.OpeningSide.Y);
    }
    Draw(s);
  }
}

// Drags that leave no arc: a flat crown, a handle past the sheer, and CrownTop on the bow end.
// Each must still give finite lines.
TEST(DeckViewDrags, ArcsThatDoNotExistGiveNoNaN) {
  WizardState s = Enter({});
  Draw(s);
  // The crown pulled down to the sheer: a flat deck at the sheer's height.
  s.DraggingHandle = s.DraggingCrownTop2 = -1;
  DeckSideViewMouseMove(s, 0, s.PlanMaxBeam.Y);
  EXPECT_EQ(s.OpeningSide.Y, s.PlanMaxBeam.Y);
  DeckSideViewMouseUp(s);
  // The top-view handle dragged beyond the sheer stays within the half beam.
  s.DraggingHandle = s.DraggingOpeningSide = -1;
  DeckTopViewMouseMove(s, 0, 40);
  // The top-view drag is held between 0 and the half beam at the widest station.
  EXPECT_EQ(s.OpeningSide.Z, s.PlanMaxBeam.Z);
  DeckTopViewMouseMove(s, 0, -5);
  EXPECT_EQ(s.OpeningSide.Z, 0);
  DeckTopViewMouseUp(s);
  // CrownTop dragged onto the bow end: no mirror plane, the handle stays.
  const Point3D handle = s.CrownBowHandleA;
  s.DraggingHandle = s.DraggingCrownTop = -1;
  DeckSideViewMouseMove(s, s.SheerBowEnd.X, s.SheerBowEnd.Y);
  // With CrownTop on the bow end, CrownBowHandleA keeps its X.
  EXPECT_EQ(s.CrownBowHandleA.X, handle.X);
  Draw(s);
  for (int i = 1; i <= 8; ++i)
    for (const Point3D& p : s.DeckPanelPoints[static_cast<size_t>(i)])
      EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z));
}

}  // namespace
}  // namespace plankora
