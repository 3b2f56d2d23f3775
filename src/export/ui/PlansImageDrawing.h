// The drawing steps of one tile of the plans image: the sheet drawn in inches
// onto the render canvas, whose scale the run has set to the tile's
// rectangle. Every step draws its elements whole, black on white, and lets
// the canvas clip them; the canvas's settings (DrawStyle, DrawWidth,
// FillStyle, FontSize) carry over from step to step and from tile to tile.
#pragma once

#include <functional>
#include <string>

#include "export/plansgif.h"
#include "export/plansimage.h"
#include "model/design.h"
#include "plans/ui/SheetPlotters.h"

namespace plankora {

class PictureBox;

// The sheet plotters of the panel development that the steps draw their
// curves with; a step whose plotter is not set leaves those curves out.
struct SheetPlotters {
  std::function<void(PictureBox&, const Design&, const Segment&, const Point2D&)> PlotSegmentProfile;
  std::function<void(PictureBox&, const Design&, const Segment&, const Point2D&)> PlotSegmentPlan;
  std::function<void(PictureBox&, const Design&, const Segment&, const Point2D&)> PlotSegmentPlanMirrored;
  std::function<void(PictureBox&, const Design&, const Point3D&, const Point3D&, const Point3D&, const Point3D&,
                     const Point2D&)>
      PlotBezier2D;
  std::function<void(PictureBox&, const Design&, const JointSegment&, double, double, int)> PlotJointSegment;
  std::function<void(PictureBox&, const Design&, const Plate&, bool, const PlateStyle&)> PlotPlate;
};

// Everything one tile's drawing reads.
struct PlansTile {
  const Design& d;
  PlansImageChoices Choices;
  PlansSheetFrame Sheet;
  TileRect Tile;
  std::string CreditText;
  const SheetPlotters* Plot = nullptr;
};

void DrawTileGrid(PictureBox& pic, const PlansTile& t);
void DrawTileBulkheads(PictureBox& pic, const PlansTile& t);
void DrawTileProfile(PictureBox& pic, const PlansTile& t);
void DrawTileSideView(PictureBox& pic, const PlansTile& t);
void DrawTileTopView(PictureBox& pic, const PlansTile& t);
void DrawTileBottomView(PictureBox& pic, const PlansTile& t);
void DrawTileTransoms(PictureBox& pic, const PlansTile& t);
// Transom shape s joined from point 0 to point n, at sheet position p; side
// -1 for the bow (upper points to the left), +1 for the stern.
void DrawTransomOutline(PictureBox& pic, const Design& d, const std::vector<Point2D>& s, const Point2D& p, int n,
                        int side);
void DrawTileWaterline(PictureBox& pic, const PlansTile& t);
// The developed deck panels (deck true) or hull panels that reach the tile.
void DrawTilePanels(PictureBox& pic, const PlansTile& t, bool deck);

// Which side of a line, seen from point i - 1 to point i with y up, a stitch
// mark goes: left turns that direction a quarter turn counter-clockwise.
enum class StitchSide { Left, Right };
// The stitch mark at point i of a line placed at sheet offset (ox, oy): an
// unfilled black circle of radius 0.05 inch whose centre lies markLength
// from the point, square to the chord from point i - 1; on the point itself
// when the two points coincide.
void DrawStitchMark(PictureBox& pic, const std::vector<Point3D>& line, long long i, double ox, double oy,
                    StitchSide side, double markLength);
// One developed panel's two edges (points 1 to their counts) at its sheet
// position, with marks on the inner flagged points: the top edge's on the
// left, the bottom edge's on the right.
void DrawPanelEdges(PictureBox& pic, const std::vector<Point3D>& top, long long numTop,
                    const std::vector<Point3D>& bottom, long long numBottom, double xs, double ys,
                    double markLength);
void DrawTileJoints(PictureBox& pic, const PlansTile& t);
// The plates and mirrored plates of the ticked kinds that reach the tile,
// plate w and its mirror image one after the other; their cuts drawn as
// lines, their stitch marks of radius 0.05 inch.
void DrawTilePlates(PictureBox& pic, const PlansTile& t);
void DrawCreditLine(PictureBox& pic, const PlansTile& t);

// Every step in the order of the run.
void DrawPlansTile(PictureBox& pic, const PlansTile& t);

}  // namespace plankora
