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
#include "views/ui/UndoRedo.h"
#include "views/ui/ViewWindow.h"
#include "views/ui/ViewWindowsCommon.h"

namespace plankora {

namespace {

QString General(double v) { return QString::fromStdString(FormatGeneral(v)); }

void DrawFourViews(Form1& f) {
  f.drawTOPVIEWSCREEN();
  f.drawRIGHTVIEWscreen();
  f.drawBOTTOMVIEWSCREEN();
  f.drawSECTIONscreens();
}

}  // namespace

// --- press ----------------------------------------------------------------------

void ViewWindow::SelectPress(int, double x, double y) {
  Design& d = P.design;
  d.IsDragMoved = 0;
  ClearEditSelection(d);
  ClearSelectionReadout(P);
  d.MouseX = x;
  d.MouseY = y;
  d.MouseModelX = d.LengthScale != 0 ? x / d.LengthScale : 0;
  d.MouseModelY = d.LengthScale != 0 ? y / d.LengthScale : 0;
  d.LastClickedView = viewId_;
  if (viewId_ != 1) {
    const int v = PlanPickAt(d, x, y, State().HandleSize, viewId_ == 3);
    if (v == -1) return;
    PlanGrab(d, v);
    ShowVertexReadout(P, v);
    return;
  }
  const SidePick pick = SidePickAt(d, x, y, State().HandleSize);
  SideGrab(d, pick);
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

void ViewWindow::SelectMove(int, double x, double y) {
  Design& d = P.design;
  Form1& f = P.form1();
  frmInfo& info = P.info();
  if (viewId_ == 1) {
    const DragStep r = SideDragStep(d, x, y);
    if (r.Waterline) info.txtWaterLevel->setText(General(d.WaterLevel * d.Prefs.LengthFactor));
    if (r.Bulkhead && SelectedBulkheadIndex(d) != -1)
      info.txtSelectedVertexX->setText(SelectionReadout(d, d.Bulkheads[static_cast<std::size_t>(d.SelectedBulkhead)].X));
    if (r.Vertex) ShowVertexCoordinates(P, d.SelectedVertex);
    if (r.Moved) f.drawRIGHTVIEWscreen();
    return;
  }
  const DragStep r = PlanDragStep(d, x, y);
  if (!r.Moved) return;
  if (viewId_ == 2) {
    f.makesections();
    f.drawTOPVIEWSCREEN();
  } else {
    f.drawBOTTOMVIEWSCREEN();
  }
  f.drawRIGHTVIEWscreen();
  ShowVertexCoordinates(P, d.SelectedVertex);
}

// --- release --------------------------------------------------------------------

void ViewWindow::SelectRelease(int, double, double) {
  Design& d = P.design;
  Form1& f = P.form1();
  frmInfo& info = P.info();
  const bool moved = d.IsDragMoved != 0;
  const double startX = d.DragStartVertices.size() > 1 ? d.DragStartVertices[1].Position.X : 0;
  const double startY = d.DragStartVertices.size() > 1 ? d.DragStartVertices[1].Position.Y : 0;
  bool pushed = false;
  if (viewId_ == 1) {
    if (d.WaterlineHandle.Flag != 0) {
      if (moved) {
        PushUndoValue(P.Ring, 18, d.WaterlineHandle.Y, startY);
        pushed = true;
      }
      info.chkAutoDetect->setChecked(false);
      d.WaterlineHandle.Flag = 0;
    }
    bool rakeMoved = false;
    if (d.BowTransomHandle.Flag != 0) {
      if (d.HasBowTransom == 1 && moved) {
        PushUndoTransom(P.Ring, 0, d.BowTransomHandle.X, startX);
        pushed = rakeMoved = true;
      }
      d.BowTransomHandle.Flag = 0;
    }
    if (d.SternTransomHandle.Flag != 0) {
      if (d.HasSternTransom == 1 && moved) {
        PushUndoTransom(P.Ring, 1, d.SternTransomHandle.X, startX);
        pushed = rakeMoved = true;
      }
      d.SternTransomHandle.Flag = 0;
    }
    // The transom's vertices follow its raked line at once, as after Undo.
    if (rakeMoved) {
      f.RepositionTransomVertices();
      f.PositionFloaters();
    }
    if (info.chkAutoPositionCockpit->isChecked()) {
      f.PositionCockpits();
      f.GetCalculations();
      f.makesections();
    }
    for (int i = 1; i <= d.NumBulkheads && i < static_cast<int>(d.BulkheadHandles.size()); ++i) {
      Point2D& h = d.BulkheadHandles[static_cast<std::size_t>(i)];
      if (h.Selected != 0 && moved) {
        PushUndoBulkhead(P.Ring, i, h.X, startX);
        pushed = true;
      }
      h.Selected = 0;
    }
    ApplyPlacementLimits(d);
  }
  const VertexRelease r = ReleaseVertexDrag(d, P.Ring);
  pushed = pushed || r.Pushed;
  if (pushed) UndoPushed(P);
  if (r.Vertex == -1) return;
  if (r.Selected) info.chkAutoDetect->setChecked(false);
  if (viewId_ == 1) f.PositionFloaters();
  f.GetCalculations();
  f.makesections();
}

// --- arrow keys -----------------------------------------------------------------

void ViewWindow::Picture_KeyDown(int key, int) {
  Form1& f = P.form1();
  if (key == 17) f.raise();
  Design& d = P.design;
  if (d.DesignOpen == 0) return;
  const NudgePress r = NudgeKeyDown(d, viewId_, key);
  if (!r.Arrow) return;
  if (r.BulkheadRefresh) {
    ShowBulkheadReadout(P, d.SelectedBulkhead);
    f.drawRIGHTVIEWscreen();
    f.drawTOPVIEWSCREEN();
    f.drawBOTTOMVIEWSCREEN();
  }
  if (!r.VertexPart) return;
  f.Timer1->stop();
  if (!r.VertexRefresh) return;
  ShowVertexCoordinates(P, d.SelectedVertex);
  f.PositionFloaters();
  if (viewId_ == 1) {
    f.GetCalculations();
    f.makesections();
    DrawFourViews(f);
    f.StartTimer1();
  } else {
    f.makesections();
    Redraw();
  }
}

void ViewWindow::Picture_KeyUp(int key, int) {
  Design& d = P.design;
  if (d.DesignOpen == 0) return;
  Form1& f = P.form1();
  const int undoHead = P.Ring.UndoHead, undoCurrent = P.Ring.UndoCurrent;
  const NudgeRelease r = NudgeKeyUp(d, P.Ring, viewId_, key);
  if (P.Ring.UndoHead != undoHead || P.Ring.UndoCurrent != undoCurrent) UndoPushed(P);
  if (r.Vertex) {
    if (viewId_ != 3) Redraw();
    if (viewId_ == 1) {
      f.drawTOPVIEWSCREEN();
      f.drawBOTTOMVIEWSCREEN();
      f.drawSECTIONscreens();
    }
    ShowVertexCoordinates(P, d.SelectedVertex);
    d.NudgeTicks = 0;
    f.Timer3->start();
  }
  if (r.Bulkhead) {
    f.makesections();
    DrawFourViews(f);
    P.info().txtSelectedVertexX->setText(
        SelectionReadout(d, d.Bulkheads[static_cast<std::size_t>(d.SelectedBulkhead)].X));
  }
}

}  // namespace plankora
