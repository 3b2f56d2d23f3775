// Wizard states for the hull generators' tests, made by the wizard's own page
// steps: starting shape, front view and, for a covered deck, the deck page.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "geometry/bezier.h"
#include "geometry/vectors.h"
#include "model/design.h"
#include "wizard/deckscreens.h"
#include "wizard/wizardstate.h"

namespace plankora::testing {

struct WizardAnswers {
  int n = 2;           // hull panels
  int length = 204;    // inches
  int beam = 23;       // inches
  int position = 55;   // beam position, percent of the length
  int stern = 0;       // 0 Standard, 1 Transom
  int bow = 0;
  DeckOption deck = DeckOption::NoDeck;
  DeckOrigin origin = DeckOrigin::Centerline;
};

// The state the finish step hands to the generators, for these answers.
inline WizardState WizardFor(const WizardAnswers& a) {
  WizardState s;
  s.Controls.SliderLength = a.length;
  s.Controls.SliderBeam = a.beam;
  s.Controls.SliderBeamAtLengthPercent = a.position;
  s.Controls.SliderHullPanels = a.n;
  s.Controls.SternIndex = a.stern;
  s.Controls.BowIndex = a.bow;
  s.Controls.Deck = a.deck;
  s.Controls.Origin = a.origin;
  s.WizardPaddlerWeight = 200;
  s.WizardPaddler2Weight = 0;
  s.WizardCargoWeight = 50;
  ApplyWindowSteps(s);
  PlaceStartingShape(s, Design{});
  SetFrontViewScale(s, false);
  DivideFrontViewChines(s);
  ApplyEndHeightGuard(s);
  UpdateDeckStyle(s, false);
  PrepareFinish(s);
  return s;
}

// The deck page for the covered-deck style of the state's code (0, 1, 9,
// 10) with D deck panels, the spacing sliders at their start: the starting
// deck lines, one redraw's deck lines and its chine points.
inline void LayCoveredDeck(WizardState& s, int code, int D) {
  (void)code;
  s.Controls.NumberOfDeckPanels = D;
  InitDeckScreens(s);
  const DeckScreenHead head = DeckScreensHead(s, false);
  ComputeDeckLines(s, head);
  DeckScreensTail(s);
  PrepareFinish(s);
}

// The deck page of style `code` (which the deck, origin and stern answers
// give) with n hull and d deck panels, laid out by the page's own steps at
// its defaults; `a` holds the other answers.
inline WizardState DeckPageFor(int code, DeckOption deck, DeckOrigin origin, int stern, int n, int d,
                               WizardAnswers a = {}) {
  a.n = n;
  a.deck = deck;
  a.origin = origin;
  a.stern = stern;
  WizardState s = WizardFor(a);
  EXPECT_EQ(s.DeckStyleCode, code);
  LayCoveredDeck(s, code, d);
  return s;
}

// Moves the deck lines' inner ends so that exactly the first C end on the
// cockpit's rim, within its half-breadth (points on the rim's pieces at their
// Z), and the others beyond it toward the sheer, as the screen's spacing
// slider does. A cockpit generator cuts those C lines at the rim.
inline void ForceRimLines(WizardState& s, int C) {
  const int d = *s.DeckPanelCount;
  const double w = s.OpeningSide.Z, hb = s.PlanMaxBeam.Z;
  auto& D = s.DeckPanelPoints;
  for (int k = 0; k <= d - 2; ++k) {
    const size_t e = static_cast<size_t>(k);
    if (k < C) {
      const double z = w * (k + 1) / (C + 1);
      D[5][e] = {s.OpeningSide.X - (s.OpeningSide.X - s.CrownTop.X) * (C - k) / (C + 1), s.OpeningSide.Y, z};
      D[6][e] = {s.OpeningSide.X + (s.CrownTop2.X - s.OpeningSide.X) * (C - k) / (C + 1), s.OpeningSide.Y, z};
    } else {
      const double z = w + (hb - w) * (k - C + 1) / (d - C + 1);
      D[5][e] = D[6][e] = {s.PlanMaxBeam.X, s.OpeningSide.Y, z};
    }
    D[7][e] = {D[5][e].X - 3, D[5][e].Y, D[5][e].Z};
    D[8][e] = {D[6][e].X + 3, D[6][e].Y, D[6][e].Z};
  }
}

// The deck lines whose inner end lies within the cockpit's half-breadth.
inline int RimLinesOf(const WizardState& s) {
  int C = 0;
  for (int k = 0; k <= *s.DeckPanelCount - 2; ++k) C += s.DeckPanelPoints[5][static_cast<size_t>(k)].Z <= s.OpeningSide.Z;
  return C;
}

// A change that makes a state one the generators must refuse.
struct Spoil {
  const char* What;
  std::function<void(WizardState&)> Apply;
};

// What every cockpit generator refuses: a cockpit box without a number or not
// above 0, a rim line after a line beyond the rim (an order the deck-line
// screen never makes), the deck lines' aft inner points missing.
inline std::vector<Spoil> CockpitSpoils() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {
      {"cockpit length missing", [nan](WizardState& s) { s.Controls.CockpitLength = nan; }},
      {"cockpit length 0", [](WizardState& s) { s.Controls.CockpitLength = 0; }},
      {"cockpit width negative", [](WizardState& s) { s.Controls.CockpitWidth = -18; }},
      {"aft-to-CG missing", [nan](WizardState& s) { s.Controls.CockpitAftToCG = nan; }},
      {"a rim line after a line beyond the rim",
       [](WizardState& s) {
         ForceRimLines(s, 1);
         for (int j = 5; j <= 8; ++j) std::swap(s.DeckPanelPoints[j][0], s.DeckPanelPoints[j][1]);
       }},
      {"aft inner points missing", [](WizardState& s) { s.DeckPanelPoints[6].clear(); }},
  };
}

// Moves the stern ends of a transom deck's lines so that `onTransom` of them
// end on the transom top: the first ones for code 10, the last for code 9.
inline void SplitTransomLines(WizardState& s, int code, int onTransom) {
  const int D = *s.DeckPanelCount;
  const double Zs = s.PlanSternEnd.Z, L = s.WizardLength;
  for (int p = 0; p <= D - 2; ++p) {
    Point3D& e = s.DeckPanelPoints[3][static_cast<size_t>(p)];
    const bool top = code == 10 ? p < onTransom : p >= D - 1 - onTransom;
    if (code == 10)
      e = top ? Point3D{L, s.PlanSternEnd.Y, Zs * (p + 1) / (onTransom + 1)}
              : Point3D{L - 1 - p, s.PlanSternEnd.Y, Zs * 1.05 + p};
    else
      e = top ? Point3D{L, s.PlanSternEnd.Y, Zs * (p + 1) / D} : Point3D{L * 0.8 + p, s.CrownSternEnd.Y, 0};
  }
}

}  // namespace plankora::testing
