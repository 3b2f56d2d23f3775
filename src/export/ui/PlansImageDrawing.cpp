/*
 * Draws one tile of the plans sheet onto a PictureBox: rulers and grid, bulkhead sections,
 * centre-line profile, side view, top and bottom plan views, transoms, waterline, developed panels
 * with stitch marks, puzzle joints, plates and a credit line. DrawPlansTile runs the steps in a
 * fixed order, and each step checks its own choice flag before reading the Design through the
 * PlansTile. The model's arrays are used from index 1, and counts that outrun them are cut back by
 * At and Count, so only what the arrays hold is drawn. Curves go through the optional
 * SheetPlotters callbacks, and canvas settings one step changes stay in force for the steps after
 * it.
 */
#include "export/ui/PlansImageDrawing.h"

#include <algorithm>
#include <cmath>

#include "geometry/vectors.h"
#include "platform/PictureBox.h"
#include "plans/sheet.h"
#include "yak/yaksections.h"

namespace plankora {

namespace {

constexpr int kBlack = RGB(0, 0, 0);

// Element i of v, or an empty element past its end (a model whose counts
// outrun its arrays draws what it holds).
template <typename T>
const T& At(const std::vector<T>& v, long long i) {
  // A function-local static, so the returned reference stays valid after the call; an index past
  // either end yields this value-initialised T.
  static const T empty{};
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : empty;
}

// Last usable 1-based index: n clamped to 0..size-1, because slot 0 is unused. For example, n 10
// with 6 elements gives 5, n -3 gives 0, and an empty vector gives 0, so a loop from 1 does not
// run.
template <typename T>
long long Count(long long n, const std::vector<T>& v) {
  return std::clamp<long long>(n, 0, std::max<long long>(0, static_cast<long long>(v.size()) - 1));
}

// The bulkhead lines across the profile and the side view: at the bulkhead's
// x from its point on chine 1 to its point on the last chine.
void ProfileBulkheadLines(PictureBox& pic, const Design& d, const Point2D& o) {
  // Model lengths are multiplied by LengthScale, and WaterLevel is subtracted after scaling, as a
  // sheet offset.
  const double LS = d.LengthScale, WL = d.WaterLevel;
  for (long long b = 1; b <= Count(d.NumBulkheads, d.Bulkheads); ++b) {
    const Station& s = d.Bulkheads[static_cast<size_t>(b)];
    const double x = o.X + LS * s.X;
    // At guards a section with fewer points than NumChines; the missing end then comes from a
    // default point.
    pic.Line(x, o.Y + LS * At(s.Points, 1).Y - WL, x, o.Y + LS * At(s.Points, d.NumChines).Y - WL);
  }
}

// Plan view of chines first..last, both halves, and the bulkhead lines at
// the gunnel's half-breadth.
void PlanView(PictureBox& pic, const PlansTile& t, const Point2D& o, int first, int last) {
  const Design& d = t.d;
  const double LS = d.LengthScale;
  // Both plotters must be set, because each segment is drawn once on each side of the centre line.
  if (t.Plot && t.Plot->PlotSegmentPlan && t.Plot->PlotSegmentPlanMirrored) {
    // The range is clamped to 1..Count. The top view passes 1..GunnelChine and the bottom view
    // passes GunnelChine..NumChines, so the gunnel chine appears in both.
    for (long long c = std::max(first, 1); c <= std::min<long long>(last, Count(d.NumChines, d.Chines)); ++c) {
      const Chine& ch = d.Chines[static_cast<size_t>(c)];
      // A chine with Kind 0 is drawn in plan from its profile segment list.
      const bool plan = ch.Kind != 0;
      const auto& list = plan ? ch.PlanSegments : ch.ProfileSegments;
      const long long n = plan ? ch.NumPlanSegments : ch.NumProfileSegments;
      for (long long i = 1; i <= Count(n, list); ++i) {
        // list[i] is in range because i never exceeds Count; the segment number it holds still
        // goes through At.
        const Segment& seg = At(d.Segments, list[static_cast<size_t>(i)]);
        t.Plot->PlotSegmentPlan(pic, d, seg, o);
        t.Plot->PlotSegmentPlanMirrored(pic, d, seg, o);
      }
    }
  }
  // Bulkhead lines are drawn even when the plan plotters are missing.
  for (long long b = 1; b <= Count(d.NumBulkheads, d.Bulkheads); ++b) {
    const Station& s = d.Bulkheads[static_cast<size_t>(b)];
    // The gunnel point's Z is the half-breadth, drawn from +Z to -Z about the view's centre line
    // o.Y.
    const double zg = At(s.Points, d.GunnelChine).Z;
    pic.Line(o.X + LS * s.X, o.Y + LS * zg, o.X + LS * s.X, o.Y - LS * zg);
  }
}

void ProfileChine(PictureBox& pic, const PlansTile& t, const Point2D& o, long long c) {
  const Design& d = t.d;
  // The range check here lets callers pass chine numbers without clamping them, as
  // DrawTileSideView does.
  if (!t.Plot || !t.Plot->PlotSegmentProfile || c < 1 || c > Count(d.NumChines, d.Chines)) return;
  const Chine& ch = d.Chines[static_cast<size_t>(c)];
  for (long long i = 1; i <= Count(ch.NumProfileSegments, ch.ProfileSegments); ++i)
    t.Plot->PlotSegmentProfile(pic, d, At(d.Segments, ch.ProfileSegments[static_cast<size_t>(i)]), o);
}

}  // namespace

// Draws the ruler along the top edge and down the left edge, plus dotted grid lines across the
// shown part of the sheet when RenderGrid is ticked.
void DrawTileGrid(PictureBox& pic, const PlansTile& t) {
  const Design& d = t.d;
  const ShownSheetPart part = ShownPart(t.Sheet);
  const double LF = d.Prefs.LengthFactor;
  for (const RulerMark& m : HorizontalRulerMarks(part, LF, t.Sheet.TileWidth)) {
    const double x = m.Position;
    if (t.Choices.RenderGrid && m.GridLine) {
      // The canvas returns to solid right after, so later steps do not inherit dotted lines.
      pic.DrawStyle = PictureBox::DrawDot;
      pic.Line(x, part.YMin, x, part.YMax, kBlack);
      pic.DrawStyle = PictureBox::DrawSolid;
    }
    // A labelled mark gets a tick 2 units long drawn at width 2 and 6-point text; any other mark
    // gets a tick 1 unit long.
    if (m.Label) {
      pic.DrawWidth = 2;
      // The text starts 2 units left of the mark and 5 units down, below the tick.
      pic.CurrentX = x - 2;
      pic.CurrentY = 5;
      pic.FontSize = 6;
      pic.Print(QString::fromStdString(m.Text));
      pic.Line(x, 0, x, 2, kBlack);
      // Width goes back to 1 for everything drawn after.
      pic.DrawWidth = 1;
    } else {
      pic.Line(x, 0, x, 1, kBlack);
    }
  }
  for (const RulerMark& m : VerticalRulerMarks(part, LF, t.Sheet.TileHeight)) {
    const double y = m.Position;
    if (t.Choices.RenderGrid && m.GridLine) {
      pic.DrawStyle = PictureBox::DrawDot;
      pic.Line(part.XMin, y, part.XMax, y, kBlack);
      pic.DrawStyle = PictureBox::DrawSolid;
    }
    if (m.Label) {
      pic.DrawWidth = 2;
      pic.Line(0, y, 2, y, kBlack);
      // On the left ruler the text sits just right of the tick and 1 unit below the mark.
      pic.CurrentX = 2;
      pic.CurrentY = y + 1;
      pic.FontSize = 6;
      pic.Print(QString::fromStdString(m.Text));
      pic.DrawWidth = 1;
    } else {
      pic.Line(0, y, 1, y, kBlack);
    }
  }
}

// Draws each bulkhead's cross-section at its own sheet position, with its label, a centre tick and
// a beam line.
void DrawTileBulkheads(PictureBox& pic, const PlansTile& t) {
  // This is set before the choice check, so FillStyle is transparent even when bulkheads are
  // hidden. Later steps (the stitch-mark circles) draw with this fill.
  pic.FillStyle = PictureBox::FillTransparent;
  if (!t.Choices.Bulkheads) return;
  const Design& d = t.d;
  const double LS = d.LengthScale, WL = d.WaterLevel;
  for (long long b = 1; b <= Count(d.NumBulkheads, d.Bulkheads); ++b) {
    const Station& s = d.Bulkheads[static_cast<size_t>(b)];
    // A bulkhead without a stored sheet position is drawn at a default point.
    const Point2D& p = At(d.BulkheadSheetPositions, b);
    pic.CurrentX = p.X;
    pic.CurrentY = p.Y;
    pic.Print(QString::fromStdString(
        BulkheadLabelText(static_cast<int>(b), s.X, LS, d.Prefs.LengthFactor, d.Prefs.LengthUnit)));
    // Short vertical tick, 0.5 each way, marking the section's centre line.
    pic.Line(p.X, p.Y + 0.5, p.X, p.Y - 0.5);
    // The outline runs through the chines 1 to NumPanels + 1 as far as the
    // section has points on them.
    for (long long k = 1; k <= d.NumPanels && k + 1 < static_cast<long long>(s.Points.size()); ++k) {
      const Point3D& a = s.Points[static_cast<size_t>(k)];
      const Point3D& c = s.Points[static_cast<size_t>(k + 1)];
      pic.Line(p.X + LS * a.Z, p.Y + LS * a.Y - WL, p.X + LS * c.Z, p.Y + LS * c.Y - WL, kBlack);
      // The same segment mirrored by negating Z, giving the other half of the section.
      pic.Line(p.X - LS * a.Z, p.Y + LS * a.Y - WL, p.X - LS * c.Z, p.Y + LS * c.Y - WL, kBlack);
    }
    // A horizontal line BOA wide, centred on the section; BOA is not multiplied by LengthScale.
    pic.Line(p.X + d.BOA / 2, p.Y, p.X - d.BOA / 2, p.Y);
    // Yak-based designs also get the Bezier section at this bulkhead's X overlaid.
    if (d.Yak.IsYakBased && t.Plot && t.Plot->PlotBezier2D) {
      SectionControl sec = YakSection(d, s.X);
      // Control points 1 to 7 are used as two cubic pieces sharing point 4, so fewer than 8 points
      // draws nothing.
      if (sec.Points.size() >= 8) {
        std::vector<Point3D> q(sec.Points.begin(), sec.Points.begin() + 8);
        for (int side = 0; side < 2; ++side) {
          const Point2D at{p.X, p.Y - WL, 0};
          t.Plot->PlotBezier2D(pic, d, q[1], q[2], q[3], q[4], at);
          t.Plot->PlotBezier2D(pic, d, q[4], q[5], q[6], q[7], at);
          // Negating X for the second pass draws the mirrored half.
          for (auto& pt : q) pt.X = -pt.X;
        }
      }
    }
  }
}

// Draws chine 1 and the last chine in profile, the bulkhead lines, a baseline and, optionally,
// hull and deck buttock lines.
void DrawTileProfile(PictureBox& pic, const PlansTile& t) {
  if (!t.Choices.CenterLineProfile) return;
  const Design& d = t.d;
  const Point2D o = d.ProfileSheetPos;
  const double LS = d.LengthScale, WL = d.WaterLevel;
  ProfileChine(pic, t, o, 1);
  ProfileChine(pic, t, o, d.NumChines);
  ProfileBulkheadLines(pic, d, o);
  // The baseline spans o.X to o.X + LengthScale, which is model X from 0 to 1.
  pic.Line(o.X, o.Y, o.X + LS, o.Y);
  if (!d.ShowButtocks) return;
  // Each buttock j is joined from sample i-1 to sample i on both the hull and deck lines.
  for (long long i = 1; i <= d.NumButtockSamples; ++i) {
    for (long long j = 1; j <= d.Prefs.NumButtocks; ++j) {
      for (const auto* lines : {&d.HullButtocks, &d.DeckButtocks}) {
        const auto& line = At(*lines, j);
        const Point3D& h = At(line, i);
        const Point3D& g = At(line, i - 1);
        // If either end has a Y of zero, the pair is not joined, leaving a gap in the buttock.
        if (h.Y != 0 && g.Y != 0)
          pic.Line(o.X + LS * h.X, o.Y + LS * h.Y - WL, o.X + LS * g.X, o.Y + LS * g.Y - WL, kBlack);
      }
    }
  }
}

void DrawTileSideView(PictureBox& pic, const PlansTile& t) {
  if (!t.Choices.SideView) return;
  const Design& d = t.d;
  const Point2D o = d.SideViewSheetPos;
  // Every chine is drawn; ProfileChine rejects numbers beyond the chine array.
  for (long long c = 1; c <= d.NumChines; ++c) ProfileChine(pic, t, o, c);
  ProfileBulkheadLines(pic, d, o);
  // The baseline is dotted here, and the style is restored to solid right after.
  pic.DrawStyle = PictureBox::DrawDot;
  pic.Line(o.X, o.Y, o.X + d.LengthScale, o.Y);
  pic.DrawStyle = PictureBox::DrawSolid;
}

void DrawTileTopView(PictureBox& pic, const PlansTile& t) {
  if (t.Choices.TopView) PlanView(pic, t, t.d.TopViewSheetPos, 1, t.d.GunnelChine);
}

void DrawTileBottomView(PictureBox& pic, const PlansTile& t) {
  if (t.Choices.BottomView) PlanView(pic, t, t.d.BottomViewSheetPos, t.d.GunnelChine, t.d.NumChines);
}

// Maps shape point (X, Y) to the sheet with Y running across (its sign set by side) and X running
// up for a and down for b. The result is two halves mirrored about p.Y, closed by a line between
// their point 0.
void DrawTransomOutline(PictureBox& pic, const Design& d, const std::vector<Point2D>& s, const Point2D& p, int n,
                        int side) {
  const double LS = d.LengthScale;
  auto a = [&](long long k) {
    const Point2D& q = At(s, k);
    return Point2D{p.X + side * LS * q.Y, p.Y + LS * q.X, 0};
  };
  auto b = [&](long long k) {
    const Point2D& q = At(s, k);
    return Point2D{p.X + side * LS * q.Y, p.Y - LS * q.X, 0};
  };
  // Only the points the shape holds are joined.
  const long long last = std::min<long long>(n, static_cast<long long>(s.size()) - 1);
  for (long long k = 0; k < last; ++k) {
    const Point2D a0 = a(k), a1 = a(k + 1), b0 = b(k), b1 = b(k + 1);
    pic.Line(a0.X, a0.Y, a1.X, a1.Y);
    pic.Line(b0.X, b0.Y, b1.X, b1.Y);
  }
  // An empty shape has no point 0 to close on.
  if (s.empty()) return;
  const Point2D a0 = a(0), b0 = b(0);
  pic.Line(a0.X, a0.Y, b0.X, b0.Y);
}

void DrawTileTransoms(PictureBox& pic, const PlansTile& t) {
  if (!t.Choices.Transoms) return;
  const Design& d = t.d;
  // Only a flag of exactly 1 draws a transom; the bow uses NumPanels as its last point and side
  // -1.
  if (d.HasBowTransom == 1) DrawTransomOutline(pic, d, d.BowTransomShape, d.BowTransomSheetPos, d.NumPanels, -1);
  if (d.HasSternTransom == 1)
    DrawTransomOutline(pic, d, d.SternTransomShape, d.SternTransomSheetPos,
                       static_cast<int>(d.SternTransomShape.size()) - 2, +1);
}

void DrawTileWaterline(PictureBox& pic, const PlansTile& t) {
  if (!t.Choices.WaterLine) return;
  const Design& d = t.d;
  // N counts the waterline samples, and a non-positive N draws nothing.
  const int N = d.Hydro.NumWaterlineSamples;
  if (N <= 0) return;
  const Point2D w = d.WaterlineSheetPos;
  // Sample i lies at X = i / N of the hull, as on the sheet and in the top
  // view, whatever the end vertices' X.
  auto x = [&](int i) { return w.X + d.LengthScale * i / N; };
  // Joins every fifth sample: i-5 to i. For example, N 20 gives 1–6, 6–11 and 11–16; the stretch
  // 16–20 is not drawn because 21 exceeds N.
  for (int i = 6; i <= N; i += 5) {
    const int j = i - 5;
    for (const auto* line : {&d.Hydro.TopWaterline, &d.Hydro.BottomWaterline}) {
      const double ti = At(*line, i), tj = At(*line, j);
      // A zero offset at either end skips the pair. The offsets are added to w.Y unscaled and
      // drawn on both sides.
      if (ti != 0 && tj != 0) {
        pic.Line(x(i), w.Y + ti, x(j), w.Y + tj, kBlack);
        pic.Line(x(i), w.Y - ti, x(j), w.Y - tj, kBlack);
      }
    }
  }
}

void DrawStitchMark(PictureBox& pic, const std::vector<Point3D>& line, long long i, double ox, double oy,
                    StitchSide side, double markLength) {
  const Point3D& p = At(line, i);
  const Point3D& q = At(line, i - 1);
  // Only the XY chord from point i back to point i-1 is used; the mark is placed in the sheet
  // plane.
  Point3D e;
  e.X = q.X - p.X;
  e.Y = q.Y - p.Y;
  const Point3D z{0, 0, 1};
  // CrossProduct(e, z) is (e.Y, -e.X, 0). Because e points backwards along the line, this is the
  // forward direction turned counter-clockwise, which is the Left side.
  const Point3D u = Normalize(side == StitchSide::Left ? CrossProduct(e, z) : CrossProduct(z, e));
  pic.Circle(ox + p.X + markLength * u.X, oy + p.Y + markLength * u.Y, 0.05, kBlack);
}

void DrawPanelEdges(PictureBox& pic, const std::vector<Point3D>& top, long long numTop,
                    const std::vector<Point3D>& bottom, long long numBottom, double xs, double ys,
                    double markLength) {
  // Joins points 1 to n, with n clamped to the line's last index.
  auto edge = [&](const std::vector<Point3D>& line, long long n, StitchSide side) {
    n = std::min<long long>(n, static_cast<long long>(line.size()) - 1);
    for (long long i = 1; i <= n - 1; ++i) {
      const Point3D& a = line[static_cast<size_t>(i)];
      const Point3D& b = line[static_cast<size_t>(i + 1)];
      pic.Line(xs + a.X, ys + a.Y, xs + b.X, ys + b.Y, kBlack);
      // Point 1 and point n never get a mark: the loop skips i 1 and ends at n-1. For n 5, marks
      // are possible at points 2, 3 and 4.
      if (i != 1 && a.Flag == -1) DrawStitchMark(pic, line, i, xs, ys, side, markLength);
    }
  };
  edge(top, numTop, StitchSide::Left);
  edge(bottom, numBottom, StitchSide::Right);
}

// Called once for deck panels and once for hull panels. Deck panels are numbers 1..NumDeckPanels;
// hull panels follow them up to n.
void DrawTilePanels(PictureBox& pic, const PlansTile& t, bool deck) {
  if (deck ? !t.Choices.Deck : !t.Choices.Hull) return;
  const Design& d = t.d;
  // n is the smallest of NumPanels and the last index of each of the three per-panel arrays, so
  // every panel in range has a shape and a sheet position.
  const long long n = std::min<long long>({static_cast<long long>(d.NumPanels),
                                           static_cast<long long>(d.DevelopedPanels.size()) - 1,
                                           static_cast<long long>(d.PanelSheetXs.size()) - 1,
                                           static_cast<long long>(d.PanelSheetYs.size()) - 1});
  const long long first = deck ? 1 : static_cast<long long>(d.NumDeckPanels) + 1;
  const long long last = deck ? std::min<long long>(d.NumDeckPanels, n) : n;
  for (long long p = first; p <= last; ++p) {
    const DevelopedPanel& dp = d.DevelopedPanels[static_cast<size_t>(p)];
    const double xs = d.PanelSheetXs[static_cast<size_t>(p)], ys = d.PanelSheetYs[static_cast<size_t>(p)];
    // A panel is skipped when its bounding box, moved to its sheet position, fails PassesTileTest
    // against this tile's rectangle.
    if (!PassesTileTest(xs + dp.Min.X, ys + dp.Min.Y, xs + dp.Max.X, ys + dp.Max.Y, t.Tile.Left, t.Tile.Right,
                        t.Tile.Top, t.Tile.Bottom))
      continue;
    DrawPanelEdges(pic, dp.TopLine, dp.NumTopPoints, dp.BottomLine, dp.NumBottomPoints, xs, ys,
                   d.Prefs.StitchMarkLength);
  }
}

// Draws puzzle joints through PlotJointSegment, with each joint placed at its panel's sheet
// position.
void DrawTileJoints(PictureBox& pic, const PlansTile& t) {
  if (!t.Plot || !t.Plot->PlotJointSegment) return;
  const Design& d = t.d;
  for (long long j = 1; j <= Count(d.NumJoints, d.PuzzleJoints); ++j) {
    const PuzzleJoint& joint = d.PuzzleJoints[static_cast<size_t>(j)];
    const long long p = joint.Panel;
    // A joint on a panel the model does not hold is left out.
    if (p < 1 || p >= static_cast<long long>(d.Panels.size()) || p >= static_cast<long long>(d.DevelopedPanels.size()) ||
        p >= static_cast<long long>(d.PanelSheetXs.size()) || p >= static_cast<long long>(d.PanelSheetYs.size()))
      continue;
    const int isHull = d.Panels[static_cast<size_t>(p)].IsHull;
    // IsHull 1 follows the Hull choice and 0 follows the Deck choice; any other value hides the
    // joint.
    if (!((isHull == 1 && t.Choices.Hull) || (isHull == 0 && t.Choices.Deck))) continue;
    const DevelopedPanel& dp = d.DevelopedPanels[static_cast<size_t>(p)];
    const double xs = d.PanelSheetXs[static_cast<size_t>(p)], ys = d.PanelSheetYs[static_cast<size_t>(p)];
    if (!PassesTileTest(xs + dp.Min.X, ys + dp.Min.Y, xs + dp.Max.X, ys + dp.Max.Y, t.Tile.Left, t.Tile.Right,
                        t.Tile.Top, t.Tile.Bottom))
      continue;
    // Each segment is passed with its place k among the joint's n segments, via JointPositionCode.
    const long long n = Count(joint.NumSegments, joint.Segments);
    for (long long k = 1; k <= n; ++k)
      t.Plot->PlotJointSegment(pic, d, joint.Segments[static_cast<size_t>(k)], xs, ys, JointPositionCode(static_cast<int>(k), static_cast<int>(n)));
  }
}

void DrawTilePlates(PictureBox& pic, const PlansTile& t) {
  if (!t.Plot || !t.Plot->PlotPlate) return;
  const Design& d = t.d;
  // Every plate uses the same style; 0.05 matches the 0.05-inch stitch-mark circles drawn
  // elsewhere.
  const PlateStyle style{true, 0.05};
  // Plate w and then its mirror are each checked against their own vector, so one can be drawn
  // without the other.
  for (long long w = 1; w <= d.NumPlates; ++w) {
    for (const bool mirrored : {false, true}) {
      const std::vector<Plate>& plates = mirrored ? d.MirrorPlates : d.Plates;
      // A count that outruns its plates, or a plate of a panel the model
      // does not hold, draws nothing.
      if (w >= static_cast<long long>(plates.size())) continue;
      const Plate& pl = plates[static_cast<size_t>(w)];
      if (pl.PanelNo < 1 || pl.PanelNo >= static_cast<long long>(d.Panels.size())) continue;
      const int isHull = d.Panels[static_cast<size_t>(pl.PanelNo)].IsHull;
      const PlansImageChoices& c = t.Choices;
      // Four separate choices cover hull, deck, mirrored hull and mirrored deck plates; an IsHull
      // value other than 0 or 1 hides the plate.
      const bool shown = isHull == 1   ? (mirrored ? c.MirrorHullPlates : c.HullPlates)
                         : isHull == 0 ? (mirrored ? c.MirrorDeckPlates : c.DeckPlates)
                                       : false;
      if (!shown || !PassesTileTest(pl.Position.X + pl.Min.X, pl.Position.Y + pl.Min.Y, pl.Position.X + pl.Max.X,
                                    pl.Position.Y + pl.Max.Y, t.Tile.Left, t.Tile.Right, t.Tile.Top, t.Tile.Bottom))
        continue;
      t.Plot->PlotPlate(pic, d, pl, mirrored, style);
    }
  }
}

void DrawCreditLine(PictureBox& pic, const PlansTile& t) {
  // The credit sits 5 units right of the tile area's first corner, in 6-point text.
  pic.CurrentX = t.Sheet.TileAreaCorner1.X + 5;
  pic.CurrentY = t.Sheet.TileAreaCorner1.Y;
  pic.FontSize = 6;
  pic.Print(QString::fromStdString(t.CreditText));
}

// The order matters: the grid is drawn first so everything else lies over it, and
// DrawTileBulkheads sets a transparent fill before the stitch-mark circles are drawn.
void DrawPlansTile(PictureBox& pic, const PlansTile& t) {
  DrawTileGrid(pic, t);
  DrawTileBulkheads(pic, t);
  DrawTileProfile(pic, t);
  DrawTileSideView(pic, t);
  DrawTileTopView(pic, t);
  DrawTileBottomView(pic, t);
  DrawTileTransoms(pic, t);
  DrawTileWaterline(pic, t);
  DrawTilePanels(pic, t, true);
  DrawTilePanels(pic, t, false);
  DrawTileJoints(pic, t);
  DrawTilePlates(pic, t);
  DrawCreditLine(pic, t);
}

}  // namespace plankora
