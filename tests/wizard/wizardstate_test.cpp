// The wizard's page rules without a window: readouts, the starting shape,
// the deck-style table, the front view's scale, rulers and chine division,
// the handle editing, the guard, the names and the finish's dispatch.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "geometry/bezier.h"
#include "model/design.h"
#include "model/designfile.h"
#include "wizard/generators.h"
#include "wizard/wizardload.h"
#include "wizard/wizardstate.h"
#include "../scratch_dir.h"

namespace plankora {
namespace {

// Builds a point in the front view's plane, with Z across and Y up; X keeps Point3D's default,
// which the starting-shape cases below expect to be 0.
Point3D P(double z, double y) {
  Point3D p;
  p.Z = z;
  p.Y = y;
  return p;
}

// A state as the size page's Next leaves it for the given beam and ends.
WizardState Started(int beam = 23, int sternIndex = 0, int bowIndex = 0) {
  WizardState s;
  s.Controls.SliderBeam = beam;
  s.Controls.SternIndex = sternIndex;
  s.Controls.BowIndex = bowIndex;
  // Follows the size page's Next in order: the controls are set, the window steps are applied, and
  // then the starting shape is placed against a default Design. Every test that calls this starts
  // from the same shape for a given beam and pair of ends.
  ApplyWindowSteps(s);
  PlaceStartingShape(s, Design{});
  return s;
}

// Each readout pairs an inch value with its exact text. For example, 23 inches prints as 1 foot 11
// inches and 23 × 0.0254 = 0.5842 meters.
TEST(WizardSizePage, ReadoutsAreExactStrings) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {204, " 17'  0\", 5.1816 meters"}, {48, " 4'  0\", 1.2192 meters"},  {360, " 30'  0\", 9.144 meters"},
      {12, " 1'  0\", 0.3048 meters"},   {23, " 1'  11\", 0.5842 meters"}, {120, " 10'  0\", 3.048 meters"},
  };
  // The comparison is a full string match, so the leading space and the doubled spaces around the
  // inch figure are part of the rule.
  for (const Case& c : cases) EXPECT_EQ(SizeReadout(c.v), c.text) << c.v;
  // The position readout keeps the two spaces before the number and the trailing space, so a label
  // built from it must not trim them.
  EXPECT_EQ(PositionReadout(55), "Beam Over All At  55% of Length Over All ");
  EXPECT_EQ(PositionReadout(45), "Beam Over All At  45% of Length Over All ");
}

// With a beam of 23, hp1 and hp2 sit at the half beam 11.5, hp3 sits at the quarter beam 5.75, and
// hp4 sits on the centreline. btp1's height equals the half beam, and stp1 sits at 10.35.
TEST(WizardStartingShape, BeamOf23) {
  WizardState s = Started(23);
  struct Case {
    const char* name;
    const Point3D& p;
    double z, y;
  } cases[] = {
      {"hp1", s.hp1, 11.5, 7.475},        {"hp2", s.hp2, 11.5, 4.983333},
      {"hp5", s.hp5, 11.007143, 3.066667}, {"hp6", s.hp6, 9.857143, 1.916667},
      {"hp7", s.hp7, 8.707143, 0.766667},  {"hp3", s.hp3, 5.75, 0},
      {"hp4", s.hp4, 0, 0},                {"btp1", s.btp1, 0, 11.5},
      {"btp2", s.btp2, 0, 7.858333},       {"btp3", s.btp3, 0, 0.575},
      {"btp4", s.btp4, 0, 0.575},          {"stp1", s.stp1, 0, 10.35},
      {"stp2", s.stp2, 0, 7.245},          {"stp3", s.stp3, 0, 1.035},
      {"stp4", s.stp4, 0, 1.035},
  };
  // The 5e-7 tolerance covers expected values rounded to six decimals. X must stay exactly 0
  // because every handle lives in the Z-Y plane.
  for (const Case& c : cases) {
    EXPECT_NEAR(c.p.Z, c.z, 5e-7) << c.name;
    EXPECT_NEAR(c.p.Y, c.y, 5e-7) << c.name;
    EXPECT_EQ(c.p.X, 0) << c.name;
  }
  // A beam alone leaves the length at 204, which the readout table shows as 17 feet. Both end
  // flags stay 0, meaning standard ends.
  EXPECT_EQ(s.WizardLength, 204);
  EXPECT_EQ(s.BowIsTransom, 0);
  EXPECT_EQ(s.SternIsTransom, 0);
  // The factor of hp2 is twelve sixes, not two thirds.
  EXPECT_GT(s.hp1.Y * 2 / 3 - s.hp2.Y, 1e-12);
  EXPECT_LT(s.hp1.Y * 2 / 3 - s.hp2.Y, 1e-11);
}

// Index 1 on both sliders makes both ends transoms, flagged -1. The stern points then move off the
// centreline, with stp1 and stp2 at Z 5.75 and stp3 at half of that. Their heights stay the same
// as for standard ends.
TEST(WizardStartingShape, TransomEnds) {
  WizardState s = Started(23, 1, 1);
  EXPECT_EQ(s.SternIsTransom, -1);
  EXPECT_EQ(s.BowIsTransom, -1);
  const Point3D want[] = {P(5.75, 10.35), P(5.75, 7.245), P(2.875, 1.035), P(0, 1.035)};
  const Point3D* got[] = {&s.stp1, &s.stp2, &s.stp3, &s.stp4};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(got[i]->Z, want[i].Z, 1e-9) << i;
    EXPECT_NEAR(got[i]->Y, want[i].Y, 1e-9) << i;
  }
  // The transom bow's top and bottom move out to a sixth and a twelfth of the beam, 23/6 and
  // 23/12.
  EXPECT_NEAR(s.btp1.Z, 23.0 / 6, 1e-12);
  EXPECT_NEAR(s.btp3.Z, 23.0 / 12, 1e-12);
}

// DeckStyleFor maps the bow and stern (0 standard, -1 transom), the deck option, the origin and
// the kayak flag to a row's code and preview. A code of -1 in a case means no row is expected.
TEST(WizardDeckStyle, TableOfCodesAndPreviews) {
  using D = DeckOption;
  using O = DeckOrigin;
  struct Case {
    int bow, stern;
    D deck;
    O origin;
    bool yak;
    // The rows show that the kayak flag turns code 7 into 907 only for both standard ends with a
    // centreline origin. The flag leaves 8, 16, 25, 6 and 1701 as they are.
    int code;  // -1: no row
    const char* preview;
  } cases[] = {
      {0, 0, D::OneRecessedCockpit, O::Centerline, false, 701, "DeckStylesBothStandardRecessed2Center.bmp"},
      {0, 0, D::OneRecessedCockpit, O::Edge, false, 801, "DeckStylesBothStandardRecessed2Edges.bmp"},
      {0, -1, D::OneRecessedCockpit, O::Centerline, false, 1601, "DeckStylesStandardTransomRecessed2Center.bmp"},
      {0, -1, D::OneRecessedCockpit, O::Edge, true, 1701, "DeckStylesStandardTransomRecessed2Edges.bmp"},
      {-1, 0, D::OneRecessedCockpit, O::Centerline, false, -1, ""},
      {-1, -1, D::OneRecessedCockpit, O::Edge, false, -1, ""},
      {0, 0, D::CoveredDeck, O::Centerline, false, 0, "DeckStylesBothStandardCoveredCenter.bmp"},
      {0, 0, D::CoveredDeck, O::Edge, false, 1, "DeckStylesBothStandardCoveredEdges.bmp"},
      {0, 0, D::CoveredEnds, O::Centerline, false, 2, "DeckStylesBothStandardEndsCenter.bmp"},
      {0, 0, D::LargeOpening, O::Edge, false, 5, "DeckStylesBothStandardLargeEdges.bmp"},
      {0, 0, D::NoDeck, O::Centerline, false, 6, "DeckStylesBothStandardNone.bmp"},
      {0, 0, D::NoDeck, O::Edge, true, 6, "DeckStylesBothStandardNone.bmp"},
      {0, 0, D::OneCockpit, O::Centerline, false, 7, "DeckStylesBothStandardRecessedCenter.bmp"},
      {0, 0, D::OneCockpit, O::Centerline, true, 907, "DeckStylesBothStandardRecessedCenter.bmp"},
      {0, 0, D::OneCockpit, O::Edge, true, 8, "DeckStylesBothStandardRecessedEdges.bmp"},
      {0, -1, D::OneCockpit, O::Centerline, true, 16, "DeckStylesStandardTransomRecessedCenter.bmp"},
      {0, -1, D::OneCockpit, O::Edge, false, 17, "DeckStylesStandardTransomRecessedEdges.bmp"},
      {0, -1, D::NoDeck, O::Edge, false, 15, "DeckStylesStandardTransomNone.bmp"},
      {-1, 0, D::CoveredDeck, O::Centerline, false, 18, "DeckStylesTransomStandardCoveredCenter.bmp"},
      {-1, 0, D::OneCockpit, O::Centerline, true, 25, "DeckStylesTransomStandardRecessedCenter.bmp"},
      {-1, -1, D::CoveredDeck, O::Centerline, false, 27, "DeckStylesTransomTransomCoveredCenter.bmp"},
      {-1, -1, D::NoDeck, O::Centerline, false, 33, "DeckStylesTransomTransomNone.bmp"},
      {-1, -1, D::OneCockpit, O::Edge, false, 35, "DeckStylesTransomTransomRecessedEdges.bmp"},
  };
  // SCOPED_TRACE names the code in each failure. ASSERT_TRUE stops before dereferencing an empty
  // optional.
  for (const Case& c : cases) {
    std::optional<DeckStyleRow> row = DeckStyleFor(c.bow, c.stern, c.deck, c.origin, c.yak);
    SCOPED_TRACE(c.code);
    if (c.code < 0) {
      EXPECT_FALSE(row);
      continue;
    }
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Code, c.code);
    EXPECT_EQ(row->Preview, c.preview);
  }
}

// The loop makes 48 queries: four values of e, six deck options and two origins. The bow takes bit
// 2 of e and the stern takes bit 1, so every pair of ends is covered.
TEST(WizardDeckStyle, EveryPreviewShips) {
  int n = 0;
  for (int e = 0; e < 4; ++e)
    for (DeckOption d : {DeckOption::OneCockpit, DeckOption::OneRecessedCockpit, DeckOption::CoveredEnds,
                         DeckOption::CoveredDeck, DeckOption::NoDeck, DeckOption::LargeOpening})
      for (DeckOrigin o : {DeckOrigin::Centerline, DeckOrigin::Edge}) {
        std::optional<DeckStyleRow> row = DeckStyleFor(e & 2, e & 1, d, o, false);
        if (!row) continue;
        // Previews are resolved in the data folder two levels above the fixtures folder.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(PLANKORA_FIXTURES) / ".." / ".." / "data" /
                                            row->Preview))
            << row->Preview;
        // NoDeck with an Edge origin is left out of the count, since the table above shows it
        // returning the same code and preview as the centreline.
        if (d != DeckOption::NoDeck || o == DeckOrigin::Centerline) ++n;
      }
  EXPECT_EQ(n, 40);
}

// Each row is built as code, preview and two flags: the recessed row sets both flags, the cockpit
// row only the first, and the other row neither. CockpitFrameAfter returns the frame state from
// the rule, the row, the kayak flag and the state before.
TEST(WizardDeckStyle, CockpitFrameRules) {
  const DeckStyleRow recessed{701, "", true, true}, cockpit{7, "", true, false}, other{2, "", false, false};
  using R = CockpitFrameRule;
  struct Case {
    R rule;
    const DeckStyleRow& row;
    bool yak, before, after;
  } cases[] = {
      {R::FrameAllRows, recessed, false, false, true}, {R::FrameAllRows, cockpit, false, false, true},
      {R::FrameAllRows, cockpit, true, false, false},  {R::FrameAllRows, recessed, true, true, true},
      {R::FrameAllRows, other, false, true, false},    {R::FrameAllRows, other, true, true, false},
      {R::FrameRecessedOnly, recessed, false, false, true}, {R::FrameRecessedOnly, recessed, true, false, false},
      {R::FrameRecessedOnly, cockpit, false, false, false}, {R::FrameRecessedOnly, other, false, true, true},
      {R::FrameUntouched, recessed, false, false, false},  {R::FrameUntouched, other, false, true, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CockpitFrameAfter(c.rule, c.row, c.yak, c.before), c.after)
        << static_cast<int>(c.rule) << " " << c.row.Code << " " << c.yak << " " << c.before;
}

// The codes fall into three groups. Codes with generators give GoOn, known codes without one give
// NotYetFunctional, and codes outside the table, including -1, 700 and 1000, give Nothing.
TEST(WizardDeckStyle, DeckPageNextByCode) {
  for (int code : {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 24, 27, 33, 701, 801, 907, 1601, 1701})
    EXPECT_EQ(DeckPageNextFor(code), DeckPageNext::GoOn) << code;
  for (int code : {4, 5, 13, 14, 18, 19, 20, 21, 22, 23, 25, 26, 28, 29, 30, 31, 32, 34, 35})
    EXPECT_EQ(DeckPageNextFor(code), DeckPageNext::NotYetFunctional) << code;
  for (int code : {-1, 36, 700, 1000}) EXPECT_EQ(DeckPageNextFor(code), DeckPageNext::Nothing) << code;
}

// A transom bow (bow index 1) with a recessed cockpit has no row in the table. UpdateDeckStyle
// therefore reports no change and keeps the earlier code 18.
TEST(WizardDeckStyle, TransomBowRecessedLeavesTheCode) {
  WizardState s = Started(23, 0, 1);
  s.DeckStyleCode = 18;
  s.Controls.Deck = DeckOption::OneRecessedCockpit;
  EXPECT_FALSE(UpdateDeckStyle(s, false));
  EXPECT_EQ(s.DeckStyleCode, 18);
}

// For a beam of 23, the unit is 8.625 and the margin on each low side is a tenth of that, -0.8625.
// The frame spans 24.15 across and 18.975 down, and the handle radius 0.2415 is a hundredth of
// that width.
TEST(WizardFrontView, ScaleRadiusAndRulers) {
  WizardState s = Started(23);
  SetFrontViewScale(s, false);
  EXPECT_DOUBLE_EQ(s.FrontViewUnit, 8.625);
  EXPECT_NEAR(s.FrontViewX1, -0.8625, 1e-12);
  EXPECT_NEAR(s.FrontViewX2, 23.2875, 1e-12);
  EXPECT_NEAR(s.FrontViewY1, 18.1125, 1e-12);
  EXPECT_NEAR(s.FrontViewY2, -0.8625, 1e-12);
  DivideFrontViewChines(s);
  EXPECT_NEAR(s.HandleRadius, 0.2415, 1e-12);

  // With a step of one inch, ticks run from -1 to 23 inclusive inside the frame of -0.8625 to
  // 23.2875, which gives 25 ticks. The long ticks fall at 0 and 12, a foot apart.
  std::vector<RulerTick> inch = RulerTicks(s.FrontViewX1, s.FrontViewX2, 1.0);
  ASSERT_EQ(inch.size(), 25u);  // -1 to 23
  EXPECT_EQ(inch.front().At, -1);
  EXPECT_EQ(inch.back().At, 23);
  for (const RulerTick& t : inch)
    EXPECT_EQ(t.Long, t.At == 0 || t.At == 12) << t.At;
  // A step of 2.54 gives centimetre ticks whose At values are in inches. The frame spans -2.19 to
  // 59.15 cm, so ticks run from -2 to 59, 62 in all, and every tenth one is long.
  std::vector<RulerTick> cm = RulerTicks(s.FrontViewX1, s.FrontViewX2, 2.54);
  ASSERT_EQ(cm.size(), 62u);  // -2 to 59 centimetres
  EXPECT_NEAR(cm.front().At, -2 / 2.54, 1e-12);
  int longs = 0;
  for (const RulerTick& t : cm) longs += t.Long;
  EXPECT_EQ(longs, 6);  // 0, 10, ..., 50 cm
}

// An imported kayak whose extents are all zero falls back to the beam scale. Once its extents are
// set in millimetres, 254 mm is 10 inches, so the frame and the beam follow the kayak: the beam
// becomes twice the 10-inch half breadth, 20.
TEST(WizardFrontView, ImportedKayakWithoutExtentsTakesTheBeamScale) {
  WizardState s = Started(23);
  SetFrontViewScale(s, true);
  EXPECT_NEAR(s.FrontViewX2, 23.2875, 1e-12);
  EXPECT_EQ(s.WizardBeam, 23);
  s.Kayak.YakTopY = -254;
  s.Kayak.YakBottomY = 0;
  s.Kayak.YakMaxHalfBreadth = 254;
  s.Kayak.YakMaxHalfBeam = 254;
  SetFrontViewScale(s, true);
  EXPECT_NEAR(s.FrontViewY1, 12, 1e-12);
  EXPECT_NEAR(s.FrontViewX2, 18, 1e-12);
  EXPECT_NEAR(s.WizardBeam, 20, 1e-12);
}

// Arc length from the start of a dense polyline to the sample nearest p.
double ArcTo(const std::vector<Point3D>& dense, const Point3D& p) {
  double best = 1e300, at = 0, run = 0;
  for (size_t i = 0; i < dense.size(); ++i) {
    if (i > 0) run += std::hypot(dense[i].Z - dense[i - 1].Z, dense[i].Y - dense[i - 1].Y);
    const double d = std::hypot(dense[i].Z - p.Z, dense[i].Y - p.Y);
    if (d < best) {
      best = d;
      at = run;
    }
  }
  return at;
}

// The test uses a beam of 120 with a transom stern, and runs with one, two and twenty panels. Each
// curve must be divided into n + 1 points.
TEST(WizardFrontView, ChinesAtEqualArcLengths) {
  for (int n : {1, 2, 20}) {
    SCOPED_TRACE(n);
    WizardState s = Started(120, 1);
    s.HullPanelCount = n;
    SetFrontViewScale(s, false);
    DivideFrontViewChines(s);
    ASSERT_EQ(s.SectionChinePoints.size(), static_cast<size_t>(n) + 1);
    ASSERT_EQ(s.BowChinePoints.size(), static_cast<size_t>(n) + 1);
    ASSERT_EQ(s.SternChinePoints.size(), static_cast<size_t>(n) + 1);
    // The ends are the end handles exactly.
    EXPECT_EQ(s.SectionChinePoints[0].Z, s.hp1.Z);
    EXPECT_EQ(s.SectionChinePoints[0].Y, s.hp1.Y);
    EXPECT_EQ(s.SectionChinePoints[n].Y, s.hp4.Y);
    EXPECT_EQ(s.SectionChinePoints[n].Z, s.hp4.Z);
    EXPECT_EQ(s.SternChinePoints[0].Y, s.stp1.Y);
    EXPECT_EQ(s.SternChinePoints[n].Y, s.stp4.Y);
    EXPECT_EQ(s.SternChinePoints[n].Z, s.stp4.Z);
    EXPECT_EQ(s.BowChinePoints[0].Y, s.btp1.Y);
    EXPECT_EQ(s.BowChinePoints[n].Y, s.btp4.Y);
    EXPECT_EQ(s.SectionDivision.TotalSteps, n);
    // Along a dense polyline of each curve the points fall at about equal
    // steps: the outlines' search works on a 0.01 parameter grid and its
    // shortfall gathers in the last step.
    auto check = [n](const char* what, const std::vector<Point3D>& dense, const std::vector<Point3D>& pts) {
      // L is the whole length of the curve. Each step must lie within 2% of L/n, and the last
      // within 3%.
      const double L = ArcTo(dense, dense.back());
      for (int i = 1; i <= n; ++i)
        EXPECT_NEAR(ArcTo(dense, pts[i]) - ArcTo(dense, pts[i - 1]), L / n, (i == n ? 0.03 : 0.02) * L) << what << " " << i;
    };
    std::vector<Point3D> section, stern;
    // Each curve gets 4001 samples. The section is two Béziers joined at hp6, and the second one
    // starts at k = 1 so hp6 is not sampled twice.
    for (int k = 0; k <= 4000; ++k) {
      const double t = k / 4000.0;
      section.push_back(BezierPoint(s.hp1, s.hp2, s.hp5, s.hp6, t));
      stern.push_back(BezierPoint(s.stp1, s.stp2, s.stp3, s.stp4, t));
    }
    for (int k = 1; k <= 4000; ++k) section.push_back(BezierPoint(s.hp6, s.hp7, s.hp3, s.hp4, k / 4000.0));
    check("section", section, s.SectionChinePoints);
    check("stern", stern, s.SternChinePoints);
  }
}

// A default state has no beam and no length. The chine division must still give finite points
// rather than NaN from curves of zero length.
TEST(WizardFrontView, SectionWithoutLengthMeetsAtItsEnds) {
  WizardState s;
  s.HullPanelCount = 3;
  SetFrontViewScale(s, false);
  DivideFrontViewChines(s);
  for (const Point3D& p : s.SectionChinePoints) EXPECT_TRUE(std::isfinite(p.Y) && std::isfinite(p.Z));
}

// The press tests the position of the last move.
void PressAt(WizardState& s, double z, double y) {
  // The move records MouseH and MouseV, and the press then hits against them, so the two calls
  // must come in this order.
  FrontViewMouseMove(s, z, y, false);
  FrontViewMouseDown(s);
}

// Handle a sits exactly under the pointer and b half a radius away, so both are within reach. The
// winner is fixed by the hit order, not by nearness: hp3 beats hp4 even though hp4 is exactly
// under the pointer.
TEST(WizardFrontViewEditing, HitOrder) {
  struct Case {
    const char* what;
    FrontHandle a, b;  // a placed at the pointer, b just off it; the winner
    FrontHandle winner;
    int sternIndex;
    bool none = false;  // nothing may be grabbed
  } cases[] = {
      {"hp1 before hp2", FrontHandle::hp1, FrontHandle::hp2, FrontHandle::hp1, 0},
      {"hp3 before hp4", FrontHandle::hp4, FrontHandle::hp3, FrontHandle::hp3, 0},
      {"hp5 before hp6", FrontHandle::hp6, FrontHandle::hp5, FrontHandle::hp5, 0},
      {"hp6 before hp7", FrontHandle::hp7, FrontHandle::hp6, FrontHandle::hp6, 0},
      {"stp1 before stp2", FrontHandle::stp2, FrontHandle::stp1, FrontHandle::stp1, 1},
      {"standard stern: stp2 cannot be grabbed", FrontHandle::stp2, FrontHandle::stp3, FrontHandle::hp1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WizardState s = Started(23, c.sternIndex);
    SetFrontViewScale(s, false);
    DivideFrontViewChines(s);
    // HandleOf returns a reference, so the two assignments below move the handles inside s.
    Point3D& a = HandleOf(s, c.a);
    Point3D& b = HandleOf(s, c.b);
    a = P(30, 30);
    b = P(30, 30 + s.HandleRadius / 2);
    PressAt(s, 30, 30);
    if (c.none) {
      EXPECT_FALSE(s.FrontGrabbed);
      EXPECT_EQ(s.DraggingHandle, 0);
    } else {
      ASSERT_TRUE(s.FrontGrabbed);
      EXPECT_EQ(*s.FrontGrabbed, c.winner) << HandleName(*s.FrontGrabbed);
      // A grab sets DraggingHandle to -1, using the same -1-for-true convention as the end flags.
      EXPECT_EQ(s.DraggingHandle, -1);
    }
  }
}

// The hit test is strict: a press at exactly HandleRadius misses, and one at 0.999 of it grabs.
TEST(WizardFrontViewEditing, RadiusIsStrict) {
  WizardState s = Started(23);
  SetFrontViewScale(s, false);
  DivideFrontViewChines(s);
  PressAt(s, s.hp1.Z + s.HandleRadius, s.hp1.Y);
  EXPECT_FALSE(s.FrontGrabbed);
  PressAt(s, s.hp1.Z + s.HandleRadius * 0.999, s.hp1.Y);
  ASSERT_TRUE(s.FrontGrabbed);
  EXPECT_EQ(*s.FrontGrabbed, FrontHandle::hp1);
  // A press that misses while holding keeps the flag, clears DraggingHandle.
  s.MouseH = s.MouseV = 100;
  FrontViewMouseDown(s);
  EXPECT_TRUE(s.FrontGrabbed);
  EXPECT_EQ(s.DraggingHandle, 0);
  FrontViewMouseUp(s);
  EXPECT_FALSE(s.FrontGrabbed);
}

// FrontGrabbed is set directly without a press, so each case tests a single move. For example, hp6
// starts at (69/7, 23/12); moving it to (-1, 4) shifts hp5 and hp7 by that same step.
TEST(WizardFrontViewEditing, DragTable) {
  struct Case {
    const char* what;
    FrontHandle grab;
    int sternIndex;
    double toZ, toY;
    // Expected grabbed handle afterwards, and one carried handle's step.
    double wantZ, wantY;
    FrontHandle carried;
    double carriedDZ, carriedDY;  // NAN: not carried (must not move)
  } cases[] = {
      {"hp1 across the centre line", FrontHandle::hp1, 0, -3, 9, 0, 9, FrontHandle::hp2, -11.5, 9 - 7.475},
      {"hp2 clamped", FrontHandle::hp2, 0, -2, 1, 0, 1, FrontHandle::hp1, NAN, NAN},
      {"hp4 only its height", FrontHandle::hp4, 0, 5, 2, 0, 2, FrontHandle::hp3, 0, 2},
      {"hp6 carries hp5", FrontHandle::hp6, 0, -1, 4, -1, 4, FrontHandle::hp5, -1 - 3 * 23.0 / 7, 4 - 23.0 / 12},
      {"hp6 carries hp7", FrontHandle::hp6, 0, 2, 4, 2, 4, FrontHandle::hp7, 2 - 3 * 23.0 / 7, 4 - 23.0 / 12},
      {"hp7 free", FrontHandle::hp7, 0, -4, -1, -4, -1, FrontHandle::hp6, NAN, NAN},
      {"standard stern top: height only", FrontHandle::stp1, 0, 6, 12, 0, 12, FrontHandle::stp2, NAN, NAN},
      {"transom stern top: clamped", FrontHandle::stp1, 1, -6, 12, 0, 12, FrontHandle::stp2, NAN, NAN},
      {"transom stern top: across", FrontHandle::stp1, 1, 7, 12, 7, 12, FrontHandle::stp2, NAN, NAN},
      {"bow bottom: height only", FrontHandle::btp4, 0, 4, 3, 0, 3, FrontHandle::btp3, NAN, NAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WizardState s = Started(23, c.sternIndex);
    const WizardState before = s;
    s.FrontGrabbed = c.grab;
    EXPECT_TRUE(FrontViewMouseMove(s, c.toZ, c.toY, false));
    EXPECT_NEAR(HandleOf(s, c.grab).Z, c.wantZ, 1e-12);
    EXPECT_NEAR(HandleOf(s, c.grab).Y, c.wantY, 1e-12);
    const Point3D& q0 = HandleOf(before, c.carried);
    const Point3D& q = HandleOf(s, c.carried);
    // A NaN step marks a handle that must not be carried, so its coordinates are compared exactly.
    if (std::isnan(c.carriedDZ)) {
      EXPECT_EQ(q.Z, q0.Z);
      EXPECT_EQ(q.Y, q0.Y);
    } else {
      EXPECT_NEAR(q.Z - q0.Z, c.carriedDZ, 1e-9);
      EXPECT_NEAR(q.Y - q0.Y, c.carriedDY, 1e-9);
    }
  }
}

TEST(WizardFrontViewEditing, MoveWithoutGrabOnlyTracks) {
  WizardState s = Started(23);
  const Point3D hp1 = s.hp1;
  // With nothing grabbed, a move returns false and only records the pointer; no handle changes.
  EXPECT_FALSE(FrontViewMouseMove(s, 3, 4, false));
  EXPECT_EQ(s.MouseH, 3);
  EXPECT_EQ(s.MouseV, 4);
  EXPECT_EQ(s.hp1.Y, hp1.Y);
}

// When the stern top's height equals hp1's, hp1 rises by 0.01. The bow top is then compared with
// the possibly raised hp1, so 7.01 becomes 7.02 in the third case. The stern top itself is never
// changed.
TEST(WizardPageFlow, EndHeightGuard) {
  struct Case {
    double hp1, btp1, stp1, wantHp1, wantBtp1;
  } cases[] = {
      {7, 11, 9, 7, 11},           // defaults never trigger
      {7, 11, 7, 7.01, 11},        // stern at the midship height raises hp1
      {7, 7.01, 7, 7.01, 7.02},    // then the bow at the raised height rises too
      {7, 7, 9, 7, 7.01},          // the bow alone
  };
  for (const Case& c : cases) {
    WizardState s;
    s.hp1.Y = c.hp1;
    s.btp1.Y = c.btp1;
    s.stp1.Y = c.stp1;
    ApplyEndHeightGuard(s);
    EXPECT_DOUBLE_EQ(s.hp1.Y, c.wantHp1);
    EXPECT_DOUBLE_EQ(s.btp1.Y, c.wantBtp1);
    EXPECT_EQ(s.stp1.Y, c.stp1);
    EXPECT_NE(s.btp1.Y, s.hp1.Y);
    EXPECT_NE(s.stp1.Y, s.hp1.Y);
  }
  // A shape built by Started already keeps the ends apart from hp1, so the guard leaves it
  // unchanged.
  WizardState d = Started(23);
  const double h = d.hp1.Y;
  ApplyEndHeightGuard(d);
  EXPECT_EQ(d.hp1.Y, h);
}

// Each text is read as its leading number, with letters giving 0, and is then divided by the
// factor. With the kilogram factor 0.45359237, 90 becomes about 198.4 pounds. The same text is
// passed for paddler and cargo.
TEST(WizardPageFlow, Weights) {
  struct Case {
    const char* text;
    double factor, pounds;
  } cases[] = {{"120 lbs", 1.0, 120}, {"letters", 1.0, 0}, {"  75.5", 1.0, 75.5}, {"90", 0.45359237, 90 / 0.45359237}};
  for (const Case& c : cases) {
    WizardWeights w = ReadWizardWeights(c.text, "0", c.text, c.factor);
    EXPECT_DOUBLE_EQ(w.Paddler, c.pounds) << c.text;
    EXPECT_DOUBLE_EQ(w.Cargo, c.pounds) << c.text;
  }
}

// Rejected names include blank names, the dot names, path separators, a drive colon and control
// characters. A blank name gets its own message and no path, while inner and edge spaces and a
// doubled dot inside a name are kept as typed.
TEST(WizardPageFlow, BoatNames) {
  const std::string folder = "/home/u/.plankora";
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "c:", "tab\there", "nl\n"})
    EXPECT_FALSE(BoatNameProblem(bad).empty()) << bad;
  for (const char* blank : {"", " ", "   "}) {
    EXPECT_EQ(BoatNameProblem(blank), "Please give the boat a name.") << '"' << blank << '"';
    EXPECT_FALSE(WizardOutputPathFor(folder, blank)) << '"' << blank << '"';
  }
  EXPECT_EQ(WizardOutputPathFor(folder, " Skiff "), folder + "/ Skiff .pko");
  // The length limit falls between 251 characters, which are accepted, and 252, which are refused.
  EXPECT_FALSE(BoatNameProblem(std::string(252, 'a')).empty());
  EXPECT_TRUE(BoatNameProblem(std::string(251, 'a')).empty());
  EXPECT_FALSE(WizardOutputPathFor(folder, "../x"));
  EXPECT_EQ(WizardOutputPathFor(folder, "Design 1"), folder + "/Design 1.pko");
  EXPECT_EQ(WizardOutputPathFor(folder, "Kayak..2"), folder + "/Kayak..2.pko");
}

TEST(WizardPageFlow, CockpitBoxes) {
  WizardState s = Started(23);
  struct Case {
    const char *len, *width, *aft;
    double factor;
    bool recessed;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {"33", "18", "11", 1.0, true, nullptr},
      {"83.82", "45.72", "27.94", 2.54, true, nullptr},
      {"33", "-18", "11", 1.0, true, "Cockpit width cannot be greater than kayak width"},
      {"33", "23", "11", 1.0, false, "Cockpit width cannot be greater than kayak width"},
      {"33", "x", "11", 1.0, true, "Please enter numbers for the cockpit length, width and aft to CG."},
      {"0", "18", "11", 1.0, true, "Cockpit length must be greater than 0."},
      {"33", "18", "-1", 1.0, true, "Cockpit aft to CG cannot be negative."},
      {"150", "18", "11", 1.0, true, "The cockpit does not fit inside the boat."},
      {"33", "18", "100", 1.0, false, "The cockpit does not fit inside the boat."},
  };
  // A negative width fails like any other width that does not fit.
  cases[2].message = "Cockpit width must be greater than 0.";
  // All cases share one state and change only LengthFactor. With a factor of 2.54, the centimetre
  // figures 83.82, 45.72 and 27.94 equal the accepted 33, 18 and 11 inches.
  for (const Case& c : cases) {
    s.Controls.LengthFactor = c.factor;
    const std::string m = CockpitBoxesProblem(c.len, c.width, c.aft, s, c.recessed);
    EXPECT_EQ(m, c.message ? c.message : "") << c.len << " " << c.width << " " << c.aft;
  }
}

// PrepareFinish turns the beam percentage into a fraction. It resizes all eight handle arrays to
// HullPanelCount + 1 = 3 zeroed points, including BowChineHandles, which held nine nonzero points
// before.
TEST(WizardFinish, PrepareSizesTheEightArrays) {
  for (int percent : {45, 60}) {
    WizardState s;
    s.HullPanelCount = 2;
    s.BowChineHandles.assign(9, P(1, 1));
    s.Controls.SliderBeamAtLengthPercent = percent;
    PrepareFinish(s);
    EXPECT_DOUBLE_EQ(s.BeamPositionFraction, percent / 100.0);
    for (const auto* a : {&s.SectionBowHandles, &s.SectionSternHandles, &s.BowChineHandles, &s.SternChineHandles,
                          &s.BowOutlineUpperHandles, &s.BowOutlineLowerHandles, &s.SternOutlineUpperHandles,
                          &s.SternOutlineLowerHandles}) {
      ASSERT_EQ(a->size(), 3u);
      for (const Point3D& p : *a) EXPECT_TRUE(p.X == 0 && p.Y == 0 && p.Z == 0);
    }
  }
}

// Starting from an empty state, each generator that is found refuses and writes no file. The file
// is removed before each case so the existence check reflects that case alone.
TEST(WizardFinish, DispatchWithoutGenerators) {
  const std::filesystem::path dir = plankora::testing::ScratchDir("plankora-wizard-dispatch");
  std::filesystem::create_directories(dir);
  struct Case {
    int code;
    DeckOption deck;
    int sternTransom, sternIndex, deckHullMatch;
    GeneratorStatus status;
    const char* generator;
    bool openAfter;
  } cases[] = {
      {701, DeckOption::OneRecessedCockpit, 0, 0, 0, GeneratorStatus::Refused,
       "DoBothStandardRecessed2Center", true},
      {8, DeckOption::OneCockpit, 0, 0, 0, GeneratorStatus::Refused, "DoBothStandardRecessedEdges", true},
      {8, DeckOption::OneCockpit, 0, 0, 1, GeneratorStatus::Refused,
       "DoBothStandardRecessedEdgesBUTTOCKS", true},
      // Built generators refuse the empty state and write nothing.
      {27, DeckOption::CoveredDeck, -1, 1, 0, GeneratorStatus::Refused, "DoCoveredDeckStandardTransom", true},
      {907, DeckOption::OneCockpit, 0, 0, 0, GeneratorStatus::Refused, "DoBothStandardRecessedCenterIMPYAK", false},
      {6, DeckOption::NoDeck, 0, 0, 0, GeneratorStatus::Refused, "DoBothStandard", true},
      {15, DeckOption::NoDeck, -1, 1, 0, GeneratorStatus::Refused, "DoStandardTransom", true},
      {15, DeckOption::NoDeck, -1, 0, 0, GeneratorStatus::NoGenerator, "", false},  // lists changed since
      {4, DeckOption::LargeOpening, 0, 0, 0, GeneratorStatus::NoGenerator, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    WizardState s;
    s.DeckStyleCode = c.code;
    s.Controls.Deck = c.deck;
    s.SternIsTransom = c.sternTransom;
    s.Controls.SternIndex = c.sternIndex;
    s.Controls.DeckHullMatch = c.deckHullMatch;
    const std::filesystem::path file = dir / "Design 1.pko";
    std::filesystem::remove(file);
    GeneratorResult r = RunWizardGenerator(s, Design{}, file);
    EXPECT_EQ(r.Status, c.status);
    EXPECT_EQ(r.Generator, c.generator);
    if (c.status != GeneratorStatus::NoGenerator) {
      EXPECT_EQ(r.OpenAfter, c.openAfter);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    if (*c.generator) {
      const WizardGenerator* g = FindGenerator(c.generator);
      ASSERT_TRUE(g);
      // The version follows the code: 907 gives "1.5", other codes from 701 up give "1.4.1", and
      // lower codes give "1.3.1".
      EXPECT_STREQ(g->Version, c.code == 907 ? "1.5" : c.code >= 701 ? "1.4.1" : "1.3.1");
    }
  }
  std::filesystem::remove_all(dir);
}

Design ReadFixture(const char* name) {
  Design d;
  // EXPECT rather than ASSERT is used, so a failed read is recorded and the partly filled design
  // is still returned.
  EXPECT_TRUE(ReadDesign(std::filesystem::path(PLANKORA_FIXTURES) / name, d).ok()) << name;
  return d;
}

// The fixups turn compartments off and set RebuildPlates to -1. They put rim vertices 2 and 3 at
// the aft vertex's X minus the cockpit length in design units, leave vertex 5's height alone, size
// the sheet arrays to NumPanels + 1, and zero the joint counts.
TEST(WizardLoader, FixupsOfAGeneratedDesign) {
  Design d = ReadFixture("model/full-1.3.1.pko");
  ASSERT_EQ(d.NumCockpits, 1);
  // A floater goes back onto its chine after the fronts are placed; the
  // generated designs keep no floaters on the rim.
  d.NumFloaters = 0;
  d.CompartmentsEnabled = 1;
  d.RebuildPlates = 0;
  Cockpit& k = d.Cockpits[1];
  ASSERT_GE(k.NumRimVertices, 8);
  // Move the front rim vertices off their place.
  d.Vertices[k.RimVertices[2]].Position.X = 0.01;
  d.Vertices[k.RimVertices[3]].Position.X = 0.02;
  const Point3D aft = d.Vertices[k.RimVertices[8]].Position;
  const Point3D fifth = d.Vertices[k.RimVertices[5]].Position;
  ApplyWizardLoadFixups(d);
  EXPECT_EQ(d.CompartmentsEnabled, 0);
  EXPECT_EQ(d.RebuildPlates, -1);
  const double front = aft.X - k.Length / d.LengthScale;
  EXPECT_DOUBLE_EQ(d.Vertices[k.RimVertices[2]].Position.X, front);
  EXPECT_DOUBLE_EQ(d.Vertices[k.RimVertices[3]].Position.X, front);
  EXPECT_EQ(d.Vertices[k.RimVertices[5]].Position.Y, fifth.Y);
  EXPECT_EQ(d.PanelSheetXs.size(), static_cast<size_t>(d.NumPanels) + 1);
  EXPECT_EQ(d.PanelSheetYs[2], 9.0f);
  for (int c : d.PanelJointCounts) EXPECT_EQ(c, 0);
}

// With three cockpits, the rim fix is skipped: the front vertex keeps the 0.01 it was moved to.
TEST(WizardLoader, ThreeCockpitsAreLeftAlone) {
  Design d = ReadFixture("model/full-1.3.1.pko");
  d.NumCockpits = 3;
  d.Cockpits[2] = d.Cockpits[1];
  d.Cockpits[3] = d.Cockpits[1];
  const Cockpit& k = d.Cockpits[1];
  d.NumFloaters = 0;
  d.Vertices[k.RimVertices[2]].Position.X = 0.01;
  ApplyWizardLoadFixups(d);
  EXPECT_EQ(d.Vertices[k.RimVertices[2]].Position.X, 0.01);
}

}  // namespace
}  // namespace plankora
