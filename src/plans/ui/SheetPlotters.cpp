/*
 * Draws hull segments, four-point Bezier curves, puzzle-joint pieces and plates in black into a
 * picture box. The first three kinds build their chords into a local vector with the plans sheet's
 * line builders and draw only after the build is done. A false result from a builder goes to
 * DrawFail, so no chord of that piece is drawn. PlotPlate draws directly, walking around the
 * outline: top line, end cut, bottom line in reverse, then start cut, with stitch marks on the top
 * and bottom lines.
 */
#include "plans/ui/SheetPlotters.h"

#include <cmath>
#include <vector>

#include "plans/sheet.h"
#include "platform/PictureBox.h"
#include "views/drawcheck.h"

namespace plankora {

namespace {

constexpr int kBlack = RGB(0, 0, 0);

void Draw(PictureBox& pic, const std::vector<SheetLine>& lines) {
  for (const SheetLine& l : lines) pic.Line(l.X1, l.Y1, l.X2, l.Y2, RGB(0, 0, 0));
}

void PlotSegment(PictureBox& pic, const Design& d, const Segment& seg, const Point2D& pos, SegmentProjection proj) {
  std::vector<SheetLine> lines;
  if (!SegmentSheetLines(d, seg, proj, pos, lines)) DrawFail("segment cannot be plotted");
  Draw(pic, lines);
}

}  // namespace

void PlotSegmentProfile(PictureBox& pic, const Design& d, const Segment& seg, const Point2D& pos) {
  PlotSegment(pic, d, seg, pos, SegmentProjection::Profile);
}

void PlotSegmentPlan(PictureBox& pic, const Design& d, const Segment& seg, const Point2D& pos) {
  PlotSegment(pic, d, seg, pos, SegmentProjection::Plan);
}

void PlotSegmentPlanMirrored(PictureBox& pic, const Design& d, const Segment& seg, const Point2D& pos) {
  PlotSegment(pic, d, seg, pos, SegmentProjection::PlanMirrored);
}

void PlotBezier2D(PictureBox& pic, const Design& d, const Point3D& p0, const Point3D& p1, const Point3D& p2,
                  const Point3D& p3, const Point2D& pos) {
  std::vector<SheetLine> lines;
  if (!Bezier2DSheetLines(p0, p1, p2, p3, pos, d.CurveStep, lines)) DrawFail("curve step");
  Draw(pic, lines);
}

void PlotJointSegment(PictureBox& pic, const Design& d, const JointSegment& seg, double sheetX, double sheetY,
                      int positionCode) {
  std::vector<SheetLine> lines;
  // Room for one hundred chords on each of the two sides.
  lines.reserve(200);
  JointSegmentSheetLines(seg, sheetX, sheetY, positionCode, d.Prefs.PuzzleJointGapExponent, lines);
  Draw(pic, lines);
}

void PlotPlate(PictureBox& pic, const Design& d, const Plate& pl, bool mirrored, const PlateStyle& style) {
  const double m = d.Prefs.StitchMarkLength;
  const double sx = pl.Position.X, sy = pl.Position.Y;
  auto line = [&](const Point3D& a, const Point3D& b) { pic.Line(sx + a.X, sy + a.Y, sx + b.X, sy + b.Y, kBlack); };
  auto mark = [&](const std::vector<Point3D>& l, int i, bool top) {
    const Point3D& a = At(l, i);
    // Only flagged points (Flag == -1) that have a predecessor get a mark. The callers' loops stop
    // at count - 2, so the last point of a line is never marked.
    if (i == 0 || a.Flag != -1) return;
    const Point3D& prev = At(l, i - 1);
    const double dx = prev.X - a.X, dy = prev.Y - a.Y, len = std::hypot(dx, dy);
    // Left of the direction of travel is (prev - a) x Z; right is Z x (prev - a).
    const bool left = top != mirrored;
    double nx = 0, ny = 0;
    // When the two points coincide the normal stays zero and the mark is drawn on the point
    // itself.
    if (len != 0) {
      nx = (left ? dy : -dy) / len;
      ny = (left ? -dx : dx) / len;
    }
    pic.Circle(sx + a.X + m * nx, sy + a.Y + m * ny, style.MarkRadius, kBlack);
  };
  auto cut = [&](const std::vector<Point3D>& l, int n) {
    // A cut of n points gives n - 1 chords as lines, or dots at its first n - 1 points. With n of
    // 1 or less nothing is drawn.
    for (int i = 0; i <= n - 2; ++i) {
      if (style.CutsAsLines)
        line(At(l, i), At(l, i + 1));
      else
        pic.PSet(sx + At(l, i).X, sy + At(l, i).Y, kBlack);
    }
  };
  for (int i = 0; i <= pl.NumTopPoints - 2; ++i) {
    line(At(pl.TopLine, i), At(pl.TopLine, i + 1));
    mark(pl.TopLine, i, true);
  }
  cut(pl.EndCut, pl.NumEndCutPoints);
  // The bottom line is walked backwards so the outline runs on from the end cut toward the start
  // cut. Each mark still measures from point i - 1 to point i in the line's own order.
  for (int i = pl.NumBottomPoints - 2; i >= 0; --i) {
    line(At(pl.BottomLine, i + 1), At(pl.BottomLine, i));
    mark(pl.BottomLine, i, false);
  }
  cut(pl.StartCut, pl.NumStartCutPoints);
}

}  // namespace plankora
