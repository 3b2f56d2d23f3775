// The plans sheet: a plane in inches (x to the right, y upward) of page
// tiles on which the developed panels, plates, bulkheads, transoms and hull
// views stand, each at its own sheet position with a handle of radius 1.
//
// This file holds the sheet's model side: the visible window and its zoom,
// the tile size and the tiled area, the chords the sheet plotters draw, and
// the mouse editing (pick, drag, pan). The window draws; it never moves the
// sheet while drawing, so a repaint shows the model as it stands.
#pragma once

#include <string>
#include <vector>

#include "model/design.h"

namespace plankora {

// --- sheet plotting ------------------------------------------------------------

// One chord as the drawing call receives it (from, to), single precision.
struct SheetLine {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

enum class SegmentProjection {
  Profile,       // X * L + pos.X, Y * L + pos.Y - WaterLevel
  Plan,          // X * L + pos.X, Z * L + pos.Y
  PlanMirrored,  // X * L + pos.X, -Z * L + pos.Y
};

// The chords of a hull segment in a projection: from t = 0 in steps of
// CurveStep (added up) while t <= 1, each from the new curve point back to
// the previous one, then one to the end vertex. False, with nothing added,
// when a vertex id of the segment is out of range or CurveStep is not a
// positive number.
bool SegmentSheetLines(const Design& d, const Segment& s, SegmentProjection proj, const Point2D& pos,
                       std::vector<SheetLine>& out);
// The same for four points already in inches (X and Y used, no scaling).
bool Bezier2DSheetLines(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                        const Point2D& pos, double curveStep, std::vector<SheetLine>& out);

// What the joint plotter leaves behind: the half gap at the last point, the
// last offset of side B and the last chord.
struct JointPlotScratch {
  double JointHalfGap = 0;
  Point3D OffsetVector, DirectionVector, ZAxisVector;
};
// The two gap lines of one joint piece: one hundred chords each side (side
// A first at every step), offset by the half gap 0.5 / 2^gapExponent times
// the taper of the position code (0 middle, 1 first, 2 last, 3 only piece;
// any other as 0).
void JointSegmentSheetLines(const JointSegment& seg, double sheetX, double sheetY, int positionCode,
                            int gapExponent, std::vector<SheetLine>& out, JointPlotScratch* scratch = nullptr);
// The position code of piece s of a joint of n pieces.
int JointPositionCode(int s, int n);

// --- the visible window, tiles and tiled area -----------------------------------

// The unzoomed visible width: 196 inches for 48 < L <= 120, else L + 25.
double SheetBaseWidth(double lengthScale);
// Sets SheetViewLeft..SheetViewBottom for a picture of w x h pixels and the
// zoom slider's value: Right = round(base + 8.5 x slider), Top from the
// picture's aspect. A zoom that would leave the sheet no width keeps one
// tile. False when a value leaves the 16-bit range (nothing changed).
bool SetSheetView(Design& d, int pictureWidth, int pictureHeight, int slider);
// PageTileSizes and the tile in force (entry 0, 6 x 6 inches).
void SetPageTiles(Design& d);
// The tiled area's corners for the visible window in force.
void SetTileArea(Design& d);

// The picture's mapping: the sheet point at the top-left corner (Left, Top)
// and at the bottom-right corner (Right, Bottom), scroll bars applied. False
// on a 16-bit overflow.
struct SheetWindow {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
bool SheetWindowFor(const Design& d, int hScroll, int vScroll, SheetWindow& out);

// The label of bulkhead i: "# 1 @ 30.48 cm".
std::string BulkheadLabel(const Design& d, int i);

// --- mouse editing ----------------------------------------------------------------

// The Panels window's display check boxes, as the handlers read them.
struct SheetChecks {
  bool Deck = true, Hull = false;
  bool DeckPlates = false, MirrorDeckPlates = false, HullPlates = false, MirrorHullPlates = false;
  bool Bulkheads = false, Transoms = false;
  bool SideView = false, TopView = false, BottomView = false, WaterLine = false, CenterLineProfile = false;
};

// The window's own mouse state.
struct SheetMouseState {
  double SheetPanStartX = 0, SheetPanStartY = 0;
  double SheetPanOffsetX = 0, SheetPanOffsetY = 0;
  int IsSheetPanning = 0;
  int IsRotateMode = 0;
  // A plate or mirrored plate moved or turned since the press.
  bool PlateMoved = false;
};

// Mouse-down at sheet point (x, y), button 1 left, 2 right, 4 middle.
// Returns the tree node to select (1 + p for panel p, 1 + NumPanels + i for
// plate i), 0 for none.
int SheetMouseDown(Design& d, SheetMouseState& m, const SheetChecks& c, int button, double x, double y);
// Mouse-move with the buttons held; true when the sheet must be redrawn.
// A pan shifts the visible window here, once per move.
bool SheetMouseMove(Design& d, SheetMouseState& m, int buttons, double x, double y);
// Mouse-up; true when the sheet must be redrawn (a pan ended). A plate
// moved or turned since the press marks the design modified: plate places
// and angles are saved with it.
bool SheetMouseUp(Design& d, SheetMouseState& m);

}  // namespace plankora
