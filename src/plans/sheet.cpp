/*
 * Turns the design's cubic curves and puzzle joints into short straight SheetLine pieces on the
 * plans sheet, sets the sheet's visible window, page tiles and tiled area, and carries out mouse
 * editing there. Every curve is sampled through Casteljau and CurveLines, and a map lambda chooses
 * the projection, scale and sheet offset. The three mouse handlers work as one sequence:
 * SheetMouseDown records the press point and raises grab or selection flags, SheetMouseMove reads
 * those flags to pan the window or to move or turn what was grabbed, and SheetMouseUp clears them
 * all. Flags in Design hold -1 when set and are tested against 0.
 */
#include "plans/sheet.h"

#include <cmath>
#include <optional>

#include "geometry/vectors.h"
#include "plans/plates.h"
#include "runtime/numbers.h"

namespace plankora {

namespace {

struct XY {
  double X = 0, Y = 0;
};

// De Casteljau on X, Y and Z, every intermediate a double.
Point3D Casteljau(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double t) {
  auto one = [t](double a0, double a1, double a2, double a3) {
    const double a = a0 + (a1 - a0) * t, b = a1 + (a2 - a1) * t, c = a2 + (a3 - a2) * t;
    const double dd = a + (b - a) * t, e = b + (c - b) * t;
    return dd + (e - dd) * t;
  };
  Point3D q;
  q.X = one(p0.X, p1.X, p2.X, p3.X);
  q.Y = one(p0.Y, p1.Y, p2.Y, p3.Y);
  q.Z = one(p0.Z, p1.Z, p2.Z, p3.Z);
  return q;
}

SheetLine Chord(const XY& to, const XY& from) {
  return {static_cast<float>(to.X), static_cast<float>(to.Y), static_cast<float>(from.X),
          static_cast<float>(from.Y)};
}

// Samples the cubic at t = 0, step, 2·step and so on while t stays at most 1, and joins each
// sample to the one before through map, so the first piece runs from p0 to itself. A last piece to
// the mapped p3 ends the curve at its end point even when the summed t stops short of 1. With step
// 0.25 this gives five pieces plus that last one. A step that is zero, negative, NaN or infinite
// adds nothing and returns false.
template <class Map>
bool CurveLines(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double step,
                const Map& map, std::vector<SheetLine>& out) {
  if (!(step > 0) || !std::isfinite(step)) return false;
  XY prev = map(p0);
  for (double t = 0; t <= 1; t = step + t) {
    const XY q = map(Casteljau(p0, p1, p2, p3, t));
    out.push_back(Chord(q, prev));
    prev = q;
  }
  out.push_back(Chord(map(p3), prev));
  return true;
}

// Widens the int16 result to int; it is empty when RoundToInt16 gives no value, and callers then
// keep their old value or fail.
std::optional<int> Round16(double v) {
  const std::optional<int16_t> r = RoundToInt16(v);
  if (!r) return std::nullopt;
  return static_cast<int>(*r);
}

double Dist(double x1, double y1, double x2, double y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

void ClearGrabs(Design& d) {
  d.IsDraggingPanelColumn = d.IsDraggingProfile = d.IsDraggingWaterline = d.IsDraggingTileCorner1 =
      d.IsDraggingTileCorner2 = d.IsDraggingBowTransom = d.IsDraggingSideView = d.IsDraggingBottomView =
          d.IsDraggingTopView = d.IsDraggingSternTransom = 0;
}

// Highest 1-based index usable for a count n kept in an array whose slot 0 is unused: the smaller
// of n and size - 1, never below 0. For n = 5 and size 4 it gives 3; for an empty array it gives
// 0, so loops from 1 never run.
int Count(int n, size_t size) { return std::max(0, std::min(n, static_cast<int>(size) - 1)); }

}  // namespace

// --- sheet plotting ------------------------------------------------------------

bool SegmentSheetLines(const Design& d, const Segment& s, SegmentProjection proj, const Point2D& pos,
                       std::vector<SheetLine>& out) {
  // A segment is plotted only if all four of its vertex ids index Vertices; otherwise nothing is
  // added and false comes back.
  const int nv = static_cast<int>(d.Vertices.size());
  for (int id : {s.StartVertex, s.StartHandle, s.EndHandle, s.EndVertex})
    if (id < 0 || id >= nv) return false;
  const double L = d.LengthScale, W = d.WaterLevel;
  // Profile plots X against Y and subtracts the unscaled water level after scaling; Plan plots X
  // against Z, and the mirrored plan flips Z. Any projection value other than the first two is
  // plotted mirrored.
  auto map = [&](const Point3D& p) -> XY {
    switch (proj) {
      case SegmentProjection::Profile:
        return {p.X * L + pos.X, p.Y * L + pos.Y - W};
      case SegmentProjection::Plan:
        return {p.X * L + pos.X, p.Z * L + pos.Y};
      case SegmentProjection::PlanMirrored:
        break;
    }
    return {p.X * L + pos.X, -p.Z * L + pos.Y};
  };
  return CurveLines(d.Vertices[s.StartVertex].Position, d.Vertices[s.StartHandle].Position,
                    d.Vertices[s.EndHandle].Position, d.Vertices[s.EndVertex].Position, d.CurveStep, map, out);
}

bool Bezier2DSheetLines(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                        const Point2D& pos, double curveStep, std::vector<SheetLine>& out) {
  // The points are only shifted by pos, with no LengthScale and no water level, unlike
  // SegmentSheetLines.
  auto map = [&](const Point3D& p) -> XY { return {p.X + pos.X, p.Y + pos.Y}; };
  return CurveLines(p0, p1, p2, p3, curveStep, map, out);
}

// Classifies segment s of a joint of n segments for the gap taper: 1 for the first of several, 2
// for the last of several, 3 for a lone segment, 0 for a middle one. For n = 3, s = 1, 2 and 3
// give 1, 0 and 2.
int JointPositionCode(int s, int n) {
  if (n != 1 && s == 1) return 1;
  if (n != 1 && s == n) return 2;
  if (n == 1) return 3;
  return 0;
}

void JointSegmentSheetLines(const JointSegment& seg, double sheetX, double sheetY, int code, int gapExponent,
                            std::vector<SheetLine>& out, JointPlotScratch* scratch) {
  const Point3D P0 = seg.P0, P1 = seg.P1, P2 = seg.P2, P3 = seg.P3;
  // Full half gap; exponent 3 gives (1/8)/2 = 0.0625.
  const double H0 = (1.0 / std::pow(2.0, gapExponent)) / 2;
  JointPlotScratch s;
  s.JointHalfGap = H0;
  s.ZAxisVector.Z = 1;
  // Side A is dv × z = (dy, -dx), the right-hand normal in the XY plane, and side B is z × dv, the
  // left-hand one; each edge line lies one half gap off the centre curve on its side.
  auto sideA = [&](const Point3D& dv) { return Normalize(CrossProduct(dv, s.ZAxisVector)); };
  auto sideB = [&](const Point3D& dv) { return Normalize(CrossProduct(s.ZAxisVector, dv)); };
  Point3D leg;
  leg.X = P1.X - P0.X;
  leg.Y = P1.Y - P0.Y;
  Point3D offA = sideA(leg), offB = sideB(leg);
  // First and lone segments open with no gap because their taper starts at 0, while last and
  // middle ones open at the full half gap. These opening offsets take the control leg P0 to P1 as
  // the direction.
  const double start = (code == 1 || code == 3) ? 0 : H0;
  XY prevA{P0.X + offA.X * start, P0.Y + offA.Y * start};
  XY prevB{P0.X + offB.X * start, P0.Y + offB.Y * start};
  XY prevC{P0.X, P0.Y};
  // Steps t by 0.01 from 0.01, about a hundred samples per segment whatever its length. Each
  // sample's direction is the chord from the previous centre point, so the offsets follow the
  // sampled path.
  for (double t = 0.01; t <= 1.01; t = t + 0.01) {
    const Point3D q = Casteljau(P0, P1, P2, P3, t);
    double factor = 1;
    // Code 1 rises from 0 at t = 0 to 1 at t = 1, code 2 falls from 1 to 0, and code 3 equals (1 -
    // cos 2πt)/2, which is 0 at both ends and 1 at t = 0.5; middle segments keep 1. At t = 0.5
    // code 1 gives 0.5, a half gap of 0.03125 for exponent 3.
    if (code == 1) factor = (1 - std::cos(t * 3.14159265358979)) / 2;
    if (code == 2) factor = (1 + std::cos(t * 3.14159265358979)) / 2;
    if (code == 3) factor = (1 + std::cos(t * 6.28318530717959 - 3.14159265358979)) / 2;
    s.JointHalfGap = H0 * factor;
    // Only X and Y are taken and the Z axis is reset each sample, so the side normals stay in the
    // sheet plane whatever Z the curve carries.
    s.DirectionVector = Point3D{};
    s.DirectionVector.X = q.X - prevC.X;
    s.DirectionVector.Y = q.Y - prevC.Y;
    s.ZAxisVector = Point3D{};
    s.ZAxisVector.Z = 1;
    offA = sideA(s.DirectionVector);
    const XY a{q.X + offA.X * s.JointHalfGap, q.Y + offA.Y * s.JointHalfGap};
    out.push_back(Chord({a.X + sheetX, a.Y + sheetY}, {prevA.X + sheetX, prevA.Y + sheetY}));
    prevA = a;
    offB = sideB(s.DirectionVector);
    s.OffsetVector = offB;
    s.OffsetVector.X *= s.JointHalfGap;
    s.OffsetVector.Y *= s.JointHalfGap;
    const XY b{q.X + s.OffsetVector.X, q.Y + s.OffsetVector.Y};
    out.push_back(Chord({b.X + sheetX, b.Y + sheetY}, {prevB.X + sheetX, prevB.Y + sheetY}));
    prevB = b;
    prevC = {q.X, q.Y};
  }
  // A given scratch receives the last sample's state (half gap, direction, scaled side-B offset).
  if (scratch) *scratch = s;
}

// --- the visible window, tiles and tiled area -----------------------------------

double SheetBaseWidth(double L) { return (L > 48 && L <= 120) ? 196 : L + 25; }

// Sets a window with left and bottom at 0, a right edge of SheetBaseWidth plus 8.5 per slider
// step, and a top that keeps the aspect h/w. With LengthScale 100, slider 0 and an 800×600 view:
// right 196, top 147. Returns false, changing nothing, if either edge cannot be rounded.
bool SetSheetView(Design& d, int w, int h, int slider) {
  std::optional<int> right = Round16(SheetBaseWidth(d.LengthScale) + 8.5 * slider);
  if (!right) return false;
  // The lowest zoom settings of short and long hulls would leave no width
  // (or a reversed one): the sheet keeps at least one tile.
  const int tile = std::max(1, static_cast<int>(std::lround(d.TileWidth)));
  if (*right < tile) right = tile;
  const std::optional<int> top = Round16(static_cast<double>(h) / w * *right);
  if (!top) return false;
  d.SheetViewRight = *right;
  d.SheetViewLeft = 0;
  d.SheetViewTop = *top;
  d.SheetViewBottom = 0;
  return true;
}

// The first of the four sizes, 6 by 6, becomes the active tile.
void SetPageTiles(Design& d) {
  d.PageTileSizes = {Point2D{6, 6}, Point2D{10, 7.5}, Point2D{9, 6.5}, Point2D{8, 5.5}};
  d.TileWidth = d.PageTileSizes[0].X;
  d.TileHeight = d.PageTileSizes[0].Y;
}

// Corner 2's X is the largest whole number of tiles not past one tile short of the right edge:
// with right 196 and tile 6, (196 - 6)/6 = 31.67 floors to 31, giving X 186 and Y 6.
void SetTileArea(Design& d) {
  d.TileAreaCorner1 = {d.TileWidth, d.TileHeight + 48};
  d.TileAreaCorner2 = {std::floor((d.SheetViewRight - d.TileWidth) / d.TileWidth) * d.TileWidth, d.TileHeight};
}

// Scroll values are centred on 100: h = 110 moves left and right 10 further right, while v = 110
// lowers top and bottom by 10. The shifts and all four edges must fit int16, else false is
// returned and out is left unchanged.
bool SheetWindowFor(const Design& d, int h, int v, SheetWindow& out) {
  auto fits = [](long x) { return x >= -32768 && x <= 32767; };
  const long shift = static_cast<long>(h) - 100, vshift = static_cast<long>(v) - 100;
  if (!fits(shift) || !fits(vshift)) return false;
  const long l = d.SheetViewLeft + shift, r = d.SheetViewRight + shift;
  const long t = d.SheetViewTop - vshift, b = d.SheetViewBottom - vshift;
  if (!fits(l) || !fits(r) || !fits(t) || !fits(b)) return false;
  out = {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)};
  return true;
}

// Scales X by LengthScale and the unit factor, then rounds half-even to hundredths, falling back
// to the unrounded value when that fails. A negative value gets a minus sign and any other a space
// before FormatDigits; at() throws for an i outside Bulkheads.
std::string BulkheadLabel(const Design& d, int i) {
  const double x = d.Bulkheads.at(i).X * d.LengthScale * d.Prefs.LengthFactor;
  const std::optional<long long> hundredths = RoundHalfEven(x * 100);
  const double r = hundredths ? static_cast<double>(*hundredths) / 100 : x;
  return "# " + std::to_string(i) + " @" + (r < 0 ? "-" : " ") + FormatDigits(r) + d.Prefs.LengthUnit;
}

// --- mouse editing ----------------------------------------------------------------

int SheetMouseDown(Design& d, SheetMouseState& m, const SheetChecks& c, int button, double x, double y) {
  // The press point is both the mouse position and the pan anchor; button 4 only starts a pan and
  // leaves every grab and selection as it was.
  d.MouseX = x;
  d.MouseY = y;
  m.SheetPanStartX = x;
  m.SheetPanStartY = y;
  if (button == 4) {
    m.IsSheetPanning = -1;
    return 0;
  }
  ClearGrabs(d);
  const int nb = Count(d.NumBulkheads, d.BulkheadSheetPositions.size());
  for (int i = 1; i <= nb; ++i) d.BulkheadSheetPositions[i].Selected = 0;
  // Grows the flag array so that index NumPanels is valid before the loop writes it.
  if (static_cast<int>(d.PanelSelectedFlags.size()) < d.NumPanels + 1) d.PanelSelectedFlags.resize(d.NumPanels + 1, 0);
  for (int i = 1; i <= d.NumPanels; ++i) d.PanelSelectedFlags[i] = 0;

  auto near = [&](double hx, double hy) { return Dist(x, y, hx, hy) < 1; };
  auto nearOrOn = [&](double hx, double hy) { return Dist(x, y, hx, hy) <= 1; };
  struct Single {
    bool tested, hit;
    int* flag;
  };
  // Tested in this order, and only the first hit is grabbed; items whose check is off are never
  // grabbed. Views hit at exactly one unit, others only closer; the column handle sits one unit
  // below the top edge.
  const Single singles[] = {
      {true, near(d.PanelColumnX, d.SheetViewTop - 1), &d.IsDraggingPanelColumn},
      {c.CenterLineProfile, near(d.ProfileSheetPos.X, d.ProfileSheetPos.Y), &d.IsDraggingProfile},
      {c.WaterLine, near(d.WaterlineSheetPos.X, d.WaterlineSheetPos.Y), &d.IsDraggingWaterline},
      {true, near(d.TileAreaCorner1.X, d.TileAreaCorner1.Y), &d.IsDraggingTileCorner1},
      {true, near(d.TileAreaCorner2.X, d.TileAreaCorner2.Y), &d.IsDraggingTileCorner2},
      {c.Transoms, near(d.BowTransomSheetPos.X, d.BowTransomSheetPos.Y), &d.IsDraggingBowTransom},
      {c.SideView, nearOrOn(d.SideViewSheetPos.X, d.SideViewSheetPos.Y), &d.IsDraggingSideView},
      {c.BottomView, nearOrOn(d.BottomViewSheetPos.X, d.BottomViewSheetPos.Y), &d.IsDraggingBottomView},
      {c.TopView, nearOrOn(d.TopViewSheetPos.X, d.TopViewSheetPos.Y), &d.IsDraggingTopView},
      {c.Transoms, near(d.SternTransomSheetPos.X, d.SternTransomSheetPos.Y), &d.IsDraggingSternTransom},
  };
  bool grabbed = false;
  for (const Single& s : singles)
    if (s.tested && s.hit) {
      *s.flag = -1;
      m.IsSheetPanning = 0;
      grabbed = true;
      break;
    }

  // Result: 0 for no hit, a single grab or a bulkhead; i + 1 for panel i; NumPanels + i + 1 for
  // plate i or mirrored plate i, so with 4 panels plate 2 gives 7.
  int node = 0;
  // Panels, then plates, then mirrored plates are tried only when nothing was grabbed, and the
  // first hit returns at once, skipping the bulkheads.
  if (!grabbed) {
    const int np = Count(d.NumPlates, d.Plates.size()), nm = Count(d.NumPlates, d.MirrorPlates.size());
    for (int i = 1; i <= np; ++i) d.Plates[i].Selected = 0;
    for (int i = 1; i <= nm; ++i) d.MirrorPlates[i].Selected = 0;
    if (c.Deck || c.Hull) {
      const int n = std::min(Count(d.NumPanels, d.PanelSheetXs.size()), Count(d.NumPanels, d.PanelSheetYs.size()));
      for (int i = 1; i <= n; ++i)
        if (near(d.PanelSheetXs[i], d.PanelSheetYs[i])) {
          d.PanelSelectedFlags[i] = -1;
          m.IsSheetPanning = 0;
          return i + 1;
        }
    }
    if (c.DeckPlates || c.HullPlates)
      for (int i = 1; i <= np; ++i)
        if (near(d.Plates[i].Position.X, d.Plates[i].Position.Y)) {
          d.Plates[i].Selected = -1;
          m.IsSheetPanning = 0;
          return d.NumPanels + i + 1;
        }
    if (c.MirrorDeckPlates || c.MirrorHullPlates)
      for (int i = 1; i <= nm; ++i)
        if (near(d.MirrorPlates[i].Position.X, d.MirrorPlates[i].Position.Y)) {
          d.MirrorPlates[i].Selected = -1;
          return d.NumPanels + i + 1;
        }
  }
  // Bulkheads are tried even after a grab; selecting one releases the column, profile and
  // tile-corner grabs but no others.
  if (c.Bulkheads)
    for (int i = 1; i <= nb; ++i)
      if (near(d.BulkheadSheetPositions[i].X, d.BulkheadSheetPositions[i].Y)) {
        d.BulkheadSheetPositions[i].Selected = -1;
        m.IsSheetPanning = 0;
        d.IsDraggingPanelColumn = d.IsDraggingProfile = d.IsDraggingTileCorner1 = d.IsDraggingTileCorner2 = 0;
        break;
      }
  return node;
}

bool SheetMouseMove(Design& d, SheetMouseState& m, int buttons, double x, double y) {
  d.MouseX = x;
  d.MouseY = y;
  bool redraw = false;
  if (m.IsSheetPanning != 0) {
    // The offset runs from the press point to the present one and is added to the window on each
    // move: pressed at x = 50 and now at 45, left and right grow by 5. If any edge cannot be
    // rounded the window stays, yet a redraw is still asked.
    m.SheetPanOffsetX = m.SheetPanStartX - x;
    m.SheetPanOffsetY = m.SheetPanStartY - y;
    // The shift goes into the visible window here, once per move; drawing
    // only reads it.
    const std::optional<int> l = Round16(d.SheetViewLeft + m.SheetPanOffsetX);
    const std::optional<int> r = Round16(d.SheetViewRight + m.SheetPanOffsetX);
    const std::optional<int> t = Round16(d.SheetViewTop + m.SheetPanOffsetY);
    const std::optional<int> b = Round16(d.SheetViewBottom + m.SheetPanOffsetY);
    if (l && r && t && b) {
      d.SheetViewLeft = *l;
      d.SheetViewRight = *r;
      d.SheetViewTop = *t;
      d.SheetViewBottom = *b;
    }
    redraw = true;
  } else {
    m.SheetPanOffsetX = m.SheetPanOffsetY = 0;
  }

  // Snaps to the nearest tile multiple, ties to even: 20 with tile 6 gives 18, and 21 gives 3.5,
  // which rounds to 4, so 24. A value that cannot be rounded snaps to 0.
  auto snap = [](double v, double tile) {
    const std::optional<long long> k = RoundHalfEven(v / tile);
    return k ? static_cast<double>(*k) * tile : 0.0;
  };
  // The first grab set ends the move, so plates, panels and bulkheads stay put while a grab is
  // held.
  if (d.IsDraggingPanelColumn != 0) {
    if (std::optional<int> px = Round16(d.MouseX)) d.PanelColumnX = *px;
    return true;
  }
  if (d.IsDraggingTileCorner1 != 0) {
    d.TileAreaCorner1 = {snap(d.MouseX, d.TileWidth), snap(d.MouseY, d.TileHeight)};
    return true;
  }
  if (d.IsDraggingTileCorner2 != 0) {
    d.TileAreaCorner2 = {snap(d.MouseX, d.TileWidth), snap(d.MouseY, d.TileHeight)};
    return true;
  }
  struct Item {
    int flag;
    Point2D* pos;
  };
  const Item items[] = {{d.IsDraggingWaterline, &d.WaterlineSheetPos},   {d.IsDraggingProfile, &d.ProfileSheetPos},
                        {d.IsDraggingSideView, &d.SideViewSheetPos},     {d.IsDraggingTopView, &d.TopViewSheetPos},
                        {d.IsDraggingBottomView, &d.BottomViewSheetPos}, {d.IsDraggingBowTransom, &d.BowTransomSheetPos},
                        {d.IsDraggingSternTransom, &d.SternTransomSheetPos}};
  for (const Item& it : items)
    if (it.flag != 0) {
      it.pos->X = d.MouseX;
      it.pos->Y = d.MouseY;
      return true;
    }

  // Button state 1 moves a selected plate's handle and keeps its Position.Selected; any other
  // state turns the plate toward the mouse.
  const int np = Count(d.NumPlates, d.Plates.size()), nm = Count(d.NumPlates, d.MirrorPlates.size());
  for (int i = 1; i <= std::max(np, nm); ++i) {
    if (i <= np && d.Plates[i].Selected != 0) {
      if (buttons == 1)
        d.Plates[i].Position = {d.MouseX, d.MouseY, d.Plates[i].Position.Selected};
      else
        RotatePlate(d, i);
      m.PlateMoved = redraw = true;
    }
    if (i <= nm && d.MirrorPlates[i].Selected != 0) {
      if (buttons == 1)
        d.MirrorPlates[i].Position = {d.MouseX, d.MouseY, d.MirrorPlates[i].Position.Selected};
      else
        RotateMirrorPlate(d, i);
      m.PlateMoved = redraw = true;
    }
  }
  // Panels follow the mouse only outside rotate mode.
  const int npan = std::min({Count(d.NumPanels, d.PanelSelectedFlags.size()), Count(d.NumPanels, d.PanelSheetXs.size()),
                             Count(d.NumPanels, d.PanelSheetYs.size())});
  for (int i = 1; i <= npan; ++i)
    if (d.PanelSelectedFlags[i] != 0 && m.IsRotateMode == 0) {
      d.PanelSheetXs[i] = static_cast<float>(d.MouseX);
      d.PanelSheetYs[i] = static_cast<float>(d.MouseY);
      redraw = true;
    }
  const int nb = Count(d.NumBulkheads, d.BulkheadSheetPositions.size());
  for (int i = 1; i <= nb; ++i)
    if (d.BulkheadSheetPositions[i].Selected != 0) {
      // Bulkheads snap to whole units; when rounding fails the bulkhead stays, yet a redraw is
      // still asked.
      const std::optional<long long> bx = RoundHalfEven(d.MouseX), by = RoundHalfEven(d.MouseY);
      if (bx && by) {
        d.BulkheadSheetPositions[i].X = static_cast<double>(*bx);
        d.BulkheadSheetPositions[i].Y = static_cast<double>(*by);
      }
      redraw = true;
    }
  return redraw;
}

// A plate moved or turned since the press marks the design modified. Returns true only when a pan
// was under way.
bool SheetMouseUp(Design& d, SheetMouseState& m) {
  ClearGrabs(d);
  if (m.PlateMoved) d.DesignModified = -1;
  m.PlateMoved = false;
  for (size_t i = 1; i < d.PanelSelectedFlags.size() && static_cast<int>(i) <= d.NumPanels; ++i)
    d.PanelSelectedFlags[i] = 0;
  const int np = Count(d.NumPlates, d.Plates.size()), nm = Count(d.NumPlates, d.MirrorPlates.size());
  for (int i = 1; i <= np; ++i) d.Plates[i].Selected = 0;
  for (int i = 1; i <= nm; ++i) d.MirrorPlates[i].Selected = 0;
  const int nb = Count(d.NumBulkheads, d.BulkheadSheetPositions.size());
  for (int i = 1; i <= nb; ++i) d.BulkheadSheetPositions[i].Selected = 0;
  if (m.IsSheetPanning != 0) {
    m.IsSheetPanning = 0;
    m.SheetPanOffsetX = m.SheetPanOffsetY = 0;
    return true;
  }
  return false;
}

}  // namespace plankora
