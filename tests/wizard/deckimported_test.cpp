// The deck page on an imported kayak (code 907): its starting points taken
// from the imported curves, the cockpit rim cut from a placed outline shape
// or, without one, placed from the cockpit boxes, the views' height when the
// kayak came from a design file, and deck lines equal to code 7's.
#include <gtest/gtest.h>

#include <cmath>

#include "deck_fixture.h"
#include "model/design.h"
#include "wizard/deckscreens.h"
#include "wizard/wizardstate.h"

namespace plankora {
namespace {

using namespace plankora::testing;

WizardState Imported(const YakBlock& y, Boat b = {}) {
  b.code = 907;
  WizardState s = Enter(b, &y);
  return s;
}

TEST(ImportedKayakDeck, StartingPointsFromTheImportedCurves) {
  YakBlock y = Kayak();
  y.YakSheerZCurve[1].X = 1270;
  y.YakSheerZCurve[1].Y = -254;
  WizardState s = Imported(y);
  struct Case {
    const char* what;
    double got, want;
  } cases[] = {
      {"SheerBowEnd.X", s.SheerBowEnd.X, 50},      {"SheerBowEnd.Y", s.SheerBowEnd.Y, 10},
      {"SheerBowEnd.Z", s.SheerBowEnd.Z, 0},       {"PlanMaxBeam.X", s.PlanMaxBeam.X, 112.2},
      {"PlanMaxBeam.Y", s.PlanMaxBeam.Y, 7.475},   {"PlanMaxBeam.Z", s.PlanMaxBeam.Z, 11.5},
      {"PlanMaxBeamMirror.Z", s.PlanMaxBeamMirror.Z, -11.5},
      {"PlanBowHandleB.X", s.PlanBowHandleB.X, 80}, {"PlanBowHandleA.X", s.PlanBowHandleA.X, 30},
      {"PlanBowHandleA.Y", s.PlanBowHandleA.Y, 9}, {"PlanSternHandleA.X", s.PlanSternHandleA.X, 180},
      {"SheerSternEnd.X", s.SheerSternEnd.X, 204}, {"CrownBowHandleB.X", s.CrownBowHandleB.X, 70},
      {"CrownBowHandleA.Y", s.CrownBowHandleA.Y, 12}, {"CrownSternHandleB.X", s.CrownSternHandleB.X, 150},
      {"CrownSternHandleA.Y", s.CrownSternHandleA.Y, 10.2}, {"CrownTop.Y", s.CrownTop.Y, 12.5},
      {"CrownTop2.Y", s.CrownTop2.Y, 9},            {"CrownSternEnd.X", s.CrownSternEnd.X, 204},
      {"CrownSternEnd.Y", s.CrownSternEnd.Y, s.stp1.Y},
      {"PlanSternEnd.X", s.PlanSternEnd.X, 204},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-12) << c.what;
  // The plan handle next to the bow keeps its mirrored half-breadth.
  EXPECT_GT(s.PlanBowHandleA.Z, 0);
  EXPECT_LE(s.PlanBowHandleA.Z, s.PlanMaxBeam.Z);
  // The imported half-breadth in millimetres, as the import measured it; 0
  // for a kayak read from a design file.
  EXPECT_EQ(s.WizardBeam, 0);
  s.Kayak.YakMaxHalfBreadth = 300;
  InitDeckScreens(s, &y);
  EXPECT_EQ(s.WizardBeam, 300);
}

TEST(ImportedKayakDeck, RimCutFromThePlacedOutline) {
  // The outline U = (40, 0), (40, 6), (60, 6), (60, 0) after conversion and
  // its 40-inch offset.
  YakBlock y = Kayak();
  for (std::array<Point3D, 5>* shape : {&y.YakProfile1, &y.YakProfile2, &y.YakProfile3}) {
    (*shape)[1].X = 508, (*shape)[1].Y = 0;
    (*shape)[2].X = 508, (*shape)[2].Y = 152.4;
    (*shape)[3].X = 0, (*shape)[3].Y = 152.4;
    (*shape)[4].X = 0, (*shape)[4].Y = 0;
  }
  y.YakProfile1[2].Y = y.YakProfile3[2].Y = 0;  // only "B" has the test's shape
  y.YakSpans[1].End.X = 1016;
  WizardState s = Imported(y);
  struct Case {
    const char* what;
    double got, want;
  } cases[] = {
      {"CrownTop.X", s.CrownTop.X, 40},            {"CrownTop.Z", s.CrownTop.Z, 0},
      {"OpeningHandle3.X", s.OpeningHandle3.X, 40}, {"OpeningHandle3.Z", s.OpeningHandle3.Z, 3},
      {"OpeningHandle1.X", s.OpeningHandle1.X, 45}, {"OpeningHandle1.Z", s.OpeningHandle1.Z, 4.5},
      {"OpeningSide.X", s.OpeningSide.X, 50},       {"OpeningSide.Z", s.OpeningSide.Z, 4.5},
      {"OpeningHandle2.X", s.OpeningHandle2.X, 55}, {"OpeningHandle2.Z", s.OpeningHandle2.Z, 4.5},
      {"OpeningHandle4.X", s.OpeningHandle4.X, 60}, {"OpeningHandle4.Z", s.OpeningHandle4.Z, 3},
      {"CrownTop2.X", s.CrownTop2.X, 60},           {"CrownTop2.Z", s.CrownTop2.Z, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-12) << c.what;
  // Heights: the front handle at the fore crown's top, the others at the aft.
  EXPECT_EQ(s.CrownTop.Y, s.OpeningHandle3.Y);
  for (const Point3D* p : {&s.OpeningHandle1, &s.OpeningSide, &s.OpeningHandle2, &s.OpeningHandle4})
    EXPECT_EQ(p->Y, s.CrownTop2.Y);
  // The shape copies are the three outlines reversed, in inches.
  EXPECT_NEAR(s.YakProfileCopy2[2].Y, 6, 1e-12);
  EXPECT_NEAR(s.YakProfileCopy2[4].X, 20, 1e-12);
  EXPECT_EQ(s.YakProfileCopy1[3].Y, 0);
}

TEST(ImportedKayakDeck, WithoutAPlacedOutlineTheBoxesPlaceTheOpening) {
  struct Case {
    int flag;
    const char* letter;
  } cases[] = {{0, "B"}, {2, "A"}, {1, "b"}, {1, "D"}, {1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.flag << " '" << c.letter << "'");
    YakBlock y = Kayak();
    y.YakSpans[1].Kind = c.flag;
    y.YakSpans[1].Label = c.letter;
    Boat b;
    b.code = 907;
    b.cockpitWidth = 16;
    // Another style's opening left in the state before.
    WizardState s = Enter(b, &y);
    s.OpeningSide.X = 500;
    s.OpeningHandle2.Z = -7;
    InitDeckScreens(s, &y);
    // The crown's high points stay those of the imported crowns.
    EXPECT_NEAR(s.CrownTop.X, 90.2, 1e-12);
    EXPECT_NEAR(s.CrownTop2.X, 123.2, 1e-12);
    EXPECT_EQ(s.CrownTop.Z, 0);
    EXPECT_EQ(s.CrownTop2.Z, 0);
    // The opening at the widest station, the box's half-width out, on the
    // deck arc; its handles between it and the crown's high points.
    EXPECT_EQ(s.OpeningSide.X, s.PlanMaxBeam.X);
    EXPECT_EQ(s.OpeningSide.Z, 8);
    EXPECT_GT(s.OpeningSide.Y, s.PlanMaxBeam.Y);
    EXPECT_LT(s.OpeningSide.Y, s.CrownTop2.Y);
    EXPECT_EQ(s.OpeningHandle2.Z, 8);
    EXPECT_GT(s.OpeningHandle1.X, s.CrownTop.X);
    EXPECT_LT(s.OpeningHandle1.X, s.OpeningSide.X);
    EXPECT_GT(s.OpeningHandle2.X, s.OpeningSide.X);
    EXPECT_LT(s.OpeningHandle2.X, s.CrownTop2.X);
    EXPECT_EQ(s.OpeningHandle3.Z, 4);
    EXPECT_EQ(s.OpeningHandle4.Z, 4);
    Draw(s, true);
    EXPECT_GE(s.PointCounter, 1);
  }
}

TEST(ImportedKayakDeck, ViewsHaveAHeightWithoutTheImportedHalfBreadth) {
  YakBlock y = Kayak();
  struct Case {
    double maxHalfBreadth;  // millimetres; 0 when read from a design file
    int code;
    double h;
  } cases[] = {
      {0, 907, 11.5},          // the section's half-beam
      {304.8, 907, 12},        // the imported half-breadth
      {0, 7, 11.5},            // other codes: half the beam, in inches
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.maxHalfBreadth << " " << c.code);
    Boat b;
    b.code = c.code;
    WizardState s = Enter(b, &y);
    s.Kayak.YakMaxHalfBreadth = c.maxHalfBreadth;
    InitDeckScreens(s, &y);
    const DeckScreenHead h = Draw(s, true);
    EXPECT_NEAR(h.h, c.h, 1e-12);
    EXPECT_GT(h.TopView.Top, h.TopView.Bottom);
    EXPECT_GT(h.SideView.Top, h.SideView.Bottom);
  }
}

TEST(ImportedKayakDeck, DeckLinesAreCodeSevensOnTheSamePoints) {
  for (bool outline : {true, false})
    for (int n : {1, 2, 3, 10, 20})
      for (int a : {-9, 0, 9})
        for (int m : {0, 20}) {
          SCOPED_TRACE(::testing::Message() << outline << " n" << n << " a" << a << " m" << m);
          YakBlock y = Kayak();
          if (!outline) y.YakSpans[1].Kind = 0;
          Boat b;
          b.code = 907;
          b.panels = n;
          b.adjust = a;
          b.mid = m;
          WizardState s = Enter(b, &y);
          WizardState seven = s;
          seven.DeckStyleCode = 7;
          Draw(s, true);
          Draw(seven, true);
          EXPECT_EQ(s.PointCounter, seven.PointCounter);
          if (n == 1) {
            EXPECT_EQ(s.PointCounter, 0);
          }
          for (size_t i = 1; i <= 8; ++i) {
            ASSERT_EQ(s.DeckPanelPoints[i].size(), static_cast<size_t>(n) + 1);
            for (size_t e = 0; e < s.DeckPanelPoints[i].size(); ++e) {
              const Point3D& p = s.DeckPanelPoints[i][e];
              const Point3D& q = seven.DeckPanelPoints[i][e];
              ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z)) << i << " " << e;
              ASSERT_TRUE(p.X == q.X && p.Y == q.Y && p.Z == q.Z) << i << " " << e;
            }
          }
          // Lines that end on the rim come first, and only those.
          for (int k = 0; k <= n - 2; ++k)
            EXPECT_EQ(k < s.PointCounter, s.DeckPanelPoints[5][static_cast<size_t>(k)].Z < s.OpeningSide.Z) << k;
        }
}

TEST(ImportedKayakDeck, SideViewDragsRecomputeNoRimPoints) {
  WizardState s = Imported(Kayak());
  Draw(s, true);
  const WizardState before = s;
  s.MouseH = s.CrownTop2.X;
  s.MouseV = s.CrownTop2.Y;
  DeckSideViewMouseDown(s);
  ASSERT_EQ(s.DraggingCrownTop2, -1);
  ASSERT_TRUE(DeckSideViewMouseMove(s, s.CrownTop2.X, s.CrownTop2.Y + 1));
  for (const auto& [got, was] : {std::pair{&s.OpeningSide, &before.OpeningSide},
                                 std::pair{&s.OpeningHandle1, &before.OpeningHandle1},
                                 std::pair{&s.OpeningHandle2, &before.OpeningHandle2},
                                 std::pair{&s.OpeningHandle4, &before.OpeningHandle4}})
    EXPECT_TRUE(got->X == was->X && got->Y == was->Y && got->Z == was->Z);
  DeckSideViewMouseUp(s);
  // A top-view drag rebuilds the rim handles as for code 7.
  s.MouseH = s.OpeningSide.X;
  s.MouseV = s.OpeningSide.Z;
  DeckTopViewMouseDown(s);
  ASSERT_EQ(s.DraggingOpeningSide, -1);
  ASSERT_TRUE(DeckTopViewMouseMove(s, 0, 3.5));
  EXPECT_EQ(s.OpeningSide.Z, 3.5);
  EXPECT_EQ(s.OpeningHandle4.X, s.CrownTop2.X);
  EXPECT_EQ(s.OpeningHandle4.Z, 3.5 / 3);
}

}  // namespace
}  // namespace plankora
