/*
 * Evaluates a kayak section at a fraction of the hull's length from the imported curves. Evaluate
 * turns the fraction into a longitudinal position and reads four values from the piecewise cubic
 * curves: deck height, sheer height, sheer half-breadth and keel height. It interpolates the
 * section's shape pairs from the table rows and places the control points, then the seven section
 * points in inches. Half selects whether the deck side, the hull side or both are built. It also
 * decides, curve by curve, which segment a position exactly at a join belongs to. A position no
 * segment covers is reported through the design's YakMessage callback and read as 0.
 */
#include "yak/yaksections.h"

#include <cmath>

#include "geometry/bezier.h"

namespace plankora {

namespace {

enum class Half { Whole, Deck, Hull };

// Only X and Y are set; the other fields keep Point3D's defaults.
Point3D P2(double x, double y) {
  Point3D p;
  p.X = x;
  p.Y = y;
  return p;
}

void Message(const Design& d, const char* text) {
  if (d.YakMessage) d.YakMessage(d, text);
}

// Deck height D at pos from the fore deck curve, the deck lines and their
// joins, and the aft deck curve.
double DeckHeight(const Design& d, double pos, Half half) {
  const YakBlock& y = d.Yak;
  const auto& F = y.YakDeckCurve2;
  const auto& A = y.YakDeckCurve;
  const YakSpan& l1 = y.YakSpans[1];
  const YakSpan& l2 = y.YakSpans[2];
  const YakSpan& l3 = y.YakSpans[3];
  Point3D S1 = P2(l1.Start.X, l1.Start.Y), E1 = P2(l1.End.X, l1.End.Y);
  Point3D S2 = P2(l2.Start.X, l2.Start.Y), E2 = P2(l2.End.X, l2.End.Y);
  Point3D S3 = P2(l3.Start.X, l3.Start.Y), E3 = P2(l3.End.X, l3.End.Y);
  const double fore = y.YakDeck2HandleLength;
  const double aft = y.YakDeckHandleLength;
  // The Deck half excludes a piece's end point, so a position exactly at that end falls to the
  // next piece; the other halves include it.
  auto strictFirst = [&](double endX) { return half == Half::Deck ? pos < endX : pos <= endX; };
  auto at = [&](const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& e) {
    return BezierAtX(a, b, c, e, pos).Y;
  };
  // A handle continuing the line from `from` through `end` scaled by h / k;
  // without a direction (k = 0) the handle sits on the end point.
  auto extend = [](const Point3D& end, const Point3D& from, double h, double k) {
    if (k == 0) return end;
    return P2(end.X + (end.X - from.X) * h / k, end.Y + (end.Y - from.Y) * h / k);
  };

  if (strictFirst(F[4].X)) return at(F[1], F[2], F[3], F[4]);
  if (strictFirst(E1.X)) {
    // The first handle continues the direction from the fore curve's third point through the
    // line's start.
    Point3D h1 = extend(S1, F[3], y.YakSpanHandle1, fore);
    Point3D h2 = l2.Kind == 1 ? P2(E1.X - (E1.X - S1.X) / 3 * 1.001, E1.Y)
                              : extend(E1, A[2], y.YakSpanHandle1, aft);
    return at(S1, h1, h2, E1);
  }
  if (l2.Kind == 1) {
    if (pos <= S2.X)
      return at(E1, P2(E1.X + (S2.X - E1.X) * 0.999 / 3, E1.Y),
                P2(E1.X + 2 * (S2.X - E1.X) / 3 * 1.001, S2.Y), S2);
    if (pos <= E2.X) {
      Point3D h2 = l3.Kind == 1 ? P2(E2.X - (E2.X - S2.X) / 3 * 1.001, E2.Y)
                                : extend(E2, A[2], y.YakSpanHandle2, aft);
      return at(S2, P2(S2.X + (E2.X - S2.X) / 3 * 1.001, S2.Y), h2, E2);
    }
  }
  if (l3.Kind == 1) {
    if (pos <= S3.X)
      return at(E2, P2(E2.X + (S3.X - E2.X) * 0.99 / 3, E2.Y),
                P2(E2.X + 2 * (S3.X - E2.X) * 1.01 / 3, S3.Y), S3);
    if (pos <= E3.X)
      return at(S3, P2(S3.X + (E3.X - S3.X) / 3 * 1.001, S3.Y),
                extend(E3, A[2], y.YakSpanHandle3, aft), E3);
  }
  if (pos <= A[4].X) return at(A[1], A[2], A[3], A[4]);
  // A position past the aft curve's end reaches no piece, so it is reported and read as 0.
  Message(d, "fall thru on deck");
  return 0;
}

double SheerHeight(const Design& d, double pos, Half half) {
  const auto& c = d.Yak.YakSheerZCurve;  // heights, points 1..7
  // Two segments, points 1-4 and 4-7, and the Hull half sends a position at point 4 to the second.
  // The whole section takes BezierAtX's Y, while the halves use BezierYAtX.
  bool first = half == Half::Hull ? pos < c[4].X : pos <= c[4].X;
  if (first) return half == Half::Whole ? BezierAtX(c[1], c[2], c[3], c[4], pos).Y
                                        : BezierYAtX(c[1], c[2], c[3], c[4], pos);
  if (pos <= c[7].X) return half == Half::Whole ? BezierAtX(c[4], c[5], c[6], c[7], pos).Y
                                                : BezierYAtX(c[4], c[5], c[6], c[7], pos);
  Message(d, "fall thru on sheer");
  return 0;
}

double SheerHalfBreadth(const Design& d, double pos, Half half) {
  const auto& c = d.Yak.YakSheerCurve;  // half-breadths in Y, points 1..10
  int seg = 0;
  // The whole section needs pos inside a segment's X range. The halves test only upper ends, so a
  // position before point 1 still takes the first segment. Deck keeps a join in the earlier
  // segment, Hull in the later.
  if (half == Half::Whole) {
    if (c[1].X <= pos && pos <= c[4].X) seg = 1;
    else if (c[4].X <= pos && pos <= c[7].X) seg = 2;
    else if (c[7].X <= pos && pos <= c[10].X) seg = 3;
  } else if (half == Half::Deck) {
    if (pos <= c[4].X) seg = 1;
    else if (pos <= c[7].X) seg = 2;
    else if (pos <= c[10].X) seg = 3;
  } else {
    if (pos < c[4].X) seg = 1;
    else if (pos < c[7].X) seg = 2;
    else if (pos <= c[10].X) seg = 3;
  }
  if (seg == 0) {
    Message(d, "fall thru on sheer z");
    return 0;
  }
  // This is the segment's first control point (1, 4 or 7), so segment 3 uses points 7..10.
  int b = 3 * seg - 2;
  return half == Half::Whole ? BezierAtX(c[b], c[b + 1], c[b + 2], c[b + 3], pos).Y
                             : BezierYAtX(c[b], c[b + 1], c[b + 2], c[b + 3], pos);
}

double KeelHeight(const Design& d, double pos, Half half) {
  const auto& c = d.Yak.YakHullCurve;  // points 1..13
  int seg = 0;
  // Four segments end at points 4, 7, 10 and 13. The Hull half excludes the end except on the last
  // segment, and no start is checked.
  for (int s = 1; s <= 4 && seg == 0; ++s) {
    double endX = c[3 * s + 1].X;
    bool inside = (half == Half::Hull && s < 4) ? pos < endX : pos <= endX;
    if (inside) seg = s;
  }
  if (seg == 0) {
    Message(d, "fall thru on hull");
    return 0;
  }
  int b = 3 * seg - 2;
  return BezierAtX(c[b], c[b + 1], c[b + 2], c[b + 3], pos).Y;
}

// The shape pairs of the tracks lo..hi at pos from the table rows.
void ShapeValues(const Design& d, double pos, Half half, int lo, int hi, SectionControl& r) {
  const YakBlock& y = d.Yak;
  const int rows = static_cast<int>(y.YakTableRows.size());
  int found = -1;
  // The table rows form cubics along Z, consecutive ones sharing an end row (rows 3i..3i+3). The
  // first whose end Z reaches pos is used, and the bound keeps row 3i+3 in range.
  for (int i = 0; i <= y.NumSectionControls && 3 * i + 3 < rows; ++i) {
    double endZ = y.YakTableRows[3 * i + 3].Control1Point.Z;
    if (half == Half::Hull ? pos < endZ : pos <= endZ) {
      found = i;
      break;
    }
  }
  // With no segment found, the pairs in r are left as they were.
  if (found < 0) return;
  for (int k = lo; k <= hi; ++k) {
    const Point3D& a = Track(y.YakTableRows[3 * found], k);
    const Point3D& b = Track(y.YakTableRows[3 * found + 1], k);
    const Point3D& c = Track(y.YakTableRows[3 * found + 2], k);
    const Point3D& e = Track(y.YakTableRows[3 * found + 3], k);
    // Each track's pair is interpolated at pos and floored.
    Pair(r, k).X = std::floor(BezierXAtZ(a, b, c, e, pos));
    Pair(r, k).Y = std::floor(BezierYAtZ(a, b, c, e, pos));
  }
}

Point3D Handle(double pos, double height, double halfBreadth) {
  Point3D p;
  p.X = pos;
  p.Y = height;
  p.Z = halfBreadth;
  return p;
}

Point3D Inches(double halfBreadth, double height, double z) {
  Point3D p;
  p.X = halfBreadth / 25.4;
  // Millimetres become inches with the height negated: Inches(254, 127, z) gives (10, -5, z).
  p.Y = -height / 25.4;
  p.Z = z;
  return p;
}

SectionControl Evaluate(const Design& d, double position, Half half) {
  SectionControl r;
  r.Points.assign(8, Point3D{});
  const YakBlock& y = d.Yak;
  // position is a fraction of the hull curve's length: 0.5 on a hull running from X 0 to 5000
  // gives pos 2500.
  double pos = position * (y.YakHullCurve[13].X - y.YakHullCurve[1].X);
  // Deck and whole sections start no earlier than the fore deck's first point.
  if (half != Half::Hull && pos < y.YakDeckCurve2[1].X) pos = y.YakDeckCurve2[1].X;

  double D = half == Half::Hull ? 0 : DeckHeight(d, pos, half);
  double Hs = SheerHeight(d, pos, half);
  double S = SheerHalfBreadth(d, pos, half);
  double H = half == Half::Deck ? 0 : KeelHeight(d, pos, half);

  // Tracks 3-4 shape the deck side and 1-2 the hull side; the whole section takes all four.
  int lo = half == Half::Deck ? 3 : 1;
  int hi = half == Half::Hull ? 2 : 4;
  ShapeValues(d, pos, half, lo, hi, r);

  double z = half == Half::Hull ? pos / 25.4 : pos;
  if (half != Half::Hull) {
    // The pairs are in ten-thousandths: Y of the depth between deck and sheer, X of the sheer's
    // half-breadth. With D 100, Hs 300, S 400 and Control4 (2500, 5000), Control4Point lies at
    // height 200 and half-breadth 100.
    r.Control4Point = Handle(pos, D - r.Control4.Y / 10000 * (D - Hs), S * r.Control4.X / 10000);
    // Control3 is measured from the sheer, with its breadth as an offset from S, so a pair of
    // zeros puts it on the sheer point.
    r.Control3Point = Handle(pos, Hs - r.Control3.Y / 10000 * (D - Hs), S * (1 + r.Control3.X / 10000));
    r.DeckPoint = Handle(pos, D, 0);
    r.Points[1] = Inches(0, D, z);
    r.Points[2] = Inches(r.Control4Point.Z, r.Control4Point.Y, z);
    r.Points[3] = Inches(r.Control3Point.Z, r.Control3Point.Y, z);
  }
  if (half != Half::Deck) {
    // The hull side follows the deck side's rule between sheer height and keel height H.
    r.Control2Point = Handle(pos, Hs - r.Control2.Y / 10000 * (Hs - H), S * (1 + r.Control2.X / 10000));
    r.Control1Point = Handle(pos, H - r.Control1.Y / 10000 * (Hs - H), S * r.Control1.X / 10000);
    r.KeelPoint = Handle(pos, H, 0);
    r.Points[5] = Inches(r.Control2Point.Z, r.Control2Point.Y, z);
    r.Points[6] = Inches(r.Control1Point.Z, r.Control1Point.Y, z);
    r.Points[7] = Inches(0, H, z);
  }
  // The sheer point is set for every half and is point 4, where the deck and hull rows meet.
  r.SheerPoint = Handle(pos, Hs, S);
  r.Points[4] = Inches(S, Hs, z);
  return r;
}

}  // namespace

SectionControl YakSection(const Design& d, double position) {
  return Evaluate(d, position, Half::Whole);
}

SectionControl YakDeckSection(const Design& d, double position) {
  return Evaluate(d, position, Half::Deck);
}

SectionControl YakHullSection(const Design& d, double position) {
  return Evaluate(d, position, Half::Hull);
}

double YakCurveValue(const Design& d, double x, double z, int curve, int side) {
  // Only side 0 of a yak-based design with a non-zero scale is evaluated; anything else gives 0.
  if (side != 0) return 0;
  if (d.Yak.IsYakBased == 0 || d.LengthScale == 0) return 0;
  // z is scaled into the section points' half-breadth units; x is passed on as the section's
  // position fraction.
  double zi = z * d.LengthScale;
  double h;
  if (curve == 1) {
    SectionControl s = YakDeckSection(d, x);
    const auto& p = s.Points;
    // Outside the outline's span the nearer end's height is taken: the centre-line point 1 inward,
    // the sheer point 4 outward.
    if (zi <= p[1].X) h = p[1].Y;
    else if (zi >= p[4].X) h = p[4].Y;
    else h = BezierYAtX(p[1], p[2], p[3], p[4], zi);
  } else {
    SectionControl s = YakHullSection(d, x);
    const auto& p = s.Points;
    // The hull outline runs from the keel point 7 at the centre line out to the sheer point 4.
    if (zi <= p[7].X) h = p[7].Y;
    else if (zi >= p[4].X) h = p[4].Y;
    else h = BezierYAtX(p[4], p[5], p[6], p[7], zi);
  }
  // The height is scaled back by the same factor z was scaled up.
  return h / d.LengthScale;
}

}  // namespace plankora
