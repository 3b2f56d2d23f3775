// What every deck style's lines keep over the deck page's sliders (panel
// count, both spacing sliders at their ends and start) and the size page's
// (length, beam and beam position at their ends and start), in English and
// metric units: finite points, chine points as the front view divides them,
// the rim lines counted innermost first, the handle limits, every end and
// anchor inside the plan sheer and between bow and stern, the transom ends
// counted, and metric lines equal to English ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "deck_fixture.h"
#include "geometry/bezier.h"
#include "wizard/deckscreens.h"
#include "wizard/wizardstate.h"

namespace plankora {
namespace {

using namespace plankora::testing;

bool IsTransom(int code) {
  return code == 9 || code == 10 || code == 11 || code == 12 || code == 16 || code == 17 || code == 27 ||
         code == 1601 || code == 1701;
}
bool IsCockpit(int code) {
  return code == 7 || code == 8 || code == 16 || code == 17 || code == 701 || code == 801 || code == 907 ||
         code == 1601 || code == 1701;
}
bool IsCoveredDeck(int code) { return code == 0 || code == 1 || code == 9 || code == 10 || code == 27; }

// The plan sheer's half-breadth at x (0 beyond the ends), by bisection on
// each half's parameter (X grows along both halves).
double SheerHalfBreadth(const WizardState& s, double x) {
  if (x < 0 || x > s.HullLength) return 0;
  const bool fore = x <= s.PlanMaxBeam.X;
  const Point3D& p0 = fore ? s.PlanBowEnd : s.PlanMaxBeam;
  const Point3D& p1 = fore ? s.PlanBowHandleA : s.PlanSternHandleB;
  const Point3D& p2 = fore ? s.PlanBowHandleB : s.PlanSternHandleA;
  const Point3D& p3 = fore ? s.PlanMaxBeam : s.PlanSternEnd;
  double lo = 0, hi = 1;
  for (int i = 0; i < 80; ++i) {
    const double mid = (lo + hi) / 2;
    (BezierPoint(p0, p1, p2, p3, mid).X < x ? lo : hi) = mid;
  }
  return BezierPoint(p0, p1, p2, p3, (lo + hi) / 2).Z;
}

std::string Num(double v) { return std::to_string(v); }

TEST(DeckLineInvariants, EveryStyleOverTheSlidersInBothUnits) {
  const YakBlock kayak = Kayak();
  const int codes[] = {0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 16, 17, 27, 701, 801, 907, 1601, 1701};
  int states = 0;
  for (int code : codes)
    for (int length : {48, 204, 360})
      for (int beam : {12, 23, 120})
        for (int percent : {45, 55, 60}) {
          // The imported kayak has its own size.
          if (code == 907 && (length != 204 || beam != 23 || percent != 55)) continue;
          Boat b;
          b.code = code;
          b.length = length;
          b.beam = beam;
          b.percent = percent;
          b.sternIndex = IsTransom(code) ? 1 : 0;
          b.cockpitWidth = beam * 0.6;
          b.cockpitLength = length * 0.15;
          b.aftToCG = length * 0.05;
          if (IsCockpit(code) && code != 907) {
            // Only cockpits that the deck-style page lets through.
            WizardState probe = Enter(b);
            const bool recessed = code == 701 || code == 801 || code == 1601 || code == 1701;
            if (!CockpitBoxesProblem(Num(b.cockpitLength), Num(b.cockpitWidth), Num(b.aftToCG), probe, recessed)
                     .empty())
              continue;
          }
          // The deck page's sliders are read by the redraw only: one entry
          // serves them all.
          Boat metric = b;
          metric.lengthFactor = 2.54;
          WizardState entered = Enter(b, &kayak), enteredMetric = Enter(metric, &kayak);
          const std::vector<Point3D> front = entered.SectionChinePoints, bow = entered.BowChinePoints,
                                     stern = entered.SternChinePoints;
          Draw(entered, code == 907);
          Draw(enteredMetric, code == 907);
          for (int n : {1, 2, 3, 10, 20})
            for (int a : {-9, 0, 9})
              for (int m : {0, 20}) {
                SCOPED_TRACE(::testing::Message() << code << " L" << length << " B" << beam << " p" << percent
                                                  << " n" << n << " a" << a << " m" << m);
                WizardState s = entered, sm = enteredMetric;
                for (WizardState* t : {&s, &sm}) {
                  t->Controls.NumberOfDeckPanels = n;
                  t->Controls.SliderAdjust = a;
                  t->Controls.SliderAdjustMidPoints = m;
                }
                Draw(s, code == 907);
                Draw(sm, code == 907);
                ++states;
                const auto& D = s.DeckPanelPoints;
                const double L = s.HullLength, Zt = s.PlanSternEnd.Z, w = s.OpeningSide.Z;
                // The tail divides the section and both outlines as the front view does.
                ASSERT_EQ(s.SectionChinePoints.size(), front.size());
                for (size_t i = 0; i < front.size(); ++i) {
                  ASSERT_TRUE(s.SectionChinePoints[i].Y == front[i].Y && s.SectionChinePoints[i].Z == front[i].Z);
                  ASSERT_TRUE(s.BowChinePoints[i].Y == bow[i].Y && s.BowChinePoints[i].Z == bow[i].Z);
                  ASSERT_TRUE(s.SternChinePoints[i].Y == stern[i].Y && s.SternChinePoints[i].Z == stern[i].Z);
                }
                int rim = 0, transomEnds = 0;
                for (int k = 0; k <= n - 2; ++k) {
                  SCOPED_TRACE(k);
                  const size_t e = static_cast<size_t>(k);
                  for (size_t i = 1; i <= 8; ++i) {
                    const Point3D& p = D[i][e];
                    ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z)) << i;
                    const Point3D& q = sm.DeckPanelPoints[i][e];
                    ASSERT_NEAR(p.X, q.X, 1e-9) << "metric " << i;
                    ASSERT_NEAR(p.Y, q.Y, 1e-9) << "metric " << i;
                    ASSERT_NEAR(p.Z, q.Z, 1e-9) << "metric " << i;
                  }
                  const Point3D &P1 = D[1][e], &P2 = D[2][e], &P3 = D[3][e], &P4 = D[4][e], &P5 = D[5][e],
                                &P7 = D[7][e], &P8 = D[8][e];
                  // The covered deck crosses the widest station at one anchor.
                  const Point3D& P6 = IsCoveredDeck(code) ? P5 : D[6][e];
                  if (IsCockpit(code)) {
                    EXPECT_EQ(P5.Z, P6.Z);
                    EXPECT_NE(P5.Z, w);
                    if (P5.Z < w) {
                      EXPECT_EQ(rim, k) << "rim lines come first";
                      ++rim;
                    }
                  }
                  if (code != 1 && code != 10) {
                    EXPECT_GE(P7.X, P1.X);
                    EXPECT_GE(P2.X, P1.X);
                    EXPECT_LE(P8.X, P3.X);
                    EXPECT_LE(P4.X, P3.X);
                    EXPECT_LE(P2.Z, P5.Z);
                    EXPECT_LE(P4.Z, P6.Z);
                  }
                  // Codes 9 and 27 keep no count of their transom ends.
                  if (IsTransom(code) && code != 9 && code != 27 && P3.X == L && P3.Z <= Zt) ++transomEnds;
                  // A beam wider than the boat is long bends the plan edge
                  // itself past the ends; the lines follow it there.
                  if (beam > length) continue;
                  const double tol = 1e-9 * (1 + L);
                  for (const Point3D* p : {&P1, &P3, &P5, &P6}) {
                    EXPECT_GE(p->X, -tol);
                    EXPECT_LE(p->X, L + tol);
                    EXPECT_GE(p->Z, -tol);
                    EXPECT_LE(p->Z, SheerHalfBreadth(s, p->X) + 1e-6);
                  }
                  if (HasFailure()) return;
                }
                if (IsCockpit(code)) {
                  EXPECT_EQ(s.PointCounter, rim);
                }
                EXPECT_EQ(s.DeckIndexCount2, transomEnds);
                if (HasFailure()) return;
              }
        }
  EXPECT_GT(states, 10000);
}

// The tail's chine points after the front view's handles, its panel count
// or the arrays themselves changed between two redraws: always those of a
// fresh division.
TEST(DeckLineInvariants, TailFollowsEveryChangeOfTheSection) {
  WizardState s = Enter({});
  Draw(s);
  auto expectFresh = [](const WizardState& got, const char* what) {
    WizardState fresh = got;
    DivideFrontViewChines(fresh);
    const std::vector<Point3D>* arrays[][2] = {{&got.SectionChinePoints, &fresh.SectionChinePoints},
                                               {&got.BowChinePoints, &fresh.BowChinePoints},
                                               {&got.SternChinePoints, &fresh.SternChinePoints}};
    for (auto& pair : arrays) {
      ASSERT_EQ(pair[0]->size(), pair[1]->size()) << what;
      for (size_t i = 0; i < pair[0]->size(); ++i) {
        const Point3D &a = (*pair[0])[i], &b = (*pair[1])[i];
        EXPECT_TRUE(a.X == b.X && a.Y == b.Y && a.Z == b.Z) << what << " " << i;
      }
    }
    EXPECT_EQ(got.SectionDivision.Total, fresh.SectionDivision.Total) << what;
    EXPECT_EQ(got.SternChineParams, fresh.SternChineParams) << what;
  };
  Draw(s);
  expectFresh(s, "redrawn");
  s.hp6.Y += 0.5;
  Draw(s);
  expectFresh(s, "hp6 moved");
  s.stp2.Y -= 0.25;
  Draw(s);
  expectFresh(s, "stp2 moved");
  s.HullPanelCount = 5;
  Draw(s);
  expectFresh(s, "five panels");
  EXPECT_EQ(s.SectionChinePoints.size(), 6u);
  s.BowChinePoints.assign(2, Point3D{});
  Draw(s);
  expectFresh(s, "arrays overwritten");
  EXPECT_NEAR(s.HandleRadius, 1.071, 1e-12);  // the deck's, not the front view's
}

}  // namespace
}  // namespace plankora
