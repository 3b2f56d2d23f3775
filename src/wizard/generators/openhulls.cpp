// The open hulls ("No Deck"): n + 1 chines of seven vertices each (bow end,
// its handle, fore handle, midship point, aft handle, stern-end handle,
// stern end), numbered 7i + 1 .. 7i + 7 from the sheer (i = 0) down to the
// keel (i = n), two segments each, followed by the pieces between
// neighbouring chines' ends (on a profile, with their handles; on a
// transom, straight) and the profiles' handles.
//
// Every open hull is one recipe over two end recipes: what each end is
// (a profile, an outward-bulging profile, a transom) and how its points
// and handles are settled. An end's tip is the chine whose end reaches
// furthest out: it keeps its X, its profile stands upright there, every
// chine starts (bow) or ends (stern) at it, and the panels above it are
// written as non-hull panels. An end without a tip has it at the sheer.
#include <algorithm>
#include <array>
#include <vector>

#include "wizard/generators/genkit.h"
#include "wizard/generators/hullgenerators.h"

namespace plankora {

namespace {

using gen::DesignBuilder;
using gen::HullFrame;
using gen::LineLinks;
using gen::Locks;

enum class EndShape {
  Profile,  // the standard profile curve from the end's top to its foot
  Outward,  // a profile bulging beyond its top and foot; its furthest point is the tip
  Transom,  // a flat transom; end handles mirrored as on a profile
  TransomAlongChord,  // a flat transom; end handles along the chord from midship
};

struct EndRecipe {
  EndShape Shape = EndShape::Profile;
  bool Tip = false;    // the furthest end point is the tip (always for Outward)
  bool Shift = false;  // the end points move so the furthest lies at the hull's end (always for Outward)
  bool Hold = false;   // profile handles kept within the length, moving their point along (always for Outward)
  bool MirrorsBeforeHold = false;  // the profile's end mirrors taken before the holding pass
  bool ClampInner = false;         // inner handles cut off at X = 0 (a bow's)
};

struct OpenHullRecipe {
  EndRecipe Bow, Stern;
  // Each panel's bow piece and stern piece numbered together, or all bow
  // pieces first and then all stern pieces.
  bool PiecesByPanel = false;
  // The transom-stern hull's one-way pairs: the fore handles and the keel's
  // bow handle are written without their partner, though their partners
  // name them.
  bool OneWayLinks = false;
};

bool OnProfile(const EndRecipe& e) { return e.Shape == EndShape::Profile || e.Shape == EndShape::Outward; }

// One end: its chines' end points, their handles and the profile's handles
// between them. Answers the tip. The bow's tip is its foremost point, which
// lands at X = 0; the stern's is its aftmost, at X = L.
int SettleEnd(HullFrame& h, const WizardState& s, const EndRecipe& e, bool bow) {
  const int n = h.n;
  std::vector<Point3D>& P = bow ? h.B : h.T;
  std::vector<Point3D>& upper = bow ? h.U : h.SU;
  std::vector<Point3D>& lower = bow ? h.D : h.SD;
  const std::array<Point3D, 5>& profile = bow ? h.BowProfile : h.SternProfile;
  const std::vector<Point3D>& outline = bow ? s.BowChinePoints : s.SternChinePoints;
  const double endX = bow ? 0 : h.L;
  auto handlesByMirror = [&h, bow] { bow ? gen::BowEndHandlesByMirror(h) : gen::SternEndHandlesByMirror(h); };
  switch (e.Shape) {
    case EndShape::TransomAlongChord:
      bow ? gen::BowEndsOnTransom(h, outline) : gen::SternEndsOnTransom(h, outline);
      return 0;
    case EndShape::Transom:
      for (int i = 0; i <= n; ++i) P[i] = {endX, outline[i].Y, outline[i].Z};
      handlesByMirror();
      return 0;
    case EndShape::Profile:
      bow ? gen::StandardBowProfile(h, s.btp1.Y, s.btp4.Y) : gen::StandardSternProfile(h, s.stp1.Y, s.stp4.Y);
      break;
    case EndShape::Outward:
      bow ? gen::BulgingBowProfile(h, s.btp1.Y, s.btp4.Y) : gen::OverhangingSternProfile(h, s.stp1.Y, s.stp4.Y);
      break;
  }
  const bool outward = e.Shape == EndShape::Outward;
  gen::PointsOnProfile(profile, P, n);
  const int extreme = bow ? gen::ForemostIndex(P) : gen::AftmostIndex(P);
  if (outward || e.Shift) {
    const double d = endX - P[extreme].X;
    for (Point3D& p : P) p.X += d;
  }
  handlesByMirror();
  const int tip = outward || e.Tip ? extreme : 0;
  gen::InnerProfileHandles(P, upper, lower, n, e.ClampInner);
  if (tip >= 1 && tip <= n - 1) upper[tip].X = lower[tip].X = endX;
  // The standard profile's one piece is the profile curve; an outward one's
  // keeps its mirrored handles.
  const bool whole = !outward;
  if (e.MirrorsBeforeHold) gen::ProfileEndMirrors(P, profile, upper, lower, n, whole);
  if (outward || e.Hold)
    bow ? gen::HoldBowHandlesWithin(P, upper, lower, n) : gen::HoldSternHandlesWithin(P, upper, lower, n, h.L);
  if (!e.MirrorsBeforeHold) gen::ProfileEndMirrors(P, profile, upper, lower, n, whole);
  gen::AlignKeelEnd(P[n], bow ? h.BH[n] : h.TH[n], upper[n], n, whole);
  return tip;
}

// The children a profile adds to chine i's end anchor: the profile handle
// below it (lower), above it (upper), at the top only the one below, at the
// keel only the one above.
std::vector<int> EndChildren(int own, int i, int n, int firstLower, int lastUpper) {
  // Profile handle ids: lower(0) = firstLower, upper(i) = firstLower + 2i - 1,
  // lower(i) = firstLower + 2i, upper(n) = lastUpper.
  if (i == 0) return {own, firstLower};
  if (i == n) return {own, lastUpper};
  return {own, firstLower + 2 * i - 1, firstLower + 2 * i};
}

// The handles of one profile between the chine ends, from `first`: lower(0),
// then upper(i), lower(i) for i = 1 .. n - 1, then upper(n), each with LockZ
// (they stay on the centre plane). anchor(i) is chine i's end vertex on the
// profile; keelHandle the keel's end handle that upper(n) pairs with. The
// tip's two handles keep their X as well.
template <class AnchorOf>
void ProfileHandleBlock(DesignBuilder& b, int first, const std::vector<Point3D>& upper,
                        const std::vector<Point3D>& lower, int n, AnchorOf anchor, int keelHandle, int tip) {
  const Locks z{0, 0, 1};
  b.Handle(first, lower[0], z, anchor(0), 0, 0);
  for (int i = 1; i <= n - 1; ++i) {
    const int up = first + 2 * i - 1, down = first + 2 * i;
    const Locks l{i == tip ? 1 : 0, 0, 1};
    b.Handle(up, upper[i], l, anchor(i), 1, down);
    b.Handle(down, lower[i], l, anchor(i), 1, up);
  }
  b.Handle(first + 2 * n - 1, upper[n], z, anchor(n), 1, keelHandle);
}

GeneratorOutcome BuildOpenHull(const WizardState& s, const OpenHullRecipe& r) {
  return gen::Guarded([&s, &r] {
    gen::CheckHullState(s);
    HullFrame h = gen::MidshipFrame(s);
    const int n = h.n;
    const int bowTip = SettleEnd(h, s, r.Bow, true);
    const int sternTip = SettleEnd(h, s, r.Stern, false);
    gen::PullInMidshipHandles(h);

    const bool bowProfile = OnProfile(r.Bow), sternProfile = OnProfile(r.Stern);
    const int bowFirst = 7 * n + 8, bowLast = bowFirst + 2 * n - 1;
    const int sternFirst = bowProfile ? bowLast + 1 : 7 * n + 8, sternLast = sternFirst + 2 * n - 1;

    DesignBuilder b(s, h.L);
    for (int i = 0; i <= n; ++i) {
      const int v = 7 * i;
      const int K = i == n ? 1 : 0;
      // An end on a profile stays on the centre plane; a transom corner only at the keel.
      b.Anchor(v + 1, h.B[i], {i == bowTip ? 1 : 0, 0, bowProfile ? 1 : K},
               bowProfile ? EndChildren(v + 2, i, n, bowFirst, bowLast) : std::vector<int>{v + 2});
      LineLinks links;
      if (r.OneWayLinks) {
        links.ForeHandleNamesAft = false;
      } else if (i == n) {
        if (bowProfile) links.BowHandleSmooth = 1, links.BowHandleOpposite = bowLast;
        if (sternProfile) links.SternHandleSmooth = 1, links.SternHandleOpposite = sternLast;
      }
      b.LineMiddle(v + 2, {h.BH[i], h.F[i], h.S[i], h.A[i], h.TH[i]}, {0, 0, K}, v + 1, v + 7, links);
      b.Anchor(v + 7, h.T[i], {i == sternTip ? 1 : 0, 0, sternProfile ? 1 : K},
               sternProfile ? EndChildren(v + 6, i, n, sternFirst, sternLast) : std::vector<int>{v + 6});
    }
    if (bowProfile)
      ProfileHandleBlock(b, bowFirst, h.U, h.D, n, [](int i) { return 7 * i + 1; }, 7 * n + 2, bowTip);
    if (sternProfile)
      ProfileHandleBlock(b, sternFirst, h.SU, h.SD, n, [](int i) { return 7 * i + 7; }, 7 * n + 6, sternTip);

    for (int i = 0; i <= n; ++i) {
      b.Seg(2 * i + 1, 7 * i + 1, 7 * i + 2, 7 * i + 3, 7 * i + 4);
      b.Seg(2 * i + 2, 7 * i + 4, 7 * i + 5, 7 * i + 6, 7 * i + 7);
    }
    // The pieces between chines j and j + 1: each runs away from the bow tip
    // and toward the stern tip.
    auto bowPiece = [&](int j) { return r.PiecesByPanel ? 2 * n + 2 * j + 3 : 2 * n + 3 + j; };
    auto sternPiece = [&](int j) { return r.PiecesByPanel ? 2 * n + 2 * j + 4 : 3 * n + 3 + j; };
    auto addBowPiece = [&](int j) {
      const int lower = bowFirst + 2 * j, upper = lower + 1;  // lower(j), upper(j + 1)
      if (!bowProfile)
        b.Straight(bowPiece(j), 7 * j + 1, 7 * j + 8);
      else if (j >= bowTip)
        b.Seg(bowPiece(j), 7 * j + 1, lower, upper, 7 * j + 8);
      else
        b.Seg(bowPiece(j), 7 * j + 8, upper, lower, 7 * j + 1);
    };
    auto addSternPiece = [&](int j) {
      const int lower = sternFirst + 2 * j, upper = lower + 1;
      if (!sternProfile)
        b.Straight(sternPiece(j), 7 * j + 14, 7 * j + 7);
      else if (j < sternTip)
        b.Seg(sternPiece(j), 7 * j + 7, lower, upper, 7 * j + 14);
      else
        b.Seg(sternPiece(j), 7 * j + 14, upper, lower, 7 * j + 7);
    };
    for (int j = 0; j <= n - 1; ++j) {
      addBowPiece(j);
      if (r.PiecesByPanel) addSternPiece(j);
    }
    if (!r.PiecesByPanel)
      for (int j = 0; j <= n - 1; ++j) addSternPiece(j);

    // Each chine: from the bow tip along the stem to its own bow end, its
    // own two segments, then along the stern to the stern tip.
    for (int i = 0; i <= n; ++i) {
      std::vector<int> list;
      for (int j = bowTip - 1; j >= i; --j) list.push_back(bowPiece(j));
      for (int j = bowTip; j <= i - 1; ++j) list.push_back(bowPiece(j));
      list.push_back(2 * i + 1);
      list.push_back(2 * i + 2);
      for (int j = i; j <= sternTip - 1; ++j) list.push_back(sternPiece(j));
      for (int j = i - 1; j >= sternTip; --j) list.push_back(sternPiece(j));
      b.ChineOf(i + 1, list);
    }
    // A panel's ends are those of whichever of its chines lies nearer the tip.
    const int aboveTips = std::max(bowTip, sternTip);
    for (int p = 1; p <= n; ++p)
      b.PanelOf(p, p, p + 1, p <= bowTip ? 7 * p + 1 : 7 * p - 6, p <= sternTip ? 7 * p + 7 : 7 * p,
                p <= aboveTips ? 0 : 1);

    std::vector<int> bowEnds, sternEnds;
    for (int i = 0; i <= n; ++i) {
      bowEnds.push_back(7 * i + 1);
      sternEnds.push_back(7 * i + 7);
    }
    if (!bowProfile) b.BowTransom(h.B[0], h.S[n], bowEnds);
    if (!sternProfile) b.SternTransom(h.T[0], h.S[n], sternEnds);
    return b.Finish(1, 7 * bowTip + 1, 7 * sternTip + 7, 1);
  });
}

using E = EndShape;

}  // namespace

// Both ends pointed: a bow and a stern profile, each cut into n pieces.
GeneratorOutcome DoBothStandard(const WizardState& s) {
  return BuildOpenHull(s, {{E::Profile}, {E::Profile}, true});
}

// A pointed bow and a transom stern: the chines end on the transom plane,
// joined there by straight pieces; the stern transom record lists their ends.
GeneratorOutcome DoStandardTransom(const WizardState& s) {
  EndRecipe bow{E::Profile};
  bow.ClampInner = true;
  return BuildOpenHull(s, {bow, {E::TransomAlongChord}, true, true});
}

// A transom bow and a pointed stern. The stern profile may reach furthest
// aft between its top and foot (chine a): that point then ends the hull.
GeneratorOutcome DoTransomStandard(const WizardState& s) {
  EndRecipe stern{E::Profile};
  stern.Tip = stern.Hold = true;
  return BuildOpenHull(s, {{E::Transom}, stern});
}

// Transoms at both ends: every chine runs from the bow transom to the stern
// transom, the transoms' outlines joined by straight pieces.
GeneratorOutcome DoTransomTransom(const WizardState& s) {
  return BuildOpenHull(s, {{E::TransomAlongChord}, {E::TransomAlongChord}, true});
}

// The variants below are built beside the ones the wizard runs; no page
// leads to them.

// A transom stern under a bow that bulges ahead of its top and foot. The
// transom's top keeps the stern's lengthwise lock (there is no aftmost
// point to take it).
GeneratorOutcome DoStandardTransomAlt(const WizardState& s) {
  return BuildOpenHull(s, {{E::Outward}, {E::Transom}});
}

// A transom bow with a stern that overhangs aft of its top and foot.
GeneratorOutcome DoTransomStandardAlt(const WizardState& s) {
  return BuildOpenHull(s, {{E::Transom}, {E::Outward}});
}

// Both ends outward: a bulging bow and an overhanging stern.
GeneratorOutcome DoBothStandardAlt1(const WizardState& s) {
  EndRecipe bow{E::Outward};
  bow.MirrorsBeforeHold = true;
  return BuildOpenHull(s, {bow, {E::Outward}});
}

// The standard bow with its handles held behind X = 0, and an overhanging stern.
GeneratorOutcome DoBothStandardAlt2(const WizardState& s) {
  EndRecipe bow{E::Profile};
  bow.Hold = true;
  return BuildOpenHull(s, {bow, {E::Outward}});
}

// A bulging bow and the standard stern, moved so its aftmost point lies at
// the length, its handles held within it.
GeneratorOutcome DoBothStandardAlt3(const WizardState& s) {
  EndRecipe bow{E::Outward}, stern{E::Profile};
  bow.MirrorsBeforeHold = true;
  stern.Shift = stern.Hold = true;
  return BuildOpenHull(s, {bow, stern});
}

}  // namespace plankora
