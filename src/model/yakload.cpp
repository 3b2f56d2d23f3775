#include "model/yakload.h"

#include <cmath>
#include <vector>

namespace plankora {

namespace {

constexpr double kHandleFactor = 0.033333;  // as the kayak sections were drawn: not 1/3, not 1/30
constexpr double kSpanDivisor = 3.01;

double Dist3(const Point3D& a, const Point3D& b) {
  double dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double DistXY(const Point3D& a, const Point3D& b) {
  double dx = a.X - b.X, dy = a.Y - b.Y;
  return std::sqrt(dx * dx + dy * dy);
}

// r reflected in the plane that bisects p..q at right angles.
Point3D Mirror(const Point3D& p, const Point3D& q, const Point3D& r) {
  double vx = q.X - p.X, vy = q.Y - p.Y, vz = q.Z - p.Z;
  double len2 = vx * vx + vy * vy + vz * vz;
  double s = ((r.X - p.X) * vx + (r.Y - p.Y) * vy + (r.Z - p.Z) * vz) / len2;
  Point3D out;
  out.X = r.X + (1 - 2 * s) * vx;
  out.Y = r.Y + (1 - 2 * s) * vy;
  out.Z = r.Z + (1 - 2 * s) * vz;
  return out;
}

Point3D& ChainPoint(SectionControl& row, int k) {
  switch (k) {
    case 1: return row.Control1Point;
    case 2: return row.Control2Point;
    case 3: return row.Control3Point;
    default: return row.Control4Point;
  }
}

const Point2D& Control(const SectionControl& s, int k) {
  switch (k) {
    case 1: return s.Control1;
    case 2: return s.Control2;
    case 3: return s.Control3;
    default: return s.Control4;
  }
}

bool Fail(std::string* reason, const char* text) {
  if (reason) *reason = text;
  return false;
}

}  // namespace

bool DeriveYakTables(YakBlock& y, std::string* reason) {
  const int n = y.NumSectionControls;
  if (n < 1 || static_cast<int>(y.SectionControls.size()) < n + 1)
    return Fail(reason, "the imported kayak has no section controls");
  if (3 * n + 4 > 32767) return Fail(reason, "the imported kayak has too many section controls");

  std::vector<SectionControl> rows(static_cast<size_t>(3 * n + 5));
  const double hullStart = y.YakHullCurve[1].X;
  const double hullEnd = y.YakHullCurve[13].X;
  const SectionControl& first = y.SectionControls[1];
  const SectionControl& last = y.SectionControls[static_cast<size_t>(n)];

  for (int k = 1; k <= 4; ++k) {
    Point3D& p = ChainPoint(rows[0], k);
    p.X = Control(first, k).X;
    p.Y = Control(first, k).Y;
    p.Z = hullStart;
  }
  for (int i = 1; i <= n; ++i) {
    const SectionControl& s = y.SectionControls[static_cast<size_t>(i)];
    double z = s.Position / 100 * (hullEnd - hullStart);
    for (int k = 1; k <= 4; ++k) {
      Point3D& p = ChainPoint(rows[static_cast<size_t>(3 * i)], k);
      p.X = Control(s, k).X;
      p.Y = Control(s, k).Y;
      p.Z = z;
    }
  }
  for (int k = 1; k <= 4; ++k) {
    Point3D& p = ChainPoint(rows[static_cast<size_t>(3 * n + 3)], k);
    p.X = Control(last, k).X;
    p.Y = Control(last, k).Y;
    p.Z = hullEnd;
  }

  // Handles of the sections: along the direction from the previous to the next row.
  for (int i = 1; i <= n; ++i) {
    for (int k = 1; k <= 4; ++k) {
      const Point3D P = ChainPoint(rows[static_cast<size_t>(3 * i)], k);
      const Point3D A = ChainPoint(rows[static_cast<size_t>(3 * i - 3)], k);
      const Point3D B = ChainPoint(rows[static_cast<size_t>(3 * i + 3)], k);
      double d1 = kHandleFactor * Dist3(P, A);
      double d2 = kHandleFactor * Dist3(B, P);
      double L = Dist3(B, A);
      if (!(L > 0)) return Fail(reason, "two sections of the imported kayak coincide");
      double tx = (B.X - A.X) / L, ty = (B.Y - A.Y) / L, tz = (B.Z - A.Z) / L;
      Point3D& before = ChainPoint(rows[static_cast<size_t>(3 * i - 1)], k);
      Point3D& after = ChainPoint(rows[static_cast<size_t>(3 * i + 1)], k);
      before.X = P.X - d1 * tx;
      before.Y = P.Y - d1 * ty;
      before.Z = P.Z - d1 * tz;
      after.X = P.X + d2 * tx;
      after.Y = P.Y + d2 * ty;
      after.Z = P.Z + d2 * tz;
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
    if (Dist3(r0, r3) == 0 || Dist3(rn, rEnd) == 0)
      return Fail(reason, "a section of the imported kayak lies at its end");
    ChainPoint(rows[1], k) = Mirror(r3, r0, ChainPoint(rows[2], k));
    ChainPoint(rows[static_cast<size_t>(3 * n + 2)], k) =
        Mirror(rn, rEnd, ChainPoint(rows[static_cast<size_t>(3 * n + 1)], k));
  }

  // The end segments are flat: they carry the end sections' values.
  for (int k = 1; k <= 4; ++k) {
    for (int r = 0; r <= 3; ++r) {
      Point3D& p = ChainPoint(rows[static_cast<size_t>(r)], k);
      p.X = Control(first, k).X;
      p.Y = Control(first, k).Y;
      Point3D& q = ChainPoint(rows[static_cast<size_t>(3 * n + r)], k);
      q.X = Control(last, k).X;
      q.Y = Control(last, k).Y;
    }
  }

  y.NumYakTableRows = 3 * n + 4;
  y.YakTableRows = std::move(rows);

  y.YakDeck2HandleLength = DistXY(y.YakDeckCurve2[3], y.YakDeckCurve2[4]);
  y.YakDeckHandleLength = DistXY(y.YakDeckCurve[1], y.YakDeckCurve[2]);
  auto spanHandle = [&](int s) {
    const YakSpan& sp = y.YakSpans[static_cast<size_t>(s)];
    double dx = sp.Start.X - sp.End.X, dy = sp.Start.Y - sp.End.Y;
    return std::sqrt(dx * dx + dy * dy) / kSpanDivisor;
  };
  y.YakSpanHandle1 = spanHandle(1);
  if (y.NumYakSpans >= 2) y.YakSpanHandle2 = spanHandle(2);
  if (y.NumYakSpans >= 3) y.YakSpanHandle3 = spanHandle(3);
  return true;
}

}  // namespace plankora
