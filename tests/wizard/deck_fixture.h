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

// An imported point in millimetres, Y downwards, from inches.
inline Point3D Mm(double x, double y) {
  Point3D p;
  p.X = x * 25.4;
  p.Y = -y * 25.4;
  return p;
}

// A 204-inch kayak: its side sheer, fore and aft crowns, and a cockpit
// outline "B" of 30 by 8 inches placed 90 inches from the bow.
inline YakBlock Kayak() {
  YakBlock y;
  y.IsYakBased = 1;
  const double sheer[8][2] = {{0, 0}, {0, 11.5}, {30, 9}, {80, 7.5}, {112.2, 7.475}, {150, 7.6}, {180, 9}, {204, 10.35}};
  for (size_t k = 1; k <= 7; ++k) y.YakSheerZCurve[k] = Mm(sheer[k][0], sheer[k][1]);
  const double fore[5][2] = {{0, 0}, {0, 11.5}, {30, 12}, {70, 12.5}, {90.2, 12.5}};
  const double aft[5][2] = {{0, 0}, {123.2, 9}, {150, 9.5}, {180, 10.2}, {204, 10.35}};
  for (size_t k = 1; k <= 4; ++k) {
    y.YakDeckCurve2[k] = Mm(fore[k][0], fore[k][1]);
    y.YakDeckCurve[k] = Mm(aft[k][0], aft[k][1]);
  }
  // The shapes in plan: X along the boat from the shape's own origin, Y the
  // half-width, listed stern end first as the import holds them.
  auto shape = [](std::array<Point3D, 5>& s, double length, double half) {
    const double pts[5][2] = {{0, 0}, {length, 0}, {length, half}, {0, half}, {0, 0}};
    for (size_t k = 1; k <= 4; ++k) {
      s[k].X = pts[k][0] * 25.4;
      s[k].Y = pts[k][1] * 25.4;
    }
  };
  shape(y.YakProfile1, 20, 7);
  shape(y.YakProfile2, 30, 8);
  shape(y.YakProfile3, 40, 9);
  y.NumYakSpans = 1;
  y.YakSpans[1].Kind = 1;
  y.YakSpans[1].Label = "B";
  y.YakSpans[1].End.X = 2286;  // 90 inches
  return y;
}

}  // namespace plankora::testing
