/*
 * Walks the imported kayak's curves station by station and turns each station into inch-valued
 * section points and sampled rows. DeckHeight picks the deck piece covering a position: the fore
 * curve, the three deck lines and the joins between them, or the aft curve. EvaluateStationSection
 * combines deck, sheer, plan breadth, keel and the section-control table into one SectionControl
 * and seven points. FindDeckCut and BezierToPolyline turn those points into deck and hull rows.
 * ComputeYakPreview builds the outlines once, reuses one station state over all stations and
 * tracks the widest sheer; StoreYakPreview copies that result into the block.
 */
#include "yak/yakstations.h"

#include <cmath>

#include "geometry/bezier.h"
#include "geometry/vectors.h"
#include "runtime/numbers.h"
#include "yak/yaksections.h"

namespace plankora {

namespace {

Point3D XY(double x, double y) {
  Point3D p;
  p.X = x;
  p.Y = y;
  return p;
}

// Used at t = 0.75 by ComputeYakPreview to split the first deck line's outline.
Point3D Lerp(const Point3D& a, const Point3D& b, double t) {
  Point3D p;
  p.X = a.X + t * (b.X - a.X);
  p.Y = a.Y + t * (b.Y - a.Y);
  p.Z = a.Z + t * (b.Z - a.Z);
  return p;
}

// An empty std::function is skipped, so callers may leave the message sink unset.
void Say(const std::function<void(const std::string&)>& message, const char* text) {
  if (message) message(text);
}

// A line's end handle continuing the line from `from` through `end`, scaled
// by k / h; without a reference length the handle lies on the end.
Point3D Continue(const Point3D& end, const Point3D& from, double k, double h) {
  // Without this check k / h would divide by zero.
  if (h == 0) return end;
  // Example: end (10, 0), from (7, 0), k = 2, h = 3 gives X = 10 + 3 · 2 / 3 = 12, so the handle
  // points away from `from`.
  return XY(end.X + (end.X - from.X) * k / h, end.Y + (end.Y - from.Y) * k / h);
}

// The deck's height at x, or nothing when no piece covers x.
bool DeckHeight(const YakBlock& y, YakSweep sweep, double x, double& height) {
  const auto& F = y.YakDeckCurve2;
  const auto& A = y.YakDeckCurve;
  const YakSpan& l1 = y.YakSpans[1];
  const YakSpan& l2 = y.YakSpans[2];
  const YakSpan& l3 = y.YakSpans[3];
  const Point3D S1 = XY(l1.Start.X, l1.Start.Y), E1 = XY(l1.End.X, l1.End.Y);
  const Point3D S2 = XY(l2.Start.X, l2.Start.Y), E2 = XY(l2.End.X, l2.End.Y);
  const Point3D S3 = XY(l3.Start.X, l3.Start.Y), E3 = XY(l3.End.X, l3.End.Y);
  // hF is the plan length of the fore curve's last handle and hA that of the aft curve's first;
  // Continue scales by k / hF, so a line start sitting on F[4] gets a handle of plan length k
  // along the fore curve's end tangent.
  const double hF = DistanceInPlane(F[3], F[4], "XY");
  const double hA = DistanceInPlane(A[1], A[2], "XY");
  // A third of a segment's plan chord, divided by 3.01: a chord of 301 gives 100.
  auto k = [](const Point3D& s, const Point3D& e) { return std::hypot(s.X - e.X, s.Y - e.Y) / 3.01; };
  const bool dxf = sweep == YakSweep::Dxf;
  const bool link2 = l2.Kind == 1, link3 = l3.Kind == 1;
  // Writes the curve's Y at x into `height` and returns true, so each branch can end with it.
  auto at = [&](const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3) {
    height = BezierAtX(p0, p1, p2, p3, x).Y;
    return true;
  };

  // Pieces are tried fore to aft, and each range is closed at its start only, so an x equal to a
  // piece's end falls to the next piece.
  if (F[1].X <= x && x < F[4].X) return at(F[1], F[2], F[3], F[4]);
  if (S1.X <= x && x < E1.X) {
    Point3D h1 = Continue(S1, F[3], k(S1, E1), hF);
    Point3D h2;
    if (!link2) {
      h2 = Continue(E1, A[2], k(S1, E1), hA);
    } else {
      double d = dxf ? S2.X - E1.X : E1.X - S1.X;
      h2 = XY(E1.X - d / 3 * 1.001, E1.Y);
    }
    return at(S1, h1, h2, E1);
  }
  if (link2 && E1.X <= x && x < S2.X) {
    // The join is a Bezier from E1 to S2 whose handles lie level with each end, near a third and
    // two thirds of the gap g; with g = 60 the preview's handles sit 19.98 and 40.04 past E1.X.
    const double g = S2.X - E1.X;
    const double f1 = dxf ? 0.99 : 0.999, f2 = dxf ? 1.01 : 1.001;
    return at(E1, XY(E1.X + g * f1 / 3, E1.Y), XY(E1.X + 2 * g / 3 * f2, S2.Y), S2);
  }
  if (link2 && S2.X <= x && x < E2.X) {
    Point3D h2 = link3 ? XY(E2.X - (E2.X - S2.X) / 3 * 1.001, E2.Y) : Continue(E2, A[2], k(S2, E2), hA);
    return at(S2, XY(S2.X + (E2.X - S2.X) / 3 * 1.001, S2.Y), h2, E2);
  }
  // Unlike the first join, this one uses the factors 0.99 and 1.01 in both sweeps.
  if (link3 && E2.X <= x && x < S3.X) {
    const double g = S3.X - E2.X;
    return at(E2, XY(E2.X + g * 0.99 / 3, E2.Y), XY(E2.X + 2 * g / 3 * 1.01, S3.Y), S3);
  }
  if (link3 && S3.X <= x && x < E3.X)
    return at(S3, XY(S3.X + (E3.X - S3.X) / 3 * 1.001, S3.Y), Continue(E3, A[2], k(S3, E3), hA), E3);
  // The aft curve is the last piece and includes its own end.
  if (A[1].X <= x && x <= A[4].X) return at(A[1], A[2], A[3], A[4]);
  // The caller's height is left untouched, so it stays 0 and a message is sent.
  return false;
}

// The half-breadth (Z) becomes X and the height Y is negated so it grows upward, both divided by
// 25.4; Z takes the station position in millimetres. Z = 254 and Y = -508 give (10, 20, x).
Point3D Inches(const Point3D& p, double x) {
  Point3D q;
  q.X = p.Z / 25.4;
  q.Y = -p.Y / 25.4;
  q.Z = x;
  return q;
}

}  // namespace

PointRow BezierToPolyline(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                          double minSpacing, double& cutT) {
  if (cutT > 1) cutT = 1;
  PointRow row;
  row.Points.reserve(64);
  row.Points.push_back(p0);
  // About a thousand samples are taken, but only those at least minSpacing from the last kept
  // point are stored, so the spacing and not t sets the row's density; accumulated steps end the
  // loop just short of t = 1.
  for (double t = 0.0001; t <= 1; t += 0.001) {
    Point3D s = BezierPoint(p0, p1, p2, p3, t);
    if (Distance3D(s, row.Points.back()) >= minSpacing) row.Points.push_back(s);
  }
  const Point3D& last = row.Points.back();
  if (!(last.X == p3.X && last.Y == p3.Y && last.Z == p3.Z)) row.Points.push_back(p3);
  row.Count = static_cast<int>(row.Points.size());
  if (cutT <= 0) {
    PointRow one;
    one.Points.push_back(p0);
    one.Count = 1;
    return one;
  }
  const Point3D q = BezierPoint(p0, p1, p2, p3, cutT);
  if (row.Count <= 1 || q.X == 0) return row;
  int cut = -1;
  // The bracket test expects X to fall along the row. For Xs 5, 4, 3, 2 and q.X = 3.5, only pair 1
  // (4 to 3) brackets, so cut = 1 and points 0 to 2 are kept.
  for (int k = 0; k + 1 < row.Count; ++k)
    if (row.Points[k].X >= q.X && q.X >= row.Points[k + 1].X) cut = k;  // the last bracket decides
  if (cut < 0) return row;
  PointRow r;
  // The kept copy ends with the point after the bracket, which is then replaced by q.
  r.Points.assign(row.Points.begin(), row.Points.begin() + cut + 2);
  r.Count = cut + 2;
  Point3D& end = r.Points[static_cast<size_t>(cut + 1)];
  const Point3D& a = row.Points[static_cast<size_t>(cut)];
  const Point3D& b = row.Points[static_cast<size_t>(cut + 1)];
  end = q;
  // Y is moved onto the row's chord at q.X, and Z stays q's. A vertical chord keeps q's own Y.
  if (b.X - a.X != 0) end.Y = (q.X - a.X) / (b.X - a.X) * (b.Y - a.Y) + a.Y;
  return r;
}

YakOutlines BuildLineOutlines(const YakBlock& y) {
  YakOutlines o;
  const std::array<const std::array<Point3D, 5>*, 3> profiles = {&y.YakProfile1, &y.YakProfile2, &y.YakProfile3};
  for (int k = 0; k < 3; ++k)
    for (int i = 1; i <= 4; ++i) {
      // Index 5 - i reverses profile points 4..1 into 1..4; profile point 0 is not read.
      const Point3D& src = (*profiles[static_cast<size_t>(k)])[static_cast<size_t>(5 - i)];
      o.Plan[k][i] = XY(src.X / 25.4, src.Y / 25.4);
      o.PlanMirror[k][i] = XY(src.X / 25.4, -src.Y / 25.4);
    }
  for (int n = 0; n < 3; ++n) {
    const YakSpan& line = y.YakSpans[static_cast<size_t>(n + 1)];
    if (line.Kind != 1) continue;
    // The outline is chosen by the line's Label, not by its index, so line n may carry any of the
    // three outlines.
    int letter = line.Label == "A" ? 0 : line.Label == "B" ? 1 : line.Label == "C" ? 2 : -1;
    if (letter < 0) continue;
    o.LineBuilt[n] = true;
    for (int i = 1; i <= 4; ++i) {
      const Point3D& p = o.Plan[letter][i];
      const Point3D& m = o.PlanMirror[letter][i];
      o.Line[n][i] = p;
      // Only X moves, by the line's end converted to inches (End.X = 254 mm adds 10); the
      // half-breadth in Y is kept.
      o.Line[n][i].X = line.End.X / 25.4 + p.X;
      o.LineMirror[n][i] = m;
      o.LineMirror[n][i].X = line.End.X / 25.4 + m.X;
    }
  }
  return o;
}

double StationPosition(const YakBlock& y, int i, int n) {
  // Hull X from 100 to 4100 with n = 300: i = 150 gives 2000, and i = 0 gives 0, which is then
  // raised to the fore deck curve's start.
  double x = (static_cast<double>(i) / n) * (y.YakHullCurve[13].X - y.YakHullCurve[1].X);
  if (x < y.YakDeckCurve2[1].X) x = y.YakDeckCurve2[1].X;
  return x;
}

void EvaluateStationSection(const YakBlock& y, YakSweep sweep, double x, YakStationState& st,
                            const std::function<void(const std::string&)>& message) {
  // A reference into the state, so pairs that no span sets here keep the previous station's
  // values.
  SectionControl& s = st.StationSection;
  // Deck, sheer and keel are reset at every call, so a curve that does not cover x leaves 0.
  s.DeckPoint = XY(x, 0);
  s.SheerPoint = XY(x, 0);
  s.KeelPoint = XY(x, 0);

  double deck = 0;
  if (DeckHeight(y, sweep, x, deck)) s.DeckPoint.Y = deck;
  else Say(message, "fall thru on deck");

  const auto& sh = y.YakSheerZCurve;  // the sheer's heights, points 1..7
  if (sh[1].X <= x && x <= sh[4].X) s.SheerPoint.Y = BezierAtX(sh[1], sh[2], sh[3], sh[4], x).Y;
  else if (x < sh[4].X || x > sh[7].X) Say(message, "fall thru on sheer");
  else s.SheerPoint.Y = BezierAtX(sh[4], sh[5], sh[6], sh[7], x).Y;

  const auto& pl = y.YakSheerCurve;  // the sheer in plan, points 1..10
  bool planFound = false;
  for (int n = 1; n <= 3 && !planFound; ++n) {
    // Segments start at points 1, 4 and 7 and share ends; the first match wins, so x on pl[4].X
    // uses segment 1.
    const int b = 3 * n - 2;
    if (pl[b].X <= x && x <= pl[b + 3].X) {
      // The plan curve's Y is the half-breadth, stored in the sheer point's Z.
      s.SheerPoint.Z = BezierAtX(pl[b], pl[b + 1], pl[b + 2], pl[b + 3], x).Y;
      planFound = true;
    }
  }
  if (!planFound) Say(message, "fall thru on sheer z");

  const auto& hc = y.YakHullCurve;
  bool keelFound = false;
  // The hull curve's points 1..13 form four segments; the keel takes the whole point, and its Z is
  // cleared later.
  for (int n = 1; n <= 4 && !keelFound; ++n) {
    const int b = 3 * n - 2;
    if (hc[b].X <= x && x <= hc[b + 3].X) {
      s.KeelPoint = BezierAtX(hc[b], hc[b + 1], hc[b + 2], hc[b + 3], x);
      keelFound = true;
    }
  }
  if (!keelFound) Say(message, "fall thru on hull");

  const auto& rows = y.YakTableRows;
  // Rows 3k..3k+3 form span k, sharing end rows with their neighbours; a span covers x between the
  // Z of the first track in its first and last rows.
  for (int k = 0; k <= y.NumSectionControls && 3 * k + 3 < static_cast<int>(rows.size()); ++k) {
    const SectionControl& r0 = rows[static_cast<size_t>(3 * k)];
    const SectionControl& r3 = rows[static_cast<size_t>(3 * k + 3)];
    if (!(r0.Control1Point.Z <= x && x <= r3.Control1Point.Z)) continue;
    for (int t = 1; t <= 4; ++t) {  // a later span overwrites an earlier one
      Point3D q = BezierAtZ(Track(r0, t), Track(rows[static_cast<size_t>(3 * k + 1)], t),
                            Track(rows[static_cast<size_t>(3 * k + 2)], t), Track(r3, t), x);
      // Floored to whole numbers; the handles below use them as ten-thousandths.
      Pair(s, t).X = std::floor(q.X);
      Pair(s, t).Y = std::floor(q.Y);
    }
  }

  const double D = s.DeckPoint.Y, S = s.SheerPoint.Y, K = s.KeelPoint.Y, B = s.SheerPoint.Z;
  auto handle = [x](double height, double halfBreadth) {
    Point3D p;
    p.X = x;
    p.Y = height;
    p.Z = halfBreadth;
    return p;
  };
  // With K = 300, S = 100, B = 200 and Control1 = (5000, -2000): height 300 - (-0.2)(-200) = 260
  // and half-breadth 0.5 · 200 = 100. Controls 2 and 3 measure from the sheer, with breadth B(1 +
  // X/10000), and control 4 from the deck.
  s.Control1Point = handle(K - 0.0001 * s.Control1.Y * (S - K), 0.0001 * s.Control1.X * B);
  s.Control2Point = handle(S - 0.0001 * s.Control2.Y * (S - K), B * (1 + 0.0001 * s.Control2.X));
  s.Control3Point = handle(S - 0.0001 * s.Control3.Y * (D - S), B * (1 + 0.0001 * s.Control3.X));
  s.Control4Point = handle(D - 0.0001 * s.Control4.Y * (D - S), 0.0001 * s.Control4.X * B);

  // DeckPoint, KeelPoint carry their half-breadth 0 in Z.
  Point3D deckPoint = s.DeckPoint, keelPoint = s.KeelPoint;
  // Deck and keel therefore land on X = 0 in inches; the keel's Z is cleared in the section too.
  deckPoint.Z = 0;
  keelPoint.Z = 0;
  s.KeelPoint.Z = 0;
  // Points run from the deck (1) to the keel (7), so the deck half is the Bezier 4, 3, 2, 1 and
  // the hull half 4, 5, 6, 7, both starting at the sheer.
  st.SectionPoints[1] = Inches(deckPoint, x);
  st.SectionPoints[2] = Inches(s.Control4Point, x);
  st.SectionPoints[3] = Inches(s.Control3Point, x);
  st.SectionPoints[4] = Inches(s.SheerPoint, x);
  st.SectionPoints[5] = Inches(s.Control2Point, x);
  st.SectionPoints[6] = Inches(s.Control1Point, x);
  st.SectionPoints[7] = Inches(keelPoint, x);
}

double FindDeckCut(const YakBlock& y, const YakOutlines& o, double x, YakStationState& st) {
  // The outlines are in inches, so x is converted before the range test.
  const double s = x / 25.4;
  for (int n = 0; n < 3; ++n) {
    if (y.YakSpans[static_cast<size_t>(n + 1)].Kind != 1 || !o.LineBuilt[n]) continue;
    const auto& O = o.Line[n];
    if (!(O[1].X <= s && s <= O[4].X)) continue;
    st.DeckCutHalfBreadth = BezierAtX(O[1], O[2], O[3], O[4], s).Y;
    const auto& P = st.SectionPoints;
    // A deck half of one half-breadth (at a tip) has no cut.
    if (P[4].X == P[3].X && P[3].X == P[2].X && P[2].X == P[1].X) return 1.0;
    // Solves along the deck half's half-breadths, from sheer to deck, for the parameter whose
    // half-breadth equals the outline's; it becomes the deck row's cutT in the preview.
    return SolveBezierT(P[4].X, P[3].X, P[2].X, P[1].X, st.DeckCutHalfBreadth);
  }
  return 1.0;
}

std::array<int, 3> YakStationColour(int i) {
  std::array<int, 3> c{};
  // Phases about a third of a turn apart, so the components cycle out of step; each lies between 0
  // and 250, and a missing rounding gives 0.
  const double phase[3] = {0, 2.0944, 4.1888};
  for (int k = 0; k < 3; ++k)
    c[static_cast<size_t>(k)] =
        static_cast<int>(RoundHalfEven(125 * std::cos(i / 20.0 + phase[k]) + 125).value_or(0));
  return c;
}

YakPreviewResult ComputeYakPreview(const YakBlock& y, const std::array<Point3D, 7>& opening,
                                   const std::function<void(const std::string&)>& message,
                                   const std::function<void(const YakPreviewStation&)>& station) {
  YakPreviewResult r;
  r.Outlines = BuildLineOutlines(y);
  r.Opening = opening;
  if (y.YakSpans[1].Kind == 1) {
    const auto& L = r.Outlines.Line[0];
    // De Casteljau at t = 0.75: L[1], a, d, f are the first three quarters of the outline, and f,
    // e, c, L[4] are the rest.
    const Point3D a = Lerp(L[1], L[2], 0.75), b = Lerp(L[2], L[3], 0.75), c = Lerp(L[3], L[4], 0.75);
    const Point3D d = Lerp(a, b, 0.75), e = Lerp(b, c, 0.75);
    const Point3D f = Lerp(d, e, 0.75);
    const Point3D* from[7] = {&L[1], &a, &d, &f, &e, &c, &L[4]};
    for (int k = 0; k < 7; ++k) {
      // The outline's plan X and half-width go to the opening's X and Z.
      r.Opening[static_cast<size_t>(k)].X = from[k]->X;
      r.Opening[static_cast<size_t>(k)].Z = from[k]->Y;  // the outline's half-width
    }
    // Points 2 to 5 take point 6's height and point 1 takes point 0's, while 0 and 6 keep the
    // wizard's.
    for (int k = 2; k <= 5; ++k) r.Opening[static_cast<size_t>(k)].Y = r.Opening[6].Y;
    r.Opening[1].Y = r.Opening[0].Y;
    r.OpeningSet = true;
  }
  // One state for the whole sweep, so section pairs carry over between stations.
  YakStationState st;
  const int n = r.StationCount;
  // Stations 0 to n inclusive: n + 1 sections.
  for (int i = 0; i <= n; ++i) {
    const double x = StationPosition(y, i, n);
    EvaluateStationSection(y, YakSweep::Preview, x, st, message);
    // Kept in a local because BezierToPolyline may clamp it through its reference.
    double cut = FindDeckCut(y, r.Outlines, x, st);
    const auto& P = st.SectionPoints;
    if (station) {
      YakPreviewStation ps;
      ps.Index = i;
      ps.Colour = YakStationColour(i);
      ps.SectionPoints = P;
      ps.DeckRow = BezierToPolyline(P[4], P[3], P[2], P[1], 1, cut);
      // The hull row is never cut, but the parameter must still be a modifiable variable.
      double whole = 1;
      ps.HullRow = BezierToPolyline(P[4], P[5], P[6], P[7], 1, whole);
      station(ps);
    }
    const double S = st.StationSection.SheerPoint.Z;
    // Strict comparison, so the first station of the greatest width wins; with MaxBeam starting at
    // 0, a hull with no positive sheer breadth leaves MaxBeamFound false.
    if (S > r.MaxBeam) {
      r.MaxBeam = S;
      r.MaxBeamSheerHeight = st.StationSection.SheerPoint.Y;
      r.MaxBeamPosition = static_cast<double>(i) / n;
      r.MaxBeamFound = true;
    }
  }
  return r;
}

void StoreYakPreview(YakBlock& y, const YakPreviewResult& r) {
  y.YakStationCount = r.StationCount;
  y.YakMaxBeam = r.MaxBeam;
  // Without a found beam, the block's earlier sheer height and position stay.
  if (r.MaxBeamFound) {
    y.YakMaxBeamSheerHeight = r.MaxBeamSheerHeight;
    y.YakMaxBeamPosition = r.MaxBeamPosition;
  }
}

}  // namespace plankora
