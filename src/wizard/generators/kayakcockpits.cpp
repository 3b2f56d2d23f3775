// The kayak cockpits (codes 7 and 8): a closed deck with one cockpit whose
// rim is part of the deck centreline's chine 1. The deck is numbered first
// (centreline with the rim 1..13, the sheer 14..18 around 1, 16 and 13),
// then the deck lines, then the keel line and the inner hull chines.
//
// A deck line is a rim line when its inner end lies within the cockpit's
// half-breadth: its fore part ends on the rim's fore piece, its aft part
// starts on the rim's aft piece, and the rim between belongs to its chine.
// Any other deck line is a crown line, both parts meeting on the deck crown.
// Code 7 hangs the lines from the centreline, code 8 from the sheer; the two
// differ only in the host pieces, the deck panels' ends and the floaters'
// chines, which the `fromEdge` switch names.
#include <algorithm>
#include <cmath>

#include "wizard/generators/genkit.h"
#include "wizard/generators/hullgenerators.h"

namespace plankora {

namespace {

using gen::DesignBuilder;
using gen::Guarded;
using gen::HullFrame;
using gen::Locks;
using gen::Piece;

}  // namespace

namespace gen {

CockpitBoxes CheckCockpitBoxes(const WizardState& s) {
  const WizardControls& c = s.Controls;
  // A box without a number reaches here as a value that is not finite; the
  // file would otherwise hold a cockpit the loader cannot place.
  if (!std::isfinite(c.CockpitLength) || !std::isfinite(c.CockpitWidth) || !std::isfinite(c.CockpitAftToCG))
    throw Refusal("The cockpit's length, width and distance aft of the centre of gravity must be numbers.");
  if (c.CockpitLength <= 0) throw Refusal("The cockpit's length must be above 0.");
  if (c.CockpitWidth <= 0) throw Refusal("The cockpit's width must be above 0.");
  return {c.CockpitAftToCG, c.CockpitLength, c.CockpitWidth};
}

std::vector<bool> KayakRimLines(const WizardState& s, int d) {
  std::vector<bool> rim(static_cast<size_t>(std::max(d - 1, 0)));
  for (int k = 0; k <= d - 2; ++k)
    rim[static_cast<size_t>(k)] = s.DeckPanelPoints[5][static_cast<size_t>(k)].Z <= s.OpeningSide.Z;
  for (int k = 1; k <= d - 2; ++k)
    if (rim[static_cast<size_t>(k)] && !rim[static_cast<size_t>(k - 1)])
      throw Refusal("The deck lines are out of order: the lines that end on the cockpit rim must come first.");
  return rim;
}

}  // namespace gen

namespace {

Design KayakCockpit(const WizardState& s, bool fromEdge) {
  gen::CheckHullState(s);
  const int d = gen::CheckDeckState(s);
  const gen::CockpitBoxes box = gen::CheckCockpitBoxes(s);
  gen::CheckOpeningPoints(s, "The cockpit's rim holds a point that is not a number.");
  gen::CheckAftInnerPoints(s, d);

  // Each line classified once; the count and every number follow from it.
  const std::vector<bool> rim = gen::KayakRimLines(s, d);
  const int C = static_cast<int>(std::count(rim.begin(), rim.end(), true));
  auto isRim = [&rim](int k) { return rim[static_cast<size_t>(k)]; };
  auto bk = [C](int k) { return 19 + 7 * k + std::min(k, C); };
  auto sk = [C](int k) { return 6 + 4 * k + 2 * std::min(k, C); };
  auto ek = [C](int k) { return 18 + 7 * (k + 1) + std::min(k + 1, C); };
  const int B = 18 + 7 * (d - 1) + C;

  const HullFrame h = gen::PointedHull(s);
  const int n = h.n;
  const Locks lineEnd{0, 1, 1};

  DesignBuilder b(s, h.L);
  // Deck centreline with the cockpit rim, then the sheer.
  gen::CockpitCentrelineAndSheer(b, s, B + 1, B + 11);
  // Deck lines.
  for (int k = 0; k <= d - 2; ++k) gen::DeckLineVertices(b, s, k, bk(k), isRim(k), lineEnd, lineEnd);
  // Keel line and inner hull chines.
  gen::KeelWithStem(b, B + 1, h, 1);
  gen::SternPost(b, B + 9, h.SternProfile, 13);
  for (int i = 1; i <= n - 1; ++i) gen::InnerHullChine(b, B + 7 * i + 5, h, i, 1);

  // Segments.
  const Piece foreCentre{1, 2, 3, 4}, rimFore{4, 5, 6, 7}, rimAft{7, 8, 9, 10}, aftCentre{10, 11, 12, 13};
  const Piece sheerBow{1, 14, 15, 16}, sheerStern{16, 17, 18, 13};
  const Piece hostFore = fromEdge ? sheerBow : foreCentre, hostAft = fromEdge ? sheerStern : aftCentre;
  b.Seg(1, foreCentre);
  b.Seg(2, rimFore);
  b.Seg(3, rimAft);
  b.Seg(4, aftCentre);
  b.Seg(5, sheerBow);
  b.Seg(6, sheerStern);
  for (int k = 0; k <= d - 2; ++k) {
    const int sN = sk(k), v = bk(k);
    b.Seg(sN + 1, hostFore, 1, v);
    b.Seg(sN + 2, {v, v + 1, v + 2, v + 3});
    if (isRim(k)) {
      b.Seg(sN + 3, rimFore, 2, v + 3);
      b.Seg(sN + 4, rimAft, 1, v + 4);
      b.Seg(sN + 5, {v + 4, v + 5, v + 6, v + 7});
      b.Seg(sN + 6, hostAft, 2, v + 7);
    } else {
      b.Seg(sN + 3, {v + 3, v + 4, v + 5, v + 6});
      b.Seg(sN + 4, hostAft, 2, v + 6);
    }
  }
  const int t = 4 * d + 2 * C + 2;
  const Piece stem{1, B + 1, B + 2, B + 3}, post{B + 9, B + 10, B + 11, 13};
  b.Seg(t + 1, stem);
  b.Seg(t + 2, {B + 3, B + 4, B + 5, B + 6});
  b.Seg(t + 3, {B + 6, B + 7, B + 8, B + 9});
  b.Seg(t + 4, post);
  for (int i = 1; i <= n - 1; ++i) {
    const int sN = t + 4 * i, v = B + 7 * i;
    b.Seg(sN + 1, stem, 1, v + 5);
    b.Seg(sN + 2, {v + 5, v + 6, v + 7, v + 8});
    b.Seg(sN + 3, {v + 8, v + 9, v + 10, v + 11});
    b.Seg(sN + 4, post, 2, v + 11);
  }

  // Chines: centreline with the rim, then per rim line the chine ahead of and
  // behind the cockpit and the line itself, per crown line the line.
  b.ChineOf(1, {1, 2, 3, 4});
  for (int k = 0; k <= d - 2; ++k) {
    const int sN = sk(k);
    if (isRim(k)) {
      if (k == 0)
        b.ChineOf(2, {7, 8, 9, 3, 4});
      else
        b.ChineOf(2 * k + 2, {sN + 1, sN + 2, sN + 3, sN - 2, sN - 1, sN});
      b.ChineOf(2 * k + 3, {sN + 1, sN + 2, sN + 3, sN + 4, sN + 5, sN + 6});
    } else {
      b.ChineOf(k + C + 2, {sN + 1, sN + 2, sN + 3, sN + 4});
    }
  }
  b.ChineOf(d + C + 1, {5, 6});
  for (int i = 1; i <= n - 1; ++i) b.ChineOf(d + C + 1 + i, {t + 4 * i + 1, t + 4 * i + 2, t + 4 * i + 3, t + 4 * i + 4});
  b.ChineOf(n + d + C + 1, {t + 1, t + 2, t + 3, t + 4});

  // Deck panels: a strip begins where its two chines part and ends where
  // they meet; from the centreline that is the outer line's own ends, from
  // the sheer the inner line's.
  auto panel = [&b](int p, int e1, int e2, int hull) { b.PanelOf(p, p, p + 1, e1, e2, hull); };
  for (int k = 0; k <= d - 2; ++k) {
    const int v = bk(k);
    if (!fromEdge) {
      if (isRim(k)) {
        panel(2 * k + 1, v, v + 3, 0);
        panel(2 * k + 2, v + 4, v + 7, 0);
      } else {
        panel(k + C + 1, v, v + 6, 0);
      }
    } else if (isRim(k)) {
      panel(2 * k + 1, k == 0 ? 1 : bk(k - 1), v + 3, 0);
      panel(2 * k + 2, v + 4, k == 0 ? 13 : ek(k - 1), 0);
    } else {
      panel(k + C + 1, k == 0 ? 1 : bk(k - 1), k == 0 ? 13 : ek(k - 1), 0);
    }
  }
  if (fromEdge && d > 1)
    panel(d + C, bk(d - 2), B, 0);
  else
    panel(d + C, 1, 13, 0);
  panel(d + C + 1, 1, 13, 1);
  for (int i = 1; i <= n - 1; ++i) panel(d + C + 1 + i, B + 7 * i + 5, B + 7 * i + 11, 1);

  // Floaters: the deck lines' ends on their host, a rim line's inner ends on
  // the rim (chine 1); both ends of every hull chine on the keel line.
  const int host = fromEdge ? d + C + 1 : 1;
  for (int k = 0; k <= d - 2; ++k) {
    const int v = bk(k);
    b.FloaterOf(v, host);
    if (isRim(k)) {
      b.FloaterOf(v + 3, 1);
      b.FloaterOf(v + 4, 1);
    }
    b.FloaterOf(ek(k), host);
  }
  for (int i = 1; i <= n - 1; ++i) {
    b.FloaterOf(B + 7 * i + 5, n + d + C + 1);
    b.FloaterOf(B + 7 * i + 11, n + d + C + 1);
  }

  Design out = b.Finish(d + C + 1, 1, 13, 0);
  // One cockpit: the rim's nine vertices, then each rim line's four. The
  // loader reads rim positions 2, 3 and 8 as the front, its handle and the
  // back; the Data window positions 4 to 6 as the side.
  std::vector<int> rimLines;
  for (int k = 0; k <= C - 1; ++k) rimLines.push_back(bk(k));
  gen::SetOneCockpit(out, box, {3, 4, 5, 6, 7, 8, 9, 10, 11}, rimLines);
  return out;
}

}  // namespace

GeneratorOutcome DoBothStandardRecessedCenter(const WizardState& s) {
  return Guarded([&s] { return KayakCockpit(s, false); });
}

GeneratorOutcome DoBothStandardRecessedEdges(const WizardState& s) {
  return Guarded([&s] { return KayakCockpit(s, true); });
}

GeneratorOutcome DoBothStandardRecessedEdgesBUTTOCKS(const WizardState& s) { return DoBothStandardRecessedEdges(s); }

}  // namespace plankora
