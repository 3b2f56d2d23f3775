#include "plans/ui/SheetPlotters.h"

#include <vector>

#include "plans/sheet.h"
#include "platform/PictureBox.h"
#include "views/drawcheck.h"

namespace plankora {

namespace {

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
  lines.reserve(200);
  JointSegmentSheetLines(seg, sheetX, sheetY, positionCode, d.Prefs.PuzzleJointGapExponent, lines);
  Draw(pic, lines);
}

}  // namespace plankora
