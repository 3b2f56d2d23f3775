// Puzzle joints: the cut lines across a panel along which its developed
// outline is cut into plates. This file holds what the two joint windows do
// to the model: placing joints on panels (the sliders' ranges, the pending
// joint, Add and Remove), laying out and re-anchoring the curves when the
// editor opens, the shape operations (Flip, Reverse, split, join), the
// editor's view mapping and mouse editing, and the joint shape file.
//
// A joint's curve is a chain of cubic pieces Segments[1..NumSegments] in the
// flat plane of its developed panel (inches, Z 0); piece k ends where piece
// k + 1 begins. Its base line runs from S, P0 of piece 1 on the panel's top
// edge, to E, P3 of the last piece on its bottom edge. Nothing here draws or
// shows a message: the windows do, from the results.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/design.h"
#include "plans/plates.h"

namespace plankora {

// --- placement ------------------------------------------------------------------

// TopPoint and BottomPoint of j: the points of panel p's top and bottom chines
// at TopX and BottomX (inches), scaled to inches. False, with nothing
// changed, when the panel or its chines lie out of range or the design has
// no length.
bool SetJointChinePoints(const Design& d, PuzzleJoint& j, int panel);
// The refit after hull edits (vertex drags and nudges, undo and redo): both
// points of every joint recomputed on its own panel, Repositioned set.
void RefitJointsToChines(Design& d);

// The sliders' range for panel p: whole inches at or below LengthScale x the
// X of the panel's end vertices. {0, 0} for a panel or vertex out of range.
struct JointSliderRange {
  int Min = 0, Max = 0;
};
JointSliderRange JointSliderRangeFor(const Design& d, int panel);
// The middle of the range: the whole number at or below (Max - Min) / 2, plus Min.
int CentredSliderValue(const JointSliderRange& r);

// The joint being placed: positions from the sliders, panel SelectedJointPanel.
void UpdatePendingJoint(Design& d, int topX, int bottomX);
// Moves SelectedJoint (if any) to the slider positions on the chines of
// SelectedJointPanel, sets its Repositioned and marks the design modified.
// False when no joint is selected.
bool MoveSelectedJoint(Design& d, int topX, int bottomX);
// Appends a new straight joint on SelectedJointPanel at the slider positions,
// selects it, asks for fresh plates and empties the per-panel lists and the
// plates. Returns its number; 0 (nothing changed) when no panel is chosen or
// the count would leave 16 bits.
int AddJoint(Design& d, int topX, int bottomX);
// Removes SelectedJoint; later joints move down one number with their whole
// record, and the per-panel lists follow (the joint leaves its panel's list,
// later numbers move down one). The joint numbered one lower (0 after joint
// 1) becomes selected and its panel the chosen panel. False when no joint is
// selected.
bool RemoveSelectedJoint(Design& d);

// --- the editor's opening ---------------------------------------------------------

// The joint's developed top and bottom points (X, Y of TopLine(TopIndex) and
// BottomLine(BottomIndex) of its panel, Z 0). False when the panel is not
// developed or an index lies outside its line (a joint added since the last
// development).
bool DevelopedJointEnds(const Design& d, const PuzzleJoint& j, Point3D& top, Point3D& bottom);
// Lays out the straight shape of every joint whose Flag is set (clearing it)
// and re-anchors the ends of every joint whose Repositioned is set (clearing
// it). Joints whose indices do not lie within the developed lines are left
// as they are, flags included.
void PrepareJointsForEditor(Design& d);

// --- shape operations ---------------------------------------------------------------

// Mirrors the curve across its base line (X and Y of every control point).
void FlipJoint(PuzzleJoint& j);
// Turns the curve half round about the middle of its base line and reverses
// the order of its pieces; the ends stay where they are.
void ReverseJoint(PuzzleJoint& j);
// Splits piece b at t by de Casteljau: the curve keeps its shape. False (no
// change) for b or a piece count out of range.
bool SplitJointSegment(PuzzleJoint& j, int b, double t);
// Joins the pieces that meet at inner vertex i (2 <= i <= NumSegments): the
// joined piece keeps the first piece's P0, P1 and the second piece's P2, P3.
bool JoinJointSegments(PuzzleJoint& j, int i);
// The selected joint's Flip and Reverse: the design is marked modified. False
// when no joint is selected (nothing changes).
bool FlipSelectedJoint(Design& d);
bool ReverseSelectedJoint(Design& d);
// The selected joint, or nullptr when none (or its curve has no piece).
PuzzleJoint* SelectedJointRecord(Design& d);

// --- the joint shape file ----------------------------------------------------------

struct JointShapeResult {
  bool Ok = true;
  std::string Reason;  // for the message box; empty on success
};
// The file's text: 3 + 6n lines with CR LF (count, 0, 0, then the angle and
// ratio of P1, P2 and P3 of every piece). Refused for a base line of zero
// length or a curve without pieces.
JointShapeResult JointShapeText(const PuzzleJoint& j, std::string& text);
// Reads a shape onto j, turned and scaled to j's own base line and starting
// at its start point. The whole text is checked first (the count gives n
// from 1 to 8191 pieces, 3 + 6n lines at least, every value a finite
// number, every control point it places a finite point and, when the reach
// of j's panel is known, within it); only then is the curve replaced. A
// refused text leaves j as it was.
JointShapeResult ApplyJointShape(const std::vector<std::string>& lines, PuzzleJoint& j,
                                 const JointReach& reach = {});
// Writes the text to path through a temporary file; a failed write, or a
// text with a number that is not finite (kNotFiniteReason), leaves any
// earlier file as it was and says so, a failed write with the system's
// reason (FailedToSaveText).
JointShapeResult SaveJointShape(const PuzzleJoint& j, const std::filesystem::path& path);
JointShapeResult LoadJointShape(const std::filesystem::path& path, PuzzleJoint& j, const JointReach& reach = {});
// The reach of j's developed panel (not Ok before a development).
JointReach JointReachFor(const Design& d, const PuzzleJoint& j);

// The editor's gap caption for exponent e: "1/ 128", .0078125" ( .1984375mm) ".
std::string JointGapText(int e);

// --- the editor's view ---------------------------------------------------------------

// The visible rectangle of the joint plane: corners (X1, Y1) top-left and
// (X2, Y2) bottom-right, Y growing downward, pan applied; Width the visible
// width before the pan (EditorViewWidth). Centred on the middle of the joint's
// developed base line; zoom 1..20, scroll values 0..100, aspect = picture
// width / height. Ok false (nothing to draw) when the joint's ends are not
// developed, the picture has no height, or the base line has no length.
struct JointEditorView {
  bool Ok = false;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double Width = 0;
};
JointEditorView JointEditorViewFor(const Design& d, const PuzzleJoint& j, int zoom, int hScroll, int vScroll,
                                   int pictureWidth, int pictureHeight);

// --- the editor's mouse editing -------------------------------------------------------

// The editor's own state (form-level values of the editor window).
struct JointEditorState {
  int DragCode = 0;  // 0 nothing, 4i vertex i, 4i + 1 handle P1(i), 4i + 2 handle P2(i)
  double EditorMouseX = 0, EditorMouseY = 0;
  double PartnerHandleLength = 0, DragHandleLength = 0;
  Point3D DragVertexLast, DragStep;
  int AddVertexMode = 0, RemoveVertexMode = 0;  // -1 while the tool is down
  double EditorViewWidth = 0;                   // set by every redraw
};

struct JointMouseResult {
  bool Redraw = false;    // the editor picture must be redrawn
  bool HandOver = false;  // the plates must be cut again and the sheet redrawn
};
// Mouse-down at (x, y) in joint coordinates: grabs the last handle within
// W / 160 or else the first inner vertex within W / 80; in remove mode joins
// at a vertex within reach, in add mode splits the piece nearest the mouse
// within W / 100. A split or a join happens only when the click grabbed
// nothing; a split only for 0.01 <= t <= 0.99 with both halves longer than
// 0.01 inch. letEventsRun runs after each piece's nearest-point search.
JointMouseResult JointMouseDown(Design& d, JointEditorState& s, double x, double y,
                                const std::function<void()>& letEventsRun = {});
// Mouse-move: moves what DragCode names (X and Y only); the partner handle
// at an inner vertex swings onto the line through the pivot at the length it
// had at the grab, and stays where it is while the dragged handle lies on the
// pivot. Every move of a point marks the design modified. A move that would
// leave a point where no Save can store it moves nothing: the grabbed point
// stays at its last storable place.
JointMouseResult JointMouseMove(Design& d, JointEditorState& s, double x, double y);
// Mouse-up: ends the drag; HandOver when something was grabbed.
JointMouseResult JointMouseUp(Design& d, JointEditorState& s);

}  // namespace plankora
