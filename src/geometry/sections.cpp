/*
 * Computes the hull's cross-sections and the figures derived from them, all written into the
 * Design. makesections spaces the stations evenly. makesectionsWITHVERTICES merges the regular
 * stations with anchor and puzzle-joint positions, sorts them and removes duplicates. Both then
 * cut every chine at each station and run FittingsButtocksAndSection, which builds the
 * compartments and seats, then the buttock lines, and ends with maketsection at the current
 * section's stored X. HullExtents runs before the buttocks because their spacing comes from
 * HullMax.Z. Every count read from the model is clamped to its container before any indexing.
 */
#include "geometry/sections.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/chines.h"
#include "geometry/exchangeorder.h"
#include "geometry/topology.h"
#include "geometry/vectors.h"
#include "runtime/numbers.h"

namespace plankora {

namespace {

// Outline counts come from lengths in inches that a file may hold; a count
// is kept between 1 and this many points.
constexpr long long kMaxOutlineCount = 20001;

Point3D Make(double x, double y, double z) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

int NumChinesOf(const Design& d) {
  // With no chines, or only index 0, this gives 0, so no chine loop runs.
  return std::clamp(d.NumChines, 0, std::max(0, static_cast<int>(d.Chines.size()) - 1));
}

// 2 * floor(length) + 1, made positive when `absolute`, kept in 1..max.
int OutlineCount(double length, bool absolute) {
  // For example, 3.7 gives floor 3 and so 7 points. -2.5 gives floor -3 and so -5, which becomes 5
  // when absolute and is otherwise raised to 1. The clamp before the cast keeps the conversion in
  // range.
  if (!std::isfinite(length)) return 1;
  double f = std::floor(std::clamp(length, -1e9, 1e9));
  long long n = 2 * static_cast<long long>(f) + 1;
  if (absolute) n = n < 0 ? -n : n;
  return static_cast<int>(std::clamp(n, 1LL, kMaxOutlineCount));
}

// Every chine's point at x (design units), 1..n.
void ChinePoints(const Design& d, double x, int n, std::vector<Point3D>& out) {
  // Index 0 is left at its default value because chines are numbered from 1.
  out.assign(n + 1, Point3D{});
  for (int j = 1; j <= n; ++j) out[j] = IntersectChineAtX(d, d.Chines[j], x);
}

// Half-breadth where the line between two chine points reaches height h;
// a pair lying level at h gives its wider end.
double HalfBreadthAt(double yUpper, double zUpper, double yLower, double zLower, double h) {
  // A level pair would divide by zero in the interpolation.
  if (yUpper == yLower) return std::max(zUpper, zLower);
  // For example, upper (Y 2, Z 1), lower (Y 0, Z 3) and h = 1 give 1 + (1 − 2) / (0 − 2) · (3 − 1)
  // = 2.
  return zUpper + (h - yUpper) / (yLower - yUpper) * (zLower - zUpper);
}

// Y of an outline point at place x (inches): the hull's half-breadth at the
// fitting's top height h (design units), in inches; the highest-numbered
// bracketing pair of chines wins, 0 when none brackets.
double TopHeightHalfBreadth(const Design& d, double x, double h, int n,
                            std::vector<Point3D>& pts) {
  const double L = d.LengthScale;
  // The X in inches is converted to design units for the chine query, and the half-breadth is
  // scaled back to inches.
  ChinePoints(d, x / L, n, pts);
  double y = 0;
  for (int g = 1; g <= n - 1; ++g) {
    if (pts[g + 1].Y <= h && h <= pts[g].Y)
      y = HalfBreadthAt(pts[g].Y, pts[g].Z, pts[g + 1].Y, pts[g + 1].Z, h) * L;
  }
  return y;
}

// The fitting's section at its handle's X, cut off flat at its top.
void FittingSection(const Design& d, Fitting& f, int n, std::vector<Point3D>& pts) {
  const double L = d.LengthScale;
  const Point2D P = f.Position;
  // The section points are in inches and all lie at the handle's X; index 0 stays at its default
  // value.
  f.Section.assign(n + 1, Point3D{});
  ChinePoints(d, P.X / L, n, pts);
  for (int j = 1; j <= n; ++j) f.Section[j] = Make(P.X, L * pts[j].Y, L * pts[j].Z);
  for (int g = 1; g <= n - 1; ++g) {
    const Point3D& up = f.Section[g];
    const Point3D& lo = f.Section[g + 1];
    // When no pair brackets the handle's height, TopHalfBreadth keeps whatever value it held
    // before.
    if (lo.Y <= P.Y && P.Y <= up.Y) {
      if (up.Y == lo.Y)
        f.TopHalfBreadth = std::max(up.Z, lo.Z);
      else
        f.TopHalfBreadth = lo.Z + (P.Y - lo.Y) / (up.Y - lo.Y) * (up.Z - lo.Z);
    }
  }
  // Every point from 1 to n − 1 at or above the handle's height is pulled down onto the flat top.
  // Point n, the lowest chine, is never changed.
  for (int k = 1; k <= n - 1; ++k) {
    if (f.Section[k].Y >= P.Y) {
      f.Section[k].Y = P.Y;
      f.Section[k].Z = f.TopHalfBreadth;
    }
  }
}

// The top height comes from the handle's Y. The forward end is sought on chine 1 when the handle
// is above the bow end vertex, and otherwise on chine n. Outline point 0 sits at the end, with
// chine n − 1's half-breadth there. Points 1 to N run evenly from the end to the handle: with
// Length 10, N = 21 and point 21 lies at the handle's X.
void BowCompartment(Design& d, int n, std::vector<Point3D>& pts) {
  const double L = d.LengthScale;
  Fitting& f = d.BowCompartment;
  const Point2D P = f.Position;
  const double h = P.Y / L;
  const Point3D* bow = VertexPosition(d, d.EndVertices[1]);
  // A missing bow vertex sends the search to chine n; the range check that follows covers n = 0.
  int endChine = (bow && h > bow->Y) ? 1 : n;
  // Where no segment reaches the top height the end is the all-zero point:
  // the compartment then runs forward to X = 0.
  Point3D E;
  if (endChine >= 1 && endChine <= n) E = IntersectChineAtYFore(d, d.Chines[endChine], h);
  f.Length = P.X - L * E.X;
  const int N = OutlineCount(f.Length, false);
  f.NumOutlinePoints = N;
  f.Outline.assign(N + 1, Point2D{});
  f.Outline[0].X = P.X - f.Length;
  f.Outline[0].Y = 0;
  // Needs at least two chines; otherwise point 0 keeps Y = 0.
  if (n - 1 >= 1) f.Outline[0].Y = L * IntersectChineAtX(d, d.Chines[n - 1], f.Outline[0].X / L).Z;
  for (int i = 1; i <= N; ++i) {
    f.Outline[i].X = (f.Length / N) * i + (P.X - f.Length);
    f.Outline[i].Y = TopHeightHalfBreadth(d, f.Outline[i].X, h, n, pts);
  }
  FittingSection(d, f, n, pts);
}

// The aft end is found like the bow end, but an end that is not found gives Length 0 and a single
// outline point. Points 1 to N start at the handle's X and step by Length / N, stopping one step
// short of the end.
void SternCompartment(Design& d, int n, std::vector<Point3D>& pts) {
  const double L = d.LengthScale;
  Fitting& f = d.SternCompartment;
  const Point2D P = f.Position;
  const double h = P.Y / L;
  const Point3D* stern = VertexPosition(d, d.EndVertices[2]);
  int endChine = (stern && h > stern->Y) ? 1 : n;
  bool found = false;
  Point3D E;
  if (endChine >= 1 && endChine <= n) E = IntersectChineAtYAft(d, d.Chines[endChine], h, found);
  f.Length = found ? L * E.X - P.X : 0;
  // Because the count is taken from the absolute value, a negative length gets the same count as
  // its magnitude.
  const int N = OutlineCount(f.Length, true);
  f.NumOutlinePoints = N;
  f.Outline.assign(N + 1, Point2D{});
  f.Outline[0].X = P.X;
  f.Outline[0].Y = 0;
  for (int i = 1; i <= N; ++i) {
    f.Outline[i].X = (f.Length / N) * (i - 1) + P.X;
    f.Outline[i].Y = TopHeightHalfBreadth(d, f.Outline[i].X, h, n, pts);
  }
  FittingSection(d, f, n, pts);
}

// A seat keeps its stored Length, and its N + 1 outline points run from P.X − Length / 2 to P.X +
// Length / 2, centred on the handle. Only seats set NumSectionPoints here.
void Seat(Design& d, Fitting& f, int n, std::vector<Point3D>& pts) {
  const Point2D P = f.Position;
  const double h = P.Y / d.LengthScale;
  const int N = OutlineCount(f.Length, false);
  f.NumOutlinePoints = N;
  f.NumSectionPoints = n;
  f.Outline.assign(N + 1, Point2D{});
  for (int i = 0; i <= N; ++i) {
    f.Outline[i].X = (f.Length / N) * i + (P.X - f.Length / 2);
    f.Outline[i].Y = TopHeightHalfBreadth(d, f.Outline[i].X, h, n, pts);
  }
  FittingSection(d, f, n, pts);
}

void Buttocks(Design& d, int n) {
  // Becomes -1 when any panel is not a hull panel, which lets a buttock's first crossing count as
  // deck.
  int hasDeck = 0;
  const int numPanels = std::clamp(d.NumPanels, 0, std::max(0, static_cast<int>(d.Panels.size()) - 1));
  for (int p = 1; p <= numPanels; ++p)
    if (d.Panels[p].IsHull == 0) hasDeck = -1;
  d.HasDeckPanels = hasDeck;
  d.NumButtockSamples = 300;
  const int numButtocks = std::max(0, d.Prefs.NumButtocks);
  d.DeckButtocks.assign(numButtocks + 1, std::vector<Point3D>(301));
  d.HullButtocks.assign(numButtocks + 1, std::vector<Point3D>(301));
  std::vector<Point3D> pts;
  const double step = 1.0 / 300;
  for (double x = 0; x <= 1; x += step) {
    // The sample index comes from rounding x / step rather than from a counter, so the accumulated
    // error in x still lands on an index from 0 to 300. A value that cannot be rounded, or falls
    // outside that range, is skipped.
    auto rk = RoundHalfEven(x / step);
    if (!rk || *rk < 0 || *rk > 300) continue;
    const int k = static_cast<int>(*rk);
    ChinePoints(d, x, n, pts);
    for (int e = 0; e <= numButtocks; ++e) {
      // Buttock e lies at HullMax.Z · e / (numButtocks + 1). For example, HullMax.Z = 1 with 3
      // buttocks gives 0, 0.25, 0.5 and 0.75.
      const double zb = d.HullMax.Z / (numButtocks + 1) * e;
      d.DeckButtocks[e][k] = Make(x, 0, zb);
      d.HullButtocks[e][k] = Make(x, 0, zb);
      bool deckTaken = hasDeck == 0;
      for (int g = 1; g <= n - 1; ++g) {
        const double z1 = pts[g].Z, z2 = pts[g + 1].Z;
        // The half-open test keeps a crossing exactly at a shared chine point from being counted
        // by both pairs.
        if (!((z1 <= zb && zb < z2) || (z2 <= zb && zb < z1))) continue;
        // A buttock plane inside the top chine's half-breadth sends every crossing at this station
        // to the hull line.
        if (zb < pts[1].Z) deckTaken = true;
        const double cut = pts[g].Y + (zb - z1) / (z2 - z1) * (pts[g + 1].Y - pts[g].Y);
        if (deckTaken) {
          // Each later hull crossing overwrites the earlier one, so the highest-numbered crossing
          // pair is kept.
          d.HullButtocks[e][k].Y = cut;
        } else {
          d.DeckButtocks[e][k].Y = cut;
          deckTaken = true;
        }
      }
    }
  }
}

// Station points at the X already set in each station, then the stern
// station and the bulkhead outlines.
void StationPoints(Design& d, int n) {
  for (Station& s : d.Stations) {
    s.Points.assign(n + 1, Point3D{});
    for (int j = 1; j <= n; ++j) {
      Point3D p = IntersectChineAtX(d, d.Chines[j], s.X);
      s.Points[j] = Make(s.X, p.Y, p.Z);
    }
  }
  // The last station's points all collapse onto the stern end vertex. There is always a last
  // station, because both callers size Stations to at least two.
  if (const Point3D* stern = VertexPosition(d, d.EndVertices[2])) {
    Station& last = d.Stations.back();
    for (int j = 1; j <= n; ++j) last.Points[j] = *stern;
  }
  const int nb = std::clamp(d.NumBulkheads, 0, std::max(0, static_cast<int>(d.Bulkheads.size()) - 1));
  for (int b = 1; b <= nb; ++b) {
    Station& bh = d.Bulkheads[b];
    bh.Points.assign(n + 1, Point3D{});
    for (int j = 1; j <= n; ++j) {
      Point3D p = IntersectChineAtX(d, d.Chines[j], bh.X);
      bh.Points[j] = Make(bh.X, p.Y, p.Z);
    }
    // The water height is stored in design units.
    bh.WaterHeight = d.WaterLevel / d.LengthScale;
  }
}

// Panel p lies between chines p and p + 1. Its label goes at the station nearest the middle X of
// its two end vertices, taken as the midpoint of that station's two chine points, in inches.
void PanelLabelPoints(Design& d, int n) {
  const double L = d.LengthScale;
  const int N = d.NumStations;
  const int np = std::clamp(d.NumPanels, 0, std::max(0, static_cast<int>(d.Panels.size()) - 1));
  const Point3D* stern = VertexPosition(d, d.EndVertices[2]);
  for (int p = 1; p <= np; ++p) {
    if (p + 1 > n) continue;  // a panel needs chines p and p + 1
    if (p >= static_cast<int>(d.PanelEnds[1].size()) || p >= static_cast<int>(d.PanelEnds[2].size()))
      continue;
    const Point3D* a = VertexPosition(d, d.PanelEnds[1][p]);
    const Point3D* b = VertexPosition(d, d.PanelEnds[2][p]);
    if (!a || !b) continue;
    const double m = (a->X + b->X) / 2;
    int k = 0;
    if (stern) {
      // For example, m = 0.45, a stern X of 0.9 and N = 10 give v = 5, so station 5. A missing
      // stern vertex or a non-finite ratio leaves station 0, and the result is capped at N.
      const double v = m / stern->X * N;
      if (std::isfinite(v)) {
        const double f = std::fabs(std::floor(v));
        k = f > N ? N : static_cast<int>(f);
      }
    }
    const Point3D& s = d.Stations[k].Points[p];
    const Point3D& t = d.Stations[k].Points[p + 1];
    d.Panels[p].LabelPoint = Make((s.X + t.X) * L / 2, (s.Y + t.Y) * L / 2, (s.Z + t.Z) * L / 2);
  }
}

// Steps 8 to 13: fittings, buttock lines and the current station section.
void FittingsButtocksAndSection(Design& d, int n) {
  // Fittings are skipped while dragging or when compartments are disabled. The one scratch buffer
  // is reused, since ChinePoints reassigns it each time.
  if (d.IsDragging == 0 && d.CompartmentsEnabled == 1) {
    std::vector<Point3D> pts;
    if (d.HasBowCompartment == 1) BowCompartment(d, n, pts);
    if (d.HasSternCompartment == 1) SternCompartment(d, n, pts);
    const int ns = std::clamp(d.NumSeats, 0, std::max(0, static_cast<int>(d.Seats.size()) - 1));
    for (int s = 1; s <= ns; ++s) Seat(d, d.Seats[s], n, pts);
  }
  if (d.ShowButtocks) Buttocks(d, n);
  maketsection(d, d.CurrentStationSection.X);
}

}  // namespace

// Step 1 of the rebuild: the extents of every vertex, handles included.
void HullExtents(Design& d, bool yakVerticesCount) {
  // Because the comparisons are strict and start from these values, an all-negative coordinate
  // leaves its maximum at 0, and coordinates all above 10000 leave their minimum at 10000.
  d.HullMin = Make(10000.0, 10000.0, 10000.0);
  d.HullMax = Make(0, 0, 0);
  const int nv = std::clamp(d.NumVertices, 0, std::max(0, static_cast<int>(d.Vertices.size()) - 1));
  for (int v = 1; v <= nv; ++v) {
    const Vertex& vx = d.Vertices[v];
    const Point3D& p = vx.Position;
    if (p.X > d.HullMax.X) d.HullMax.X = p.X;
    if (p.X < d.HullMin.X) d.HullMin.X = p.X;
    if (p.Z > d.HullMax.Z) d.HullMax.Z = p.Z;
    if (p.Z < d.HullMin.Z) d.HullMin.Z = p.Z;
    // Heights come only from vertices with YakCurve 0, unless yakVerticesCount is set.
    if (yakVerticesCount || vx.YakCurve == 0) {
      if (p.Y > d.HullMax.Y) d.HullMax.Y = p.Y;
      if (p.Y < d.HullMin.Y) d.HullMin.Y = p.Y;
    }
  }
}

const Station& maketsection(Design& d, double x) {
  Station& s = d.CurrentStationSection;
  const int n = NumChinesOf(d);
  const double L = d.LengthScale;
  const int g = d.GunnelChine;
  s.X = x;
  s.NumPoints = n;
  s.Points.assign(n + 1, Point3D{});
  for (int j = 1; j <= n; ++j) {
    s.Points[j].X = x;
    Point3D p = IntersectChineAtX(d, d.Chines[j], x);
    s.Points[j].Y = p.Y;
    s.Points[j].Z = p.Z;
    // The gunnel figures are set only when GunnelChine is in 1..n; otherwise they keep their
    // earlier values.
    if (j == g) {
      s.GunnelHeight = L * s.Points[j].Y - d.WaterLevel;
      s.GunnelWidth = L * s.Points[j].Z * 2;
      s.DeckHeightToGunnel = L * s.Points[1].Y - L * s.Points[j].Y;
    }
  }
  // The top is chine 1 and the keel is chine n; with no chines both are the zero point.
  const Point3D top = n >= 1 ? s.Points[1] : Point3D{};
  const Point3D keel = n >= 1 ? s.Points[n] : Point3D{};
  s.Height = (top.Y - keel.Y) * L;
  s.DeckHeight = L * top.Y - d.WaterLevel;
  s.Draft = d.WaterLevel - L * keel.Y;
  s.WaterlineWidth = 0;
  // Rocker is the hull draft from Hydro minus this section's own draft.
  s.Rocker = d.Hydro.Draft - s.Draft;
  s.Area = 0;

  // Each summed term is a trapezoid between an edge and the centre plane, taken over both sides.
  // The i = 1 term joins the keel back to the top. Dividing by 144 turns square inches into square
  // feet.
  if (L * top.Z != 0) s.Area += (L * top.Y - L * keel.Y) * L * top.Z;
  for (int i = 1; i <= n; ++i) {
    const Point3D& prev = s.Points[i == 1 ? n : i - 1];
    const Point3D& cur = s.Points[i];
    s.Area += (L * prev.Y - L * cur.Y) * (L * cur.Z + L * prev.Z);
  }
  s.Area = s.Area / 144;

  const double w = d.WaterLevel / L;
  for (int j = 1; j <= n - 1; ++j) {
    const Point3D& a = s.Points[j];
    const Point3D& b = s.Points[j + 1];
    // Only a strict crossing counts, and the last crossing pair wins. The width is then doubled
    // for both sides and scaled to inches.
    if ((a.Y > w && w > b.Y) || (a.Y < w && w < b.Y))
      s.WaterlineWidth = a.Z + (w - a.Y) * (b.Z - a.Z) / (b.Y - a.Y);
  }
  s.WaterlineWidth = s.WaterlineWidth * 2 * L;

  // A section lying wholly below the water is all wet. A section with its keel above the water, or
  // with no height, is dry. Otherwise the wet part is the polygon below the waterline.
  if (top.Y <= w) {
    s.WetArea = s.Area;
  } else if (keel.Y > w || top.Y == keel.Y) {
    s.WetArea = 0;
  } else {
    double a = 0;
    std::vector<Point3D> poly;
    for (int k = 1; k <= n - 1; ++k) {
      const Point3D& p = s.Points[k];
      const Point3D& q = s.Points[k + 1];
      // An upright side at the water counts like any other crossing: passing it over would give a
      // hull with vertical topsides no wet area at all.
      if (!(p.Y > w && q.Y <= w && p.Y != q.Y)) continue;
      // The polygon holds two waterline points (one on the centre plane, one where the side
      // crosses) plus chines k + 1 to n. For example, n = 5 and k = 2 give m = 5. A later crossing
      // replaces the area found for an earlier one.
      const int m = n - k + 2;
      poly.assign(m + 1, Point3D{});
      poly[1] = Make(0, w, 0);
      poly[2] = Make(0, w, p.Z + (w - p.Y) * (q.Z - p.Z) / (q.Y - p.Y));
      for (int i = k + 1; i <= n; ++i) poly[3 + i - (k + 1)] = s.Points[i];
      a = PolygonArea(m, poly.data());
    }
    // The area is doubled for both sides, multiplied by L² to give square inches, and divided by
    // 144 to give square feet.
    s.WetArea = 2 * L * L * a / 144;
  }

  // Rounding goes first to tenths and then to a whole station. For example, NumStations · x = 2.51
  // gives 25 tenths, then 2.5, then 2 (half to even). A failed rounding, or a result outside
  // −32768..32767, leaves CurrentStation unchanged.
  auto tenths = RoundHalfEven(d.NumStations * x * 10);
  if (tenths) {
    auto whole = RoundHalfEven(static_cast<double>(*tenths) / 10);
    if (whole && *whole >= -32768 && *whole <= 32767) d.CurrentStation = static_cast<int>(*whole);
  }
  return s;
}

void makesections(Design& d) {
  const int n = NumChinesOf(d);
  // At least one station is kept, so that 1 / N is defined.
  if (d.NumStations < 1) d.NumStations = 1;
  HullExtents(d, false);
  d.Stations.assign(d.NumStations + 1, Station{});
  const int N = d.NumStations;
  for (int i = 0; i <= N; ++i) d.Stations[i].X = (1.0 / N) * i;
  StationPoints(d, n);
  PanelLabelPoints(d, n);
  FittingsButtocksAndSection(d, n);
}

void makesectionsWITHVERTICES(Design& d) {
  // With no design open, only the current section is rebuilt, at its stored X.
  if (d.DesignOpen == 0) {
    maketsection(d, d.CurrentStationSection.X);
    return;
  }
  if (d.NumStations < 1) d.NumStations = 1;
  const int N = d.NumStations;
  d.BaseNumStations = N;

  struct Entry {
    double X;
    int Mark;
    std::string Chines;
  };
  std::vector<Entry> list;
  // The regular stations carry Mark 0 and a one-space chine text.
  for (int i = 0; i <= N; ++i) list.push_back({(1.0 / N) * i, 0, " "});

  // Anchors in model order, then ordered by X as the exchange procedure
  // orders them (entries of equal X are exchanged too).
  std::vector<const Vertex*> modelOrder;
  const int nv = std::clamp(d.NumVertices, 0, std::max(0, static_cast<int>(d.Vertices.size()) - 1));
  for (int v = 1; v <= nv; ++v)
    if (d.Vertices[v].Kind == 0) modelOrder.push_back(&d.Vertices[v]);
  std::vector<double> keys;
  keys.reserve(modelOrder.size());
  for (const Vertex* v : modelOrder) keys.push_back(v->Position.X);
  std::vector<const Vertex*> anchors;
  anchors.reserve(modelOrder.size());
  for (std::size_t i : ExchangeSortOrder(keys, true)) anchors.push_back(modelOrder[i]);

  for (size_t a = 0; a < anchors.size(); ++a) {
    const std::string chines = ChinesThroughVertex(d, *anchors[a]);
    // Anchors that share an X are adjacent after sorting. Only the first of them adds an entry
    // marked -1, and the others append their chine texts to that entry.
    if (a == 0 || anchors[a]->Position.X != anchors[a - 1]->Position.X) {
      list.push_back({anchors[a]->Position.X, -1, chines + " "});
    } else {
      list.back().Chines += " " + chines + " ";
    }
  }

  const int nj = std::clamp(d.NumJoints, 0, std::max(0, static_cast<int>(d.PuzzleJoints.size()) - 1));
  for (int j = 1; j <= nj; ++j) {
    // The joint ends are in inches and are converted to design units.
    list.push_back({d.PuzzleJoints[j].TopPoint.X / d.LengthScale, 0, " "});
    list.push_back({d.PuzzleJoints[j].BottomPoint.X / d.LengthScale, 0, " "});
  }

  // Ordered by X as the exchange procedure orders them; the order it leaves
  // entries of equal X in decides which of them survives below.
  const size_t count = list.size();
  keys.clear();
  for (const Entry& e : list) keys.push_back(e.X);
  {
    std::vector<Entry> ordered;
    ordered.reserve(count);
    for (std::size_t i : ExchangeSortOrder(keys, false)) ordered.push_back(std::move(list[i]));
    list = std::move(ordered);
  }

  // Equal neighbours merge into the first of their run, which keeps its X
  // and mark and gains the others' chine texts in order. (Restarting the
  // scan after each merge, as one could, finds the same runs.)
  std::vector<Entry> merged;
  merged.reserve(count);
  // Only exactly equal X values merge.
  for (Entry& e : list) {
    if (!merged.empty() && merged.back().X == e.X)
      merged.back().Chines += e.Chines;
    else
      merged.push_back(std::move(e));
  }

  // HullExtents now counts the imported-kayak vertices too, unlike makesections. Panel label
  // points are not recomputed on this path.
  d.NumStations = static_cast<int>(merged.size()) - 1;
  HullExtents(d, true);
  d.Stations.assign(merged.size(), Station{});
  for (size_t i = 0; i < merged.size(); ++i) {
    Station& s = d.Stations[i];
    s.X = merged[i].X;
    // Unmarked entries leave IsVertexStation at its default value.
    if (merged[i].Mark != 0) s.IsVertexStation = merged[i].Mark;
    s.VertexChines = merged[i].Chines;
  }
  const int n = NumChinesOf(d);
  StationPoints(d, n);
  FittingsButtocksAndSection(d, n);
}

}  // namespace plankora
