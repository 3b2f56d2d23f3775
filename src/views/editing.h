// The editing rules of the side, top and bottom views, as computations on the
// design: which item a select-mode press grabs (first hit in a fixed order,
// not the nearest), how each kind of item follows the mouse, the put-back of
// a vertex drag that left the hull's length, the placement limits of seats
// and compartments, and the arrow-key nudges. Recomputing, redrawing and the
// Data window's read-outs are the windows' part; these functions say what
// happened so that the windows know what to refresh.
#pragma once

#include "model/design.h"
#include "views/undoredo.h"

namespace plankora {

// --- selection -------------------------------------------------------------

// No vertex marked; SelectedVertex, DraggedVertex and SelectedBulkhead -1.
void ClearEditSelection(Design& d);

// The bulkhead SelectedBulkhead names, or -1 when none is selected or the
// index no longer names one (Remove Bulkhead leaves the index behind).
int SelectedBulkheadIndex(const Design& d);

// The puzzle joints' points follow the chines they cross. Called wherever
// the chines move under the joints: every joint's points are recomputed on
// its panel and it is marked Repositioned (RefitJointsToChines).
void RefreshJointsOnChines(Design& d);

// --- side view ---------------------------------------------------------------

enum class SideItem { None, BowRakeHandle, SternRakeHandle, WaterlineHandle, Bulkhead, BowCompartment,
                      SternCompartment, Seat, Vertex };

struct SidePick {
  SideItem Item = SideItem::None;
  int Index = 0;  // the bulkhead, seat or vertex
};

// The item a side-view press at (x, y) inches grabs, with a reach of
// 2 x handleSize (a distance equal to the reach misses); the transom rake
// handles reach rakeShare of it (the main window's panes: 0.65). Nothing
// while an item is grabbed.
SidePick SidePickAt(const Design& d, double x, double y, double handleSize, double rakeShare = 1.0);

// What a grab does besides its snapshot and mark. The view windows keep
// their fit box from the pick (the side view at a bow rake handle, the plan
// views at every vertex) and mark a plan vertex after its snapshot; the main
// window's panes refit nothing, and the bottom pane marks before.
struct GrabSettings {
  bool RefitBox = true;
  bool MarkBeforeSnapshot = false;  // plan: the snapshot holds the vertex marked
};

// The grab of a picked item: its snapshot and mark, IsDragging and
// DesignModified. A vertex is marked selected and becomes SelectedVertex and
// DraggedVertex; a bulkhead SelectedBulkhead, a seat CurrentSeat.
void SideGrab(Design& d, const SidePick& pick, const GrabSettings& settings = {});

struct DragStep {
  bool Moved = false;      // something moved: the view redraws
  bool Waterline = false;  // the water level changed
  bool Bulkhead = false;   // a bulkhead moved
  bool Vertex = false;     // a vertex moved: its read-out changes
};

// One mouse move of a side-view drag to (x, y) inches. A move that would
// leave a value no Save can store moves nothing (and reports nothing moved).
DragStep SideDragStep(Design& d, double x, double y);

// Seats and compartments back inside the hull (each one's IsDragging
// cleared). Only with CompartmentsEnabled = 1.
void ApplyPlacementLimits(Design& d);

// --- top and bottom views ------------------------------------------------------

// The vertex a plan press at (x, y) inches grabs, or -1: the vertices of the
// top chines of the deck panels (top view) or hull panels (bottom view),
// first panel, then lowest vertex number.
int PlanPickAt(const Design& d, double x, double y, double handleSize, bool hullPanels);

// The grab of vertex v in plan (snapshot, fit box, mark, selection).
void PlanGrab(Design& d, int v, const GrabSettings& settings = {});

// One mouse move of a plan drag to (x, y) inches (y is the half-breadth):
// the dragged vertex with its handles, then the floaters and the joints.
// The stations are the caller's (the top view rebuilds them). A move that
// would leave a value no Save can store moves nothing.
DragStep PlanDragStep(Design& d, double x, double y);

// --- release -------------------------------------------------------------------

struct SideHandlesRelease {
  bool Pushed = false;     // an undo entry was pushed
  bool Waterline = false;  // the water line handle was held: "Auto" is unticked
  bool RakeMoved = false;  // a transom rake handle moved: its vertices follow
};

// Ends a side drag of the water line or a transom rake handle: one undo
// entry when the mouse moved, and the handle's mark cleared.
SideHandlesRelease ReleaseSideHandles(Design& d, UndoRing& ring);

// Ends a side drag of a bulkhead (its undo entry when the mouse moved, every
// bulkhead's mark cleared), then the placement limits of seats and
// compartments. True when an entry was pushed.
bool ReleaseSideBulkheads(Design& d, UndoRing& ring);

struct VertexRelease {
  int Vertex = -1;       // the vertex that was dragged, -1 none
  bool Selected = false;  // it was still marked selected ("Auto" is unticked)
  bool PutBack = false;   // it left the hull's length and was put back
  bool Pushed = false;    // an undo entry was pushed
};

// Ends a vertex drag: the put-back when the vertex or a child left the hull's
// length (the joints then follow the restored chines), then one undo entry
// with the final positions when the mouse moved and the drag stands.
// DraggedVertex is -1 afterwards in every case.
VertexRelease ReleaseVertexDrag(Design& d, UndoRing& ring);

// The put-back of vertex v: true when v (or a child, or a smooth opposite)
// lay outside the end vertices' X and v was restored from DragStartVertices.
bool PutBackVertex(Design& d, int v);

// --- arrow keys ----------------------------------------------------------------

enum ArrowKey { kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40 };

struct NudgePress {
  bool Arrow = false;            // an arrow key
  bool VertexPart = false;       // a vertex is selected (Timer1 is withdrawn)
  bool BulkheadRefresh = false;  // the tenth press of a bulkhead: read-out and redraw
  bool VertexRefresh = false;    // the tenth press of a vertex: read-out and the chain
};

// One press (or auto-repeat) of key in view 1 (side), 2 (top) or 3 (bottom):
// the selection moves 0.1 display units at once. A press that would leave a
// value no Save can store changes nothing.
NudgePress NudgeKeyDown(Design& d, int view, int key);

struct NudgeRelease {
  bool Arrow = false;
  bool Vertex = false;    // the vertex hold ended: redraw, read-out, Timer3
  bool Bulkhead = false;  // the bulkhead hold ended: sections, redraw, read-out
};

// The release of key: ends the hold and pushes its one undo entry.
NudgeRelease NudgeKeyUp(Design& d, UndoRing& ring, int view, int key);

}  // namespace plankora
