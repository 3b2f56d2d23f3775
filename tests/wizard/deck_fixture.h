// Deck-page states for the deck tests, made by the wizard's own page steps:
// the starting shape, the front view, the guard and the deck page's entry.
#pragma once

#include "model/design.h"
#include "wizard/deckscreens.h"
#include "wizard/wizardstate.h"

namespace plankora::testing {

struct Boat {
  int beam = 23, length = 204, percent = 55, panels = 3, code = 701;
  double lengthFactor = 1.0, cockpitLength = 33, cockpitWidth = 18, aftToCG = 11;
  int adjust = 0, mid = 0, hullPanels = 2, sternIndex = 0;
};

// The state as the pages leave it on entering the deck page.
inline WizardState Enter(const Boat& b, const YakBlock* yak = nullptr) {
  WizardState s;
  WizardControls& c = s.Controls;
  c.SliderBeam = b.beam;
  c.SliderLength = b.length;
  c.SliderBeamAtLengthPercent = b.percent;
  c.NumberOfDeckPanels = b.panels;
  c.LengthFactor = b.lengthFactor;
  c.CockpitLength = b.cockpitLength;
  c.CockpitWidth = b.cockpitWidth;
  c.CockpitAftToCG = b.aftToCG;
  c.SliderAdjust = b.adjust;
  c.SliderAdjustMidPoints = b.mid;
  c.SliderHullPanels = b.hullPanels;
  c.SternIndex = b.sternIndex;
  ApplyWindowSteps(s);
  PlaceStartingShape(s, Design{});
  s.DeckStyleCode = b.code;
  SetFrontViewScale(s, false);
  DivideFrontViewChines(s);
  ApplyEndHeightGuard(s);
  InitDeckScreens(s, yak);
  return s;
}

// One redraw without the window: head, deck lines, tail.
inline DeckScreenHead Draw(WizardState& s, bool isYakBased = false) {
  DeckScreenHead h = DeckScreensHead(s, isYakBased);
  ComputeDeckLines(s, h);
  DeckScreensTail(s);
  return h;
}

}  // namespace plankora::testing
