// The recessed cockpits and the plain cockpit on a transom stern.
//
// The deck is numbered first: the centreline ridge with the deck line
// around the recess (1..13), the sheer (14..18, and 19 at a transom stern,
// where 13 is the transom top's centre), then the deck lines, then the keel
// line, the inner hull chines and last the cockpit rim's seven vertices.
//
// A deck line is cut when its widest point lies within the deck line's
// half-breadth: it gets two middle vertices, one on each half of the deck
// line, and two chines. The cut lines come first. At a transom stern a deck
// line ends on the ridge or the sheer, or on the transom's top; the
// straight pieces along the transom's top and edge are gathered in the
// transom segment list, and each chine that ends on the transom continues
// along the pieces written before its own back to the centre (its tail).
//
// Each line is classified once (cut or whole; where it ends at the stern)
// and every count and number follows from that classification; a state in
// an order the deck-line screen never makes is refused.
#include "wizard/generators/recessedcockpits.h"

#include <algorithm>
#include <cmath>

#include "wizard/generators/genkit.h"

namespace plankora {

namespace gen {

int PositionInArray(const std::vector<std::int16_t>& list, std::int16_t value) {
  const int last = static_cast<int>(std::min<size_t>(list.size(), 32767)) - 1;
  int at = -1;
  for (int i = 1; i <= last; ++i)
    if (list[static_cast<size_t>(i)] == value) at = i;
  return at;
}

}  // namespace gen

namespace {

using gen::DesignBuilder;
using gen::Guarded;
using gen::HullFrame;
using gen::Locks;
using gen::Piece;

struct Style {
  bool Transom = false;  // transom stern
  bool Edge = false;     // deck lines hung from the sheer
  bool Plain = false;    // no recess: the deck line is the cockpit's edge
};

// The transom's straight pieces in the order they are written, from 1.
class TransomList {
 public:
  TransomList() : ids_(1001, 0) {}
  void Add(int segment) {
    if (count_ >= 1000) throw std::logic_error("transom segment list full");
    ids_[static_cast<size_t>(++count_)] = static_cast<std::int16_t>(segment);
  }
  int Count() const { return count_; }
  // The pieces written before `segment`, from the nearest back to the first.
  std::vector<int> Tail(int segment) const {
    std::vector<int> out;
    const int p = gen::PositionInArray(ids_, static_cast<std::int16_t>(segment));
    for (int j = p - 1; j >= 1; --j) out.push_back(ids_[static_cast<size_t>(j)]);
    return out;
  }

 private:
  std::vector<std::int16_t> ids_;
  int count_ = 0;
};

std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Design RecessedCockpit(const WizardState& s, const Style& st) {
  gen::CheckHullState(s);
  const int H = gen::CheckDeckState(s);
  const gen::CockpitBoxes box = gen::CheckCockpitBoxes(s);
  gen::CheckOpeningPoints(s, "The deck line around the cockpit holds a point that is not a number.");
  if (!st.Plain)
    for (int j = 1; j <= 7; ++j)
      if (!gen::Finite(s.RecessPoint[static_cast<size_t>(j)]))
        throw gen::Refusal("The cockpit's rim holds a point that is not a number.");
  gen::CheckAftInnerPoints(s, H);

  // Each line classified once.
  const std::vector<bool> cutLine = gen::KayakRimLines(s, H);
  const int K = static_cast<int>(std::count(cutLine.begin(), cutLine.end(), true));
  std::vector<bool> aftOnTransom(cutLine.size(), false);
  if (st.Transom) {
    for (int k = 0; k <= H - 2; ++k) {
      const double z = s.DeckPanelPoints[3][static_cast<size_t>(k)].Z;
      aftOnTransom[static_cast<size_t>(k)] = st.Edge ? z <= s.PlanSternEnd.Z : z > 0;
    }
    for (int k = 1; k <= H - 2; ++k) {
      const bool before = aftOnTransom[static_cast<size_t>(k - 1)], now = aftOnTransom[static_cast<size_t>(k)];
      // From the centreline the lines ending on the ridge come first, from
      // the sheer those ending on the transom's top.
      if (st.Edge ? (now && !before) : (!now && before))
        throw gen::Refusal(st.Edge ? "The deck lines are out of order: the lines that end on the transom must come first."
                                   : "The deck lines are out of order: the lines that end on the centreline must come first.");
    }
  }
  auto cut = [&cutLine](int k) { return static_cast<bool>(cutLine[static_cast<size_t>(k)]); };
  auto onTransom = [&aftOnTransom](int k) { return static_cast<bool>(aftOnTransom[static_cast<size_t>(k)]); };
  const int transomLines = static_cast<int>(std::count(aftOnTransom.begin(), aftOnTransom.end(), true));

  const HullFrame h = st.Transom ? gen::TransomHull(s) : gen::PointedHull(s);
  const int n = h.n;

  // Numbering.
  const int fixed = st.Transom ? 19 : 18;      // the fixed deck vertices
  const int keelVertices = st.Transom ? 9 : 11;
  auto bk = [fixed, K](int k) { return k < 0 ? 1 : fixed + 1 + 7 * k + std::min(k, K); };
  auto ak = [&](int k) { return k < 0 ? 13 : bk(k) + (cut(k) ? 7 : 6); };
  const int B = fixed + 7 * (H - 1) + K;
  // Inner hull chine i's first vertex (its bow end); its stern end is 6 on.
  auto vi = [B, keelVertices](int i) { return B + keelVertices + 1 + 7 * (i - 1); };
  const int C = B + keelVertices + 7 * (n - 1);
  const int c0 = st.Plain ? 0 : 1;  // chines before the deck line's
  const int deckLineChine = c0 + 1, sheerChine = H + K + 1 + c0, keelChine = H + K + n + 1 + c0;

  const Locks none{}, z{0, 0, 1}, ends{1, 0, 1}, foreEnd{0, 1, 1};
  DesignBuilder b(s, h.L);

  // The deck's fixed vertices.
  b.Anchor(1, s.PlanBowEnd, ends, {2, 14, B + 1});
  b.Handle(2, s.CrownBowHandleA, z, 1, 0, 0);
  b.Handle(3, s.CrownBowHandleB, z, 4, 0, 0);
  b.Anchor(4, s.CrownTop, st.Plain ? ends : z, {3, 5});
  b.Handle(5, s.OpeningHandle3, none, 4, 0, 0);
  const Locks side = st.Plain ? z : none;
  b.Handle(6, s.OpeningHandle1, side, 7, 1, 8);
  b.Anchor(7, s.OpeningSide, side, {6, 8});
  b.Handle(8, s.OpeningHandle2, side, 7, 1, 6);
  b.Handle(9, s.OpeningHandle4, none, 10, 0, 0);
  b.Anchor(10, s.CrownTop2, st.Plain ? ends : z, {9, 11});
  b.Handle(11, s.CrownSternHandleB, z, 10, 0, 0);
  if (st.Transom) {
    // The aft ridge ends on the transom top's centre.
    Point3D handle = s.CrownSternHandleA, centre = s.CrownSternEnd;
    handle.Z = 0;
    centre.Z = 0;
    b.Handle(12, handle, z, 13, 0, 0);
    b.Anchor(13, centre, ends, {12});
  } else {
    b.Handle(12, s.CrownSternHandleA, z, 13, 0, 0);
    b.Anchor(13, s.PlanSternEnd, ends, {12, 18, B + 11});
  }
  b.Handle(14, s.PlanBowHandleA, none, 1, 0, 0);
  b.Handle(15, s.PlanBowHandleB, none, 16, 1, 17);
  b.Anchor(16, s.PlanMaxBeam, none, {15, 17});
  b.Handle(17, s.PlanSternHandleB, none, 16, 1, 15);
  b.Handle(18, s.PlanSternHandleA, none, st.Transom ? 19 : 13, 0, 0);
  if (st.Transom) b.Anchor(19, s.PlanSternEnd, none, {18});

  // The deck lines.
  std::vector<int> transomVertices = {13};
  const Locks aftEnd = st.Transom ? none : foreEnd;
  for (int k = 0; k <= H - 2; ++k) {
    gen::DeckLineVertices(b, s, k, bk(k), cut(k), foreEnd, aftEnd);
    if (st.Transom && onTransom(k)) transomVertices.push_back(ak(k));
  }
  transomVertices.push_back(19);

  // The keel line and the inner hull chines. At a transom a chine's stern
  // end on the centre line stays there and is not the transom's (lines from
  // the sheer put every one on the transom).
  gen::KeelWithStem(b, B + 1, h, 1);
  if (st.Transom) {
    b.Anchor(B + 9, h.SternProfile[4], z, {B + 8});
  } else {
    gen::SternPost(b, B + 9, h.SternProfile, 13);
  }
  for (int i = 1; i <= n - 1; ++i) {
    const bool onTheTransom = st.Transom && (st.Edge || h.T[static_cast<size_t>(i)].Z > 0);
    gen::InnerHullChine(b, vi(i), h, i, st.Transom && onTheTransom ? 0 : 1);
    if (onTheTransom) transomVertices.push_back(vi(i) + 6);
  }
  transomVertices.push_back(B + 9);

  // The cockpit rim: front, its handle, the side's handles and point, the
  // back's handle, the back.
  if (!st.Plain) {
    const auto& R = s.RecessPoint;
    b.Anchor(C + 1, R[6], ends, {C + 2});
    b.Handle(C + 2, R[4], none, C + 1, 0, 0);
    b.Handle(C + 3, R[2], z, C + 4, 1, C + 5);
    b.Anchor(C + 4, R[1], z, {C + 3, C + 5});
    b.Handle(C + 5, R[3], z, C + 4, 1, C + 3);
    b.Handle(C + 6, R[5], none, C + 7, 0, 0);
    b.Anchor(C + 7, R[7], ends, {C + 6});
  }

  // Segments, numbered as written.
  int sid = 0;
  auto seg = [&b, &sid](const Piece& p, int kind = 0, int bound = 0) {
    b.Seg(++sid, p, kind, bound);
    return sid;
  };
  TransomList top;
  const Piece foreRidge{1, 2, 3, 4}, lineFore{4, 5, 6, 7}, lineAft{7, 8, 9, 10}, aftRidge{10, 11, 12, 13};
  const int sheerEnd = st.Transom ? 19 : 13;
  const Piece sheerFore{1, 14, 15, 16}, sheerAft{16, 17, 18, sheerEnd};
  seg(foreRidge);
  seg(lineFore);
  seg(lineAft);
  seg(aftRidge);
  int sheer1 = 0;
  if (!st.Transom) {
    sheer1 = seg(sheerFore);
    seg(sheerAft);
  }
  // Per deck line: its first segment, the segment its aft part ends with,
  // and for a line that ends on the sheer behind a transom, the transom
  // top's outer piece its chine goes on with.
  std::vector<int> first(static_cast<size_t>(std::max(H - 1, 0))), last(first.size());
  int outerTop = 0;
  for (int k = 0; k <= H - 2; ++k) {
    const int v = bk(k), e = ak(k);
    first[static_cast<size_t>(k)] = seg(st.Edge ? sheerFore : foreRidge, 1, v);
    seg({v, v + 1, v + 2, v + 3});
    if (cut(k)) {
      seg(lineFore, 2, v + 3);
      seg(lineAft, 1, v + 4);
      seg({v + 4, v + 5, v + 6, v + 7});
    } else {
      seg({v + 3, v + 4, v + 5, v + 6});
    }
    int& end = last[static_cast<size_t>(k)];
    if (st.Transom && onTransom(k)) {
      // Along the transom's top toward the centre: to the line before when
      // that one ends on the transom too, else to the centre.
      const bool joinsBefore = k > 0 && onTransom(k - 1);
      end = seg({e, e, joinsBefore ? ak(k - 1) : 13, joinsBefore ? ak(k - 1) : 13});
      top.Add(end);
    } else if (st.Edge) {
      end = seg(sheerAft, 2, e);
      if (st.Transom && (k == 0 || onTransom(k - 1))) {
        // The first line on the sheer closes the transom's top from its corner.
        const int to = k == 0 ? 13 : ak(k - 1);
        outerTop = seg({19, 19, to, to});
        top.Add(outerTop);
      }
    } else {
      end = seg(aftRidge, 2, e);
    }
  }
  if (st.Transom) {
    sheer1 = seg(sheerFore);
    seg(sheerAft);
    if (outerTop == 0) {
      const int to = transomLines > 0 ? B : 13;
      outerTop = seg({19, 19, to, to});
      top.Add(outerTop);
    }
  }
  // The hull: per inner chine the stem down to its bow end, its two halves
  // and its stern piece; the keel line last at a transom, first otherwise.
  const Piece stem{1, B + 1, B + 2, B + 3};
  std::vector<int> hullFirst(static_cast<size_t>(n) + 1);
  auto keel = [&]() {
    hullFirst[static_cast<size_t>(n)] = seg(stem);
    seg({B + 3, B + 4, B + 5, B + 6});
    seg({B + 6, B + 7, B + 8, B + 9});
    if (st.Transom) {
      const int up = n == 1 ? 19 : vi(n - 1) + 6;
      top.Add(seg({B + 9, B + 9, up, up}));
    } else {
      seg({B + 9, B + 10, B + 11, 13});
    }
  };
  if (!st.Transom) keel();
  for (int i = 1; i <= n - 1; ++i) {
    const int v = vi(i);
    hullFirst[static_cast<size_t>(i)] = seg(stem, 1, v);
    seg({v, v + 1, v + 2, v + 3});
    seg({v + 3, v + 4, v + 5, v + 6});
    if (st.Transom) {
      const int up = i == 1 ? 19 : vi(i - 1) + 6;
      top.Add(seg({v + 6, v + 6, up, up}));
    } else {
      seg({B + 9, B + 10, B + 11, 13}, 2, v + 6);
    }
  }
  if (st.Transom) keel();
  int rimPlan = 0;
  if (!st.Plain) {
    rimPlan = seg({1, 2, 3, C + 1});
    seg({C + 1, C + 2, C + 3, C + 4});
    seg({C + 4, C + 5, C + 6, C + 7});
    seg({C + 7, 11, 12, 13});
  }

  // Chines. After its aft end a line's chine goes on along the transom's
  // top: from its own end piece when that lies on the transom, from the
  // outer top piece when it ends on the sheer.
  auto goesOn = [&](int k) -> std::vector<int> {
    if (!st.Transom) return {};
    const int end = last[static_cast<size_t>(k)];
    if (onTransom(k) || !st.Edge) return top.Tail(end);
    return Joined({outerTop}, top.Tail(outerTop));
  };
  int chine = 0;
  if (!st.Plain) b.ChineOf(++chine, {1, 2, 3, 4});
  b.ChineOf(++chine, {1, 2, 3, 4});
  for (int k = 0; k <= H - 2; ++k) {
    const int f = first[static_cast<size_t>(k)], e = last[static_cast<size_t>(k)];
    std::vector<int> own;
    for (int x = f; x <= e; ++x) own.push_back(x);
    if (cut(k)) {
      // The line's fore part, then the aft part of the line before it (the
      // deck line's aft half and the aft ridge for the first).
      if (k == 0) {
        b.ChineOf(++chine, {f, f + 1, f + 2, 3, 4});
      } else {
        const int pe = last[static_cast<size_t>(k - 1)];
        b.ChineOf(++chine, Joined({f, f + 1, f + 2, pe - 2, pe - 1, pe}, goesOn(k - 1)));
      }
    }
    b.ChineOf(++chine, Joined(own, goesOn(k)));
  }
  b.ChineOf(++chine, st.Transom ? Joined({sheer1, sheer1 + 1, outerTop}, top.Tail(outerTop))
                                : std::vector<int>{sheer1, sheer1 + 1});
  for (int i = 1; i <= n; ++i) {
    const int f = hullFirst[static_cast<size_t>(i)];
    b.ChineOf(++chine, Joined({f, f + 1, f + 2, f + 3}, st.Transom ? top.Tail(f + 3) : std::vector<int>{}));
  }

  // Panels: the recess, the deck strips, the hull strips.
  int panel = 0;
  auto strip = [&b, &panel](int e1, int e2, int hull) {
    ++panel;
    b.PanelOf(panel, panel, panel + 1, e1, e2, hull);
  };
  if (!st.Plain) strip(4, 10, 0);
  if (st.Edge) {
    // From the sheer a strip runs between the ends of the line above it.
    for (int k = 0; k <= H - 2; ++k) {
      if (cut(k)) {
        strip(bk(k - 1), bk(k) + 3, 0);
        strip(bk(k) + 4, ak(k - 1), 0);
      } else {
        strip(bk(k - 1), ak(k - 1), 0);
      }
    }
    strip(bk(H - 2), ak(H - 2), 0);
  } else {
    // From the centreline a strip runs between the ends of the line below
    // it; behind a transom it ends where that line meets the one above it.
    for (int k = 0; k <= H - 2; ++k) {
      int endV = ak(k);
      if (st.Transom && onTransom(k)) endV = k > 0 && onTransom(k - 1) ? ak(k - 1) : 13;
      if (cut(k)) {
        strip(bk(k), bk(k) + 3, 0);
        strip(bk(k) + 4, endV, 0);
      } else {
        strip(bk(k), endV, 0);
      }
    }
    strip(1, st.Transom && transomLines > 0 ? B : 13, 0);
  }
  strip(1, st.Transom ? 19 : 13, 1);
  for (int i = 1; i <= n - 1; ++i) strip(vi(i), vi(i) + 6, 1);

  // Floaters: the deck lines' ends on the host they leave, the cut lines'
  // middles on the deck line, the inner hull chines' ends on the keel line.
  if (st.Transom && st.Edge) {
    for (int k = 0; k <= H - 1 && H > 1; ++k) {
      if (k > 0) b.FloaterOf(bk(k - 1), sheerChine);
      if (k < K) {
        b.FloaterOf(bk(k) + 3, deckLineChine);
        b.FloaterOf(bk(k) + 4, deckLineChine);
      }
      if (k > 0 && !onTransom(k - 1)) b.FloaterOf(ak(k - 1), sheerChine);
    }
  } else {
    const int host = st.Edge ? sheerChine : deckLineChine;
    for (int k = 0; k <= H - 2; ++k) {
      b.FloaterOf(bk(k), host);
      if (cut(k)) {
        b.FloaterOf(bk(k) + 3, deckLineChine);
        b.FloaterOf(bk(k) + 4, deckLineChine);
      }
      if (!st.Transom || !onTransom(k)) b.FloaterOf(ak(k), host);
    }
  }
  for (int i = 1; i <= n - 1; ++i) {
    b.FloaterOf(vi(i), keelChine);
    if (!st.Transom) b.FloaterOf(vi(i) + 6, keelChine);
  }

  if (st.Transom) b.SternTransom(h.T[0], h.S[static_cast<size_t>(n)], transomVertices);
  Design out = b.Finish(sheerChine, 1, 13, 0);
  if (!st.Plain) {
    // The recess's chine: the deck line's height with the rim's plan.
    Chine& rim = out.Chines[1];
    rim.Kind = 1;
    rim.NumPlanSegments = 4;
    rim.PlanSegments = {0, rimPlan, rimPlan + 1, rimPlan + 2, rimPlan + 3};
    out.FileVersion = "1.4.1";
    out.RebuildPlates = st.Transom ? 0 : -1;
  }
  // One cockpit. The loader reads rim positions 2, 3 and 8 as the front,
  // its handle and the back.
  std::vector<int> rimVertices;
  if (st.Plain) {
    for (int v = 3; v <= 11; ++v) rimVertices.push_back(v);
  } else {
    rimVertices.push_back(3);
    for (int v = C + 1; v <= C + 7; ++v) rimVertices.push_back(v);
    rimVertices.push_back(11);
    for (int v = 4; v <= 10; ++v) rimVertices.push_back(v);
  }
  std::vector<int> cutLines;
  for (int k = 0; k <= K - 1; ++k) cutLines.push_back(bk(k));
  gen::SetOneCockpit(out, box, rimVertices, cutLines);
  return out;
}

}  // namespace

GeneratorOutcome DoBothStandardRecessed2Center(const WizardState& s) {
  return Guarded([&s] { return RecessedCockpit(s, {false, false, false}); });
}
GeneratorOutcome DoBothStandardRecessed2Edges(const WizardState& s) {
  return Guarded([&s] { return RecessedCockpit(s, {false, true, false}); });
}
GeneratorOutcome DoStandardTransomRecessed2Center(const WizardState& s) {
  return Guarded([&s] { return RecessedCockpit(s, {true, false, false}); });
}
GeneratorOutcome DoStandardTransomRecessed2Edges(const WizardState& s) {
  return Guarded([&s] { return RecessedCockpit(s, {true, true, false}); });
}
GeneratorOutcome DoStandardTransomRecessedCenter(const WizardState& s) {
  return Guarded([&s] { return RecessedCockpit(s, {true, false, true}); });
}
GeneratorOutcome DoStandardTransomRecessedEdges(const WizardState& s) {
  return Guarded([&s] { return RecessedCockpit(s, {true, true, true}); });
}

}  // namespace plankora
