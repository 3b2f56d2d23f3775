// The sheet plotters: hull segments, four-point Bezier outlines, puzzle
// joint pieces and plates drawn in black into any picture box (the plans
// sheet, the plans image's off-screen picture). Positions are sheet inches; the
// picture's own scale maps them.
#pragma once

#include "model/design.h"

namespace plankora {

class PictureBox;

// One hull segment in side projection at a sheet position: X * L + pos.X,
// Y * L + pos.Y - WaterLevel. Throws DrawFailure (nothing drawn) when a
// vertex id of the segment is out of range.
void PlotSegmentProfile(PictureBox& pic, const Design& d, const Segment& seg, const Point2D& pos);
// The same in plan (Z * L + pos.Y) and mirrored plan (-Z * L + pos.Y).
void PlotSegmentPlan(PictureBox& pic, const Design& d, const Segment& seg, const Point2D& pos);
void PlotSegmentPlanMirrored(PictureBox& pic, const Design& d, const Segment& seg, const Point2D& pos);
// Four points already in inches (X and Y), shifted by pos, at CurveStep.
void PlotBezier2D(PictureBox& pic, const Design& d, const Point3D& p0, const Point3D& p1, const Point3D& p2,
                  const Point3D& p3, const Point2D& pos);
// One joint piece as its two gap lines, at the panel's place (sheetX,
// sheetY), tapered by the position code, at the design's joint gap.
void PlotJointSegment(PictureBox& pic, const Design& d, const JointSegment& seg, double sheetX, double sheetY,
                      int positionCode);

// How a plate's outline is drawn: the sheet marks its cuts with dots at
// their points (all but the last) and draws stitch marks of radius 0.1 in;
// the plans image draws the cuts as lines and marks of radius 0.05 in.
struct PlateStyle {
  bool CutsAsLines = false;
  double MarkRadius = 0.1;
};
// One plate at its Position (its points already turned to its Angle): top
// line forward, end cut, bottom line last segment first, start cut, no line
// joining one to the next. An unfilled stitch mark StitchMarkLength from each
// inner flagged point of the top and bottom lines: left of the top line and
// right of the bottom line seen from point i - 1 to point i (y up), the other
// way on a mirrored plate; on the point when the two points coincide. Throws
// DrawFailure when a line holds fewer points than its count.
void PlotPlate(PictureBox& pic, const Design& d, const Plate& plate, bool mirrored, const PlateStyle& style);

}  // namespace plankora
