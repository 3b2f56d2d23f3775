// Wizard states for the hull generators' tests, made by the wizard's own page
// steps: starting shape, front view and, for a covered deck, the deck page.
#pragma once

#include <algorithm>
#include <cmath>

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
