// The view drawers: each repaints one view of the design into its picture
// box. A drawing that meets a damaged design stops quietly where it failed;
// what was drawn stays, the picture's own mapping is put back, and the beam
// overall changes only when a panel painting completes.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "model/design.h"
#include "views/trace.h"

class QWidget;

namespace plankora {

class PictureBox;

// The display switches the drawers read: the View menu's items and the Data
// window's check boxes, as the caller finds them.
struct ViewSwitches {
  bool WaterLine = false;       // View > Water Line
  bool PanelNumbers = false;    // View > Panel Numbers
  bool Solid = true;            // View > Draw Mode > Solid
  bool Wireframe = false;       // View > Draw Mode > Wireframe
  bool Midship = true;          // Data window: midship "Visible"
  bool LCBVisible = false;
  bool LCFVisible = false;
  bool EntryHalfAngle = false;
  bool ExitHalfAngle = false;
  bool ShowDimensions = true;   // "Show Station Dimensions"
  bool IsDragging = false;      // a drag is under way in a view window
  double ZoomFactor = 1.0;      // the main window's pane zoom; the side view's
                                // fitting handles shrink by it (never 0)
};

namespace views {

// The side, top and bottom views. Each returns true when it drew the whole
// view, false when it drew nothing (minimised window, no design) or stopped
// on a failure.
bool drawRIGHTVIEWscreen(Design& d, PictureBox& RightView, const ViewSwitches& sw);
bool drawTOPVIEWSCREEN(Design& d, PictureBox& TopView, const ViewSwitches& sw);
bool drawBOTTOMVIEWSCREEN(Design& d, PictureBox& BottomView, const ViewSwitches& sw);

// The stations window: the body plan in FrontView and the current station's
// section in SectionEdit, both laid out in window (its outer size). The
// section is rebuilt with makeSection (the caller's maketsection) at its
// own X.
bool drawSECTIONscreens(Design& d, QWidget& window, PictureBox& FrontView, PictureBox& SectionEdit,
                        const ViewSwitches& sw, const std::function<void(double)>& makeSection);

// The panel painters. Each sets the beam overall when it completes; on a
// failure it restores the picture's mapping and rethrows DrawFailure.
void DrawRightViewPanels(Design& d, PictureBox& pic, const ViewSwitches& sw);
void DrawTopViewPanels(Design& d, PictureBox& pic, const ViewSwitches& sw);
void DrawBottomViewPanels(Design& d, PictureBox& pic, const ViewSwitches& sw);
// The same, raising boa (twice the largest half-breadth traced, inches)
// without writing the beam overall.
void DrawRightViewPanels(Design& d, PictureBox& pic, const ViewSwitches& sw, double& boa);
void DrawTopViewPanels(Design& d, PictureBox& pic, const ViewSwitches& sw, double& boa);
void DrawBottomViewPanels(Design& d, PictureBox& pic, const ViewSwitches& sw, double& boa);
// The main window's panes (side, top, bottom) that paneMode shows; the beam
// overall is -1 first and then taken over all of them.
void DrawAllViewPanels(Design& d, const std::array<PictureBox*, 3>& panes, int paneMode, const ViewSwitches& sw);

// The segment tracers: append the segment's chords to the path open on the
// picture's drawing context.
void TraceSegment(const Design& d, PictureBox& pic, int view, const Segment& seg, bool reverse, double& boa);
void TraceMirroredSegment(const Design& d, PictureBox& pic, int view, const Segment& seg, bool reverse,
                          double& boa);

// A closed, filled polygon of points 1..n (model units) under the model
// window of view code view (1 to 6), at 1/100 of a model unit. Throws
// DrawFailure before drawing anything when it cannot be drawn.
void FillPolygon(const Design& d, PictureBox& pic, int view, int n, const std::vector<Point2D>& points);

// Ruler ticks in black along the top and left edges of the window left,
// right, top, bottom (inches), one per display unit (lf: LengthFactor).
// frameLengths gives the view panes' lengths (3 inches at every metre),
// otherwise the body plan's and section's (2 at every decimetre or foot).
void DrawRulers(PictureBox& pic, double left, double right, double top, double bottom, double lf,
                bool frameLengths);

// The sizes of the chine-handle markers (inches): the half-side of a
// selected point's square and the circles' radii. BottomLinesAlways is the
// panes' bottom view: its hull panels' top chines are drawn whatever the
// segment, and no control line is left out there.
struct HandleMarks {
  double SquareHalfSide, Handle, Anchor;
  bool BottomLinesAlways;
};
HandleMarks ViewHandleMarks(double handleSize);             // the view windows'
HandleMarks PaneHandleMarks(double lengthScale, double zoom);  // the main window's panes'

// The chine-handle pass of the side view (1), top view (2) or bottom view (3).
void DrawChineHandles(Design& d, PictureBox& pic, int view, const HandleMarks& marks);

// Pieces the view drawers share with the combined drawer of the main window's
// panes; each draws in the picture's current scale.
void DrawVerticalLine(PictureBox& pic, double x, double bottom, double top, int colour, bool dotted);
// The midship symbol: a circle of radius r at (x, y) with two half arcs.
void DrawMidshipSymbol(PictureBox& pic, double x, double y, double r);
// Bulkhead handles at 0.9 of top; with a picture, the dotted bulkhead lines
// and the handle circles (the selected one ringed first).
void DrawSideBulkheads(Design& d, PictureBox* pic, double top, double selectedRadius, double radius);
void DrawPlanBulkheads(const Design& d, PictureBox& pic);
// The waterplane outline from every fifth sample; sample j lies at j / n of
// the length times span.
void DrawWaterlineOutline(const Design& d, PictureBox& pic, const std::vector<double>& samples, double span);
void DrawTransomMarks(const Design& d, PictureBox& pic, double radius);
// Compartments and seats; the handle radii are divided by zoom.
void DrawFittings(const Design& d, PictureBox& pic, double zoom);
void DrawHalfAngles(const Design& d, PictureBox& pic, const ViewSwitches& sw);
// Buttock lines in the side view or the body plan; with neither draw mode
// ticked, the body plan draws them blue when bodyPlanFallback is set.
void DrawButtocks(const Design& d, PictureBox& pic, const ViewSwitches& sw, bool bodyPlan, bool bodyPlanFallback);
// The shaded body plan of all stations, forward half left, aft half right.
void DrawBodyPlan(const Design& d, PictureBox& pic, std::vector<Point2D>& buffer);

}  // namespace views
}  // namespace plankora
