// Wizard states for the hull generators' tests: the wizard's own page steps
// (starting shape, front view) and, until the deck-line screens exist, the
// covered-deck deck lines laid out by hand as the deck-line screen places
// them (spacing sliders at 0): ends on their curves, lines numbered from the
// centreline outward.
#pragma once

#include <algorithm>
#include <cmath>

#include "geometry/bezier.h"
#include "geometry/vectors.h"
#include "model/design.h"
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

// The covered-deck styles' deck edge, crown and deck lines for `code`
// (0, 1, 9 or 10) and D deck panels.
inline void LayCoveredDeck(WizardState& s, int code, int D) {
  const double L = s.WizardLength, b = s.hp1.Z, Ys = s.hp1.Y;
  const double xm = s.Controls.SliderBeamAtLengthPercent / 100.0 * L;
  s.DeckPanelCount = D;
  s.PlanBowEnd = {0, s.btp1.Y, s.btp1.Z};
  s.PlanSternEnd = {L, s.stp1.Y, s.stp1.Z};
  s.BeamSheerPoint = {xm, Ys, b};
  const Point3D mirror{xm, Ys, -b};
  s.PlanBowHandleB = {xm - L / 6, Ys, b};
  s.PlanSternHandleB = {xm + L / 6, Ys, b};
  s.PlanBowHandleA = MirrorAcrossMidplane(s.BeamSheerPoint, s.PlanBowEnd, s.PlanBowHandleB);
  s.PlanSternHandleA = MirrorAcrossMidplane(s.BeamSheerPoint, s.PlanSternEnd, s.PlanSternHandleB);
  s.BowDeckEnd = {s.btp1.X, s.btp1.Y, 0};
  const Point3D sheerStern{L, s.stp1.Y, 0};
  const double Yc = Ys + std::fabs(s.btp1.Y - Ys) * 7 / 8;
  s.ForeDeckPoint = {xm, Yc, 0};
  s.ForeDeckTangent = {xm - L / 6, Yc, 0};
  s.AftDeckTangent = {xm + L / 6, Yc, 0};
  s.BowDeckTangent = MirrorAcrossMidplane(s.ForeDeckPoint, s.BowDeckEnd, s.ForeDeckTangent);
  s.SternDeckTangent = MirrorAcrossMidplane(s.ForeDeckPoint, sheerStern, s.AftDeckTangent);
  const Circle C = CircleThrough3(mirror, s.ForeDeckPoint, s.BeamSheerPoint);
  const double Zs = s.PlanSternEnd.Z, R = C.Radius;
  s.SternDeckEnd = {s.PlanSternEnd.X, s.PlanSternEnd.Y - std::sqrt(R * R - Zs * Zs) + R, 0};
  const bool transom = code == 9 || code == 10;
  const Point3D crownEnd = transom ? s.SternDeckEnd : s.PlanSternEnd;

  std::vector<Point3D>* arrays[] = {&s.DeckPanelPoints1, &s.DeckPanelPoints2, &s.DeckPanelPoints3,
                                    &s.DeckPanelPoints4, &s.DeckPanelPoints5, &s.DeckPanelPoints6,
                                    &s.DeckPanelPoints7, &s.DeckPanelPoints8};
  for (auto* a : arrays) a->assign(static_cast<size_t>(D) + 1, Point3D{});
  const bool centreline = code == 0 || code == 9;
  const double T = 0.25;
  const Point3D mirroredCorner{L, s.PlanSternEnd.Y, -Zs};
  for (int i = 0; i <= D - 2; ++i) {
    const int k = i + 1;
    Point3D mid{xm, 0, b / D * k};
    mid.Y = C.CentreY + CircleOrdinate(C, mid.Z);
    Point3D bow, stern;
    if (centreline) {
      bow.X = T * L - T * L / D * k;
      bow.Y = BezierYAtX(s.PlanBowEnd, s.BowDeckTangent, s.ForeDeckTangent, s.ForeDeckPoint, bow.X);
    } else {
      bow = BezierAtZ(s.PlanBowEnd, s.PlanBowHandleA, s.PlanBowHandleB, s.BeamSheerPoint, mid.Z);
      bow.Z = mid.Z;
    }
    auto onCrownAft = [&](double x) {
      return Point3D{x, BezierYAtX(s.ForeDeckPoint, s.AftDeckTangent, s.SternDeckTangent, crownEnd, x), 0};
    };
    auto onTransomTop = [&](double z) {
      const Circle C2 = CircleThrough3(s.PlanSternEnd, s.SternDeckEnd, mirroredCorner);
      return Point3D{L, C2.CentreY + CircleOrdinate(C2, z), z};
    };
    auto onEdgeAft = [&](double z) {
      Point3D p = BezierAtZ(s.BeamSheerPoint, s.PlanSternHandleB, s.PlanSternHandleA, s.PlanSternEnd, z);
      p.Z = z;
      return p;
    };
    if (code == 0) {
      stern = onCrownAft(L - T * L + T * L / D * k);
    } else if (code == 9) {
      const double xt = s.SternDeckEnd.X * 0.8, span = s.SternDeckEnd.X - xt;
      const double along = (Zs + span) * (static_cast<double>(k) / D);
      stern = along > span ? onTransomTop(along - span) : onCrownAft(xt + along);
    } else if (code == 1) {
      stern = onEdgeAft(mid.Z);
    } else {
      double z = mid.Z;
      if (z == Zs) z *= 1.05;
      stern = z < Zs ? onTransomTop(z) : onEdgeAft(z);
    }
    const double h = (stern.X - bow.X) / 6;
    Point3D fore{mid.X - h, mid.Y, mid.Z}, aft{mid.X + h, mid.Y, mid.Z};
    if (centreline) {
      fore.X = std::max(fore.X, bow.X);
      aft.X = std::min(aft.X, stern.X);
    }
    Point3D bowHandle = MirrorAcrossMidplane(mid, bow, fore), sternHandle = MirrorAcrossMidplane(mid, stern, aft);
    if (centreline) {
      bowHandle.Z = std::min(bowHandle.Z, mid.Z);
      sternHandle.Z = std::min(sternHandle.Z, mid.Z);
      bowHandle.X = std::max(bowHandle.X, bow.X);
      sternHandle.X = std::min(sternHandle.X, stern.X);
    }
    const size_t e = static_cast<size_t>(i);
    s.DeckPanelPoints1[e] = bow;
    s.DeckPanelPoints2[e] = bowHandle;
    s.DeckPanelPoints7[e] = fore;
    s.DeckPanelPoints5[e] = mid;
    s.DeckPanelPoints8[e] = aft;
    s.DeckPanelPoints4[e] = sternHandle;
    s.DeckPanelPoints3[e] = stern;
  }
}

// Moves the stern ends of a transom deck's lines so that `onTransom` of them
// end on the transom top: the first ones for code 10, the last for code 9.
inline void SplitTransomLines(WizardState& s, int code, int onTransom) {
  const int D = *s.DeckPanelCount;
  const double Zs = s.PlanSternEnd.Z, L = s.WizardLength;
  for (int p = 0; p <= D - 2; ++p) {
    Point3D& e = s.DeckPanelPoints3[static_cast<size_t>(p)];
    const bool top = code == 10 ? p < onTransom : p >= D - 1 - onTransom;
    if (code == 10)
      e = top ? Point3D{L, s.PlanSternEnd.Y, Zs * (p + 1) / (onTransom + 1)}
              : Point3D{L - 1 - p, s.PlanSternEnd.Y, Zs * 1.05 + p};
    else
      e = top ? Point3D{L, s.PlanSternEnd.Y, Zs * (p + 1) / D} : Point3D{L * 0.8 + p, s.SternDeckEnd.Y, 0};
  }
}

}  // namespace plankora::testing
