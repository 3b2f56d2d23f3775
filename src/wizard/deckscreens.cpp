#include "wizard/deckscreens.h"

#include <algorithm>
#include <cmath>

#include "geometry/bezier.h"
#include "geometry/vectors.h"
#include "runtime/numbers.h"

namespace plankora {

namespace {

// One past the first deck line (0..n) whose sheer end lies outboard of Z; n when none does.
template <class Line>
int FirstDeckLineOutboardOf(const Line& sheerEnds, int n, double Z) {
  for (int j = 0; j <= n; ++j)
    if (sheerEnds[static_cast<size_t>(j)].Z > Z) return j + 1;
  return n;
}

Point3D P3(double x, double y, double z) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

bool Same(const Point3D& a, const Point3D& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

// r mirrored through the plane bisecting p-q; with p and q on one point there
// is no plane and the handle keeps its place.
Point3D Mirror(const Point3D& p, const Point3D& q, const Point3D& r, const Point3D& keep) {
  if (Same(p, q)) return keep;
  return MirrorAcrossMidplane(p, q, r);
}

// The handles next to a deck line's ends: P7 and P8 (beside the anchors P5
// and P6) held between the ends along the boat, P2 and P4 their mirrors
// towards the ends P1 and P3, held outboard no further than the anchors and
// between the ends. Without `held` only the mirrors are taken.
void EndHandles(const Point3D& P1, const Point3D& P5, const Point3D& P6, const Point3D& P3, Point3D& P7,
                Point3D& P8, Point3D& P2, Point3D& P4, bool held) {
  if (held) {
    if (P7.X < P1.X) P7.X = P1.X;
    if (P8.X > P3.X) P8.X = P3.X;
  }
  P2 = Mirror(P5, P1, P7, P7);
  P4 = Mirror(P6, P3, P8, P8);
  if (held) {
    if (P2.Z > P5.Z) P2.Z = P5.Z;
    if (P4.Z > P6.Z) P4.Z = P6.Z;
    if (P2.X < P1.X) P2.X = P1.X;
    if (P4.X > P3.X) P4.X = P3.X;
  }
}

// Deck line e's eight points, P1..P8, into the eight arrays (the sixth only
// when the line has a second anchor).
void StoreDeckLine(std::array<std::vector<Point3D>, 9>& D, size_t e, const std::array<Point3D, 8>& P,
                   bool secondAnchor) {
  for (size_t i = 1; i <= 8; ++i)
    if (i != 6 || secondAnchor) D[i][e] = P[i - 1];
}

long long Whole(double v) {
  std::optional<long long> r = RoundHalfEven(v);
  return r ? *r : 0;
}

// One tick a unit (inch or centimetre) from 0 to count, long at each major.
std::vector<RulerTick> Ticks(long long count, double lengthFactor, long long majorEnglish, long long majorMetric) {
  std::vector<RulerTick> t;
  const bool english = lengthFactor == 1.0;
  const long long major = english ? majorEnglish : majorMetric;
  if (count >= 0) t.reserve(static_cast<size_t>(count) + 1);
  for (long long i = 0; i <= count; ++i) t.push_back({english ? double(i) : i / lengthFactor, i % major == 0});
  return t;
}

// The opening's widest point on the crown arc through CrownTop2, and the
// four opening handles from it (divisor 2 for the side view, 3 for the top).
void OpeningUpdate(WizardState& s, double divisor, bool keepAftHandles) {
  const double y = ArcHeight(s.PlanMaxBeamMirror, s.CrownTop2, s.PlanMaxBeam, s.OpeningSide.Z);
  s.OpeningSide.Y = y;
  s.OpeningHandle1 = P3(s.OpeningSide.X - (s.OpeningSide.X - s.CrownTop.X) / 2, y, s.OpeningSide.Z);
  if (!keepAftHandles)
    s.OpeningHandle2 = P3(s.OpeningSide.X + (s.CrownTop2.X - s.OpeningSide.X) * 7 / 8, y, s.OpeningSide.Z);
  s.OpeningHandle3 = P3(s.CrownTop.X, s.CrownTop.Y, s.OpeningSide.Z / divisor);
  if (!keepAftHandles) s.OpeningHandle4 = P3(s.CrownTop2.X, s.CrownTop2.Y, s.OpeningSide.Z / divisor);
}

bool IsCockpitStyle(int code) {
  return code == 7 || code == 8 || code == 16 || code == 17 || code == 701 || code == 801;
}

void SharedStartingLines(WizardState& s) {
  const double B = s.hp1.Z, Ys = s.hp1.Y;
  const double p = s.Controls.SliderBeamAtLengthPercent;
  s.WizardBeam = 2 * B;
  s.FrontViewUnit = (s.WizardBeam / 2) * 0.75;
  s.HullLength = s.WizardLength;
  const double L = s.HullLength;
  const double xm = p / 100 * s.WizardLength;
  s.PlanBowEnd = P3(0, s.btp1.Y, s.btp1.Z);
  s.PlanBowEndMirror = P3(0, s.btp1.Y, -s.btp1.Z);
  s.PlanSternEnd = P3(L, s.stp1.Y, s.stp1.Z);
  s.PlanSternEndMirror = P3(L, s.stp1.Y, -s.stp1.Z);
  s.PlanMaxBeam = P3(xm, Ys, B);
  s.PlanMaxBeamMirror = P3(xm, Ys, -B);
  s.PlanBowHandleB = P3(xm - L / 6, Ys, B);
  s.PlanSternHandleB = P3(xm + L / 6, Ys, B);
  s.PlanBowHandleA = Mirror(s.PlanMaxBeam, s.PlanBowEnd, s.PlanBowHandleB, s.PlanBowHandleA);
  s.PlanSternHandleA = Mirror(s.PlanMaxBeam, s.PlanSternEnd, s.PlanSternHandleB, s.PlanSternHandleA);
  s.SheerBowEnd = P3(s.btp1.X, s.btp1.Y, 0);
  s.SheerMaxBeam = P3(s.PlanMaxBeam.X, Ys, 0);
  s.SheerBowHandleB = P3(s.PlanMaxBeam.X - L / 6, Ys, 0);
  s.SheerSternHandleB = P3(s.PlanMaxBeam.X + L / 6, Ys, 0);
  s.SheerBowHandleA = Mirror(s.SheerMaxBeam, s.SheerBowEnd, s.SheerBowHandleB, s.SheerBowHandleA);
  s.SheerSternEnd = P3(L, s.stp1.Y, 0);
  s.SheerSternHandleA = Mirror(s.SheerMaxBeam, s.SheerSternEnd, s.SheerSternHandleB, s.SheerSternHandleA);
}

// The recess and cockpit rims of 701 and 801.
void RecessedCockpitPoints(WizardState& s) {
  const double L = s.HullLength, xm = s.PlanMaxBeam.X, hb = s.PlanMaxBeam.Z;
  const double ym = s.SheerMaxBeam.Y, yb = s.btp1.Y, rise = std::fabs(yb - ym);
  const double CL = s.Controls.CockpitLength, CW = s.Controls.CockpitWidth, CA = s.Controls.CockpitAftToCG;
  auto& R = s.RecessPoint;
  R[7] = P3(xm + CA, ym + rise / 3, 0);
  s.CrownTop2 = P3(R[7].X + CL / 5, ym + rise / 3, 0);
  R[6] = P3(R[7].X - CL, ym + rise / 2, 0);
  s.CrownTop = P3(R[6].X - CL / 4, ym + rise * 7 / 8, 0);
  s.CrownBowHandleB = P3(s.CrownTop.X - L / 12, s.CrownTop.Y, 0);
  s.CrownSternHandleB = P3(s.CrownTop2.X + L / 12, s.CrownTop2.Y, 0);
  s.CrownBowHandleA = Mirror(s.CrownTop, s.SheerBowEnd, s.CrownBowHandleB, s.CrownBowHandleA);
  s.CrownSternHandleA = Mirror(s.CrownTop2, s.PlanSternEnd, s.CrownSternHandleB, s.CrownSternHandleA);
  s.CrownSternEnd = P3(s.PlanSternEnd.X, s.PlanSternEnd.Y, 0);
  R[1].X = xm;
  R[1].Z = CW / 2;
  s.OpeningSide.X = xm;
  s.OpeningSide.Z = (CW / 2 + hb) / 2;
  s.OpeningSide.Y = ArcHeight(s.PlanMaxBeamMirror, s.CrownTop2, s.PlanMaxBeam, s.OpeningSide.Z);
  R[1].Y = s.OpeningSide.Y;
  R[2] = P3(R[1].X - (R[1].X - s.CrownTop.X) / 3, R[1].Y, R[1].Z);
  R[3] = P3(R[1].X + (s.CrownTop2.X - R[1].X) / 2, R[1].Y, R[1].Z);
  R[4] = P3(R[6].X, R[6].Y, R[1].Z / 2);
  R[5] = P3(R[7].X, R[7].Y, R[1].Z / 2);
  s.OpeningHandle1 = P3(s.OpeningSide.X - (s.OpeningSide.X - s.CrownTop.X) / 2, s.OpeningSide.Y, s.OpeningSide.Z);
  s.OpeningHandle2 =
      P3(s.OpeningSide.X + (s.CrownTop2.X - s.OpeningSide.X) * 7 / 8, s.OpeningSide.Y, s.OpeningSide.Z);
  const bool edges = s.DeckStyleCode == 801 || s.DeckStyleCode == 1701;
  const double y3 = edges ? (s.CrownTop.Y + R[6].Y) / 2 : s.CrownTop.Y;
  const double y4 = edges ? (s.CrownTop2.Y + R[7].Y) / 2 : s.CrownTop2.Y;
  s.OpeningHandle3 = P3(s.CrownTop.X, y3, s.OpeningSide.Z / 2);
  s.OpeningHandle4 = P3(s.CrownTop2.X, y4, s.OpeningSide.Z / 2);
}

// The kayak cockpit's opening: its widest point at the widest station, half
// the cockpit box's width out, on the crown arc through CrownTop2.
void KayakCockpitOpening(WizardState& s) {
  const double w = s.Controls.CockpitWidth / 2;
  s.OpeningSide = P3(s.PlanMaxBeam.X, ArcHeight(s.PlanMaxBeamMirror, s.CrownTop2, s.PlanMaxBeam, w), w);
  s.OpeningHandle1 = P3(s.OpeningSide.X - (s.OpeningSide.X - s.CrownTop.X) / 3, s.OpeningSide.Y, w);
  s.OpeningHandle2 = P3(s.OpeningSide.X + (s.CrownTop2.X - s.OpeningSide.X) / 2, s.OpeningSide.Y, w);
  s.OpeningHandle3 = P3(s.CrownTop.X, s.CrownTop.Y, w / 2);
  s.OpeningHandle4 = P3(s.CrownTop2.X, s.CrownTop2.Y, w / 2);
}

// The cockpit rim of the kayak cockpit, 7 and 8.
void KayakCockpitPoints(WizardState& s) {
  const double L = s.HullLength, Ys = s.SheerMaxBeam.Y, rise = std::fabs(s.btp1.Y - Ys);
  const double CA = s.Controls.CockpitAftToCG, CL = s.Controls.CockpitLength;
  s.CrownTop2 = P3(s.PlanMaxBeam.X + CA, Ys + rise / 3, 0);
  s.CrownTop = P3(s.CrownTop2.X - CL, Ys + rise * 7 / 8, 0);
  s.CrownBowHandleB = P3(s.CrownTop.X - L / 12, s.CrownTop.Y, 0);
  s.CrownSternHandleB = P3(s.CrownTop2.X + L / 12, s.CrownTop2.Y, 0);
  s.CrownBowHandleA = Mirror(s.CrownTop, s.SheerBowEnd, s.CrownBowHandleB, s.CrownBowHandleA);
  s.CrownSternHandleA = Mirror(s.CrownTop2, s.PlanSternEnd, s.CrownSternHandleB, s.CrownSternHandleA);
  s.CrownSternEnd = P3(s.PlanSternEnd.X, s.PlanSternEnd.Y, 0);
  KayakCockpitOpening(s);
}

// Code 907's starting points: the sheer, the crown and the cockpit rim of the
// imported kayak, converted from millimetres (Y downwards) to inches.
void ImportedKayakPoints(WizardState& s, const YakBlock& y) {
  auto conv = [](const Point3D& p) { return P3(p.X / 25.4, -p.Y / 25.4, p.Z / 25.4); };
  auto S = [&](int k) { return conv(y.YakSheerZCurve[static_cast<size_t>(k)]); };
  auto F = [&](int k) { return conv(y.YakDeckCurve2[static_cast<size_t>(k)]); };
  auto D = [&](int k) { return conv(y.YakDeckCurve[static_cast<size_t>(k)]); };
  const double B = s.hp1.Z;
  s.WizardBeam = s.Kayak.YakMaxHalfBreadth;  // millimetres, as imported
  s.HullLength = s.WizardLength;
  const double L = s.HullLength;
  s.PlanBowEnd = P3(0, s.btp1.Y, s.btp1.Z);
  s.PlanBowEndMirror = P3(0, s.btp1.Y, -s.btp1.Z);
  s.PlanSternEnd = P3(L, s.stp1.Y, s.stp1.Z);
  s.PlanSternEndMirror = P3(L, s.stp1.Y, -s.stp1.Z);
  s.PlanMaxBeam = P3(S(4).X, S(4).Y, B);
  s.PlanMaxBeamMirror = P3(S(4).X, S(4).Y, -B);
  s.PlanBowHandleB = P3(S(3).X, S(3).Y, B);
  s.PlanSternHandleB = P3(S(5).X, S(5).Y, B);
  s.PlanBowHandleA = Mirror(s.PlanMaxBeam, s.PlanBowEnd, s.PlanBowHandleB, s.PlanBowHandleA);
  s.PlanBowHandleA.X = S(2).X;
  s.PlanBowHandleA.Y = S(2).Y;
  s.PlanSternHandleA = Mirror(s.PlanMaxBeam, s.PlanSternEnd, s.PlanSternHandleB, s.PlanSternHandleA);
  s.PlanSternHandleA.X = S(6).X;
  s.PlanSternHandleA.Y = S(6).Y;
  s.SheerBowEnd = S(1);
  s.SheerBowHandleA = S(2);
  s.SheerBowHandleB = S(3);
  s.SheerMaxBeam = S(4);
  s.SheerSternHandleB = S(5);
  s.SheerSternHandleA = S(6);
  s.SheerSternEnd = S(7);
  s.CrownTop2 = D(1);
  s.CrownTop = F(4);
  s.CrownBowHandleB = F(3);
  s.CrownSternHandleB = D(2);
  s.CrownBowHandleA = F(2);
  s.CrownSternHandleA = D(3);
  s.CrownSternEnd = P3(s.WizardLength, s.stp1.Y, 0);
  auto copy = [](std::array<Point3D, 5>& to, const std::array<Point3D, 5>& shape) {
    for (size_t k = 1; k <= 4; ++k) {
      to[k].X = shape[5 - k].X / 25.4;
      to[k].Y = shape[5 - k].Y / 25.4;
    }
  };
  copy(s.YakProfileCopy1, y.YakProfile1);
  copy(s.YakProfileCopy2, y.YakProfile2);
  copy(s.YakProfileCopy3, y.YakProfile3);
  const YakSpan& placed = y.YakSpans[1];
  const std::array<Point3D, 5>* shape = nullptr;
  if (placed.Kind == 1) {
    if (placed.Label == "A") shape = &s.YakProfileCopy1;
    if (placed.Label == "B") shape = &s.YakProfileCopy2;
    if (placed.Label == "C") shape = &s.YakProfileCopy3;
  }
  if (!shape) {
    // No outline shape placed: the opening comes from the cockpit boxes, as
    // code 7 places it, not from whatever another style left behind.
    KayakCockpitOpening(s);
    return;
  }
  // The outline cut at its middle: the rim's front and rear halves.
  const double x0 = placed.End.X / 25.4;
  Point3D U[5];
  for (size_t k = 1; k <= 4; ++k) U[k] = P3(x0 + (*shape)[k].X, (*shape)[k].Y, 0);
  auto half = [](const Point3D& p, const Point3D& q) { return P3(p.X + (q.X - p.X) * 0.5, p.Y + (q.Y - p.Y) * 0.5, 0); };
  const Point3D a = half(U[1], U[2]), b = half(U[2], U[3]), c = half(U[3], U[4]);
  const Point3D d = half(a, b), e = half(b, c), f = half(d, e);
  s.CrownTop.X = U[1].X;
  s.CrownTop.Z = U[1].Y;
  s.CrownTop2.X = U[4].X;
  s.CrownTop2.Z = U[4].Y;
  s.OpeningHandle3 = P3(a.X, s.CrownTop.Y, a.Y);
  s.OpeningHandle1 = P3(d.X, s.CrownTop2.Y, d.Y);
  s.OpeningSide = P3(f.X, s.CrownTop2.Y, f.Y);
  s.OpeningHandle2 = P3(e.X, s.CrownTop2.Y, e.Y);
  s.OpeningHandle4 = P3(c.X, s.CrownTop2.Y, c.Y);
}

// The deck lines of the cockpit styles with Standard ends: 701 and 7 end on
// the crown, 801 and 8 on the sheer; each crosses the widest station on the
// deck arc or ends on the rim. The two families word their formulas apart,
// and each is kept in its own order of operations.
void RecessedCockpitLines(WizardState& s, const DeckScreenHead& head) {
  const int n = s.DeckPanelCount.value_or(1);
  const double L = s.HullLength, xm = s.PlanMaxBeam.X, hb = s.PlanMaxBeam.Z, Zt = s.PlanSternEnd.Z;
  const double a = head.a, m = head.m, mMax = head.mMax;
  // The imported kayak's lines are those of code 7 on its own points.
  const int code = s.DeckStyleCode == 907 ? 7 : s.DeckStyleCode;
  const bool kayak = code == 7 || code == 8 || code == 16 || code == 17;
  const bool transom = code == 16 || code == 17 || code == 1601 || code == 1701;
  auto& D = s.DeckPanelPoints;
  s.PointCounter = 0;
  if (transom) s.DeckIndexCount2 = 0;
  // The aft deck profile, ending at the transom's top centre behind a transom.
  const Point3D& aftEnd = transom ? s.CrownSternEnd : s.PlanSternEnd;
  // Where the aft ends of 1601 and 16 start their spread, held at the stern.
  double xs = 0;
  if (code == 1601) xs = s.CrownTop2.X + ((a + 9) / 26) * 0.575 * s.CrownSternEnd.X;
  if (code == 16) xs = s.CrownTop2.X + 0.575 * s.CrownSternEnd.X * (a + 9) / 26;
  xs = std::min(xs, s.CrownSternEnd.X);
  // An end on the transom's top edge, between its centre and its corner.
  auto onTransom = [&s, Zt](Point3D& p, double z) {
    p.Z = std::clamp(z, 0.0, std::max(Zt, 0.0));
    p.X = s.HullLength;
    p.Y = ArcHeight(s.PlanSternEndMirror, s.CrownSternEnd, s.PlanSternEnd, p.Z);
    ++s.DeckIndexCount2;
  };
  auto onForeCrown = [&s](Point3D& p) {
    // A centreline end stays on its crown piece.
    p.X = std::min(p.X, s.CrownTop.X);
    p.Y = BezierAtX(s.PlanBowEnd, s.CrownBowHandleA, s.CrownBowHandleB, s.CrownTop, p.X).Y;
    p.Z = 0;
  };
  auto onAftCrown = [&s, &aftEnd](Point3D& p) {
    p.X = std::max(p.X, s.CrownTop2.X);
    p.Y = BezierAtX(s.CrownTop2, s.CrownSternHandleB, s.CrownSternHandleA, aftEnd, p.X).Y;
    p.Z = 0;
  };
  auto onForeEdge = [&s](Point3D& p) {
    const Point3D q = BezierAtZ(s.PlanBowEnd, s.PlanBowHandleA, s.PlanBowHandleB, s.PlanMaxBeam, p.Z);
    p.X = q.X;
    p.Y = q.Y;
  };
  auto onAftEdge = [&s](Point3D& p) {
    const Point3D q = BezierAtZ(s.PlanMaxBeam, s.PlanSternHandleB, s.PlanSternHandleA, s.PlanSternEnd, p.Z);
    p.X = q.X;
    p.Y = q.Y;
  };
  for (int k = 1; k <= n - 1; ++k) {
    Point3D P1, P2, P3p, P4, P5, P6, P7, P8;
    const double f = static_cast<double>(k) / n;
    switch (code) {
      case 701: {
        const double t = 0.25 + 0.25 * a / 10;
        P1.X = t * L * (1 - f);
        P3p.X = L - t * L * (1 - f);
        onForeCrown(P1);
        onAftCrown(P3p);
        break;
      }
      case 7: {
        const double E = ((a * 0.25) / 10 + 0.25) * L;
        P1.X = E - k * E / n;
        P3p.X = (L - E) + k * E / n;
        onForeCrown(P1);
        onAftCrown(P3p);
        break;
      }
      case 1601: {
        P1.X = 0.25 * L * (1 - f);
        onForeCrown(P1);
        const double Dx = s.CrownSternEnd.X - xs, T = Dx + Zt, sp = f * T;
        if (sp < Dx) {
          P3p.X = xs + sp;
          onAftCrown(P3p);
        } else {
          onTransom(P3p, sp - Dx);
        }
        break;
      }
      case 16: {
        P1.X = L / 4 - k * (L / 4) / n;
        onForeCrown(P1);
        const double Dc = s.CrownSternEnd.X - xs, S = Dc + Zt, sp = S * k / n;
        if (sp < Dc) {
          P3p.X = xs + sp;
          onAftCrown(P3p);
        } else {
          onTransom(P3p, sp - Dc);
        }
        break;
      }
      default: {  // the ends on the sheer: 801, 8, 1701, 17
        const double z = code == 801    ? (k + a / 10) * hb / n
                         : code == 1701 ? k * hb / n + (a / 10) * hb / n
                                        : k * (hb / n) + ((a / 10) * hb) / n;
        P1.Z = P3p.Z = z;
        onForeEdge(P1);
        if (code == 1701 || code == 17) {
          if (P3p.Z == Zt) P3p.Z = P3p.Z * 1.05;
          if (P3p.Z < Zt) {
            onTransom(P3p, P3p.Z);
            break;
          }
        }
        onAftEdge(P3p);
        break;
      }
    }
    const double z = kayak ? (m * hb) / (mMax + 1) + k * ((1 - m / (mMax + 1)) * hb) / n
                           : hb * m / (mMax + 1) + k * hb * (1 - m / (mMax + 1)) / n;
    P5.Z = P6.Z = z;
    if (z == s.OpeningSide.Z) P5.Z = P6.Z = s.OpeningSide.Z - 0.1;
    if (P5.Z > s.OpeningSide.Z) {
      P5.X = P6.X = xm;
      P5.Y = P6.Y = ArcHeight(s.PlanMaxBeamMirror, s.OpeningSide, s.PlanMaxBeam, P5.Z);
      const double step = (P3p.X - P1.X) / 6;
      P7 = P3(P5.X - step, P5.Y, P5.Z);
      P8 = P3(P6.X + step, P6.Y, P6.Z);
    } else {
      ++s.PointCounter;
      const Point3D f = BezierAtZ(s.CrownTop, s.OpeningHandle3, s.OpeningHandle1, s.OpeningSide, P5.Z);
      const Point3D b = BezierAtZ(s.OpeningSide, s.OpeningHandle2, s.OpeningHandle4, s.CrownTop2, P6.Z);
      P5.X = f.X;
      P5.Y = f.Y;
      P6.X = b.X;
      P6.Y = b.Y;
      if (code == 16 || code == 17) {
        const double Dl = P3p.X - P1.X;
        P7 = P3(xm - Dl / 6, P5.Y, P5.Z);
        P8 = P3(xm + Dl / 6, P6.Y, P6.Z);
      } else {
        P7 = P3(P5.X + (P1.X - P5.X) / 4, P5.Y, P5.Z);
        P8 = P3(P6.X + (P3p.X - P6.X) / 4, P6.Y, P6.Z);
      }
    }
    EndHandles(P1, P5, P6, P3p, P7, P8, P2, P4, true);
    StoreDeckLine(D, static_cast<size_t>(k - 1), {P1, P2, P3p, P4, P5, P6, P7, P8}, true);
  }
}

bool IsCoveredDeck(int code) { return code == 0 || code == 1 || code == 9 || code == 10 || code == 27; }

// The radius of the arc through left, top and right; infinite for a flat one.
double ArcRadius(const Point3D& left, const Point3D& top, const Point3D& right) {
  const double cross = (top.Z - left.Z) * (right.Y - left.Y) - (top.Y - left.Y) * (right.Z - left.Z);
  if (cross == 0) return INFINITY;
  return CircleThrough3(left, top, right).Radius;
}

// The covered deck's crown, high at the widest station, and its stern end
// above a transom's corners by the crown's rise over the transom's half-width.
void CoveredDeckPoints(WizardState& s) {
  const double L = s.HullLength, xm = s.PlanMaxBeam.X;
  const double Yc = s.SheerMaxBeam.Y + std::fabs(s.btp1.Y - s.SheerMaxBeam.Y) * 7 / 8;
  s.CrownTop = P3(xm, Yc, 0);
  s.CrownBowHandleB = P3(xm - L / 6, Yc, 0);
  s.CrownSternHandleB = P3(xm + L / 6, Yc, 0);
  s.CrownBowHandleA = Mirror(s.CrownTop, s.SheerBowEnd, s.CrownBowHandleB, s.CrownBowHandleA);
  s.CrownSternHandleA = Mirror(s.CrownTop, s.SheerSternEnd, s.CrownSternHandleB, s.CrownSternHandleA);
  const double R = ArcRadius(s.PlanMaxBeamMirror, s.CrownTop, s.PlanMaxBeam);
  const double Zs = s.PlanSternEnd.Z;
  // A flat crown has no rise; a transom wider than the arc takes the rise at
  // the arc's full half-width.
  double y = s.PlanSternEnd.Y;
  if (std::isfinite(R) && Zs != 0) {
    const double z = std::min(std::fabs(Zs), R);
    y = s.PlanSternEnd.Y - std::sqrt(R * R - z * z) + R;
  }
  s.CrownSternEnd = P3(s.PlanSternEnd.X, y, 0);
}

// The deck lines of the covered deck: from the crown (0, 9, 27) or the deck
// edge (1, 10), across the widest station on the crown arc, to the crown, the
// transom's top edge or the deck edge.
void CoveredDeckLines(WizardState& s, const DeckScreenHead& head) {
  const int code = s.DeckStyleCode;
  const int n = s.DeckPanelCount.value_or(1);
  const double L = s.HullLength, b = s.hp1.Z, xm = s.PlanMaxBeam.X, Zs = s.PlanSternEnd.Z;
  const double a = head.a, m = head.m, mMax = head.mMax;
  const bool centre = code == 0 || code == 9 || code == 27;
  const double xt = s.CrownSternEnd.X * (0.6 + 0.4 * (a + 9) / 18);
  const double T = 0.25 + 0.025 * a;
  auto& D = s.DeckPanelPoints;
  for (int i = 0; i <= n - 2; ++i) {
    const int k = i + 1;
    Point3D mid, P1, P3p;
    mid.Z = centre ? m * b / (mMax + 1) + ((1 - m / (mMax + 1)) * b / n) * k : (b / n) * k;
    mid.X = xm;
    mid.Y = ArcHeight(s.PlanMaxBeamMirror, s.CrownTop, s.PlanMaxBeam, mid.Z);
    if (centre) {
      P1.X = T * L - (T * L / n) * k;
      P1.Y = BezierAtX(s.PlanBowEnd, s.CrownBowHandleA, s.CrownBowHandleB, s.CrownTop, P1.X).Y;
      P1.Z = 0;
    } else {
      P1.Z = mid.Z + (a / 10 * b) / n;
      const Point3D q = BezierAtZ(s.PlanBowEnd, s.PlanBowHandleA, s.PlanBowHandleB, s.PlanMaxBeam, P1.Z);
      P1.X = q.X;
      P1.Y = q.Y;
    }
    if (code == 0) {
      P3p.X = L - T * L + (T * L / n) * k;
      P3p.Y = BezierAtX(s.CrownTop, s.CrownSternHandleB, s.CrownSternHandleA, s.PlanSternEnd, P3p.X).Y;
      P3p.Z = 0;
    } else if (code == 9 || code == 27) {
      const double Dx = s.CrownSternEnd.X - xt;
      const double sp = (Zs + Dx) * (static_cast<double>(k) / n);
      if (sp > Dx) {
        P3p.X = s.HullLength;
        P3p.Z = std::clamp(sp - Dx, 0.0, std::max(Zs, 0.0));
        P3p.Y = ArcHeight(s.PlanSternEndMirror, s.CrownSternEnd, s.PlanSternEnd, P3p.Z);
      } else {
        P3p.X = xt + sp;
        P3p.Y = BezierAtX(s.CrownTop, s.CrownSternHandleB, s.CrownSternHandleA, s.CrownSternEnd, P3p.X).Y;
        P3p.Z = 0;
      }
    } else {
      P3p.Z = P1.Z;
      if (code == 10 && P3p.Z == Zs) P3p.Z = 1.05 * P3p.Z;
      if (code == 10 && P3p.Z < Zs) {
        P3p.X = s.PlanSternEnd.X;
        P3p.Y = ArcHeight(s.PlanSternEndMirror, s.CrownSternEnd, s.PlanSternEnd, P3p.Z);
        ++s.DeckIndexCount2;
      } else {
        const Point3D q = BezierAtZ(s.PlanMaxBeam, s.PlanSternHandleB, s.PlanSternHandleA, s.PlanSternEnd, P3p.Z);
        P3p.X = q.X;
        P3p.Y = q.Y;
      }
    }
    const double h = (P3p.X - P1.X) / 6;
    Point3D P7 = P3(mid.X - h, mid.Y, mid.Z), P8 = P3(mid.X + h, mid.Y, mid.Z), P2, P4;
    // The lines from the deck edge keep their end handles where the mirror puts them.
    EndHandles(P1, mid, mid, P3p, P7, P8, P2, P4, centre);
    // One anchor at the widest station: the sixth array is not written.
    StoreDeckLine(D, static_cast<size_t>(i), {P1, P2, P3p, P4, mid, Point3D{}, P7, P8}, false);
  }
  if (code == 10) {
    s.DeckIndexMark = FirstDeckLineOutboardOf(D[3], n, Zs);
  }
}

bool IsCoveredEnds(int code) { return code == 2 || code == 3 || code == 11 || code == 12; }

// The stern end of the crown: above a transom's corners by the rise of the
// arc through `top` over the transom's half-width (none for a flat crown; a
// transom wider than the arc takes the rise at the arc's own half-width).
void RaiseCrownSternEnd(WizardState& s, const Point3D& top) {
  const double R = ArcRadius(s.PlanMaxBeamMirror, top, s.PlanMaxBeam);
  double y = s.PlanSternEnd.Y;
  // A Standard stern (no half-width) keeps the sheer's height exactly.
  if (std::isfinite(R) && s.PlanSternEnd.Z != 0) {
    const double z = std::min(std::fabs(s.PlanSternEnd.Z), R);
    y = s.PlanSternEnd.Y + R - std::sqrt(R * R - z * z);
  }
  s.CrownSternEnd = P3(s.PlanSternEnd.X, y, 0);
}

// The covered fore and aft decks and the opening between them.
void CoveredEndsPoints(WizardState& s) {
  const double L = s.HullLength, xm = s.PlanMaxBeam.X, Ys = s.SheerMaxBeam.Y;
  const double third = std::fabs(s.PlanMaxBeam.Z) / 3;
  s.CrownTop = P3(xm - L / 4, Ys + 7.0 / 8 * std::fabs(s.btp1.Y - Ys), 0);
  s.CrownTop2 = P3(xm + L / 4, Ys + third, 0);
  s.CrownBowHandleB = P3(s.CrownTop.X - L / 10, Ys + third, 0);
  s.CrownSternHandleB = P3(s.CrownTop2.X + L / 12, Ys + third, 0);
  s.CrownBowHandleA = Mirror(s.CrownTop, s.SheerBowEnd, s.CrownBowHandleB, s.CrownBowHandleA);
  s.CrownSternHandleA = Mirror(s.CrownTop2, s.SheerSternEnd, s.CrownSternHandleB, s.CrownSternHandleA);
  RaiseCrownSternEnd(s, s.DeckStyleCode == 11 ? s.CrownTop2 : s.CrownTop);
  s.OpeningSide.X = xm - L / 6;
  {
    const Point3D q = BezierAtX(s.PlanBowEnd, s.PlanBowHandleA, s.PlanBowHandleB, s.PlanMaxBeam, s.OpeningSide.X);
    s.OpeningSide.Z = q.Z;
    s.OpeningSide.Y = q.Y;
  }
  s.OpeningSide2.X = xm + L / 5;
  {
    const Point3D q =
        BezierAtX(s.PlanMaxBeam, s.PlanSternHandleB, s.PlanSternHandleA, s.PlanSternEnd, s.OpeningSide2.X);
    s.OpeningSide2.Z = q.Z;
    s.OpeningSide2.Y = q.Y;
  }
  const Point3D& OS = s.OpeningSide;
  const Point3D& OS2 = s.OpeningSide2;
  s.OpeningHandle1 = P3(OS.X - (OS.X - s.CrownTop.X) / 3, OS.Y + 0.1 * s.CrownTop.Y, 0.9 * OS.Z);
  s.OpeningHandle2 = P3(OS2.X + (s.CrownTop2.X - OS2.X) / 2, OS2.Y + 0.1 * s.CrownTop2.Y, 0.9 * OS2.Z);
  s.OpeningHandle3 = Mirror(OS, s.CrownTop, s.OpeningHandle1, s.OpeningHandle3);
  if (s.OpeningHandle3.X < s.CrownTop.X) s.OpeningHandle3.X = s.CrownTop.X;
  if (s.OpeningHandle3.Y > s.CrownTop.Y) s.OpeningHandle3.Y = s.CrownTop.Y;
  s.OpeningHandle4 = Mirror(OS2, s.CrownTop2, s.OpeningHandle2, s.OpeningHandle4);
  if (s.OpeningHandle4.X > s.CrownTop2.X) s.OpeningHandle4.X = s.CrownTop2.X;
  if (s.OpeningHandle4.Y > s.CrownTop2.Y) s.OpeningHandle4.Y = s.CrownTop2.Y;
}

// The deck lines of each covered end: from the crown (2, 11) or the deck
// edge (3, 12) to the opening's edge of its deck; aft lines of 11 and 12 may
// start on the transom's top edge.
void CoveredEndsLines(WizardState& s, const DeckScreenHead& head) {
  const int code = s.DeckStyleCode;
  const int n = s.DeckPanelCount.value_or(1);
  const double L = s.HullLength, a = head.a, Zt = s.PlanSternEnd.Z;
  auto& D = s.DeckPanelPoints;
  if (code == 11) s.DeckIndexCount2 = 0;
  const double X0 = std::min(s.CrownTop2.X + 0.4 * s.CrownSternEnd.X * (a + 9) / 36, s.CrownSternEnd.X);
  auto onTransom = [&s, Zt](Point3D& p, double z) {
    p.Z = std::clamp(z, 0.0, std::max(Zt, 0.0));
    p.X = s.PlanSternEnd.X;
    p.Y = ArcHeight(s.PlanSternEndMirror, s.CrownSternEnd, s.PlanSternEnd, p.Z);
    ++s.DeckIndexCount2;
  };
  for (int i = 0; i <= n - 2; ++i) {
    const double f = static_cast<double>(i + 1) / n;
    Point3D P1, P2, P3p, P4, P5, P6, P7, P8;
    if (code == 2 || code == 11) {
      P1.X = code == 2 ? s.CrownTop.X - (s.CrownTop.X / n) * (i + 1) : 0.25 * L - (0.25 * L / n) * (i + 1);
      P1.Z = 0;
      P1.Y = BezierAtX(s.PlanBowEnd, s.CrownBowHandleA, s.CrownBowHandleB, s.CrownTop, P1.X).Y;
    } else {
      P1.Z = (s.OpeningSide.Z / n) * (i + 1);
      const Point3D q = BezierAtZ(s.PlanBowEnd, s.PlanBowHandleA, s.PlanBowHandleB, s.PlanMaxBeam, P1.Z);
      P1.X = q.X;
      P1.Y = q.Y;
    }
    P5.Z = (s.OpeningSide.Z / n) * (i + 1);
    {
      const Point3D q = BezierAtZ(s.CrownTop, s.OpeningHandle3, s.OpeningHandle1, s.OpeningSide, P5.Z);
      P5.X = q.X;
      P5.Y = q.Y;
    }
    switch (code) {
      case 2:
        P3p.X = s.CrownTop2.X + ((s.PlanSternEnd.X - s.CrownTop2.X) / n) * (i + 1);
        P3p.Z = 0;
        P3p.Y = BezierAtX(s.CrownTop2, s.CrownSternHandleB, s.CrownSternHandleA, s.PlanSternEnd, P3p.X).Y;
        break;
      case 3: {
        P3p.Z = (s.OpeningSide2.Z / n) * (i + 1);
        const Point3D q = BezierAtZ(s.PlanMaxBeam, s.PlanSternHandleB, s.PlanSternHandleA, s.PlanSternEnd, P3p.Z);
        P3p.X = q.X;
        P3p.Y = q.Y;
        break;
      }
      case 11: {
        const double Lr = s.CrownSternEnd.X - X0, S = Lr + Zt, sp = S * f;
        if (sp < Lr) {
          P3p.X = X0 + sp;
          P3p.Z = 0;
          P3p.Y = BezierAtX(s.CrownTop2, s.CrownSternHandleB, s.CrownSternHandleA, s.CrownSternEnd, P3p.X).Y;
        } else {
          onTransom(P3p, sp - Lr);
        }
        break;
      }
      default: {  // 12
        // An origin stays on the +Z half, between the centreline and the edge.
        const double z = std::max(P5.Z + (a / 10) * s.hp1.Z / n, 0.0);
        if (z < Zt) {
          onTransom(P3p, z);
        } else {
          P3p.Z = z;
          const Point3D q = BezierAtZ(s.PlanMaxBeam, s.PlanSternHandleB, s.PlanSternHandleA, s.PlanSternEnd, z);
          P3p.X = q.X;
          P3p.Y = q.Y;
        }
        break;
      }
    }
    P6.Z = (s.OpeningSide2.Z / n) * (i + 1);
    {
      const Point3D q = BezierAtZ(s.OpeningSide2, s.OpeningHandle2, s.OpeningHandle4, s.CrownTop2, P6.Z);
      P6.X = q.X;
      P6.Y = q.Y;
    }
    const double k = code == 2 ? 0.9 : 1;
    P7 = P3(P5.X - (P5.X - P1.X) / 4, P5.Y, k * P5.Z);
    P8 = P3(P6.X + (P3p.X - P6.X) / 4, P6.Y, k * P6.Z);
    EndHandles(P1, P5, P6, P3p, P7, P8, P2, P4, true);
    StoreDeckLine(D, static_cast<size_t>(i), {P1, P2, P3p, P4, P5, P6, P7, P8}, true);
  }
  if (code == 12) {
    s.DeckIndexMark = FirstDeckLineOutboardOf(D[3], n, Zt);
  }
}

}  // namespace

double ArcHeight(const Point3D& left, const Point3D& top, const Point3D& right, double z) {
  // Three points on one line have no circle: the deck is flat there.
  const double cross = (top.Z - left.Z) * (right.Y - left.Y) - (top.Y - left.Y) * (right.Z - left.Z);
  if (cross == 0) return right.Y;
  const Circle c = CircleThrough3(left, top, right);
  const double h = c.CentreY + CircleOrdinate(c, z);
  return std::isfinite(h) ? h : right.Y;
}

bool IsCockpitCode(int code) {
  return code == 701 || code == 801 || code == 1601 || code == 1701 || code == 7 || code == 8 || code == 16 ||
         code == 17 || code == 907;
}

bool HasDeckLines(int code) { return IsCockpitCode(code) || IsCoveredDeck(code) || IsCoveredEnds(code); }

bool InitDeckScreens(WizardState& s, const YakBlock* yak) {
  s.hp1.X = 0;
  if (!HasDeckLines(s.DeckStyleCode)) return false;
  const int code = s.DeckStyleCode;
  if (code == 907) {
    ImportedKayakPoints(s, yak ? *yak : YakBlock{});
    return true;
  }
  SharedStartingLines(s);
  if (IsCoveredDeck(code)) {
    CoveredDeckPoints(s);
    return true;
  }
  if (IsCoveredEnds(code)) {
    CoveredEndsPoints(s);
    return true;
  }
  if (code == 7 || code == 8 || code == 16 || code == 17)
    KayakCockpitPoints(s);
  else
    RecessedCockpitPoints(s);
  if (code == 16 || code == 17 || code == 1601 || code == 1701) RaiseCrownSternEnd(s, s.CrownTop);
  return true;
}

DeckScreenHead DeckScreensHead(WizardState& s, bool isYakBased) {
  DeckScreenHead h;
  s.DeckIndexCount2 = 0;
  h.a = s.Controls.SliderAdjust;
  h.m = s.Controls.SliderAdjustMidPoints;
  h.mMax = s.Controls.SliderAdjustMidPointsMax;
  s.HullLength = s.WizardLength;
  const double L = s.HullLength;
  // Only code 907 keeps its half-beam in millimetres, and a kayak read from a
  // design file comes without it: the section's half-beam gives the height.
  if (isYakBased && s.DeckStyleCode == 907)
    h.h = s.WizardBeam > 0 ? s.WizardBeam / 25.4 : s.hp1.Z;
  else
    h.h = s.WizardBeam / 2;
  h.xl = -0.025 * L;
  h.xr = 1.025 * L;
  h.TopView = {h.xl, h.h, h.xr, -h.h};
  h.SideView = {h.xl, 1.5 * h.h, h.xr, -0.5 * h.h};
  const double lf = s.Controls.LengthFactor;
  h.LengthTicks = Ticks(Whole(1.025 * L * lf), lf, 12, 100);
  h.HeightTicks = Ticks(Whole(h.h * lf), lf, 12, 10);
  s.HandleRadius = (h.xr - h.xl) / 200;
  s.DeckPanelCount = s.Controls.NumberOfDeckPanels;
  const size_t size = static_cast<size_t>(std::max(*s.DeckPanelCount, 0)) + 1;
  for (int i = 1; i <= 8; ++i) s.DeckPanelPoints[static_cast<size_t>(i)].assign(size, Point3D{});
  return h;
}

void ComputeDeckLines(WizardState& s, const DeckScreenHead& head) {
  if (s.DeckStyleCode == 701 || s.DeckStyleCode == 801) {
    // The recessed cockpit with Standard ends uses neither spacing slider.
    DeckScreenHead still = head;
    still.a = 0;
    still.m = 0;
    RecessedCockpitLines(s, still);
  } else if (IsCockpitCode(s.DeckStyleCode)) {
    RecessedCockpitLines(s, head);
  } else if (IsCoveredDeck(s.DeckStyleCode)) {
    CoveredDeckLines(s, head);
  } else if (IsCoveredEnds(s.DeckStyleCode)) {
    CoveredEndsLines(s, head);
  }
}

void DeckScreensTail(WizardState& s) {
  const double radius = s.HandleRadius;
  // The division depends on the fifteen front-view handles and the panel
  // count only; a deck drag changes neither, so the last one is taken again
  // (the same points, bit for bit) instead of being measured anew.
  auto& memo = s.DeckTailMemo;
  std::array<Point3D, 15> handles;
  for (int i = 0; i < kFrontHandleCount; ++i) handles[static_cast<size_t>(i)] = HandleOf(s, static_cast<FrontHandle>(i));
  auto same = [](const Point3D& a, const Point3D& b) {
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.Flag == b.Flag && a.Flag2 == b.Flag2 && a.Flag3 == b.Flag3 &&
           a.Tag == b.Tag && a.Tag2 == b.Tag2 && a.Tag3 == b.Tag3;
  };
  bool hit = memo.Valid && memo.HullPanelCount == s.HullPanelCount;
  for (size_t i = 0; hit && i < handles.size(); ++i) hit = same(handles[i], memo.Handles[i]);
  if (hit) {
    s.SectionChinePoints = memo.SectionChinePoints;
    s.BowChinePoints = memo.BowChinePoints;
    s.SternChinePoints = memo.SternChinePoints;
    s.SectionChineParams = memo.SectionChineParams;
    s.BowChineParams = memo.BowChineParams;
    s.SternChineParams = memo.SternChineParams;
    s.SectionDivision = memo.SectionDivision;
  } else {
    DivideFrontViewChines(s);
    memo.Valid = s.HullPanelCount >= 1;
    memo.Handles = handles;
    memo.HullPanelCount = s.HullPanelCount;
    memo.SectionChinePoints = s.SectionChinePoints;
    memo.BowChinePoints = s.BowChinePoints;
    memo.SternChinePoints = s.SternChinePoints;
    memo.SectionChineParams = s.SectionChineParams;
    memo.BowChineParams = s.BowChineParams;
    memo.SternChineParams = s.SternChineParams;
    memo.SectionDivision = s.SectionDivision;
  }
  s.HandleRadius = radius;
}

// --- the deck views' handles ---------------------------------------------------

void DeckSideViewMouseDown(WizardState& s) {
  auto near = [&s](const Point3D& p) { return std::hypot(p.X - s.MouseH, p.Y - s.MouseV) < s.HandleRadius; };
  if (near(s.CrownTop) && s.DraggingHandle == 0) {
    s.DraggingHandle = -1;
    s.DraggingCrownTop = -1;
  }
  if (near(s.CrownTop2) && s.DraggingHandle == 0) {
    s.DraggingHandle = -1;
    s.DraggingCrownTop2 = -1;
  }
}

bool DeckSideViewMouseMove(WizardState& s, double x, double y) {
  s.MouseH = x;
  s.MouseV = y;
  const int code = s.DeckStyleCode;
  if (s.DraggingHandle != 0 && s.DraggingCrownTop != 0) {
    s.CrownTop.X = x;
    s.CrownTop.Y = y;
    s.CrownBowHandleB.Y = y;
    s.CrownBowHandleA = Mirror(s.CrownTop, s.SheerBowEnd, s.CrownBowHandleB, s.CrownBowHandleA);
    if (IsCockpitStyle(code)) OpeningUpdate(s, 2, false);
    if (code == 0 || code == 1 || code == 9 || code == 10) {
      s.CrownSternHandleB.Y = y;
      s.CrownSternHandleA = Mirror(s.CrownTop, s.CrownSternEnd, s.CrownSternHandleB, s.CrownSternHandleA);
    }
    return true;
  }
  if (s.DraggingHandle != 0 && s.DraggingCrownTop2 != 0) {
    s.CrownTop2.Y = y;
    s.CrownSternHandleB.Y = y;
    s.CrownSternHandleA = Mirror(s.CrownTop2, s.CrownSternEnd, s.CrownSternHandleB, s.CrownSternHandleA);
    if (IsCockpitStyle(code)) OpeningUpdate(s, 2, false);
    return true;
  }
  return false;
}

bool DeckSideViewMouseUp(WizardState& s) {
  bool redraw = false;
  if (s.DraggingHandle != 0) {
    if (s.DraggingCrownTop != 0) {
      s.DraggingHandle = 0;
      s.DraggingCrownTop = 0;
      redraw = true;
    }
    if (s.DraggingCrownTop2 != 0) {
      s.DraggingHandle = 0;
      s.DraggingCrownTop2 = 0;
      redraw = true;
    }
  }
  return redraw;
}

void DeckTopViewMouseDown(WizardState& s) {
  if (std::hypot(s.OpeningSide.X - s.MouseH, s.OpeningSide.Z - s.MouseV) < s.HandleRadius &&
      s.DraggingHandle == 0) {
    s.DraggingHandle = -1;
    s.DraggingOpeningSide = -1;
  }
}

bool DeckTopViewMouseMove(WizardState& s, double x, double y) {
  s.MouseH = x;
  s.MouseV = y;
  if (s.DraggingHandle == 0 || s.DraggingOpeningSide == 0) return false;
  // The opening stays between the centreline and the sheer, where the crown
  // arc has a height.
  s.OpeningSide.Z = std::clamp(y, 0.0, std::max(s.PlanMaxBeam.Z, 0.0));
  const int code = s.DeckStyleCode;
  OpeningUpdate(s, 3, code == 2 || code == 3);
  return true;
}

bool DeckTopViewMouseUp(WizardState& s) {
  if (s.DraggingHandle == 0 || s.DraggingOpeningSide == 0) return false;
  s.DraggingHandle = 0;
  s.DraggingOpeningSide = 0;
  return true;
}

void ClearDeckDrags(WizardState& s) {
  s.DraggingCrownTop = s.DraggingCrownTop2 = s.DraggingOpeningSide = 0;
  s.FrontGrabbed.reset();
  s.DraggingHandle = 0;
}

}  // namespace plankora
