/*
 * Lays a kayak-cockpit design over an imported kayak. ComputeYakHullShape turns the imported hull
 * line (millimetres, height as -Y) and the wizard's midship chine points into Bezier controls in
 * inches for each chine. A chine's ends come from the hull line's bow and stern curves at
 * parameter i / n. Its stations come from the imported plan sheer stretched to the chine's length,
 * and its breadths and heights from the imported sections. ImportedKayakCockpit feeds these
 * points, the wizard's deck lines, the cockpit line and the sheer into a DesignBuilder, numbering
 * vertices, segments, chines and panels in one fixed order. It then overwrites the sheer's plan
 * and the kayak ties on the finished design.
 */
#include "wizard/generators/yakcockpit.h"

#include <algorithm>
#include <cmath>

#include "geometry/bezier.h"
#include "geometry/vectors.h"
#include "wizard/generators/genkit.h"
#include "yak/yaksections.h"

namespace plankora {

namespace {

using gen::DesignBuilder;
using gen::Locks;
using gen::Refusal;

// An imported hull-line point in inches: height = -Y, on the centre plane.
Point3D HullPoint(const YakBlock& y, int k) {
  // The hull curve is read at indexes 1..13 in this file. Dividing by 25.4 turns millimetres into
  // inches, and the sign flip makes height grow upwards.
  const Point3D& c = y.YakHullCurve[static_cast<size_t>(k)];
  return Point3D{c.X / 25.4, -c.Y / 25.4, 0};
}

// The comparison is exact, so Mirror refuses only coinciding points, not near ones.
bool Same(const Point3D& a, const Point3D& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

// r mirrored between p and q, refused when p and q coincide.
Point3D Mirror(const Point3D& p, const Point3D& q, const Point3D& r) {
  if (Same(p, q)) throw Refusal("The imported kayak's hull cannot be laid out: two of its points coincide.");
  return MirrorAcrossMidplane(p, q, r);
}

}  // namespace

YakHullShape ComputeYakHullShape(const WizardState& s, const Design& design) {
  const YakBlock& y = design.Yak;
  // IsYakBased is only tested against 0 here; the finished design stores -1 there.
  if (y.IsYakBased == 0 || y.NumSectionControls < 1 || y.YakTableRows.empty())
    throw Refusal("No kayak is imported.");
  if (!(y.YakLength > 0)) throw Refusal("The imported kayak has no length.");
  const auto& S = y.YakSheerCurve;  // the sheer in plan, millimetres
  // Plan-sheer points 4 and 7 are divisors further down (f1 and f2), so a zero half-breadth at
  // either is refused before any work is done.
  if (S[4].Y == 0 || S[7].Y == 0)
    throw Refusal("The imported kayak's sheer has no width at one of its joints.");
  const int n = s.HullPanelCount;
  // Chines 0..n need n + 1 midship chine points. Index n is the keel, which is later replaced by
  // the hull line.
  if (n < 1 || static_cast<int>(s.SectionChinePoints.size()) < n + 1)
    throw Refusal("The wizard's hull panels are not set.");

  YakHullShape h;
  h.n = n;
  const double L = s.WizardLength, b = s.BeamPositionFraction;
  const size_t N = static_cast<size_t>(n) + 1;
  // Each per-chine list holds n + 1 entries, one for each chine 0..n.
  h.Midship.assign(N, {});
  h.ForeMidHandles.assign(N, {});
  h.AftMidHandles.assign(N, {});
  h.BowEnds.assign(N, {});
  h.SternEnds.assign(N, {});
  h.BowEndHandles.assign(N, {});
  h.SternEndHandles.assign(N, {});
  for (int i = 0; i <= n; ++i) {
    const Point3D& m = s.SectionChinePoints[static_cast<size_t>(i)];
    // Each chine starts as a midship point at fraction b of the wizard length, with handles one
    // sixth of the length fore and aft. For example, L = 204 and b = 0.55 put midship at 112.2 and
    // the handles at 78.2 and 146.2.
    h.Midship[i] = Point3D{b * L, m.Y, m.Z};
    h.ForeMidHandles[i] = Point3D{b * L - L / 6, m.Y, m.Z};
    h.AftMidHandles[i] = Point3D{b * L + L / 6, m.Y, m.Z};
  }
  for (int k = 1; k <= 4; ++k) {
    // The bow curve is hull points 1..4. The stern curve reads points 13 down to 10, so point 1 of
    // each profile is the extreme end and point 4 is its inner end.
    h.BowProfile[k] = HullPoint(y, k);
    h.SternProfile[k] = HullPoint(y, 14 - k);
  }
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    const auto& B = h.BowProfile;
    const auto& T = h.SternProfile;
    // At t = 0 the ends are hull points 1 and 13; at t = 1 they are points 4 and 10, where the
    // keel takes over.
    h.BowEnds[i] = BezierPoint(B[1], B[2], B[3], B[4], t);
    h.SternEnds[i] = BezierPoint(T[1], T[2], T[3], T[4], t);
    // The end handles are the midship handles mirrored between each end and midship, so an end
    // that coincides with its midship point is refused.
    h.BowEndHandles[i] = Mirror(h.BowEnds[i], h.Midship[i], h.ForeMidHandles[i]);
    h.SternEndHandles[i] = Mirror(h.Midship[i], h.SternEnds[i], h.AftMidHandles[i]);
  }
  // After mirroring, each midship handle moves halfway between midship and its new end handle, in
  // X only. Chine n's values are then replaced by hull points 5..9.
  for (int i = 0; i <= n; ++i) {
    h.ForeMidHandles[i].X = h.BowEndHandles[i].X + (h.Midship[i].X - h.BowEndHandles[i].X) / 2;
    h.AftMidHandles[i].X = h.Midship[i].X + (h.SternEndHandles[i].X - h.Midship[i].X) / 2;
  }
  // The keel is the imported hull line itself.
  h.BowEndHandles[n] = HullPoint(y, 5);
  h.ForeMidHandles[n] = HullPoint(y, 6);
  h.Midship[n] = HullPoint(y, 7);
  h.AftMidHandles[n] = HullPoint(y, 8);
  h.SternEndHandles[n] = HullPoint(y, 9);

  // Rows 1..10 of P are written below, each with one column per chine.
  for (auto& row : h.P) row.assign(N, {});
  auto& P = h.P;
  // Lref is the hull line's end-to-end length along X (point 13 minus point 1). It is the divisor
  // of each chine's stretch ratio.
  const double Lref = h.SternProfile[1].X - h.BowProfile[1].X;
  if (Lref == 0) throw Refusal("The imported kayak's hull line has no length.");
  for (int i = 0; i <= n; ++i) {
    const size_t c = static_cast<size_t>(i);
    P[1][c] = h.BowEnds[i];
    P[10][c] = h.SternEnds[i];
    // r is the chine's end-to-end length over Lref. Chine 0 spans the same hull points 1 and 13,
    // so it takes 1 directly.
    const double r = i == 0 ? 1 : (P[10][c].X - P[1][c].X) / Lref;
    // Stations follow the plan sheer's control points, measured from its point 1 and scaled by r.
    // With r = 0.5, a sheer station 40 inches aft of sheer point 1 lands 20 inches aft of P1.
    auto station = [&](int k) { P[k][c].X = P[1][c].X + (S[k].X / 25.4 - S[1].X / 25.4) * r; };
    for (int k = 2; k <= 4; ++k) station(k);
    // The fore section is read where station 4 falls, as a fraction of the kayak's length, so
    // stations 2..4 must be placed first. The aft section is read likewise, after station 7.
    const SectionControl fore = YakSection(design, P[4][c].X / y.YakLength);
    for (int k = 5; k <= 7; ++k) station(k);
    const SectionControl aft = YakSection(design, P[7][c].X / y.YakLength);
    for (int k = 8; k <= 9; ++k) station(k);
    const double t = static_cast<double>(i) / n;
    const auto& F = fore.Points;
    const auto& A = aft.Points;
    // Section points 4..7 form a Bezier, and parameter i / n picks this chine's place on it. Its X
    // becomes the half-breadth and its Y the height.
    const Point3D q = BezierPoint(F[4], F[5], F[6], F[7], t);
    const Point3D w = BezierPoint(A[4], A[5], A[6], A[7], t);
    P[4][c].Z = q.X;
    P[4][c].Y = q.Y;
    P[7][c].Z = w.X;
    P[7][c].Y = w.Y;
    // The end handles' heights are mirrored while their neighbours still
    // have half-breadth 0.
    P[3][c].Y = P[5][c].Y = P[4][c].Y;
    P[2][c].Y = Mirror(P[4][c], P[1][c], P[3][c]).Y;
    P[6][c].Y = P[8][c].Y = P[7][c].Y;
    P[9][c].Y = Mirror(P[7][c], P[10][c], P[8][c]).Y;
    // The plan sheer's half-breadths are scaled by the ratio found at stations 4 and 7. If the
    // sheer is 10 wide at station 4 and the section gives 5, f1 = 0.5, and a sheer width of 8 at
    // station 3 gives P3 a half-breadth of 4.
    const double f1 = P[4][c].Z / (S[4].Y / 25.4), f2 = P[7][c].Z / (S[7].Y / 25.4);
    for (int k : {2, 3, 5}) P[k][c].Z = S[k].Y / 25.4 * f1;
    for (int k : {6, 8, 9}) P[k][c].Z = S[k].Y / 25.4 * f2;
  }
  return h;
}

namespace {

// Every vertex, segment and chine index below is derived from d, E, K and n, so the deck lines
// must be classified before any numbering.
Design ImportedKayakCockpit(const WizardState& s, const Design& design) {
  gen::CheckHullState(s);
  const int d = gen::CheckDeckState(s);
  const gen::CockpitBoxes box = gen::CheckCockpitBoxes(s);
  // A line's aft inner point is read only where the line is split, and the
  // finished design refuses it there when it is not a number.
  gen::CheckAftInnerPoints(s, d, false);
  const YakHullShape h = ComputeYakHullShape(s, design);
  const YakBlock& y = design.Yak;
  const int n = h.n;

  // Each deck line classified once (split lines first); every number rests on it.
  const std::vector<bool> split = gen::KayakRimLines(s, d);
  // E counts the split lines. Because split lines come first, Ei(i) is the number of split lines
  // before line i.
  const int E = static_cast<int>(std::count(split.begin(), split.end(), true));
  auto isSplit = [&split](int i) { return split[static_cast<size_t>(i)]; };
  auto Ei = [E](int i) { return std::min(i, E); };  // split lines come first
  auto bi = [&](int i) { return 28 + 7 * i + Ei(i); };
  // Line i's first segment comes after the 9 fixed segments and 4 segments per earlier unsplit
  // line or 6 per split one, matching the seg calls below.
  auto si = [&](int i) { return 10 + 4 * i + 2 * Ei(i); };
  // K is the last deck-line vertex. The keel takes K + 1..K + 11, and hull chine j takes ten
  // vertices starting at q(j, 1) = K + 10j + 2.
  const int K = 28 + 7 * (d - 1) + E;
  auto q = [K](int j, int k) { return K + 10 * j + 1 + k; };

  // The hull line's last point is its stern end in inches. It scales everything the builder
  // places, so it must be positive.
  const double S = y.YakHullCurve[13].X / 25.4;  // the wizard's positions are divided by it
  if (!(S > 0)) throw Refusal("The imported kayak's hull line has no length.");
  const Locks none{}, z{0, 0, 1}, lineEnd{0, 1, 1}, plan{0, 1, 0}, fixed{1, 1, 1};
  DesignBuilder b(s, S);

  // The cockpit line and the sheer in profile, as the deck-line screen left them.
  gen::CockpitCentrelineAndSheer(b, s, K + 1, K + 11);
  // The sheer in plan (placed exactly below).
  b.Anchor(19, {}, fixed, {20});
  b.Handle(20, {}, plan, 19, 0, 0);
  // Handles 21/23 and 24/26 each name their partner across anchors 22 and 25.
  b.Handle(21, {}, plan, 22, 1, 23);
  b.Anchor(22, {}, plan, {21, 23});
  b.Handle(23, {}, plan, 22, 1, 21);
  b.Handle(24, {}, plan, 25, 1, 26);
  b.Anchor(25, {}, plan, {24, 26});
  b.Handle(26, {}, plan, 25, 1, 24);
  b.Handle(27, {}, plan, 28, 0, 0);
  b.Anchor(28, {}, fixed, {27});
  // Deck lines (vertex bi(i) comes before each line's first).
  for (int i = 0; i <= d - 2; ++i) gen::DeckLineVertices(b, s, i, bi(i) + 1, isSplit(i), lineEnd, lineEnd);
  // The keel: the imported hull line's thirteen points.
  b.Handle(K + 1, h.BowProfile[2], z, 1, 0, 0);
  b.Handle(K + 2, h.BowProfile[3], z, K + 3, 0, 0);
  b.Anchor(K + 3, h.BowProfile[4], z, {K + 2, K + 4});
  // The keel's middle runs through hull points 5..9, as stored in chine n.
  b.LineMiddle(K + 4, {h.BowEndHandles[n], h.ForeMidHandles[n], h.Midship[n], h.AftMidHandles[n], h.SternEndHandles[n]},
               z, K + 3, K + 9);
  gen::SternPost(b, K + 9, h.SternProfile, 13);
  // Hull chines 1 .. n - 1, three pieces each.
  for (int j = 1; j <= n - 1; ++j) {
    const size_t c = static_cast<size_t>(j);
    const auto& P = h.P;
    // In each hull chine, the handles beside P4 and P7 name each other across their anchor, while
    // the end handles do not.
    b.Anchor(q(j, 1), P[1][c], z, {q(j, 2)});
    b.Handle(q(j, 2), P[2][c], none, q(j, 1), 0, 0);
    b.Handle(q(j, 3), P[3][c], none, q(j, 4), 1, q(j, 5));
    b.Anchor(q(j, 4), P[4][c], none, {q(j, 3), q(j, 5)});
    b.Handle(q(j, 5), P[5][c], none, q(j, 4), 1, q(j, 3));
    b.Handle(q(j, 6), P[6][c], none, q(j, 7), 1, q(j, 8));
    b.Anchor(q(j, 7), P[7][c], none, {q(j, 6), q(j, 8)});
    b.Handle(q(j, 8), P[8][c], none, q(j, 7), 1, q(j, 6));
    b.Handle(q(j, 9), P[9][c], none, q(j, 10), 0, 0);
    b.Anchor(q(j, 10), P[10][c], z, {q(j, 9)});
  }

  // Segments, with the imported kayak's tie of each (1 deck, 2 hull).
  std::vector<int> segmentTie(1, 0);
  // segmentTie starts with a dummy at index 0, so with segments counted from 1, segmentTie[g] is
  // segment g's tie.
  int segments = 0;
  auto seg = [&](int a, int bb, int c, int e, int tie, int kind = 0, int bound = 0) {
    b.Seg(++segments, a, bb, c, e, kind, bound);
    segmentTie.push_back(tie);
  };
  // Segments 1..4 (vertices 1 to 13) form the cockpit line, 5..6 the sheer in profile through
  // 14..18, and 7..9 the sheer in plan through 19..28.
  seg(1, 2, 3, 4, 0);
  seg(4, 5, 6, 7, 1);
  seg(7, 8, 9, 10, 1);
  seg(10, 11, 12, 13, 0);
  seg(1, 14, 15, 16, 0);
  seg(16, 17, 18, 13, 0);
  seg(19, 20, 21, 22, 0);
  seg(22, 23, 24, 25, 0);
  seg(25, 26, 27, 28, 0);
  for (int i = 0; i <= d - 2; ++i) {
    const int v = bi(i);
    // Each deck line is closed by bounded reuses of the cockpit line's segments, and each half of
    // a split line gets its own pair of bounds.
    seg(1, 2, 3, 4, 0, 1, v + 1);
    seg(v + 1, v + 2, v + 3, v + 4, 1);
    if (isSplit(i)) {
      seg(4, 5, 6, 7, 1, 2, v + 4);
      seg(7, 8, 9, 10, 1, 1, v + 5);
      seg(v + 5, v + 6, v + 7, v + 8, 1);
      seg(10, 11, 12, 13, 0, 2, v + 8);
    } else {
      seg(v + 4, v + 5, v + 6, v + 7, 1);
      seg(10, 11, 12, 13, 0, 2, v + 7);
    }
  }
  // The keel's first segment follows the 9 fixed segments and the deck lines' 4(d - 1) + 2E, which
  // puts it at 4d + 2E + 6.
  const int keel = 4 * d + 2 * E + 6;
  seg(1, K + 1, K + 2, K + 3, 0);
  seg(K + 3, K + 4, K + 5, K + 6, 0);
  seg(K + 6, K + 7, K + 8, K + 9, 0);
  seg(K + 9, K + 10, K + 11, 13, 0);
  for (int j = 1; j <= n - 1; ++j) {
    // Hull chine j is closed by the keel's first and last segments, bounded at its own end
    // vertices.
    seg(1, K + 1, K + 2, K + 3, 0, 1, q(j, 1));
    seg(q(j, 1), q(j, 2), q(j, 3), q(j, 4), 2);
    seg(q(j, 4), q(j, 5), q(j, 6), q(j, 7), 2);
    seg(q(j, 7), q(j, 8), q(j, 9), q(j, 10), 2);
    seg(K + 9, K + 10, K + 11, 13, 0, 2, q(j, 10));
  }

  // Chines: the cockpit line, the deck lines (a split line twice), the
  // sheer, the hull chines, the keel.
  int chines = 0;
  b.ChineOf(++chines, {1, 2, 3, 4});
  for (int i = 0; i <= d - 2; ++i) {
    const int s0 = si(i);
    if (isSplit(i)) {
      if (i == 0) b.ChineOf(++chines, {s0, s0 + 1, s0 + 2, 3, 4});
      else b.ChineOf(++chines, {s0, s0 + 1, s0 + 2, s0 - 3, s0 - 2, s0 - 1});
      b.ChineOf(++chines, {s0, s0 + 1, s0 + 2, s0 + 3, s0 + 4, s0 + 5});
    } else {
      b.ChineOf(++chines, {s0, s0 + 1, s0 + 2, s0 + 3});
    }
  }
  // The sheer is chine d + E + 1: one cockpit-line chine, then d - 1 deck chines plus one more for
  // each split line.
  const int sheer = ++chines;
  b.ChineOf(sheer, {5, 6});
  for (int j = 1; j <= n - 1; ++j) {
    // The keel's four segments come before the hull chines, which have five segments each.
    const int s0 = 4 * d + 2 * E + 5 * j + 5;
    b.ChineOf(++chines, {s0, s0 + 1, s0 + 2, s0 + 3, s0 + 4});
  }
  b.ChineOf(++chines, {keel, keel + 1, keel + 2, keel + 3});

  // Panels between consecutive chines.
  int panels = 0;
  auto panel = [&](int e1, int e2, int hull) {
    ++panels;
    // Panel k lies between chines k and k + 1, so panels are added in chine order: the deck
    // panels, the panel down to the sheer, the panel below it, then the hull panels.
    b.PanelOf(panels, panels, panels + 1, e1, e2, hull);
  };
  for (int i = 0; i <= d - 2; ++i) {
    const int v = bi(i);
    if (isSplit(i)) {
      panel(v + 1, v + 4, 0);
      panel(v + 5, v + 8, 0);
    } else {
      panel(v + 1, v + 7, 0);
    }
  }
  panel(1, 13, 0);
  panel(1, 13, 1);
  for (int j = 1; j <= n - 1; ++j) panel(q(j, 1), q(j, 10), 1);

  // Floaters: deck line ends and corners on the cockpit line, hull chine ends on the keel.
  for (int i = 0; i <= d - 2; ++i) {
    const int v = bi(i);
    b.FloaterOf(v + 1, 1);
    if (isSplit(i)) {
      b.FloaterOf(v + 4, 1);
      b.FloaterOf(v + 5, 1);
      b.FloaterOf(v + 8, 1);
    } else {
      b.FloaterOf(v + 7, 1);
    }
  }
  for (int j = 1; j <= n - 1; ++j) {
    // n + d + E + 1 is the keel chine's index, the last chine added.
    b.FloaterOf(q(j, 1), n + d + E + 1);
    b.FloaterOf(q(j, 10), n + d + E + 1);
  }

  Design out = b.Finish(sheer, 1, 13, 0);
  out.FileVersion = "1.5";
  out.LengthScale = y.YakLength;
  out.LengthScaleSquared = y.YakLength * y.YakLength;
  out.LengthScaleCubed = out.LengthScaleSquared * y.YakLength;
  out.WaterLevel = -y.YakWaterline / 25.4;
  // The sheer's own plan: the imported plan sheer in fractions of the kayak's length.
  for (int k = 1; k <= 9; ++k) {
    Point3D& p = out.Vertices[static_cast<size_t>(18 + k)].Position;
    const Point3D& c = y.YakSheerCurve[static_cast<size_t>(k)];
    // Y is zeroed and the imported half-breadth goes into Z.
    p = Point3D{c.X / 25.4 / y.YakLength, 0, c.Y / 25.4 / y.YakLength};
  }
  // Vertex 28, the sheer's far end, is placed at fraction 1 along the length.
  out.Vertices[28].Position = Point3D{1, 0, 0};
  Chine& sh = out.Chines[static_cast<size_t>(sheer)];
  sh.Kind = 1;
  sh.NumPlanSegments = 3;
  // The sheer draws its plan from segments 7..9; the leading 0 fills index 0.
  sh.PlanSegments = {0, 7, 8, 9};
  for (int v = 1; v <= out.NumVertices; ++v) {
    Vertex& x = out.Vertices[static_cast<size_t>(v)];
    // Deck-line vertices tie to curve 1 and hull-chine vertices to curve 2; the cockpit line,
    // sheer and keel tie to neither.
    x.YakCurve = v > 28 && v <= K ? 1 : v > K + 11 ? 2 : 0;
    x.YakSide = 0;
  }
  for (int g = 1; g <= out.NumSegments; ++g) {
    out.Segments[static_cast<size_t>(g)].YakCurve = segmentTie[static_cast<size_t>(g)];
    out.Segments[static_cast<size_t>(g)].YakSide = 0;
  }
  std::vector<int> splitLines;
  for (int i = 0; i <= d - 2; ++i)
    if (isSplit(i)) splitLines.push_back(bi(i) + 1);
  gen::SetOneCockpit(out, box, {3, 4, 5, 6, 7, 8, 9, 10, 11}, splitLines);
  // One plate for each panel: n + d + E.
  out.NumPlates = n + d + E;
  out.RebuildPlates = -1;
  out.Yak = y;
  out.Yak.IsYakBased = -1;
  return out;
}

}  // namespace

GeneratorOutcome DoBothStandardRecessedCenterIMPYAK(const WizardState& s, const Design& design) {
  // The whole build is handed to gen::Guarded as a lambda, so each Refusal thrown by the checks or
  // the hull shape is raised inside it.
  return gen::Guarded([&] { return ImportedKayakCockpit(s, design); });
}

}  // namespace plankora
