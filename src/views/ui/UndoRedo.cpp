#include "views/ui/UndoRedo.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "hydrostatics/ui/frmInfo.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "views/editing.h"
#include "views/ui/ViewWindowsCommon.h"

namespace plankora {

namespace {

// The selection's three boxes emptied and, with their Set buttons, disabled
// (the id and kind captions stay until a replay names something else).
void ClearSelectionBoxes(frmInfo& info) {
  for (QLineEdit* t : {info.txtSelectedVertexX, info.txtSelectedVertexY, info.txtSelectedVertexZ}) {
    t->setText(QString());
    t->setEnabled(false);
  }
  for (QPushButton* b : {info.cmdSelectedVertexX, info.cmdSelectedVertexY, info.cmdSelectedVertexZ})
    b->setEnabled(false);
}

void DrawFourViews(Form1& f) {
  f.drawTOPVIEWSCREEN();
  f.drawRIGHTVIEWscreen();
  f.drawBOTTOMVIEWSCREEN();
  f.drawSECTIONscreens();
}

void Replay(Program& p, bool undo) {
  Design& d = p.design;
  if (d.IsReplayingUndo || d.IsDragging) return;
  if (!(undo ? UpdateUndoMenu(p) : UpdateRedoMenu(p))) return;
  // Held for the whole replay: no Set handler it runs pushes, and an Undo
  // or Redo arriving while a handler lets events run is ignored.
  d.IsReplayingUndo = -1;
  Form1& f = p.form1();
  ClearSelectionBoxes(p.info());
  // A copy: the replay may push nothing, but the slot must not change under it.
  const UndoEntry entry = undo ? p.Ring.StepBack() : p.Ring.StepForward();
  switch (entry.Kind) {
    case kUndoVertex:
      if (ApplyUndoEntry(d, entry, undo)) {
        f.RepositionTransomVertices();
        f.PositionFloaters();
        f.makesections();
        f.GetCalculations();
        RefreshJointsOnChines(d);
        DrawFourViews(f);
        ShowVertexReadout(p, entry.Id);
      }
      break;
    case kUndoValue: {
      const std::vector<Point3D>& points = undo ? entry.Before : entry.After;
      if (points.size() >= 2) p.info().ReplayValue(entry.Id, points[1].X);
      break;
    }
    case kUndoBulkhead:
      if (ApplyUndoEntry(d, entry, undo)) {
        ShowBulkheadReadout(p, entry.Id);
        DrawFourViews(f);
      }
      break;
    case kUndoTransom:
      if (ApplyUndoEntry(d, entry, undo)) {
        RefreshJointsOnChines(d);
        f.RepositionTransomVertices();
        f.PositionFloaters();
        DrawFourViews(f);
      }
      break;
    default: break;
  }
  UpdateUndoMenu(p);
  UpdateRedoMenu(p);
  d.IsReplayingUndo = 0;
  f.StartTimer1();
}

}  // namespace

bool UpdateUndoMenu(Program& p) {
  const bool can = p.Ring.CanUndo();
  p.form1().Undo->setEnabled(can);
  return can;
}

bool UpdateRedoMenu(Program& p) {
  const bool can = p.Ring.CanRedo();
  p.form1().Redo->setEnabled(can);
  return can;
}

void UndoPushed(Program& p) {
  Form1& f = p.form1();
  f.Undo->setEnabled(true);
  f.Redo->setEnabled(false);
}

void ResetUndoRing(Program& p) {
  p.Ring.Reset();
  Form1& f = p.form1();
  f.Undo->setEnabled(false);
  f.Redo->setEnabled(false);
}

void UndoChange(Program& p) { Replay(p, true); }
void RedoChange(Program& p) { Replay(p, false); }

void ConnectUndoRing(Program& p, frmInfo& info) {
  Program* program = &p;
  info.PushUndoValue = [program](int id, double newValue, double oldValue) {
    PushUndoValue(program->Ring, id, newValue, oldValue);
    UndoPushed(*program);
  };
  // The Set button has just taken the snapshot of this vertex.
  info.PushUndoVertex = [program](int v) {
    program->design.DragStartVertex = v;
    if (PushUndoVertex(program->Ring, program->design, v)) UndoPushed(*program);
  };
  info.PushUndoBulkhead = [program](int b, double newX, const Point3D& old) {
    PushUndoBulkhead(program->Ring, b, newX, old.X);
    UndoPushed(*program);
  };
}

// --- the Edit menu and the timers of the main window ------------------------------

void Form1::Undo_Click() { UndoChange(P); }
void Form1::Redo_Click() { RedoChange(P); }

void Form1::Timer2_Timer() { Timer2->stop(); }

void Form1::Timer3_Timer() {
  Design& d = P.design;
  d.NudgeTicks += 1;
  if (d.NudgeTicks != 5) return;
  PositionFloaters();
  RepositionTransomVertices();
  makesections();
  GetCalculations();
  DrawFourViews(*this);
  if (d.SelectedVertex != -1) ShowVertexCoordinates(P, d.SelectedVertex);
  d.NudgeTicks = 0;
  Timer3->stop();
}

}  // namespace plankora
