/*
 * Redraws the whole plans sheet into a picture box from the design and the display check boxes.
 * drawpanels clears the picture, maps it to the sheet window for the scroll positions and paints
 * it white. It then draws the frame (grid, rulers, tiled area) and each checked block in a fixed
 * order: bulkheads, the four hull views, transoms, waterline, panel and plate handles, developed
 * panels, joints, plates, mirrored plates. Later blocks paint over earlier ones. The design is
 * only read; a std::exception thrown while drawing ends the redraw partway and yields false.
 */
#include "plans/ui/drawpanels.h"

#include <cmath>
#include <exception>
#include <string>

#include "plans/ui/SheetPlotters.h"
#include "platform/PictureBox.h"
#include "views/drawcheck.h"
#include "yak/yaksections.h"

namespace plankora {

namespace {

constexpr int kBlack = RGB(0, 0, 0);
constexpr int kWhite = RGB(255, 255, 255);
constexpr int kGrid = RGB(225, 225, 225);
constexpr int kTiles = RGB(100, 100, 255);
constexpr int kHandle = RGB(225, 100, 100);

// A handle is a filled disc of radius 1 sheet inch at the item's sheet position, in the handle
// colour.
void Handle(PictureBox& pic, double x, double y) {
  pic.FillStyle = PictureBox::FillSolid;
  pic.FillColor = kHandle;
  pic.Circle(x, y, 1, kHandle);
}

// Print starts at CurrentX/CurrentY, so setting them places the text's start at (x, y) in sheet
// units.
void Text(PictureBox& pic, double x, double y, const std::string& s) {
  pic.CurrentX = x;
  pic.CurrentY = y;
  pic.Print(QString::fromStdString(s));
}

// Turns a ruler bound into a loop index. A non-finite value or one beyond 1e9 fails, so the ruler
// loops never overflow or run for billions of steps. Example: Left = -10.3 with LF = 1 gives -11.
long long Floor(double v) {
  const double f = std::floor(v);
  if (!std::isfinite(f) || std::fabs(f) > 1e9) DrawFail("ruler range");
  return static_cast<long long>(f);
}

// Steps 5 to 8 of the frame: grid, rulers, tiled area.
void Frame(PictureBox& pic, const Design& d, const SheetWindow& w) {
  const double LF = d.Prefs.LengthFactor;
  const bool metric = d.Prefs.IsMetric();
  const long long tileW = std::llround(d.TileWidth);
  pic.FontSize = 6;
  // In metric, i counts ruler units and x = i / LF turns them back into inches; in imperial, i is
  // used as inches directly. Example with LF = 2.54: i = 200 lands at x ≈ 78.74, a major tick
  // labelled "2m".
  for (long long i = Floor(w.Left * LF); i <= Floor(w.Right * LF); ++i) {
    const double x = metric ? i / LF : static_cast<double>(i);
    // Metric grid columns fall every 10 units. Imperial ones fall every tile width rounded to
    // whole inches, and none are drawn when that rounds to 0.
    if (metric ? i % 10 == 0 : (tileW != 0 && i % tileW == 0)) pic.Line(x, w.Bottom, x, w.Top, kGrid);
    const long long major = metric ? 100 : 12;
    // Major ticks are 2 inches tall from y = 0 and labelled; the others are 1 inch tall.
    if (i % major == 0) {
      Text(pic, x - 2, 5, metric ? std::to_string(i / 100) + "m" : std::to_string(i));
      pic.Line(x, 0, x, 2, kBlack);
    } else {
      pic.Line(x, 0, x, 1, kBlack);
    }
  }
  for (long long j = Floor(w.Bottom * LF); j <= Floor(w.Top * LF); ++j) {
    const double y = metric ? j / LF : static_cast<double>(j);
    // Rows are tested with fmod on TileHeight itself. Example: TileHeight 6, j = 12 gives 2.0, so
    // a grid row is drawn.
    const bool grid = metric ? j % 10 == 0 : (d.TileHeight != 0 && std::fmod(j / d.TileHeight, 1.0) == 0);
    if (grid) pic.Line(w.Left, y, w.Right, y, kGrid);
    const long long major = metric ? 100 : 12;
    if (j % major == 0) {
      pic.Line(0, y, 2, y, kBlack);
      Text(pic, 2, y + 1, metric ? std::to_string(j / 100) + "m" : std::to_string(j));
    } else {
      pic.Line(0, y, 1, y, kBlack);
    }
  }
  // The tiled area is marked by a disc at each of its two corners and the four sides of the
  // rectangle they span. The fill is reset to transparent afterwards, for circles drawn later.
  const Point2D c1 = d.TileAreaCorner1, c2 = d.TileAreaCorner2;
  pic.FillStyle = PictureBox::FillSolid;
  pic.FillColor = kTiles;
  pic.Circle(c1.X, c1.Y, 1, kTiles);
  pic.Circle(c2.X, c2.Y, 1, kTiles);
  pic.Line(c1.X, c1.Y, c2.X, c1.Y, kTiles);
  pic.Line(c2.X, c2.Y, c2.X, c1.Y, kTiles);
  pic.Line(c2.X, c2.Y, c1.X, c2.Y, kTiles);
  pic.Line(c1.X, c1.Y, c1.X, c2.Y, kTiles);
  pic.FillStyle = PictureBox::FillTransparent;
}

// Block 1: labels and handles, then the outlines.
void Bulkheads(PictureBox& pic, const Design& d) {
  const double L = d.LengthScale, W = d.WaterLevel;
  pic.FillStyle = PictureBox::FillSolid;
  pic.FillColor = kHandle;
  // All labels and handles are drawn first, and all outlines in the second loop.
  for (int i = 1; i <= d.NumBulkheads; ++i) {
    const Point2D& s = At(d.BulkheadSheetPositions, i);
    At(d.Bulkheads, i);
    Text(pic, s.X, s.Y, BulkheadLabel(d, i));
    pic.Circle(s.X, s.Y, 1, kHandle);
  }
  for (int i = 1; i <= d.NumBulkheads; ++i) {
    const Point2D& s = At(d.BulkheadSheetPositions, i);
    const Station& b = At(d.Bulkheads, i);
    for (int j = 1; j <= d.NumPanels; ++j) {
      // Each bulkhead holds points 1 to NumPanels + 1. Edge j to j + 1 is drawn on both sides of
      // the handle: Z goes across, Y goes up, lowered by WaterLevel. Example: Z = 0.1 with L = 100
      // lands 10 inches either side of s.X.
      const Point3D& p = At(b.Points, j);
      const Point3D& q = At(b.Points, j + 1);
      pic.Line(s.X + L * p.Z, s.Y + L * p.Y - W, s.X + L * q.Z, s.Y + L * q.Y - W, kBlack);
      pic.Line(s.X - L * p.Z, s.Y + L * p.Y - W, s.X - L * q.Z, s.Y + L * q.Y - W, kBlack);
    }
    // A horizontal line of length BOA centred on the handle, at the handle's height; BOA is not
    // scaled by L.
    pic.Line(s.X + d.BOA / 2, s.Y, s.X - d.BOA / 2, s.Y);
    if (d.Yak.IsYakBased != 0) {
      // q is a local section, so negating its X values for the second pass mirrors the curves
      // without touching the design. Points 1-4 and 4-7 form two joined Bezier curves, drawn
      // WaterLevel below the handle.
      SectionControl q = YakSection(d, b.X);
      const Point2D o{s.X, s.Y - W};
      for (int side = 0; side < 2; ++side) {
        PlotBezier2D(pic, d, At(q.Points, 1), At(q.Points, 2), At(q.Points, 3), At(q.Points, 4), o);
        PlotBezier2D(pic, d, At(q.Points, 4), At(q.Points, 5), At(q.Points, 6), At(q.Points, 7), o);
        for (int k = 1; k <= 7; ++k) q.Points[k].X = -q.Points[k].X;
      }
    }
  }
}

// The list holds segment ids; the id at position i selects the segment.
const Segment& SegmentOf(const Design& d, const std::vector<int>& list, int i) {
  return At(d.Segments, At(list, i));
}

enum class HullView { Profile, Side, Top, Bottom };

// Blocks 2 to 5.
void HullDrawing(PictureBox& pic, const Design& d, HullView view) {
  const double L = d.LengthScale, W = d.WaterLevel;
  const Point2D pos = view == HullView::Profile ? d.ProfileSheetPos
                      : view == HullView::Side  ? d.SideViewSheetPos
                      : view == HullView::Top   ? d.TopViewSheetPos
                                                : d.BottomViewSheetPos;
  Handle(pic, pos.X, pos.Y);
  const bool side = view == HullView::Profile || view == HullView::Side;
  if (side) {
    auto chine = [&](int c) {
      const Chine& ch = At(d.Chines, c);
      for (int i = 1; i <= ch.NumProfileSegments; ++i) PlotSegmentProfile(pic, d, SegmentOf(d, ch.ProfileSegments, i), pos);
    };
    // The profile shows only the first and last chines; the side view shows every chine.
    if (view == HullView::Profile) {
      chine(1);
      chine(d.NumChines);
    } else {
      for (int c = 1; c <= d.NumChines; ++c) chine(c);
    }
    for (int b = 1; b <= d.NumBulkheads; ++b) {
      const Station& bh = At(d.Bulkheads, b);
      const double x = pos.X + L * bh.X;
      // Each bulkhead appears as a vertical line at its X, from its point 1 up to its point
      // NumChines.
      pic.Line(x, pos.Y + L * At(bh.Points, 1).Y - W, x, pos.Y + L * At(bh.Points, d.NumChines).Y - W);
    }
    // Only the side view's baseline is dotted. The style is set back to solid at once, so later
    // lines are solid.
    if (view == HullView::Side) pic.DrawStyle = PictureBox::DrawDot;
    pic.Line(pos.X, pos.Y, pos.X + L, pos.Y);
    pic.DrawStyle = PictureBox::DrawSolid;
    if (view == HullView::Profile && d.ShowButtocks) {
      auto sample = [&](const std::vector<std::vector<Point3D>>& a, int k, int s) -> const Point3D& {
        return At(At(a, k), s);
      };
      // Sample s is joined to sample s - 1, so sample 0 serves only as a start. A pair is drawn
      // only when both Y values are nonzero, which leaves gaps where Y is 0.
      for (int s = 1; s <= d.NumButtockSamples; ++s)
        for (int k = 1; k <= d.Prefs.NumButtocks; ++k)
          for (const auto* arr : {&d.HullButtocks, &d.DeckButtocks}) {
            const Point3D& a = sample(*arr, k, s);
            const Point3D& b = sample(*arr, k, s - 1);
            if (a.Y != 0 && b.Y != 0)
              pic.Line(pos.X + L * a.X, pos.Y + L * a.Y - W, pos.X + L * b.X, pos.Y + L * b.Y - W, kBlack);
          }
    }
    return;
  }
  // The top view takes chines 1 to GunnelChine and the bottom view GunnelChine to NumChines, so
  // the gunnel chine appears in both.
  const int first = view == HullView::Top ? 1 : d.GunnelChine;
  const int last = view == HullView::Top ? d.GunnelChine : d.NumChines;
  for (int c = first; c <= last; ++c) {
    const Chine& ch = At(d.Chines, c);
    // Chines with a nonzero Kind use their plan segments, the others their profile segments.
    // Either way the segments are drawn in plan and mirrored plan.
    const bool plan = ch.Kind != 0;
    const int n = plan ? ch.NumPlanSegments : ch.NumProfileSegments;
    for (int i = 1; i <= n; ++i) {
      const Segment& s = SegmentOf(d, plan ? ch.PlanSegments : ch.ProfileSegments, i);
      PlotSegmentPlan(pic, d, s, pos);
      PlotSegmentPlanMirrored(pic, d, s, pos);
    }
  }
  for (int b = 1; b <= d.NumBulkheads; ++b) {
    const Station& bh = At(d.Bulkheads, b);
    // Each bulkhead appears as a line across at its X, spanning plus and minus the gunnel point's
    // Z.
    const double x = pos.X + L * bh.X, zg = At(bh.Points, d.GunnelChine).Z;
    pic.Line(x, pos.Y + L * zg, x, pos.Y - L * zg);
  }
}

// Block 6. A transom's outline joins its own vertices, as the development
// shaped it (a bow transom need not have one vertex per chine).
void Transoms(PictureBox& pic, const Design& d) {
  const double L = d.LengthScale;
  pic.FillStyle = PictureBox::FillSolid;
  pic.FillColor = kHandle;
  auto outline = [&](const Point2D& o, const std::vector<Point2D>& shape, int count, double sense) {
    pic.Circle(o.X, o.Y, 1, kHandle);
    for (int i = 0; i <= count - 2; ++i) {
      const Point2D& p = At(shape, i);
      const Point2D& q = At(shape, i + 1);
      // A shape point's Y goes across the sheet, its X up and down, each chord drawn once above
      // and once below the handle. A sense of -1 turns the bow transom around left to right.
      pic.Line(o.X + sense * L * p.Y, o.Y + L * p.X, o.X + sense * L * q.Y, o.Y + L * q.X);
      pic.Line(o.X + sense * L * p.Y, o.Y - L * p.X, o.X + sense * L * q.Y, o.Y - L * q.X);
    }
    const Point2D& p0 = At(shape, 0);
    // Joins the upper and lower halves at point 0.
    pic.Line(o.X + sense * L * p0.Y, o.Y + L * p0.X, o.X + sense * L * p0.Y, o.Y - L * p0.X);
  };
  if (d.HasBowTransom == 1) outline(d.BowTransomSheetPos, d.BowTransomShape, d.NumBowTransomVertices, -1);
  if (d.HasSternTransom == 1) outline(d.SternTransomSheetPos, d.SternTransomShape, d.NumSternTransomVertices, 1);
}

// Block 7. Sample i stands at its own place along the hull, L * i / samples
// right of the handle, as in the top view.
void Waterline(PictureBox& pic, const Design& d) {
  const double L = d.LengthScale;
  const Point2D w = d.WaterlineSheetPos;
  Handle(pic, w.X, w.Y);
  const int n = d.Hydro.NumWaterlineSamples;
  // A count of 0 or less stops the drawing, since it divides the position below.
  if (n <= 0) DrawFail("no waterline samples");
  auto x = [&](int i) { return w.X + L * i / n; };
  double top = 0, bottom = 0;
  // Every fifth sample from 1 is joined to the one five before it. Both previous values start at
  // 0, so sample 1 is never joined, and a zero on either end breaks the line. Example: n = 100, i
  // = 6 is drawn at x = w.X + 0.06 L.
  for (int i = 1; i <= n; i += 5) {
    for (auto [arr, prev] : {std::pair{&d.Hydro.TopWaterline, &top}, std::pair{&d.Hydro.BottomWaterline, &bottom}}) {
      const double v = At(*arr, i);
      if (v != 0 && *prev != 0) {
        pic.Line(x(i), w.Y + v, x(i - 5), w.Y + *prev, kBlack);
        pic.Line(x(i), w.Y - v, x(i - 5), w.Y - *prev, kBlack);
      }
      *prev = v;
    }
  }
}

void PanelHandles(PictureBox& pic, const Design& d, int from, int to) {
  // Deck panels are 1 to NumDeckPanels and hull panels the rest; each handle sits at the panel's
  // sheet X and Y.
  for (int p = from; p <= to; ++p) Handle(pic, At(d.PanelSheetXs, p), At(d.PanelSheetYs, p));
}

// One developed line with its stitch marks; top lines put their marks on
// the chord's right, bottom lines on its left.
void DevelopedLine(PictureBox& pic, const Design& d, const std::vector<Point3D>& line, int n, double sx, double sy,
                   bool top) {
  // Developed lines count their points from 1, unlike plates, which count from 0. The marks here
  // always have radius 0.1.
  for (int j = 1; j <= n - 1; ++j) {
    const Point3D& a = At(line, j);
    const Point3D& b = At(line, j + 1);
    pic.Line(sx + a.X, sy + a.Y, sx + b.X, sy + b.Y, kBlack);
    if (a.Flag == -1 && j >= 2) {
      const Point3D& prev = At(line, j - 1);
      const double dx = prev.X - a.X, dy = prev.Y - a.Y, len = std::hypot(dx, dy);
      double nx = 0, ny = 0;
      // Example: prev (0,0), a (1,0) on a top line gives the normal (0,1), so the mark sits
      // StitchMarkLength above a; a bottom line puts it below.
      if (len != 0) {
        nx = (top ? dy : -dy) / len;
        ny = (top ? -dx : dx) / len;
      }
      const double m = d.Prefs.StitchMarkLength;
      pic.Circle(sx + a.X + m * nx, sy + a.Y + m * ny, 0.1, kBlack);
    }
  }
}

void Panels(PictureBox& pic, const Design& d, int from, int to) {
  for (int p = from; p <= to; ++p) {
    const DevelopedPanel& dp = At(d.DevelopedPanels, p);
    const double sx = At(d.PanelSheetXs, p), sy = At(d.PanelSheetYs, p);
    DevelopedLine(pic, d, dp.TopLine, dp.NumTopPoints, sx, sy, true);
    DevelopedLine(pic, d, dp.BottomLine, dp.NumBottomPoints, sx, sy, false);
  }
}

// Whether a plate (mirrored or not) of this panel kind is shown.
bool PlateShown(const Design& d, const Plate& pl, const SheetChecks& c, bool mirrored) {
  // IsHull 0 selects the deck boxes and 1 the hull boxes; any other value shows no plate.
  const int kind = At(d.Panels, pl.PanelNo).IsHull;
  if (kind == 0) return mirrored ? c.MirrorDeckPlates : c.DeckPlates;
  if (kind == 1) return mirrored ? c.MirrorHullPlates : c.HullPlates;
  return false;
}

// Block 10: plate 1, mirrored plate 1, plate 2, ...
void PlateHandles(PictureBox& pic, const Design& d, const SheetChecks& c) {
  for (int p = 1; p <= d.NumPlates; ++p) {
    // Plate p's handle and then its mirror's, each by its own check box.
    const Plate& a = At(d.Plates, p);
    if (PlateShown(d, a, c, false)) Handle(pic, a.Position.X, a.Position.Y);
    const Plate& b = At(d.MirrorPlates, p);
    if (PlateShown(d, b, c, true)) Handle(pic, b.Position.X, b.Position.Y);
  }
}

// Blocks 14 and 15: edges with their stitch marks, the cuts as dots.
void Plates(PictureBox& pic, const Design& d, const SheetChecks& c, bool mirrored) {
  for (int p = 1; p <= d.NumPlates; ++p) {
    const Plate& pl = At(mirrored ? d.MirrorPlates : d.Plates, p);
    // The default style draws the cuts as dots and marks of radius 0.1.
    if (PlateShown(d, pl, c, mirrored)) PlotPlate(pic, d, pl, mirrored, PlateStyle{});
  }
}

// Block 13.
void Joints(PictureBox& pic, const Design& d, const SheetChecks& c) {
  for (int k = 1; k <= d.NumJoints; ++k) {
    const PuzzleJoint& j = At(d.PuzzleJoints, k);
    const int n = j.NumSegments;
    for (int s = 1; s <= n; ++s) {
      const Panel& q = At(d.Panels, j.Panel);
      // A joint is drawn at its panel's sheet position, and only when that panel's kind (deck or
      // hull) is checked.
      if (!((q.IsHull == 1 && c.Hull) || (q.IsHull == 0 && c.Deck))) continue;
      PlotJointSegment(pic, d, At(j.Segments, s), At(d.PanelSheetXs, j.Panel), At(d.PanelSheetYs, j.Panel),
                       JointPositionCode(s, n));
    }
  }
}

}  // namespace

// h and v are the scroll positions. The result is true only when every block was drawn.
bool drawpanels(PictureBox& pic, const Design& d, const SheetChecks& c, int h, int v) {
  pic.Cls();
  try {
    SheetWindow w;
    // SheetWindowFor fails when the window leaves the 16-bit range.
    if (!SheetWindowFor(d, h, v, w)) DrawFail("view edges");
    // The top-left corner maps to (Left, Top). With y upward on the sheet, Top is the larger y.
    pic.Scale(w.Left, w.Top, w.Right, w.Bottom);
    pic.LineBoxFilled(w.Left, w.Top, w.Right, w.Bottom, kWhite);
    Frame(pic, d, w);
    if (c.Bulkheads) Bulkheads(pic, d);
    if (c.CenterLineProfile) HullDrawing(pic, d, HullView::Profile);
    if (c.SideView) HullDrawing(pic, d, HullView::Side);
    if (c.TopView) HullDrawing(pic, d, HullView::Top);
    if (c.BottomView) HullDrawing(pic, d, HullView::Bottom);
    if (c.Transoms) Transoms(pic, d);
    if (c.WaterLine) Waterline(pic, d);
    // Handles are drawn before the outlines, so the outlines are drawn over them.
    if (c.Deck) PanelHandles(pic, d, 1, d.NumDeckPanels);
    if (c.Hull) PanelHandles(pic, d, d.NumDeckPanels + 1, d.NumPanels);
    PlateHandles(pic, d, c);
    if (c.Deck) Panels(pic, d, 1, d.NumDeckPanels);
    if (c.Hull) Panels(pic, d, d.NumDeckPanels + 1, d.NumPanels);
    Joints(pic, d, c);
    Plates(pic, d, c, false);
    Plates(pic, d, c, true);
  } catch (const std::exception&) {
    // A throw can happen while a dotted style is in force, so it is set back to solid for the next
    // redraw.
    pic.DrawStyle = PictureBox::DrawSolid;
    return false;
  }
  return true;
}

}  // namespace plankora
