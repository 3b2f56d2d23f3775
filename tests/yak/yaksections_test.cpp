#include "yak/yaksections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/chines.h"
#include "../geometry/test_hulls.h"

namespace plankora {
namespace {

using testhulls::P;

// An imported kayak 5000 mm long with constant sections: deck 100 mm above
// the sheer, sheer half-breadth 250 mm, keel 300 mm below the sheer
// (heights grow downward: deck -100, sheer 0, keel 300). One section
// control; the table rows carry the given pairs for all rows.
Design BoxKayak(const double pairs[4][2]) {
  Design d;
  d.LengthScale = 5000 / 25.4;
  YakBlock& y = d.Yak;
  y.IsYakBased = -1;
  for (int i = 1; i <= 13; ++i) y.YakHullCurve[i] = P((i - 1) * 5000.0 / 12, 300, 0);
  for (int i = 1; i <= 10; ++i) y.YakSheerCurve[i] = P((i - 1) * 5000.0 / 9, 250, 0);  // plan
  for (int i = 1; i <= 7; ++i) y.YakSheerZCurve[i] = P((i - 1) * 5000.0 / 6, 0, 0);    // heights
  for (int i = 1; i <= 4; ++i) {
    y.YakDeckCurve2[i] = P((i - 1) * 1000.0 / 3, -100, 0);
    y.YakDeckCurve[i] = P(4000 + (i - 1) * 1000.0 / 3, -100, 0);
  }
  y.NumYakSpans = 1;
  y.YakSpans[1].Start.X = 1000;
  y.YakSpans[1].Start.Y = -100;
  y.YakSpans[1].End.X = 4000;
  y.YakSpans[1].End.Y = -100;
  y.YakDeck2HandleLength = 1000.0 / 3;
  y.YakDeckHandleLength = 1000.0 / 3;
  y.YakSpanHandle1 = 3000 / 3.01;
  y.NumSectionControls = 1;
  y.NumYakTableRows = 7;
  y.YakTableRows.assign(8, SectionControl{});
  for (int r = 0; r <= 6; ++r) {
    SectionControl& row = y.YakTableRows[r];
    Point3D* tracks[] = {&row.Control1Point, &row.Control2Point, &row.Control3Point, &row.Control4Point};
    for (int k = 0; k < 4; ++k) *tracks[k] = P(pairs[k][0], pairs[k][1], r * 5000.0 / 6);
  }
  return d;
}

const double kBox[4][2] = {{10000, 0}, {0, 10000}, {0, -10000}, {10000, 0}};

TEST(YakSection, BoxPairsGiveABox) {
  Design d = BoxKayak(kBox);
  std::vector<std::string> messages;
  d.YakMessage = [&](const Design&, const std::string& m) { messages.push_back(m); };
  SectionControl s = YakSection(d, 0.5);
  const double D = 100 / 25.4, S = 250 / 25.4, H = -300 / 25.4;
  struct Row { int k; double x, y; };
  const Row rows[] = {{1, 0, D}, {2, S, D}, {3, S, D}, {4, S, 0}, {5, S, H}, {6, S, H}, {7, 0, H}};
  for (const Row& r : rows) {
    EXPECT_NEAR(s.Points[r.k].X, r.x, 1e-9) << r.k;
    EXPECT_NEAR(s.Points[r.k].Y, r.y, 1e-9) << r.k;
    EXPECT_NEAR(s.Points[r.k].Z, 2500, 1e-9) << r.k;
  }
  EXPECT_EQ(s.Control1.X, 10000);
  EXPECT_EQ(s.Control3.Y, -10000);
  EXPECT_NEAR(s.SheerPoint.Z, 250, 1e-9);
  EXPECT_NEAR(s.KeelPoint.Y, 300, 1e-9);
  EXPECT_NEAR(s.DeckPoint.Y, -100, 1e-9);
  EXPECT_TRUE(messages.empty());
}

TEST(YakSection, HalvesAgreeAtTheSheerAndWriteOnlyTheirPoints) {
  const double pairs[4][2] = {{6000, 2000}, {1500, 3000}, {500, -4000}, {7000, 1000}};
  Design d = BoxKayak(pairs);
  for (double pos : {0.3, 0.55, 0.71}) {
    SectionControl whole = YakSection(d, pos);
    SectionControl deck = YakDeckSection(d, pos);
    SectionControl hull = YakHullSection(d, pos);
    EXPECT_NEAR(deck.Points[4].X, whole.Points[4].X, 1e-12) << pos;
    EXPECT_NEAR(hull.Points[4].Y, whole.Points[4].Y, 1e-12) << pos;
    for (int k = 2; k <= 3; ++k) {
      EXPECT_NEAR(deck.Points[k].X, whole.Points[k].X, 1e-12);
      EXPECT_NEAR(deck.Points[k].Y, whole.Points[k].Y, 1e-12);
    }
    for (int k = 5; k <= 6; ++k) {
      EXPECT_NEAR(hull.Points[k].X, whole.Points[k].X, 1e-12);
      EXPECT_NEAR(hull.Points[k].Y, whole.Points[k].Y, 1e-12);
    }
    EXPECT_EQ(deck.Points[7].Y, 0);
    EXPECT_EQ(hull.Points[1].Y, 0);
    EXPECT_EQ(deck.Control1.X, 0);
    EXPECT_EQ(hull.Control4.X, 0);
    EXPECT_NEAR(hull.Points[5].Z, pos * 5000 / 25.4, 1e-9);
    // Handle 6 from pair 1: height H - 0.2 (Hs - H), half-breadth 0.6 S.
    EXPECT_NEAR(whole.Control1Point.Y, 300 - 0.2 * (0 - 300), 1e-9);
    EXPECT_NEAR(whole.Control1Point.Z, 0.6 * 250, 1e-9);
  }
}

TEST(YakSection, BeyondEveryCurveFourMessagesAndZeroPoints) {
  Design d = BoxKayak(kBox);
  std::vector<std::string> messages;
  d.YakMessage = [&](const Design&, const std::string& m) { messages.push_back(m); };
  SectionControl s = YakSection(d, 2);
  const std::vector<std::string> expected = {"fall thru on deck", "fall thru on sheer",
                                             "fall thru on sheer z", "fall thru on hull"};
  EXPECT_EQ(messages, expected);
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(s.Points[k].X, 0) << k;
    EXPECT_EQ(s.Points[k].Y, 0) << k;
  }
  messages.clear();
  YakHullSection(d, 2);
  EXPECT_EQ(messages, (std::vector<std::string>{"fall thru on sheer", "fall thru on sheer z",
                                                "fall thru on hull"}));
  // Without a listener the messages are dropped.
  d.YakMessage = nullptr;
  YakSection(d, 2);
}

TEST(YakSection, DeckPositionClampedToTheForeDeckCurve) {
  Design d = BoxKayak(kBox);
  for (int i = 1; i <= 4; ++i) d.Yak.YakDeckCurve2[i].X += 200;
  SectionControl s = YakSection(d, 0);
  EXPECT_NEAR(s.DeckPoint.X, 200, 1e-12);
  SectionControl h = YakHullSection(d, 0);
  EXPECT_EQ(h.KeelPoint.X, 0);
}

TEST(YakSection, EndsOfTheCurvesAndTheTableTestedPerProcedure) {
  // The plan curve of the sheer starts 100 mm aft of the bow: before it the
  // whole section reports it and takes half-breadth 0, while the two halves
  // evaluate its first segment. At the stern end (position 1) the table's
  // last interval holds the position for the whole section but not for the
  // hull half, which tests it strictly.
  struct Row {
    const char* what;
    SectionControl (*section)(const Design&, double);
    double position;
    double sheerZ;
    double pair1Breadth;
    std::vector<std::string> messages;
  };
  const Row rows[] = {
      {"whole, bow", YakSection, 0, 0, 10000, {"fall thru on sheer z"}},
      {"deck, bow", YakDeckSection, 0, 250, 0, {}},
      {"hull, bow", YakHullSection, 0, 250, 10000, {}},
      {"whole, stern", YakSection, 1, 250, 10000, {}},
      {"hull, stern", YakHullSection, 1, 250, 0, {}},
  };
  for (const Row& r : rows) {
    Design d = BoxKayak(kBox);
    for (int i = 1; i <= 10; ++i) d.Yak.YakSheerCurve[i].X = 100 + (i - 1) * 4900.0 / 9;
    std::vector<std::string> messages;
    d.YakMessage = [&](const Design&, const std::string& m) { messages.push_back(m); };
    SectionControl s = r.section(d, r.position);
    EXPECT_NEAR(s.SheerPoint.Z, r.sheerZ, 1e-9) << r.what;
    EXPECT_EQ(s.Control1.X, r.pair1Breadth) << r.what;
    EXPECT_EQ(messages, r.messages) << r.what;
  }
}

// The sheer's plan curve narrows to the bow and its point 4, at mid-length,
// is the widest; its height curve rises to point 4 there as well. At
// exactly point 4, and a step of the last digit either side, every section
// has the sheer of point 4, not that of the bow.
TEST(YakSection, SheerAtTheJoinOfItsCurves) {
  Design d = BoxKayak(kBox);
  const double breadths[] = {0, 150, 250, 250, 250, 250, 250, 250, 150, 0};
  for (int i = 1; i <= 10; ++i) {
    const double x = i <= 4 ? (i - 1) * 2500.0 / 3 : 2500 + (i - 4) * 2500.0 / 6;
    d.Yak.YakSheerCurve[i] = P(x, breadths[i - 1], 0);
  }
  for (int i = 1; i <= 4; ++i) d.Yak.YakSheerZCurve[i].Y = -60 + 20 * (i - 1);
  ASSERT_EQ(d.Yak.YakSheerCurve[4].X, 2500);
  ASSERT_EQ(d.Yak.YakSheerZCurve[4].X, 2500);
  struct Row {
    const char* what;
    SectionControl (*section)(const Design&, double);
  };
  const Row rows[] = {{"whole", YakSection}, {"deck", YakDeckSection}, {"hull", YakHullSection}};
  for (const Row& r : rows)
    for (double position : {std::nextafter(0.5, 0.0), 0.5, std::nextafter(0.5, 1.0)}) {
      SCOPED_TRACE(std::string(r.what) + " at 0.5 " + (position < 0.5 ? "less a step" : position > 0.5 ? "and a step" : ""));
      const SectionControl s = r.section(d, position);
      EXPECT_NEAR(s.SheerPoint.Z, 250, 1e-6);
      EXPECT_NEAR(s.SheerPoint.Y, 0, 1e-6);
      EXPECT_NEAR(s.Points[4].X, 250 / 25.4, 1e-6);
    }
}

TEST(YakSection, LinkedDeckLinesAreJoinedByAFlatPiece) {
  // Deck line 1 at 100 mm above the sheer from 1000 to 2000 mm, deck line 2
  // at 50 mm from 3000 to 4000 mm, joined: half way along the join the deck
  // lies half way between the two lines. Unlinked, the position falls to the
  // aft deck curve, which starts at 4000 mm and 100 mm.
  Design d = BoxKayak(kBox);
  YakBlock& y = d.Yak;
  y.NumYakSpans = 2;
  y.YakSpans[1].End.X = 2000;
  y.YakSpans[2].Start.X = 3000;
  y.YakSpans[2].Start.Y = -50;
  y.YakSpans[2].End.X = 4000;
  y.YakSpans[2].End.Y = -50;
  y.YakSpanHandle1 = 1000 / 3.01;
  y.YakSpanHandle2 = 1000 / 3.01;
  y.YakSpans[2].Kind = 1;
  EXPECT_NEAR(YakSection(d, 0.5).DeckPoint.Y, -75, 0.1);
  y.YakSpans[2].Kind = 0;
  EXPECT_NEAR(YakSection(d, 0.5).DeckPoint.Y, -100, 1e-9);
}

TEST(YakCurveValue, DeckAndHullHalvesClampAtTheirEnds) {
  Design d = BoxKayak(kBox);
  const double L = d.LengthScale;
  const double deck = 100 / 25.4 / L, keel = -300 / 25.4 / L, sheer = 0;
  const double sheerZ = 250 / 25.4 / L;
  struct Row { double z; int curve; int side; double expected; };
  const Row rows[] = {
      {0, 1, 0, deck},
      {0, 2, 0, keel},
      {0, 3, 0, keel},
      {0, -1, 0, keel},
      {sheerZ, 1, 0, sheer},
      {sheerZ * 1.5, 2, 0, sheer},
      {sheerZ * 1.5, 1, 0, sheer},
      {0, 1, 1, 0},
      {0, 2, 5, 0},
  };
  for (const Row& r : rows)
    EXPECT_NEAR(YakCurveValue(d, 0.5, r.z, r.curve, r.side), r.expected, 1e-12)
        << r.z << " " << r.curve << " " << r.side;
  // Inside the half-breadth the box's deck curve runs between deck and sheer.
  double mid = YakCurveValue(d, 0.5, sheerZ / 2, 1, 0);
  EXPECT_GE(mid, sheer - 1e-12);
  EXPECT_LE(mid, deck + 1e-12);
  // No kayak loaded, or no length: 0.
  Design none;
  EXPECT_EQ(YakCurveValue(none, 0.5, 0.01, 1, 0), 0);
  Design noLength = d;
  noLength.LengthScale = 0;
  EXPECT_EQ(YakCurveValue(noLength, 0.5, 0.01, 2, 0), 0);
}

TEST(YakCurveValue, TiedSegmentTakesItsHeightFromTheKayak) {
  Design d = BoxKayak(kBox);
  int a = testhulls::AddVertex(d, P(0, 0.5, 0)), b = testhulls::AddVertex(d, P(1, 0.5, 0));
  int s = testhulls::AddStraightSegment(d, a, b);
  d.Segments[s].YakCurve = 2;
  int c = testhulls::AddChine(d, {s});
  Point3D p = IntersectChineAtX(d, d.Chines[c], 0.4);
  EXPECT_NEAR(p.Y, -300 / 25.4 / d.LengthScale, 1e-12);
  d.Segments[s].YakSide = 1;
  EXPECT_EQ(IntersectChineAtX(d, d.Chines[c], 0.4).Y, 0);
}

}  // namespace
}  // namespace plankora

namespace plankora {
namespace {

TEST(YakCurveValue, TiedPlanSegmentEndsThePlanPassWithItsHeight) {
  // Profile tied to the hull half along the centre line (keel height); two
  // plan segments of Kind 0 after it. A tied plan segment ends the plan pass
  // after its own test and takes the height again with the Z found so far;
  // the untied second segment is then never read.
  using testhulls::AddChine;
  using testhulls::AddStraightSegment;
  using testhulls::AddVertex;
  Design d = BoxKayak(kBox);
  const double L = d.LengthScale;
  const double keel = -300 / 25.4 / L, sheer = 0;
  int a = AddVertex(d, P(0, 0.5, 0)), b = AddVertex(d, P(1, 0.5, 0));
  int prof = AddStraightSegment(d, a, b);
  d.Segments[prof].YakCurve = 2;
  struct Row { double tiedFrom, tiedTo; double z, y; };
  const Row rows[] = {
      {0.2, 0.6, 0.1, sheer},  // holds x: its Z, beyond the sheer, then the sheer height
      {0.6, 0.9, 0, keel},     // misses x: the profile's Z stays and so does the keel height
  };
  for (const Row& r : rows) {
    Design h = d;
    int t0 = AddVertex(h, P(r.tiedFrom, 0, 0.1)), t1 = AddVertex(h, P(r.tiedTo, 0, 0.1));
    int tied = AddStraightSegment(h, t0, t1);
    h.Segments[tied].YakCurve = 2;
    int u0 = AddVertex(h, P(0, 0, 0.03)), u1 = AddVertex(h, P(1, 0, 0.03));
    int untied = AddStraightSegment(h, u0, u1);
    int c = AddChine(h, {prof});
    h.Chines[c].Kind = 1;
    h.Chines[c].PlanSegments = {0, tied, untied};
    h.Chines[c].NumPlanSegments = 2;
    Point3D p = IntersectChineAtX(h, h.Chines[c], 0.4);
    EXPECT_NEAR(p.Z, r.z, 1e-12) << r.tiedFrom;
    EXPECT_NEAR(p.Y, r.y, 1e-12) << r.tiedFrom;
  }
}

}  // namespace
}  // namespace plankora
