/*
 * Derives a kayak's table of chained control rows from its section controls, along with the
 * lengths of its deck and span handles. Each of the four control points of a section becomes a
 * chain along the hull. Rows 3i hold the end shapes and the sections, and rows 3i-1 and 3i+1 hold
 * the handles around them, set from neighbouring rows in one of two ways chosen by the variant.
 * Nothing is written to the kayak until every check has passed, so a refusal leaves its tables as
 * they were and gives the reason.
 */
#include "model/yakload.h"

#include <cmath>
#include <vector>

#include "geometry/vectors.h"

namespace plankora {

namespace {

constexpr double kHandleFactor = 0.033333;  // as the kayak sections were drawn: not 1/3, not 1/30
// Each span handle is the span's XY chord length divided by this: a chord of 30.1 gives 10.
constexpr double kSpanDivisor = 3.01;

// Returns the k-th table point of a row, for k from 1 to 4; any other k gives the fourth.
Point3D& ChainPoint(SectionControl& row, int k) {
  switch (k) {
    case 1: return row.Control1Point;
    case 2: return row.Control2Point;
    case 3: return row.Control3Point;
    default: return row.Control4Point;
  }
}

// Returns the k-th 2D control of a section, for k from 1 to 4; any other k gives the fourth.
const Point2D& Control(const SectionControl& s, int k) {
  switch (k) {
    case 1: return s.Control1;
    case 2: return s.Control2;
    case 3: return s.Control3;
    default: return s.Control4;
  }
}

// Sets the reason when one was asked for and returns false, so each check is a single return.
bool Fail(std::string* reason, const char* text) {
  if (reason) *reason = text;
  return false;
}

}  // namespace

bool DeriveYakTables(YakBlock& y, std::string* reason, YakTableVariant variant) {
  const bool curveFile = variant == YakTableVariant::CurveFile;
  const int n = y.NumSectionControls;
  // Section controls are read from index 1 to n, so index 0 is never read and the vector needs n +
  // 1 entries.
  if (n < 1 || static_cast<int>(y.SectionControls.size()) < n + 1)
    return Fail(reason, "the imported kayak has no section controls");
  // 3n + 4 rows must fit a 16-bit signed count: n = 10921 gives 32767 and passes, while 10922 is
  // refused.
  if (3 * n + 4 > 32767) return Fail(reason, "the imported kayak has too many section controls");

  // Rows 0 to 3n + 3 are filled: row 0 is the start end, each section i sits at row 3i, and row 3n
  // + 3 is the far end.
  std::vector<SectionControl> rows(static_cast<size_t>(3 * n + 5));
  const double hullStart = y.YakHullCurve[1].X;
  const double hullEnd = y.YakHullCurve[13].X;
  if (curveFile && hullEnd == hullStart)
    return Fail(reason, "the hull line of the imported kayak has no length");
  const SectionControl& first = y.SectionControls[1];
  const SectionControl& last = y.SectionControls[static_cast<size_t>(n)];

  // A kayak curve file starts and ends every track at a fixed shape: the
  // hull and deck halves as a plain quarter of an ellipse.
  const double endShape[5][2] = {{0, 0}, {10000, 0}, {0, 10000}, {0, -10000}, {10000, 0}};
  for (int k = 1; k <= 4; ++k) {
    Point3D& p = ChainPoint(rows[0], k);
    Point3D& q = ChainPoint(rows[static_cast<size_t>(3 * n + 3)], k);
    p.X = curveFile ? endShape[k][0] : Control(first, k).X;
    p.Y = curveFile ? endShape[k][1] : Control(first, k).Y;
    p.Z = hullStart;
    q.X = curveFile ? endShape[k][0] : Control(last, k).X;
    q.Y = curveFile ? endShape[k][1] : Control(last, k).Y;
    q.Z = hullEnd;
  }
  for (int i = 1; i <= n; ++i) {
    const SectionControl& s = y.SectionControls[static_cast<size_t>(i)];
    // Position is a percentage of the hull length: 50 on a hull 200 long gives z = 100.
    double z = s.Position / 100 * (hullEnd - hullStart);
    for (int k = 1; k <= 4; ++k) {
      Point3D& p = ChainPoint(rows[static_cast<size_t>(3 * i)], k);
      p.X = Control(s, k).X;
      p.Y = Control(s, k).Y;
      p.Z = z;
    }
  }

  // Handles of the sections: along the direction from the previous to the next row.
  for (int i = 1; i <= n; ++i) {
    for (int k = 1; k <= 4; ++k) {
      const Point3D P = ChainPoint(rows[static_cast<size_t>(3 * i)], k);
      const Point3D A = ChainPoint(rows[static_cast<size_t>(3 * i - 3)], k);
      const Point3D B = ChainPoint(rows[static_cast<size_t>(3 * i + 3)], k);
      Point3D& before = ChainPoint(rows[static_cast<size_t>(3 * i - 1)], k);
      Point3D& after = ChainPoint(rows[static_cast<size_t>(3 * i + 1)], k);
      // Worked example: d1 = 30 and d2 = 90 give t = 0.25. The before handle then lies a quarter
      // of P→B behind P and the after handle three quarters ahead, so the two sit a whole chord
      // apart on that line.
      if (curveFile) {
        // The next span's chord, split at the share of the previous span.
        double d1 = Distance3D(P, A), d2 = Distance3D(B, P);
        if (!(d1 + d2 > 0)) return Fail(reason, "two sections of the imported kayak coincide");
        double t = d1 / (d1 + d2);
        before.X = P.X - t * (B.X - P.X);
        before.Y = P.Y - t * (B.Y - P.Y);
        before.Z = P.Z - t * (B.Z - P.Z);
        after.X = P.X + (1 - t) * (B.X - P.X);
        after.Y = P.Y + (1 - t) * (B.Y - P.Y);
        after.Z = P.Z + (1 - t) * (B.Z - P.Z);
      } else {
        // Handles point along the chord from the previous row to the next, and each is about 1/30
        // of its own neighbouring span: a span 90 long gives a handle of about 3.
        double d1 = kHandleFactor * Distance3D(P, A);
        double d2 = kHandleFactor * Distance3D(B, P);
        double L = Distance3D(B, A);
        if (!(L > 0)) return Fail(reason, "two sections of the imported kayak coincide");
        double tx = (B.X - A.X) / L, ty = (B.Y - A.Y) / L, tz = (B.Z - A.Z) / L;
        before.X = P.X - d1 * tx;
        before.Y = P.Y - d1 * ty;
        before.Z = P.Z - d1 * tz;
        after.X = P.X + d2 * tx;
        after.Y = P.Y + d2 * ty;
        after.Z = P.Z + d2 * tz;
      }
      // Only the first chain's handle X is scaled by YakXScale; the section points keep their X.
      if (k == 1) {
        before.X *= y.YakXScale;
        after.X *= y.YakXScale;
      }
    }
  }

  // Handles of the two end segments: mirrored within their segments.
  for (int k = 1; k <= 4; ++k) {
    const Point3D r0 = ChainPoint(rows[0], k);
    const Point3D r3 = ChainPoint(rows[3], k);
    const Point3D rn = ChainPoint(rows[static_cast<size_t>(3 * n)], k);
    const Point3D rEnd = ChainPoint(rows[static_cast<size_t>(3 * n + 3)], k);
    // A zero-length end segment has no midplane to mirror across.
    if (Distance3D(r0, r3) == 0 || Distance3D(rn, rEnd) == 0)
      return Fail(reason, "a section of the imported kayak lies at its end");
    // Each outer handle row takes the inner handle mirrored between the segment's two ends.
    ChainPoint(rows[1], k) = MirrorAcrossMidplane(r3, r0, ChainPoint(rows[2], k));
    ChainPoint(rows[static_cast<size_t>(3 * n + 2)], k) =
        MirrorAcrossMidplane(rn, rEnd, ChainPoint(rows[static_cast<size_t>(3 * n + 1)], k));
  }

  // The end segments of a design file are flat: they carry the end sections' values.
  for (int k = 1; k <= 4 && !curveFile; ++k) {
    // Only X and Y are replaced, and Z keeps each row's place. This also replaces the scaled X of
    // the first chain's handles at rows 2 and 3n + 1.
    for (int r = 0; r <= 3; ++r) {
      Point3D& p = ChainPoint(rows[static_cast<size_t>(r)], k);
      p.X = Control(first, k).X;
      p.Y = Control(first, k).Y;
      Point3D& q = ChainPoint(rows[static_cast<size_t>(3 * n + r)], k);
      q.X = Control(last, k).X;
      q.Y = Control(last, k).Y;
    }
  }

  // An infinite or NaN coordinate anywhere in the vector refuses the whole table.
  for (SectionControl& row : rows)
    for (int k = 1; k <= 4; ++k) {
      const Point3D& p = ChainPoint(row, k);
      if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z))
        return Fail(reason, "the sections of the imported kayak are too large");
    }

  // The kayak is changed only from here on, after every check has passed.
  y.NumYakTableRows = 3 * n + 4;
  y.YakTableRows = std::move(rows);

  // These handle lengths are measured in the XY plane between the given deck curve points.
  y.YakDeck2HandleLength = DistanceInPlane(y.YakDeckCurve2[3], y.YakDeckCurve2[4], "XY");
  y.YakDeckHandleLength = DistanceInPlane(y.YakDeckCurve[1], y.YakDeckCurve[2], "XY");
  auto spanHandle = [&](int s) {
    const YakSpan& sp = y.YakSpans[static_cast<size_t>(s)];
    double dx = sp.Start.X - sp.End.X, dy = sp.Start.Y - sp.End.Y;
    return std::sqrt(dx * dx + dy * dy) / kSpanDivisor;
  };
  y.YakSpanHandle1 = spanHandle(1);
  // Spans beyond NumYakSpans keep their previous handle values.
  if (y.NumYakSpans >= 2) y.YakSpanHandle2 = spanHandle(2);
  if (y.NumYakSpans >= 3) y.YakSpanHandle3 = spanHandle(3);
  return true;
}

}  // namespace plankora
