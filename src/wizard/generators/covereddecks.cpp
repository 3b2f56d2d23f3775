// The covered decks: the deck is numbered first (centreline, deck edge, the
// deck lines between them), then the keel line with the stem and the stern
// post or transom foot, then every hull chine between the sheer and the
// keel. The deck edge is the sheer and the gunnel chine; the hull's own top
// chine is not written.
//
// A deck line or hull chine that does not reach the boat's ends by itself
// is hung from the line it leaves: a Kind 1 piece of that line up to its
// bow end, a Kind 2 piece from its stern end, and its ends held there as
// floaters. Over a transom every chine runs on along the transom's outline
// and top to the middle of the top.
#include <algorithm>

#include "wizard/generators/genkit.h"
#include "wizard/generators/hullgenerators.h"

namespace plankora {

namespace {

using gen::DeckLine;
using gen::DesignBuilder;
using gen::Guarded;
using gen::HullFrame;
using gen::Locks;
using gen::InnerHullChine;
using gen::KeelWithStem;
using gen::PointedHull;
using gen::Piece;
using gen::TransomHull;

// The deck's fore pieces: the centreline's and the deck edge's.
const Piece kCentreFore{1, 2, 3, 4}, kEdgeFore{1, 8, 9, 10};

// A deck line's first three segments from `id`, its vertices following `v`:
// the piece of its host up to its bow end (Kind 1), then its two halves.
void HungLine(DesignBuilder& b, int id, int v, const Piece& host) {
  b.Seg(id, host, 1, v + 1);
  b.Seg(id + 1, v + 1, v + 2, v + 3, v + 4);
  b.Seg(id + 2, v + 4, v + 5, v + 6, v + 7);
}

// A two-segment line of seven vertices from `first` with both ends its own.
void OwnLine(DesignBuilder& b, int first, const DeckLine& l, Locks ends, Locks middle) {
  b.Anchor(first, l.Bow, ends, {first + 1});
  b.LineMiddle(first + 1, {l.BowHandle, l.ForeHandle, l.Mid, l.AftHandle, l.SternHandle}, middle, first,
               first + 6);
  b.Anchor(first + 6, l.Stern, ends, {first + 5});
}

// --- deck styles 0 and 1: pointed stern ---------------------------------------------

// Deck lines hung from the centreline (code 0) or from the deck edge (code 1).
Design CoveredDeckPointed(const WizardState& s, bool fromEdge) {
  gen::CheckHullState(s);
  const int D = gen::CheckDeckState(s);
  const HullFrame h = PointedHull(s);
  const int n = h.n;
  const int V = (D - 1) * 7 + 12;
  auto H = [V](int c) { return V + 11 + 7 * (c - 1); };
  const Locks none{}, z{0, 0, 1}, ends{1, 0, 1};

  DesignBuilder b(s, h.L);
  b.Anchor(1, s.PlanBowEnd, ends, {2, 8, V + 1});
  b.LineMiddle(2, {s.CrownBowHandleA, s.CrownBowHandleB, s.CrownTop, s.CrownSternHandleB, s.CrownSternHandleA},
               z, 1, 7);
  b.Anchor(7, s.PlanSternEnd, ends, {6, 12, V + 11});
  b.LineMiddle(8, {s.PlanBowHandleA, s.PlanBowHandleB, s.PlanMaxBeam, s.PlanSternHandleB, s.PlanSternHandleA},
               none, 1, 7);
  for (int p = 0; p <= D - 2; ++p) OwnLine(b, 7 * p + 13, gen::DeckLineOf(s, p), {0, 1, 1}, none);
  KeelWithStem(b, V + 1, h, 1);
  gen::SternPost(b, V + 9, h.SternProfile, 7);
  for (int c = 1; c <= n - 1; ++c) InnerHullChine(b, H(c) + 1, h, c, 1);

  const Piece centreAft{4, 5, 6, 7}, edgeAft{10, 11, 12, 7};
  const Piece hostFore = fromEdge ? kEdgeFore : kCentreFore, hostAft = fromEdge ? edgeAft : centreAft;
  const Piece stem{1, V + 1, V + 2, V + 3}, post{V + 9, V + 10, V + 11, 7};
  b.Seg(1, kCentreFore);
  b.Seg(2, centreAft);
  b.Seg(3, kEdgeFore);
  b.Seg(4, edgeAft);
  for (int p = 0; p <= D - 2; ++p) {
    const int a = 7 * p + 12;
    HungLine(b, 4 * p + 5, a, hostFore);
    b.Seg(4 * p + 8, hostAft, 2, a + 7);
  }
  b.Seg(4 * D + 1, stem);
  b.Seg(4 * D + 2, {V + 3, V + 4, V + 5, V + 6});
  b.Seg(4 * D + 3, {V + 6, V + 7, V + 8, V + 9});
  b.Seg(4 * D + 4, post);
  for (int c = 1; c <= n - 1; ++c) {
    const int e = H(c);
    b.Seg(4 * D + 4 * c + 1, stem, 1, e + 1);
    b.Seg(4 * D + 4 * c + 2, {e + 1, e + 2, e + 3, e + 4});
    b.Seg(4 * D + 4 * c + 3, {e + 4, e + 5, e + 6, e + 7});
    b.Seg(4 * D + 4 * c + 4, post, 2, e + 7);
  }

  b.ChineOf(1, {1, 2});
  for (int p = 0; p <= D - 2; ++p) b.ChineOf(p + 2, {4 * p + 5, 4 * p + 6, 4 * p + 7, 4 * p + 8});
  b.ChineOf(D + 1, {3, 4});
  for (int c = 1; c <= n - 1; ++c)
    b.ChineOf(D + 1 + c, {4 * D + 4 * c + 1, 4 * D + 4 * c + 2, 4 * D + 4 * c + 3, 4 * D + 4 * c + 4});
  b.ChineOf(D + n + 1, {4 * D + 1, 4 * D + 2, 4 * D + 3, 4 * D + 4});

  // A deck panel ends where its deck-line chine leaves and rejoins the line
  // it hangs from: its bottom chine's ends from the centreline, its top
  // chine's from the edge.
  for (int i = 1; i <= D; ++i) {
    const int line = fromEdge ? i - 2 : i - 1;  // the deck line that bounds it, -1 or D - 1 for none
    const bool own = line >= 0 && line <= D - 2;
    b.PanelOf(i, i, i + 1, own ? 7 * line + 13 : 1, own ? 7 * line + 19 : 7, 0);
  }
  b.PanelOf(D + 1, D + 1, D + 2, 1, 7, 1);
  for (int c = 1; c <= n - 1; ++c) b.PanelOf(D + 1 + c, D + 1 + c, D + 2 + c, H(c) + 1, H(c) + 7, 1);

  const int host = fromEdge ? D + 1 : 1;
  for (int q = 1; q <= D - 1; ++q) {
    b.FloaterOf(7 * q + 6, host);
    b.FloaterOf(7 * q + 12, host);
  }
  for (int c = 1; c <= n - 1; ++c) {
    b.FloaterOf(H(c) + 1, D + n + 1);
    b.FloaterOf(H(c) + 7, D + n + 1);
  }
  return b.Finish(D + 1, 1, 7, 0);
}

// --- transom stern: the deck of styles 10 and 9 ------------------------------------

// How the deck lines of a transom deck end: on the transom top or not (on
// the deck edge for code 10, on the centreline for code 9), each line
// classified once. Code 10's screen numbers the transom-top lines first,
// code 9's last; any other order cannot be joined into chains and is refused.
std::vector<bool> TransomLines(const WizardState& s, int D, bool transomFirst) {
  std::vector<bool> onTransom(static_cast<size_t>(std::max(D - 1, 0)));
  const double corner = s.PlanSternEnd.Z;
  for (int p = 0; p <= D - 2; ++p) {
    const double z = s.DeckPanelPoints[3][static_cast<size_t>(p)].Z;
    onTransom[static_cast<size_t>(p)] = transomFirst ? z < corner : z != 0;
  }
  for (int p = 1; p <= D - 2; ++p) {
    const bool before = onTransom[static_cast<size_t>(p - 1)], now = onTransom[static_cast<size_t>(p)];
    if (transomFirst ? (now && !before) : (before && !now))
      throw gen::Refusal("The deck lines are out of order: the lines that end on the transom must " +
                    std::string(transomFirst ? "come first." : "come last."));
  }
  return onTransom;
}

// The vertices shared by both transom decks: deck centreline 1..7 ending in
// the middle of the transom top, the deck edge 8..13 ending at its corner,
// the deck lines, the stem and keel to the transom foot K + 9, and the inner
// hull chines from K + 9.
void TransomDeckVertices(DesignBuilder& b, const WizardState& s, const HullFrame& h, int D) {
  const int K = (D - 1) * 7 + 13;
  const Locks none{}, z{0, 0, 1}, ends{1, 0, 1};
  b.Anchor(1, s.PlanBowEnd, ends, {2, 8, K + 1});
  b.LineMiddle(2, {s.CrownBowHandleA, s.CrownBowHandleB, s.CrownTop, s.CrownSternHandleB, s.CrownSternHandleA},
               z, 1, 7);
  b.Anchor(7, s.CrownSternEnd, ends, {6});
  b.LineMiddle(8, {s.PlanBowHandleA, s.PlanBowHandleB, s.PlanMaxBeam, s.PlanSternHandleB, s.PlanSternHandleA},
               none, 1, 13);
  b.Anchor(13, s.PlanSternEnd, none, {12});
  for (int p = 0; p <= D - 2; ++p) OwnLine(b, 7 * p + 14, gen::DeckLineOf(s, p), none, none);
  KeelWithStem(b, K + 1, h, 1);
  b.Anchor(K + 9, h.SternProfile[4], z, {K + 8});
  for (int c = 1; c <= h.n - 1; ++c) InnerHullChine(b, K + 7 * c + 3, h, c, 0);
}

// The hull's segments (from 4D + 2) and chines (from `firstChine`) under a
// transom deck: per inner chine c the stem down to its bow end (Kind 1), its
// two halves, the straight transom edge up to the chine above (the corner 13
// for c = 1); then the keel line the same way with the whole stem. Every
// chine then runs on along `topChain`, the transom top from the corner inward.
void TransomHullLines(DesignBuilder& b, const HullFrame& h, int D, int firstChine, const std::vector<int>& topChain) {
  const int n = h.n, K = (D - 1) * 7 + 13;
  auto Bc = [K](int c) { return K + 7 * c + 2; };
  auto sternEnd = [&](int c) { return c == 0 ? 13 : c == n ? K + 9 : Bc(c) + 7; };
  for (int c = 1; c <= n; ++c) {
    const int s0 = 4 * D + 4 * c - 2;
    if (c < n) {
      b.Seg(s0, 1, K + 1, K + 2, K + 3, 1, Bc(c) + 1);
      b.Seg(s0 + 1, Bc(c) + 1, Bc(c) + 2, Bc(c) + 3, Bc(c) + 4);
      b.Seg(s0 + 2, Bc(c) + 4, Bc(c) + 5, Bc(c) + 6, Bc(c) + 7);
    } else {
      b.Seg(s0, 1, K + 1, K + 2, K + 3);
      b.Seg(s0 + 1, K + 3, K + 4, K + 5, K + 6);
      b.Seg(s0 + 2, K + 6, K + 7, K + 8, K + 9);
    }
    b.Straight(s0 + 3, sternEnd(c), sternEnd(c - 1));
  }
  for (int c = 1; c <= n; ++c) {
    std::vector<int> list;
    const int s0 = 4 * D + 4 * c - 2;
    for (int k = 0; k < 4; ++k) list.push_back(s0 + k);
    for (int j = c - 1; j >= 1; --j) list.push_back(4 * D + 4 * j + 1);
    list.insert(list.end(), topChain.begin(), topChain.end());
    b.ChineOf(firstChine + c - 1, list);
  }
}

// The hull panels under a transom deck: the sheer to hull chine 1 (the deck
// edge's ends), then between neighbouring hull chines.
void TransomHullPanels(DesignBuilder& b, int D, int n) {
  const int K = (D - 1) * 7 + 13;
  b.PanelOf(D + 1, D + 1, D + 2, 1, 13, 1);
  for (int c = 1; c <= n - 1; ++c) {
    const int v = K + 7 * c + 2;
    b.PanelOf(D + 1 + c, D + 1 + c, D + 2 + c, v + 1, v + 7, 1);
  }
}

// The transom's vertices, from the middle of its top: the stern ends of deck
// lines first to last that end on it, the deck edge's corner, the inner hull
// chines' stern ends and the keel's; then the finished design.
Design FinishOnTransom(DesignBuilder& b, const HullFrame& h, int D, int first, int last) {
  const int n = h.n, K = (D - 1) * 7 + 13;
  std::vector<int> transom{7};
  for (int p = first; p <= last; ++p) transom.push_back(7 * p + 20);
  transom.push_back(13);
  for (int c = 1; c <= n - 1; ++c) transom.push_back(K + 7 * c + 9);
  transom.push_back(K + 9);
  b.SternTransom(h.T[0], h.S[n], transom);
  return b.Finish(D + 1, 1, 7, 0);
}

}  // namespace

GeneratorOutcome DoCoveredDeckBothStandard(const WizardState& s) {
  return Guarded([&s] { return CoveredDeckPointed(s, false); });
}

GeneratorOutcome DoCoveredDeckBothStandardEdges(const WizardState& s) {
  return Guarded([&s] { return CoveredDeckPointed(s, true); });
}

// Code 10: the deck lines leave the deck edge near the bow; the first k end
// on the transom top, the others on the deck edge's aft half and run on to
// the corner. The transom top is the chain of straight pieces T(k) (from the
// corner) .. T(0) (to the middle), T(j) for j < k running from line j's end.
GeneratorOutcome DoCoveredDeckStandardTransomEdges(const WizardState& s) {
  return Guarded([&s] {
    gen::CheckHullState(s);
    const int D = gen::CheckDeckState(s);
    const std::vector<bool> onTransom = TransomLines(s, D, true);
    int k = 0;
    while (k <= D - 2 && onTransom[static_cast<size_t>(k)]) ++k;
    const HullFrame h = TransomHull(s);
    const int n = h.n, K = (D - 1) * 7 + 13;
    auto bv = [](int p) { return 7 * p + 13; };
    auto g = [k](int p) { return p <= k ? 4 * p + 3 : 4 * p + 4; };
    const int E = k <= D - 2 ? 4 * D : 4 * D - 1;
    const int cornerPiece = k <= D - 2 ? 4 * k + 7 : 4 * D + 1;
    auto T = [&](int j) { return j < k ? g(j) + 3 : cornerPiece; };
    auto inward = [&](int j) { return j == 0 ? 7 : bv(j - 1) + 7; };  // where T(j) ends
    auto chain = [&](int from) {
      std::vector<int> c;
      for (int j = from; j >= 0; --j) c.push_back(T(j));
      return c;
    };

    DesignBuilder b(s, h.L);
    TransomDeckVertices(b, s, h, D);

    b.Seg(1, 1, 2, 3, 4);
    b.Seg(2, 4, 5, 6, 7);
    for (int p = 0; p <= D - 2; ++p) {
      const int v = bv(p);
      HungLine(b, g(p), v, kEdgeFore);
      if (p < k)
        b.Straight(g(p) + 3, v + 7, inward(p));
      else
        b.Seg(g(p) + 3, 10, 11, 12, 13, 2, v + 7);
      if (p == k) b.Straight(cornerPiece, 13, inward(k));
    }
    b.Seg(E, 1, 8, 9, 10);
    b.Seg(E + 1, 10, 11, 12, 13);
    if (k == D - 1) b.Straight(cornerPiece, 13, inward(k));

    // Chines 1 .. D + 1 (deck), then the hull's.
    b.ChineOf(1, {1, 2});
    for (int p = 0; p <= D - 2; ++p) {
      std::vector<int> list{g(p), g(p) + 1, g(p) + 2};
      const std::vector<int> rest = p < k ? chain(p) : chain(k);
      if (p >= k) list.push_back(g(p) + 3);
      list.insert(list.end(), rest.begin(), rest.end());
      b.ChineOf(p + 2, list);
    }
    {
      std::vector<int> list{E, E + 1};
      const std::vector<int> rest = chain(k);
      list.insert(list.end(), rest.begin(), rest.end());
      b.ChineOf(D + 1, list);
    }
    TransomHullLines(b, h, D, D + 2, chain(k));

    b.PanelOf(1, 1, 2, 1, 7, 0);
    for (int p = 0; p <= D - 2; ++p) b.PanelOf(p + 2, p + 2, p + 3, bv(p) + 1, bv(p) + 7, 0);
    TransomHullPanels(b, D, n);

    for (int p = 0; p <= D - 2; ++p) {
      b.FloaterOf(bv(p) + 1, D + 1);
      if (!onTransom[static_cast<size_t>(p)]) b.FloaterOf(bv(p) + 7, D + 1);
    }
    for (int c = 1; c <= n - 1; ++c) b.FloaterOf(K + 7 * c + 3, D + n + 1);

    return FinishOnTransom(b, h, D, 0, k - 1);
  });
}

// Codes 9 and 27: the deck lines leave the centreline near the bow; the
// inner ones rejoin it near the stern, the outer ones (from F - 1 on) end on
// the transom top, each joined by a straight piece to the next one inward
// (the first of them to the middle, 7). The sheer runs on from the corner
// along the transom top through the outer lines' ends.
GeneratorOutcome DoCoveredDeckStandardTransom(const WizardState& s) {
  return Guarded([&s] {
    gen::CheckHullState(s);
    const int d = gen::CheckDeckState(s);
    const std::vector<bool> onTransom = TransomLines(s, d, false);
    int F = 1;  // the first deck line (1-based) that ends on the transom; d when none does
    while (F - 1 <= d - 2 && !onTransom[static_cast<size_t>(F - 1)]) ++F;
    const HullFrame h = TransomHull(s);
    const int n = h.n, B = (d - 1) * 7 + 13;
    auto chain = [&] {  // the transom top from the outermost line's end inward
      std::vector<int> c;
      for (int j = d - 2; j >= F - 1; --j) c.push_back(4 * j + 6);
      return c;
    };

    DesignBuilder b(s, h.L);
    TransomDeckVertices(b, s, h, d);

    b.Seg(1, 1, 2, 3, 4);
    b.Seg(2, 4, 5, 6, 7);
    for (int k = 0; k <= d - 2; ++k) {
      const int v = 7 * k + 13;
      HungLine(b, 4 * k + 3, v, kCentreFore);
      if (!onTransom[static_cast<size_t>(k)])
        b.Seg(4 * k + 6, 4, 5, 6, 7, 2, v + 7);
      else
        b.Straight(4 * k + 6, v + 7, k == F - 1 ? 7 : v);
    }
    b.Seg(4 * d - 1, 1, 8, 9, 10);
    b.Seg(4 * d, 10, 11, 12, 13);
    b.Straight(4 * d + 1, 13, F < d ? 7 * d + 6 : 7);

    b.ChineOf(1, {1, 2});
    for (int k = 0; k <= d - 2; ++k) {
      std::vector<int> list{4 * k + 3, 4 * k + 4, 4 * k + 5, 4 * k + 6};
      for (int j = k; j >= F; --j) list.push_back(4 * j + 2);
      b.ChineOf(k + 2, list);
    }
    std::vector<int> top{4 * d + 1};
    for (int j : chain()) top.push_back(j);
    {
      std::vector<int> list{4 * d - 1, 4 * d};
      list.insert(list.end(), top.begin(), top.end());
      b.ChineOf(d + 1, list);
    }
    TransomHullLines(b, h, d, d + 2, top);

    for (int k = 0; k <= d - 2; ++k) {
      const int end = k + 1 < F ? 7 * k + 20 : k + 1 == F ? 7 : 7 * k + 13;
      b.PanelOf(k + 1, k + 1, k + 2, 7 * k + 14, end, 0);
    }
    b.PanelOf(d, d, d + 1, 1, F < d ? 7 * d + 6 : 7, 0);
    TransomHullPanels(b, d, n);

    for (int k = 0; k <= d - 2; ++k) {
      b.FloaterOf(7 * k + 14, 1);
      if (!onTransom[static_cast<size_t>(k)]) b.FloaterOf(7 * k + 20, 1);
    }
    for (int c = 1; c <= n - 1; ++c) b.FloaterOf(B + 7 * c + 3, n + d + 1);

    return FinishOnTransom(b, h, d, F - 1, d - 2);
  });
}

}  // namespace plankora
