// Select-mode editing and arrow-key nudging of the side, top and bottom view
// windows: the windows' share of the rules in views/editing.h (the Data
// window's read-outs, the recompute and the redraws around each step).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "hydrostatics/ui/frmInfo.h"
#include "runtime/numbers.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "views/editing.h"
#include "views/ui/EditingHandlers.h"
#include "views/ui/UndoRedo.h"
#include "views/ui/ViewWindow.h"
#include "views/ui/ViewWindowsCommon.h"

namespace plankora {

namespace {

// Seat read-outs pass design values through the general format unscaled, unlike SelectionReadout,
// which multiplies by LengthScale and LengthFactor.
QString General(double v) { return QString::fromStdString(FormatGeneral(v)); }

// View 1 draws the side, 2 the top, and every other value the bottom.
void RedrawView(Program& p, int view) {
  Form1& f = p.form1();
  if (view == 1)
    f.drawRIGHTVIEWscreen();
  else if (view == 2)
    f.drawTOPVIEWSCREEN();
  else
    f.drawBOTTOMVIEWSCREEN();
}

// The three views first, then the section screens, which take their current station from the same
// design.
void DrawFourViews(Form1& f) {
  f.drawTOPVIEWSCREEN();
  f.drawRIGHTVIEWscreen();
  f.drawBOTTOMVIEWSCREEN();
  f.drawSECTIONscreens();
}

}  // namespace

// --- press ----------------------------------------------------------------------

EditSettings PaneEditSettings(const Design& d, int view, double zoomFactor) {
  EditSettings s;
  s.View = view;
  // The half-width of a pickable handle in model units. For example, LengthScale 204 at zoom 2
  // gives 204 / 204 / 2 / 2 = 0.25. A zoom of 0 gives 0 rather than dividing by zero.
  s.HandleSize = zoomFactor != 0 ? d.LengthScale / 204 / zoomFactor / 2 : 0;
  s.RakeShare = 0.65;
  s.Grab.RefitBox = false;
  s.Grab.MarkBeforeSnapshot = view == 3;
  s.Pane = true;
  return s;
}

// A view window takes its handle size from its view state and leaves every other field at
// EditSettings' defaults, whereas PaneEditSettings also sets Pane, RakeShare and Grab.
EditSettings ViewWindow::EditingSettings() {
  EditSettings s;
  s.View = viewId_;
  s.HandleSize = State().HandleSize;
  return s;
}

// The button is ignored, so every button edits alike, and a release reads no coordinates.
void ViewWindow::SelectPress(int, double x, double y) { EditPress(P, EditingSettings(), x, y); }
void ViewWindow::SelectMove(int, double x, double y) { EditMove(P, EditingSettings(), x, y); }
void ViewWindow::SelectRelease(int, double, double) { EditRelease(P, EditingSettings()); }
void ViewWindow::Picture_KeyDown(int key, int) { EditKeyDown(P, EditingSettings(), key); }
void ViewWindow::Picture_KeyUp(int key, int) { EditKeyUp(P, EditingSettings(), key); }

void EditPress(Program& P, const EditSettings& s, double x, double y) {
  Design& d = P.design;
  // Each press begins by clearing the drag flag, the selection and its read-out, so a press that
  // hits nothing leaves nothing selected.
  d.IsDragMoved = 0;
  ClearEditSelection(d);
  ClearSelectionReadout(P);
  d.MouseX = x;
  d.MouseY = y;
  // Panes leave the model-space mouse position as it was. Windows divide by LengthScale, and a
  // zero scale stores 0.
  if (!s.Pane) {
    d.MouseModelX = d.LengthScale != 0 ? x / d.LengthScale : 0;
    d.MouseModelY = d.LengthScale != 0 ? y / d.LengthScale : 0;
  }
  // Set before picking, so drawscreens draws this view's handles even when the press misses.
  d.LastClickedView = s.View;
  // The plan views pick vertices only. The last argument tells PlanPickAt that it is working in
  // the bottom view. A result of -1 ends the press with nothing selected.
  if (s.View != 1) {
    const int v = PlanPickAt(d, x, y, s.HandleSize, s.View == 3);
    if (v == -1) return;
    PlanGrab(d, v, s.Grab);
    ShowVertexReadout(P, v);
    return;
  }
  // SideGrab runs whatever the pick hit. pick.Item then chooses which read-out is written, and any
  // other item writes none.
  const SidePick pick = SidePickAt(d, x, y, s.HandleSize, s.RakeShare);
  SideGrab(d, pick, s.Grab);
  frmInfo& info = P.info();
  switch (pick.Item) {
    case SideItem::Bulkhead: ShowBulkheadReadout(P, pick.Index); break;
    case SideItem::Seat: {
      const Fitting& seat = d.Seats[static_cast<std::size_t>(pick.Index)];
      info.txtCurrentSeat->setText(QString::number(pick.Index));
      info.txtSeatLength->setText(General(seat.Length));
      info.lblPosX->setText(QStringLiteral("X: ") + General(seat.Position.X));
      info.lblPosY->setText(QStringLiteral("Y: ") + General(seat.Position.Y));
      break;
    }
    case SideItem::Vertex: ShowVertexReadout(P, pick.Index); break;
    default: break;
  }
}

// --- move -----------------------------------------------------------------------

void EditMove(Program& P, const EditSettings& s, double x, double y) {
  Design& d = P.design;
  Form1& f = P.form1();
  frmInfo& info = P.info();
  // The side drag reports each read-out that changed separately, and only the side view is
  // redrawn, only when something moved.
  if (s.View == 1) {
    const DragStep r = SideDragStep(d, x, y);
    if (r.Waterline) info.txtWaterLevel->setText(General(d.WaterLevel * d.Prefs.LengthFactor));
    if (r.Bulkhead && SelectedBulkheadIndex(d) != -1)
      info.txtSelectedVertexX->setText(SelectionReadout(d, d.Bulkheads[static_cast<std::size_t>(d.SelectedBulkhead)].X));
    if (r.Vertex) ShowVertexCoordinates(P, d.SelectedVertex);
    if (r.Moved) f.drawRIGHTVIEWscreen();
    return;
  }
  const DragStep r = PlanDragStep(d, x, y);
  // A plan drag that moved nothing redraws nothing. When it did move, the sections are rebuilt for
  // the top window and for every pane, but not for the bottom window. The side view is redrawn as
  // well because a plan move changes it too.
  if (!r.Moved) return;
  if (s.View == 2 || s.Pane) f.makesections();
  if (s.View == 2)
    f.drawTOPVIEWSCREEN();
  else
    f.drawBOTTOMVIEWSCREEN();
  f.drawRIGHTVIEWscreen();
  ShowVertexCoordinates(P, d.SelectedVertex);
}

// --- release --------------------------------------------------------------------

void EditRelease(Program& P, const EditSettings& s) {
  Design& d = P.design;
  Form1& f = P.form1();
  frmInfo& info = P.info();
  // The side handles, bulkheads and vertex releases may each push an undo snapshot; UndoPushed is
  // called once for all of them.
  bool pushed = false;
  if (s.View == 1) {
    const SideHandlesRelease h = ReleaseSideHandles(d, P.Ring);
    pushed = h.Pushed;
    if (h.Waterline) info.chkAutoDetect->setChecked(false);
    // The transom's vertices follow its raked line at once, as after Undo.
    if (h.RakeMoved) {
      f.RepositionTransomVertices();
      f.PositionFloaters();
    }
    // The cockpits are placed again before the bulkhead release and the vertex release run.
    if (info.chkAutoPositionCockpit->isChecked()) {
      f.PositionCockpits();
      f.GetCalculations();
      f.makesections();
    }
    if (ReleaseSideBulkheads(d, P.Ring)) pushed = true;
  }
  // Runs for every view, the side view included.
  const VertexRelease r = ReleaseVertexDrag(d, P.Ring);
  pushed = pushed || r.Pushed;
  if (pushed) UndoPushed(P);
  // -1 means no vertex was dragged; any undo notice has already been sent.
  if (r.Vertex == -1) return;
  if (r.Selected) info.chkAutoDetect->setChecked(false);
  // The bottom pane places the floaters again after a put-back; the top pane
  // leaves them where the last move put them.
  if (s.View == 1 || (s.Pane && s.View == 3)) f.PositionFloaters();
  f.GetCalculations();
  f.makesections();
}

// --- arrow keys -----------------------------------------------------------------

void EditKeyDown(Program& P, const EditSettings& s, int key) {
  Form1& f = P.form1();
  // Ctrl raises the main window only from a view window, and it does so before the open-design
  // check, so it works with no design open.
  if (key == 17 && !s.Pane) f.raise();
  Design& d = P.design;
  if (d.DesignOpen == 0) return;
  const NudgePress r = NudgeKeyDown(d, s.View, key);
  if (!r.Arrow) return;
  if (r.BulkheadRefresh) {
    ShowBulkheadReadout(P, d.SelectedBulkhead);
    if (!s.Pane) {
      f.drawRIGHTVIEWscreen();
      f.drawTOPVIEWSCREEN();
      f.drawBOTTOMVIEWSCREEN();
    }
  }
  // A vertex key stops Timer1 even when no refresh follows.
  if (!r.VertexPart) return;
  f.Timer1->stop();
  if (!r.VertexRefresh) return;
  ShowVertexCoordinates(P, d.SelectedVertex);
  f.PositionFloaters();
  // A pane only rebuilds the sections. The side window recomputes, draws all four views and
  // restarts Timer1. The top and bottom windows redraw only their own view.
  if (s.Pane) {
    f.makesections();
  } else if (s.View == 1) {
    f.GetCalculations();
    f.makesections();
    DrawFourViews(f);
    f.StartTimer1();
  } else {
    f.makesections();
    RedrawView(P, s.View);
  }
}

void EditKeyUp(Program& P, const EditSettings& s, int key) {
  Design& d = P.design;
  if (d.DesignOpen == 0) return;
  Form1& f = P.form1();
  // The undo ring's head and cursor are compared before and after, so UndoPushed runs only when
  // NudgeKeyUp pushed a snapshot.
  const int undoHead = P.Ring.UndoHead, undoCurrent = P.Ring.UndoCurrent;
  const NudgeRelease r = NudgeKeyUp(d, P.Ring, s.View, key);
  if (P.Ring.UndoHead != undoHead || P.Ring.UndoCurrent != undoCurrent) UndoPushed(P);
  if (r.Vertex && s.Pane) {
    ShowVertexCoordinates(P, d.SelectedVertex);
    f.Timer3->start();
  } else if (r.Vertex) {
    // The bottom window does not redraw its own view here. The side window also redraws the top,
    // bottom and section screens, and NudgeTicks starts again from 0.
    if (s.View != 3) RedrawView(P, s.View);
    if (s.View == 1) {
      f.drawTOPVIEWSCREEN();
      f.drawBOTTOMVIEWSCREEN();
      f.drawSECTIONscreens();
    }
    ShowVertexCoordinates(P, d.SelectedVertex);
    d.NudgeTicks = 0;
    f.Timer3->start();
  }
  // The sections are rebuilt for panes and windows alike; only windows redraw all four views.
  if (r.Bulkhead) {
    f.makesections();
    if (!s.Pane) DrawFourViews(f);
    P.info().txtSelectedVertexX->setText(
        SelectionReadout(d, d.Bulkheads[static_cast<std::size_t>(d.SelectedBulkhead)].X));
  }
}

}  // namespace plankora
