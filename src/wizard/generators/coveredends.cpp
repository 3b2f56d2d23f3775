// The covered ends (codes 2, 3, 11 and 12): a foredeck and an afterdeck with
// an open middle between them. The fixed deck comes first (the foredeck
// centreline 1..4, the opening's fore edge 4..7, its aft edge 8..11, the
// afterdeck centreline 11..14, the sheer around 1, 17 and the stern), then
// eight vertices per deck line (a fore part from the bow end to the opening's
// fore edge and an aft part from the opening's aft edge to the stern end),
// then the keel line with the stem and the inner hull chines.
//
// Between the opening's corners, which float on the sheer, the deck's inner
// edge runs along the sheer, so the deck panels have width at the two ends
// only; fore and aft panels alternate in the panel list.
//
// Codes 2 and 11 hang the deck lines from the centrelines, codes 3 and 12
// from the sheer. Code 3 is code 2 with an origin switch that changes only
// the two host segments of each line, the deck panels' ends and the outer
// ends' floater chine. With a transom stern (11, 12) the transom top is a
// chain of straight pieces from the sheer's stern end inward through the
// stern ends of the lines that end on it, to the middle of the top (14).
#include <algorithm>
#include <cmath>
#include <functional>

#include "wizard/generators/genkit.h"
#include "wizard/generators/hullgenerators.h"

namespace plankora {

namespace {

using gen::DesignBuilder;
using gen::Guarded;
using gen::HullFrame;
using gen::Locks;
using gen::Piece;

// The deck state the covered ends read besides the kit's: the opening with
// its aft corner (the afterdeck's start) and the aft parts' inner ends.
int CheckCoveredEndsState(const WizardState& s) {
  gen::CheckHullState(s);
  const int d = gen::CheckDeckState(s);
  const char* opening = "The deck's opening holds a point that is not a number.";
  if (!gen::Finite(s.OpeningSide2)) throw gen::Refusal(opening);
  gen::CheckOpeningPoints(s, opening);
  gen::CheckAftInnerPoints(s, d);
  return d;
}

// The fixed deck: 19 vertices with a pointed stern (the sheer and the
// afterdeck centreline meet at 14), 20 with a transom (the centreline ends in
// the middle of the transom top at 14, the sheer at its corner 20). `keel` is
// the stem's first handle, `post` the stern profile's handle at 14 (0: none).
void FixedDeck(DesignBuilder& b, const WizardState& s, bool transom, int keel, int post) {
  const Locks none{}, z{0, 0, 1}, ends{1, 0, 1};
  b.Anchor(1, s.PlanBowEnd, ends, {2, 15, keel});
  b.Handle(2, s.CrownBowHandleA, z, 1, 0, 0);
  b.Handle(3, s.CrownBowHandleB, z, 4, 0, 0);
  b.Anchor(4, s.CrownTop, z, {3, 5});
  b.Handle(5, s.OpeningHandle3, none, 4, 0, 0);
  b.Handle(6, s.OpeningHandle1, none, 7, 0, 0);
  b.Anchor(7, s.OpeningSide, none, {6});
  b.Anchor(8, s.OpeningSide2, none, {9});
  b.Handle(9, s.OpeningHandle2, none, 8, 0, 0);
  b.Handle(10, s.OpeningHandle4, none, 11, 0, 0);
  b.Anchor(11, s.CrownTop2, z, {10, 12});
  b.Handle(12, s.CrownSternHandleB, z, 11, 0, 0);
  b.Handle(13, s.CrownSternHandleA, z, 14, 0, 0);
  if (transom)
    b.Anchor(14, s.CrownSternEnd, ends, {13});
  else
    b.Anchor(14, s.PlanSternEnd, ends, {13, 19, post});
  b.Handle(15, s.PlanBowHandleA, none, 1, 0, 0);
  b.Handle(16, s.PlanBowHandleB, none, 17, 1, 18);
  b.Anchor(17, s.PlanMaxBeam, none, {16, 18});
  b.Handle(18, s.PlanSternHandleB, none, 17, 1, 16);
  b.Handle(19, s.PlanSternHandleA, none, transom ? 20 : 14, 0, 0);
  if (transom) b.Anchor(20, s.PlanSternEnd, none, {19});
}

const Piece kForeCentre{1, 2, 3, 4}, kForeEdge{4, 5, 6, 7}, kAftEdge{8, 9, 10, 11}, kAftCentre{11, 12, 13, 14},
    kSheerFore{1, 15, 16, 17};

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The fixed deck's first six segments: the fore centreline, the opening's
// fore edge, the sheer's halves beside the opening (hung from its fore and
// aft corners), the aft edge and the aft centreline.
void OpeningSegments(DesignBuilder& b, const Piece& sheerAft) {
  b.Seg(1, kForeCentre);
  b.Seg(2, kForeEdge);
  b.Seg(3, kSheerFore, 2, 7);
  b.Seg(4, sheerAft, 1, 8);
  b.Seg(5, kAftEdge);
  b.Seg(6, kAftCentre);
}

// --- pointed ends: codes 2 and 3 -------------------------------------------------------

Design CoveredEndsPointed(const WizardState& s, bool fromEdge) {
  const int d = CheckCoveredEndsState(s);
  const HullFrame h = gen::PointedHull(s);
  const int n = h.n, H = 8 * d + 11;

  DesignBuilder b(s, h.L);
  FixedDeck(b, s, false, H + 1, H + 11);
  // Every deck line is cut by the opening: eight vertices each.
  for (int k = 0; k <= d - 2; ++k) gen::DeckLineVertices(b, s, k, 20 + 8 * k, true, {0, 1, 1}, {0, 1, 1});
  gen::KeelWithStem(b, H + 1, h, 1);
  gen::SternPost(b, H + 9, h.SternProfile, 14);
  for (int c = 1; c <= n - 1; ++c) gen::InnerHullChine(b, H + 7 * c + 5, h, c, 1);

  const Piece sheerAft{17, 18, 19, 14};
  const Piece hostFore = fromEdge ? kSheerFore : kForeCentre, hostAft = fromEdge ? sheerAft : kAftCentre;
  OpeningSegments(b, sheerAft);
  b.Seg(7, kSheerFore);
  b.Seg(8, sheerAft);
  for (int k = 0; k <= d - 2; ++k) {
    const int g = 9 + 6 * k, v = 20 + 8 * k;
    b.Seg(g, hostFore, 1, v);
    b.Seg(g + 1, {v, v + 1, v + 2, v + 3});
    b.Seg(g + 2, kForeEdge, 2, v + 3);
    b.Seg(g + 3, kAftEdge, 1, v + 4);
    b.Seg(g + 4, {v + 4, v + 5, v + 6, v + 7});
    b.Seg(g + 5, hostAft, 2, v + 7);
  }
  const Piece stem{1, H + 1, H + 2, H + 3}, post{H + 9, H + 10, H + 11, 14};
  for (int c = 1; c <= n - 1; ++c) {
    const int g = 6 * d + 4 * c - 1, v = H + 7 * c;
    b.Seg(g, stem, 1, v + 5);
    b.Seg(g + 1, {v + 5, v + 6, v + 7, v + 8});
    b.Seg(g + 2, {v + 8, v + 9, v + 10, v + 11});
    b.Seg(g + 3, post, 2, v + 11);
  }
  const int w = 4 * n + 6 * d - 1;
  b.Seg(w, stem);
  b.Seg(w + 1, {H + 3, H + 4, H + 5, H + 6});
  b.Seg(w + 2, {H + 6, H + 7, H + 8, H + 9});
  b.Seg(w + 3, post);

  // Chine 2k + 3 is deck line k whole; chine 2k + 2 its fore part with the
  // aft part of the line inside it (the opening's edges for k = 0).
  b.ChineOf(1, {1, 2, 3, 4, 5, 6});
  for (int k = 0; k <= d - 2; ++k) {
    const int g = 9 + 6 * k;
    b.ChineOf(2 * k + 2, k == 0 ? std::vector<int>{g, g + 1, g + 2, 3, 4, 5, 6}
                                : std::vector<int>{g, g + 1, g + 2, 3, 4, g - 3, g - 2, g - 1});
    b.ChineOf(2 * k + 3, {g, g + 1, g + 2, 3, 4, g + 3, g + 4, g + 5});
  }
  b.ChineOf(2 * d, d == 1 ? std::vector<int>{7, 4, 5, 6} : std::vector<int>{7, 4, 6 * d, 6 * d + 1, 6 * d + 2});
  b.ChineOf(2 * d + 1, {7, 8});
  for (int c = 1; c <= n - 1; ++c) {
    const int g = 6 * d + 4 * c - 1;
    b.ChineOf(2 * d + 1 + c, {g, g + 1, g + 2, g + 3});
  }
  b.ChineOf(n + 2 * d + 1, {w, w + 1, w + 2, w + 3});

  // A deck panel lies where its two chines part and meet again: from the
  // centreline that is the outer line's own ends, from the sheer the outer
  // ends of the line inside it and the inner ends of its own line.
  auto panel = [&b](int p, int e1, int e2, int hull) { b.PanelOf(p, p, p + 1, e1, e2, hull); };
  for (int k = 0; k <= d - 1; ++k) {
    const bool own = k <= d - 2;  // strip k has deck line k on its outside
    int fore1, fore2, aft1, aft2;
    if (!fromEdge) {
      fore1 = own ? 20 + 8 * k : 1;
      fore2 = own ? 23 + 8 * k : 7;
      aft1 = own ? 24 + 8 * k : 8;
      aft2 = own ? 27 + 8 * k : 14;
    } else {
      fore1 = k == 0 ? 1 : 12 + 8 * k;
      fore2 = own ? 23 + 8 * k : 7;
      aft1 = own ? 24 + 8 * k : 8;
      aft2 = k == 0 ? 14 : 19 + 8 * k;
    }
    panel(2 * k + 1, fore1, fore2, 0);
    panel(2 * k + 2, aft1, aft2, 0);
  }
  panel(2 * d + 1, 1, 14, 1);
  for (int c = 1; c <= n - 1; ++c) panel(2 * d + 1 + c, H + 7 * c + 5, H + 7 * c + 11, 1);

  const int outer = fromEdge ? 2 * d + 1 : 1;
  for (int k = 0; k <= d - 2; ++k) {
    b.FloaterOf(20 + 8 * k, outer);
    b.FloaterOf(23 + 8 * k, 1);
    b.FloaterOf(24 + 8 * k, 1);
    b.FloaterOf(27 + 8 * k, outer);
  }
  b.FloaterOf(7, 2 * d + 1);
  b.FloaterOf(8, 2 * d + 1);
  for (int c = 1; c <= n - 1; ++c) {
    b.FloaterOf(H + 7 * c + 5, n + 2 * d + 1);
    b.FloaterOf(H + 7 * c + 11, n + 2 * d + 1);
  }
  return b.Finish(2 * d + 1, 1, 14, 0);
}

// --- transom stern: codes 11 and 12 ----------------------------------------------------

// The numbers both transom members share: K = 8d + 12 deck vertices, hull
// chine c's bow end f(c) and stern end e(c) (e(0) the sheer's, 20), its
// segments from h(c) + 1.
struct TransomNumbers {
  int n, d, K;
  int f(int c) const { return K + 3 + 7 * c; }
  int e(int c) const { return c == 0 ? 20 : c == n ? K + 9 : K + 9 + 7 * c; }
  int h(int c) const { return 6 * d + 3 + 4 * (c - 1); }
};

// Vertices of a transom member: the fixed deck, the deck lines, the keel
// with its transom vertex K + 9, the inner hull chines; `sternLockZ` gives
// the stern end's Z lock of hull chine c.
void TransomVertices(DesignBuilder& b, const WizardState& s, const HullFrame& h, const TransomNumbers& N,
                     const std::function<int(int)>& sternLockZ) {
  FixedDeck(b, s, true, N.K + 1, 0);
  for (int q = 0; q <= N.d - 2; ++q) gen::DeckLineVertices(b, s, q, 21 + 8 * q, true, {0, 1, 1}, {});
  gen::KeelWithStem(b, N.K + 1, h, 1);
  b.Anchor(N.K + 9, h.SternProfile[4], {0, 0, 1}, {N.K + 8});
  for (int c = 1; c <= N.n - 1; ++c) gen::InnerHullChine(b, N.f(c), h, c, sternLockZ(c));
}

// Hull chine c's four segments from h(c) + 1: the stem down to its bow end
// (the whole stem for the keel), its two halves, the straight transom edge
// up to the stern end of the chine above.
void TransomHullSegments(DesignBuilder& b, const TransomNumbers& N, int c) {
  const int g = N.h(c), K = N.K;
  if (c < N.n) {
    const int f = N.f(c);
    b.Seg(g + 1, 1, K + 1, K + 2, K + 3, 1, f);
    b.Seg(g + 2, f, f + 1, f + 2, f + 3);
    b.Seg(g + 3, f + 3, f + 4, f + 5, N.e(c));
  } else {
    b.Seg(g + 1, 1, K + 1, K + 2, K + 3);
    b.Seg(g + 2, K + 3, K + 4, K + 5, K + 6);
    b.Seg(g + 3, K + 6, K + 7, K + 8, K + 9);
  }
  b.Straight(g + 4, N.e(c), N.e(c - 1));
}

// The fore part's three segments and the aft edge with the aft part of deck
// line q from segment g: the host piece up to the bow end, the fore part,
// the opening's fore edge on, the aft edge up to the aft part, the aft part.
void DeckLineSegments(DesignBuilder& b, int g, int q, const Piece& host) {
  const int v = 21 + 8 * q;
  b.Seg(g, host, 1, v);
  b.Seg(g + 1, {v, v + 1, v + 2, v + 3});
  b.Seg(g + 2, kForeEdge, 2, v + 3);
  b.Seg(g + 3, kAftEdge, 1, v + 4);
  b.Seg(g + 4, {v + 4, v + 5, v + 6, v + 7});
}

// The floaters both transom members share: the aft parts' inner ends and
// the fore parts' on the centreline, the opening's corners on the sheer.
void OpeningFloaters(DesignBuilder& b, int d) {
  for (int q = 0; q <= d - 2; ++q) {
    b.FloaterOf(24 + 8 * q, 1);
    b.FloaterOf(25 + 8 * q, 1);
  }
  b.FloaterOf(7, 2 * d + 1);
  b.FloaterOf(8, 2 * d + 1);
}

// The transom's vertices, from the middle of its top: the stern ends of deck
// lines first to last that end on it, the sheer's corner, the inner hull
// chines' stern ends and the keel's; then the finished design.
Design FinishOnTransom(DesignBuilder& b, const HullFrame& h, const TransomNumbers& N, int first, int last) {
  std::vector<int> transom{14};
  for (int q = first; q <= last; ++q) transom.push_back(28 + 8 * q);
  transom.push_back(20);
  for (int c = 1; c <= N.n - 1; ++c) transom.push_back(N.e(c));
  transom.push_back(N.K + 9);
  b.SternTransom(h.T[0], h.S[N.n], transom);
  return b.Finish(2 * N.d + 1, 1, 14, 0);
}

// The hull panels: the sheer to hull chine 1, then between hull chines.
void TransomPanelsHull(DesignBuilder& b, const TransomNumbers& N) {
  b.PanelOf(2 * N.d + 1, 2 * N.d + 1, 2 * N.d + 2, 1, 20, 1);
  for (int c = 1; c <= N.n - 1; ++c) b.PanelOf(2 * N.d + 1 + c, 2 * N.d + 1 + c, 2 * N.d + 2 + c, N.f(c), N.e(c), 1);
}

// Code 11: which deck lines end on the transom top (stern end off the centre
// plane), classified once. The screen lays the lines that end on the
// afterdeck centreline first; a line on the centreline after one on the
// transom cannot be chained and is refused.
std::vector<bool> CentreTransomLines(const WizardState& s, int d) {
  std::vector<bool> top(static_cast<size_t>(std::max(d - 1, 0)));
  for (int q = 0; q <= d - 2; ++q) top[static_cast<size_t>(q)] = s.DeckPanelPoints[3][static_cast<size_t>(q)].Z != 0;
  for (int q = 1; q <= d - 2; ++q)
    if (top[static_cast<size_t>(q - 1)] && !top[static_cast<size_t>(q)])
      throw gen::Refusal(
          "The deck lines are out of order: the lines that end on the transom must come after those that end "
          "on the centreline.");
  return top;
}

Design CoveredEndsTransomCentre(const WizardState& s) {
  const int d = CheckCoveredEndsState(s);
  const std::vector<bool> top = CentreTransomLines(s, d);
  auto onTop = [&top](int q) { return top[static_cast<size_t>(q)]; };
  // F: one past the first line on the transom top (d when none is); every
  // count and number below follows from the one classification.
  int F = 1;
  while (F - 1 <= d - 2 && !onTop(F - 1)) ++F;
  const HullFrame h = gen::TransomHull(s);
  const TransomNumbers N{h.n, d, 8 * d + 12};
  const int n = N.n, K = N.K;

  DesignBuilder b(s, h.L);
  // A chine end on the centre plane keeps its half-breadth.
  TransomVertices(b, s, h, N, [&h](int c) { return h.T[c].Z / h.L <= 0 ? 1 : 0; });

  const Piece sheerAft{17, 18, 19, 20};
  OpeningSegments(b, sheerAft);
  for (int q = 0; q <= d - 2; ++q) {
    const int g = 7 + 6 * q, end = 28 + 8 * q;
    DeckLineSegments(b, g, q, kForeCentre);
    if (!onTop(q))
      b.Seg(g + 5, kAftCentre, 2, end);
    else if (q == 0 || !onTop(q - 1))
      b.Straight(g + 5, end, 14);
    else
      b.Straight(g + 5, end, end - 8);
  }
  b.Seg(6 * d + 1, kSheerFore);
  b.Seg(6 * d + 2, sheerAft);
  b.Straight(6 * d + 3, 20, F == d ? 14 : K);
  for (int c = 1; c <= n; ++c) TransomHullSegments(b, N, c);

  auto s_ = [](int q) { return 7 + 6 * q; };
  auto z_ = [](int q) { return 12 + 6 * q; };
  // The transom top from line k's stern end inward: z(k), z(k - 1), ...,
  // z(F - 1); empty for a line that ends on the centreline.
  auto Z = [&](int k) {
    std::vector<int> list;
    for (int j = k; j >= F - 1; --j) list.push_back(z_(j));
    return list;
  };
  b.ChineOf(1, {1, 2, 3, 4, 5, 6});
  if (d == 1) {
    b.ChineOf(2, {7, 4, 5, 6});
    b.ChineOf(3, {7, 8, 9});
  } else {
    b.ChineOf(2, {s_(0), s_(0) + 1, s_(0) + 2, 3, 4, 5, 6});
    for (int q = 1; q <= d - 2; ++q) {
      b.ChineOf(2 * q + 1, {s_(q - 1), s_(q - 1) + 1, s_(q - 1) + 2, 3, 4, s_(q - 1) + 3, s_(q - 1) + 4, z_(q - 1)});
      b.ChineOf(2 * q + 2, {s_(q), s_(q) + 1, s_(q) + 2, 3, 4, s_(q - 1) + 3, s_(q - 1) + 4, z_(q - 1)});
    }
    const int g = s_(d - 2);
    b.ChineOf(2 * d - 1, Join({g, g + 1, g + 2, 3, 4, g + 3, g + 4, z_(d - 2)}, Z(d - 3)));
    b.ChineOf(2 * d, Join({6 * d + 1, 4, g + 3, g + 4, z_(d - 2)}, Z(d - 3)));
    b.ChineOf(2 * d + 1, Join({6 * d + 1, 6 * d + 2, 6 * d + 3}, Z(d - 2)));
  }
  for (int c = 1; c <= n; ++c) {
    std::vector<int> list{N.h(c) + 1, N.h(c) + 2, N.h(c) + 3, N.h(c) + 4};
    for (int j = c - 1; j >= 1; --j) list.push_back(N.h(j) + 4);
    list.push_back(6 * d + 3);
    b.ChineOf(2 * d + 1 + c, Join(list, Z(d - 2)));
  }

  auto panel = [&b](int p, int e1, int e2) { b.PanelOf(p, p, p + 1, e1, e2, 0); };
  if (d == 1) {
    panel(1, 1, 7);
    panel(2, 8, 14);
  } else {
    for (int q = 0; q <= d - 2; ++q) {
      panel(2 * q + 1, 21 + 8 * q, 24 + 8 * q);
      panel(2 * q + 2, 25 + 8 * q, F == q + 1 ? 14 : q + 1 < F ? 28 + 8 * q : 20 + 8 * q);
    }
    panel(2 * d - 1, 1, 7);
    panel(2 * d, 8, F == d ? 14 : K);
  }
  TransomPanelsHull(b, N);

  OpeningFloaters(b, d);
  for (int q = 0; q <= d - 2; ++q) {
    b.FloaterOf(21 + 8 * q, 1);
    if (!onTop(q)) b.FloaterOf(28 + 8 * q, 1);
  }
  for (int c = 1; c <= n - 1; ++c) b.FloaterOf(N.f(c), n + 2 * d + 1);

  return FinishOnTransom(b, h, N, F - 1, d - 2);
}

// Code 12: which deck lines end on the sheer, classified once by the rule
// the segments follow: on the sheer when the stern end's half-breadth is at
// least the transom corner's. The screen lays the lines that end on the
// transom top first; one on the transom top after one on the sheer cannot be
// chained and is refused.
std::vector<bool> EdgeSheerLines(const WizardState& s, int d) {
  std::vector<bool> sheer(static_cast<size_t>(std::max(d - 1, 0)));
  for (int q = 0; q <= d - 2; ++q)
    sheer[static_cast<size_t>(q)] = s.DeckPanelPoints[3][static_cast<size_t>(q)].Z >= s.PlanSternEnd.Z;
  for (int q = 1; q <= d - 2; ++q)
    if (sheer[static_cast<size_t>(q - 1)] && !sheer[static_cast<size_t>(q)])
      throw gen::Refusal(
          "The deck lines are out of order: the lines that end on the transom must come before those that end "
          "on the sheer.");
  return sheer;
}

Design CoveredEndsTransomEdge(const WizardState& s) {
  const int d = CheckCoveredEndsState(s);
  const std::vector<bool> sheer = EdgeSheerLines(s, d);
  auto onSheer = [&sheer](int q) { return sheer[static_cast<size_t>(q)]; };
  // t: the lines before the first on the sheer, which end on the transom top.
  const int t = static_cast<int>(std::count(sheer.begin(), sheer.end(), false));
  const HullFrame h = gen::TransomHull(s);
  const TransomNumbers N{h.n, d, 8 * d + 12};
  const int n = N.n, K = N.K;

  auto s_ = [t](int q) { return q <= t ? 7 + 6 * q : 8 + 6 * q; };
  auto z_ = [&](int q) { return s_(q) + 5; };
  const int x = t <= d - 2 ? 13 + 6 * t : 6 * d + 3;
  const int A = t <= d - 2 ? 6 * d + 2 : 6 * d + 1, B = A + 1;
  auto X = [](int q) { return q == 0 ? 14 : 20 + 8 * q; };  // where line q's transom piece ends

  DesignBuilder b(s, h.L);
  TransomVertices(b, s, h, N, [](int) { return 0; });

  // The transom chain, in the order its segments are written: the inner
  // lines' transom pieces, the piece from the sheer's stern end, the hull's
  // transom edges from the top down.
  std::vector<int> chain;
  const Piece sheerAft{17, 18, 19, 20};
  OpeningSegments(b, sheerAft);
  for (int q = 0; q <= d - 2; ++q) {
    const int g = s_(q), end = 28 + 8 * q;
    DeckLineSegments(b, g, q, kSheerFore);
    if (!onSheer(q)) {
      b.Straight(g + 5, end, X(q));
      chain.push_back(g + 5);
    } else {
      b.Seg(g + 5, sheerAft, 2, end);
      if (q == t) {
        b.Straight(x, 20, X(t));
        chain.push_back(x);
      }
    }
  }
  b.Seg(A, kSheerFore, 1, 7);
  b.Seg(B, sheerAft, 2, 8);
  if (t == d - 1) {
    b.Straight(x, 20, X(t));
    chain.push_back(x);
  }
  for (int c = 1; c <= n; ++c) {
    TransomHullSegments(b, N, c);
    chain.push_back(N.h(c) + 4);
  }

  // Tail(j): chain entries j, j - 1, ..., 1, which end at 14.
  auto Tail = [&chain](int j) {
    if (j < 1 || j > static_cast<int>(chain.size()))
      throw std::logic_error("covered ends: transom chain entry " + std::to_string(j) + " of " +
                             std::to_string(chain.size()));
    std::vector<int> list;
    for (int i = j; i >= 1; --i) list.push_back(chain[static_cast<size_t>(i - 1)]);
    return list;
  };
  // Line q's way from its stern end to 14.
  auto R = [&](int q) { return q < t ? Tail(q + 1) : Join({z_(q)}, Tail(t + 1)); };

  b.ChineOf(1, {1, 2, 3, 4, 5, 6});
  if (d == 1) {
    b.ChineOf(2, {A, 3, 4, 5, 6});
  } else {
    b.ChineOf(2, {s_(0), s_(0) + 1, s_(0) + 2, 3, 4, 5, 6});
    for (int q = 1; q <= d - 1; ++q) {
      const int g = s_(q - 1);
      b.ChineOf(2 * q + 1, Join({g, g + 1, g + 2, 3, 4, g + 3, g + 4}, R(q - 1)));
      if (q <= d - 2)
        b.ChineOf(2 * q + 2, Join({s_(q), s_(q) + 1, s_(q) + 2, 3, 4, g + 3, g + 4}, R(q - 1)));
    }
    b.ChineOf(2 * d, Join({A, 3, 4, s_(d - 2) + 3, s_(d - 2) + 4}, R(d - 2)));
  }
  b.ChineOf(2 * d + 1, Join({A, 3, 4, B}, Tail(t + 1)));
  for (int c = 1; c <= n; ++c)
    b.ChineOf(2 * d + 1 + c, Join({N.h(c) + 1, N.h(c) + 2, N.h(c) + 3}, Tail(t + 1 + c)));

  auto panel = [&b](int p, int e1, int e2) { b.PanelOf(p, p, p + 1, e1, e2, 0); };
  if (d == 1) {
    panel(1, 1, 7);
    panel(2, 8, 14);
  } else {
    panel(1, 1, 24);
    panel(2, 25, 14);
    for (int q = 1; q <= d - 2; ++q) {
      panel(2 * q + 1, 21 + 8 * (q - 1), 24 + 8 * q);
      panel(2 * q + 2, 25 + 8 * q, 20 + 8 * q);
    }
    panel(2 * d - 1, 8 * d + 5, 7);
    panel(2 * d, 8, K);
  }
  TransomPanelsHull(b, N);

  OpeningFloaters(b, d);
  for (int q = 0; q <= d - 2; ++q) {
    b.FloaterOf(21 + 8 * q, 2 * d + 1);
    // A line on the sheer floats on it, also one whose stern end lies
    // exactly at the transom corner's half-breadth.
    if (onSheer(q)) b.FloaterOf(28 + 8 * q, 2 * d + 1);
  }
  for (int c = 1; c <= n - 1; ++c) b.FloaterOf(N.f(c), n + 2 * d + 1);

  return FinishOnTransom(b, h, N, 0, t - 1);
}

}  // namespace

GeneratorOutcome DoBothStandardEndsCenter(const WizardState& s) {
  return Guarded([&s] { return CoveredEndsPointed(s, false); });
}

GeneratorOutcome DoBothStandardEndsEdges(const WizardState& s) {
  return Guarded([&s] { return CoveredEndsPointed(s, true); });
}

GeneratorOutcome DoStandardTransomEndsCenter(const WizardState& s) {
  return Guarded([&s] { return CoveredEndsTransomCentre(s); });
}

GeneratorOutcome DoStandardTransomEndsEdges(const WizardState& s) {
  return Guarded([&s] { return CoveredEndsTransomEdge(s); });
}

}  // namespace plankora
