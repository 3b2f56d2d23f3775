// The Data window's handlers: the Set buttons and their undo replay, the
// check boxes, the automatic water level, the seats and compartments, the
// selected vertex's coordinates and the hidden test buttons.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

#include "geometry/chines.h"
#include "geometry/floaters.h"
#include "geometry/sections.h"
#include "geometry/transoms.h"
#include "geometry/vectors.h"
#include "hydrostatics/detect.h"
#include "hydrostatics/fittings.h"
#include "hydrostatics/setvalues.h"
#include "hydrostatics/shearclamps.h"
#include "hydrostatics/ui/calculationview.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/storablechange.h"
#include "platform/MessageBox.h"
#include "runtime/numbers.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "yak/yaksections.h"

namespace plankora {

namespace {

// Turns a std::string into a QString, reading its bytes as UTF-8, for the many places below where
// model text meets a widget.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// --- read-outs ---------------------------------------------------------------

void frmInfo::ShowCalculation(const CalculationOutput& out) {
  // A run with no design open leaves every read-out as it was rather than blanking it.
  if (!out.Computed) return;
  // Each read-out is named after the widget that shows it; widgets that are neither QLabel nor
  // QLineEdit are skipped.
  for (const auto& [name, text] : out.Readouts.Fields()) {
    // The controls are looked up once; the calculation runs after every edit.
    QWidget*& w = readouts_[QString::fromLatin1(name)];
    // The reference points into the cache, so a successful findChild is stored for next time; a
    // name with no child stays null and is searched again on the next calculation.
    if (!w) w = findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* l = qobject_cast<QLabel*>(w))
      l->setText(Q(*text));
    else if (auto* e = qobject_cast<QLineEdit*>(w))
      e->setText(Q(*text));
  }
}

// --- shared steps --------------------------------------------------------------

void frmInfo::RedrawSideTopBottom() {
  // Side view first, then top, then bottom; the calculation, the water-line hook and Timer1 are
  // left to the caller.
  Form1& f = P.form1();
  f.drawRIGHTVIEWscreen();
  f.drawTOPVIEWSCREEN();
  f.drawBOTTOMVIEWSCREEN();
}

// The water line is drawn only when the main window's ViewWaterLine box exists and is ticked.
void frmInfo::WaterlineHook() {
  Form1& f = P.form1();
  if (f.ViewWaterLine && f.ViewWaterLine->isChecked()) f.DrawWaterline();
}

// The lambdas hold references to the main window and to this window, so the chain must not outlive
// either. AutoDetect is read from the box when the chain is built, not when it runs.
SetChain frmInfo::MakeSetChain() {
  Form1& f = P.form1();
  SetChain c;
  c.GetCalculations = [&f] { f.GetCalculations(); };
  c.makesections = [&f] { f.makesections(); };
  c.Redraw = [this] { RedrawSideTopBottom(); };
  c.WaterlineHook = [this] { WaterlineHook(); };
  // No trial here, because the Set that runs this chain has already refused a value that could not
  // be saved.
  c.Detect = [this] { Search(false); };
  c.Timer = [&f] { f.StartTimer1(); };
  c.PositionCockpits = [&f] { f.PositionCockpits(); };
  c.UntickAutoDetect = [this] { chkAutoDetect->setChecked(false); };
  // Forwards to the window's undo entry only when one is set; an unset entry records nothing.
  c.PushUndoValue = [this](int id, double newValue, double oldValue) {
    if (PushUndoValue) PushUndoValue(id, newValue, oldValue);
  };
  c.AutoDetect = chkAutoDetect->isChecked();
  return c;
}

// Works in two passes. First it runs the Set on a copy of the design to see whether the result
// could still be saved. Only then does it apply the Set to the real design with the full recompute
// chain.
void frmInfo::RunSet(int fieldId) {
  if (!MayChangeDesign()) return;
  QLineEdit* box = FieldBox(fieldId);
  // The text is read once, so the trial and the real Set see the same entry even though the box is
  // rewritten in between.
  const std::string typed = box->text().toStdString();
  {
    Design trial = P.design;
    std::string start, end;
    // Only an entry that TrySet accepts is checked for storability; any other entry goes straight
    // to the real Set, which reports on it itself.
    if (TrySet(trial, fieldId, typed, DataWindowOptions(*this, start, end), chkAutoDetect->isChecked())) {
      // The value alone, stored before anything is recomputed or placed: what
      // the cockpit placement of this Set, or of a later one, starts from.
      Design valueAlone = P.design;
      // An empty chain stores the value without recomputing or placing anything, giving the
      // placement check the design as it would be before the cockpits move.
      ApplySet(valueAlone, fieldId, typed, SetChain{});
      // The text restored on refusal is the design's current value times the field's display
      // factor. For example, a stored 2 with factor 12 shows as "24".
      if (RefuseUnstorableEntry(trial, box, FieldBoxName(fieldId), typed,
                                Q(FormatGeneral(FieldValue(P.design, fieldId) * FieldFactor(P.design, fieldId))),
                                &valueAlone))
        return;
    }
  }
  // Whatever the Set changes of what the file keeps leaves the mark; a
  // refused width, for one, still places the cockpits.
  const std::string stored = StoredText(P.design);
  // The snapshot is taken before ApplySet, so MarkIfStoredChanged compares the file text from
  // before and after the whole chain.
  SetResult r = ApplySet(P.design, fieldId, typed, MakeSetChain());
  MarkIfStoredChanged(P.design, stored);
  // The box is rewritten only when the handler left different text, so it shows what the design
  // actually took.
  if (Q(r.BoxText) != box->text()) box->setText(Q(r.BoxText));
  // The message comes after the box update, so the corrected value is already visible while the
  // message is open.
  if (!r.Message.empty()) platform::MsgBox(Q(r.Message), platform::MsgButtons::OK, platform::MsgIcon::None, this);
}

// --- Set buttons ---------------------------------------------------------------

void frmInfo::SetWaterLevel() { RunSet(kFieldWaterLevel); }
void frmInfo::SetKayakLength() { RunSet(kFieldKayakLength); }
void frmInfo::SetKayakWidth() { RunSet(kFieldKayakWidth); }
void frmInfo::SetKayakHeight() { RunSet(kFieldKayakHeight); }
void frmInfo::SetPaddlerWeight() { RunSet(kFieldPaddlerWeight); }
void frmInfo::SetPaddler2Weight() { RunSet(kFieldPaddler2Weight); }
void frmInfo::SetCargoWeight() { RunSet(kFieldCargoWeight); }
void frmInfo::SetMaterialWeight() { RunSet(kFieldMaterialWeight); }
void frmInfo::SetDistanceBetweenCockpits() { RunSet(kFieldDistanceBetweenCockpits); }
void frmInfo::SetCockpitLength() { RunSet(kFieldCockpitLength); }
void frmInfo::SetCockpitWidth() { RunSet(kFieldCockpitWidth); }
void frmInfo::SetCockpitAftToCG() { RunSet(kFieldCockpitAftToCG); }
void frmInfo::SetCockpit2Length() { RunSet(kFieldCockpit2Length); }
void frmInfo::SetCockpit2Width() { RunSet(kFieldCockpit2Width); }
void frmInfo::SetCockpit2AftToCG() { RunSet(kFieldCockpit2AftToCG); }

// The calculation in the chain reads the measuring distance from its box, so
// the box is normalised before the chain runs.
void frmInfo::SetStartMeasuredFrom() {
  // This is checked here as well as in RunSet so the box is not rewritten during a search.
  if (!MayChangeDesign()) return;
  if (P.design.DesignOpen) {
    std::string t = txtStartMeasuredFrom->text().toStdString();
    NormaliseBox(t);
    txtStartMeasuredFrom->setText(Q(t));
  }
  RunSet(kFieldStartMeasuredFrom);
}

void frmInfo::SetEndMeasuredFrom() {
  if (!MayChangeDesign()) return;
  if (P.design.DesignOpen) {
    std::string t = txtEndMeasuredFrom->text().toStdString();
    NormaliseBox(t);
    txtEndMeasuredFrom->setText(Q(t));
  }
  RunSet(kFieldEndMeasuredFrom);
}

// Field 18, the dragged water line, shares the water-level box, so its undo and redo replay
// through the same Set as field 1.
QLineEdit* frmInfo::FieldBox(int fieldId) const {
  switch (fieldId) {
    case kFieldWaterLevel:
    case kFieldWaterLineDragged: return txtWaterLevel;
    case kFieldKayakLength: return txtKayakLength;
    case kFieldKayakWidth: return txtKayakWidth;
    case kFieldKayakHeight: return txtKayakHeight;
    case kFieldStartMeasuredFrom: return txtStartMeasuredFrom;
    case kFieldEndMeasuredFrom: return txtEndMeasuredFrom;
    case kFieldPaddlerWeight: return txtPaddlerWeight;
    case kFieldPaddler2Weight: return TxtPaddler2Weight;
    case kFieldCargoWeight: return txtCargoWeight;
    case kFieldMaterialWeight: return txtMaterialWeightPerSquareFoot;
    case kFieldDistanceBetweenCockpits: return txtDistanceBetweenCockpits;
    case kFieldCockpitLength: return txtCockpitLength;
    case kFieldCockpitWidth: return txtCockpitWidth;
    case kFieldCockpitAftToCG: return txtCockpitAftToCG;
    case kFieldCockpit2Length: return txtCockpit2Length;
    case kFieldCockpit2Width: return txtCockpit2Width;
    case kFieldCockpit2AftToCG: return txtCockpit2AfttoCG;
    default: return nullptr;
  }
}

// An unknown field id returns before IsReplayingUndo is touched.
void frmInfo::ReplayValue(int fieldId, double value) {
  QLineEdit* box = FieldBox(fieldId);
  if (!box) return;
  Design& d = P.design;
  // The box gets the value in display units, which the Set handler reads back as if it had been
  // typed.
  box->setText(Q(FormatGeneral(value * FieldFactor(d, fieldId))));
  // The previous flag is saved and put back rather than cleared, so a replay started inside
  // another keeps the outer replay's state.
  const int saved = d.IsReplayingUndo;
  d.IsReplayingUndo = -1;
  switch (fieldId) {
    case kFieldWaterLevel:
    case kFieldWaterLineDragged: SetWaterLevel(); break;
    case kFieldKayakLength: SetKayakLength(); break;
    case kFieldKayakWidth: SetKayakWidth(); break;
    case kFieldKayakHeight: SetKayakHeight(); break;
    case kFieldStartMeasuredFrom: SetStartMeasuredFrom(); break;
    case kFieldEndMeasuredFrom: SetEndMeasuredFrom(); break;
    case kFieldPaddlerWeight: SetPaddlerWeight(); break;
    case kFieldPaddler2Weight: SetPaddler2Weight(); break;
    case kFieldCargoWeight: SetCargoWeight(); break;
    case kFieldMaterialWeight: SetMaterialWeight(); break;
    case kFieldDistanceBetweenCockpits: SetDistanceBetweenCockpits(); break;
    case kFieldCockpitLength: SetCockpitLength(); break;
    case kFieldCockpitWidth: SetCockpitWidth(); break;
    case kFieldCockpitAftToCG: SetCockpitAftToCG(); break;
    case kFieldCockpit2Length: SetCockpit2Length(); break;
    case kFieldCockpit2Width: SetCockpit2Width(); break;
    case kFieldCockpit2AftToCG: SetCockpit2AftToCG(); break;
    default: break;
  }
  d.IsReplayingUndo = saved;
}

// --- check boxes -----------------------------------------------------------------

void frmInfo::chkAutoPositionCockpit_Click() {
  // Sizes or weights that would place a cockpit beyond what a design can
  // hold (kept in a design opened with them) leave the box unticked.
  if (chkAutoPositionCockpit->isChecked()) {
    // An empty string means the current sizes and weights allow automatic placement.
    const std::string refused = AutoPositionRefusal(P.design);
    if (!refused.empty()) {
      {
        // The blocker keeps the untick from emitting the box's signals, so this handler does not
        // run again. The blocker ends with the inner scope, before the message box opens.
        const QSignalBlocker quiet(chkAutoPositionCockpit);
        chkAutoPositionCockpit->setChecked(false);
      }
      platform::MsgBox(Q(refused), platform::MsgButtons::OK, platform::MsgIcon::Exclamation, this);
      // A refused tick returns before any recompute, leaving the design unchanged.
      return;
    }
  }
  // The cockpits placed by the tick are stored where they now lie.
  const std::string stored = StoredText(P.design);
  Recalculate();
  MarkIfStoredChanged(P.design, stored);
}

// The figures are computed before the views are drawn, and Timer1 is started last.
void frmInfo::Recalculate() {
  Form1& f = P.form1();
  f.GetCalculations();
  RedrawSideTopBottom();
  WaterlineHook();
  f.StartTimer1();
}

void frmInfo::chkLCBVisible_Click() { Recalculate(); }
void frmInfo::chkLCFVisible_Click() { Recalculate(); }

// Only the side view is redrawn here, unlike Recalculate, which also redraws the top and bottom
// views.
void frmInfo::chkMidship_Click() {
  Form1& f = P.form1();
  f.GetCalculations();
  f.drawRIGHTVIEWscreen();
  WaterlineHook();
  f.StartTimer1();
}

// These markers need only a redraw of the views, with no recalculation.
void frmInfo::chkEntryHalfAngle_Click() { RedrawSideTopBottom(); }
void frmInfo::chkExitHalfAngle_Click() { RedrawSideTopBottom(); }
void frmInfo::chkShowDimensions_Click() { P.form1().drawSECTIONscreens(); }
void frmInfo::chkShowAngles_Click() { P.form1().drawSECTIONscreens(); }

// --- the automatic water level -----------------------------------------------------

void frmInfo::chkAutoDetect_Click() {
  // Unticking does nothing; the level stays where the last search left it.
  if (chkAutoDetect->isChecked()) detect();
}

void frmInfo::cmdDetect_Click() { detect(); }

void frmInfo::detect() { Search(true); }

void frmInfo::Search(bool tryFirst) {
  // A search asked for inside a running one (from a handler run between its
  // passes) does not start.
  if (detecting_) return;
  Design& d = P.design;
  if (!d.DesignOpen) return;
  Form1& f = P.form1();
  // When the storability trial refuses the level, the water line is never moved and no guard is
  // set up.
  if (tryFirst) {
    std::string start, end;
    const std::string refused = UnstorableSearch(d, DataWindowOptions(*this, start, end));
    if (!refused.empty()) {
      platform::MsgBox(Q(refused), platform::MsgButtons::OK, platform::MsgIcon::Exclamation, this);
      return;
    }
  }

  // Between passes only repaints and timers run, and the main window's
  // recompute timers hold back until the search is over.
  struct Guard {
    // The constructor and destructor keep everything the search switches off in one place.
    // blockSignals returns the previous state, which the destructor restores, so timers that were
    // already blocked stay blocked. Being a destructor, it also runs if the search throws.
    frmInfo& info;
    Form1& form;
    bool timer1, timer3;
    Guard(frmInfo& i, Form1& f)
        : info(i), form(f), timer1(f.Timer1->blockSignals(true)), timer3(f.Timer3->blockSignals(true)) {
      info.detecting_ = true;
      // Each setOverrideCursor is matched by one restoreOverrideCursor in the destructor.
      QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Guard() {
      form.Timer1->blockSignals(timer1);
      form.Timer3->blockSignals(timer3);
      info.detecting_ = false;
      QApplication::restoreOverrideCursor();
    }
  };
  DetectResult result;
  {
    Guard guard(*this, f);
    std::string start, end;
    const CalculationOptions options = DataWindowOptions(*this, start, end);
    // The callback runs after each pass. It shows that pass's figures, redraws the views, and lets
    // pending events run without user input, so the window repaints but nothing can be clicked
    // mid-search.
    result = plankora::detect(d, options, [this, &f](const CalculationOutput& out) {
      ShowCalculationResults(P, out);
      RedrawSideTopBottom();
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
  }
  // The guard has already ended here, so the cursor is back and detecting_ is false before any
  // message box opens.
  if (!result.Refused.empty()) {
    platform::MsgBox(Q(result.Refused), platform::MsgButtons::OK, platform::MsgIcon::Exclamation, this);
    return;
  }
  // Timer1 is started only after a successful search; a refused one returns without it.
  f.StartTimer1();
}

// --- seats and flotation compartments ---------------------------------------------

void frmInfo::CompartmentClicked(bool bow) {
  // Unlike the seat buttons, the chain here also includes the calculation, so compartments update
  // the figures as well.
  if (!MayChangeDesign()) return;
  Form1& f = P.form1();
  FittingChain chain;
  chain.makesections = [&f] { f.makesections(); };
  chain.GetCalculations = [&f] { f.GetCalculations(); };
  chain.Redraw = [this] { RedrawSideTopBottom(); };
  if (bow)
    SetBowCompartment(P.design, chkBowFlotationCompartment->isChecked() ? 1 : 0, chain);
  else
    SetSternCompartment(P.design, chkSternFlotationCompartment->isChecked() ? 1 : 0, chain);
}

void frmInfo::chkBowFlotationCompartment_Click() { CompartmentClicked(true); }
void frmInfo::chkSternFlotationCompartment_Click() { CompartmentClicked(false); }

void frmInfo::Command21_Click() {
  if (!MayChangeDesign()) return;
  Form1& f = P.form1();
  FittingChain chain;
  chain.makesections = [&f] { f.makesections(); };
  chain.Redraw = [this] { RedrawSideTopBottom(); };
  // The count shows before the seat is built and drawn.
  SeatCommandResult r = AddSeat(P.design, FittingChain{});
  // A message stops the handler before the count boxes or the views change.
  if (!r.Message.empty()) {
    platform::MsgBox(Q(r.Message), platform::MsgButtons::OK, platform::MsgIcon::None, this);
    return;
  }
  if (!r.Done) return;
  txtNumberOfSeats->setText(Q(r.NumberOfSeatsText));
  txtCurrentSeat->setText(Q(r.NumberOfSeatsText));
  chain.makesections();
  chain.Redraw();
}

void frmInfo::Command22_Click() {
  if (!MayChangeDesign()) return;
  // A removal that is not done changes nothing on screen and shows no message.
  SeatCommandResult r = RemoveSeat(P.design, FittingChain{});
  if (!r.Done) return;
  txtNumberOfSeats->setText(Q(r.NumberOfSeatsText));
  // Both boxes get the new count, so the current-seat box points at the last seat.
  txtCurrentSeat->setText(Q(r.NumberOfSeatsText));
  P.form1().makesections();
  RedrawSideTopBottom();
}

void frmInfo::ShowSeatFields(int seat) {
  SeatDisplay s = ShowSeat(P.design, seat);
  txtCurrentSeat->setText(Q(s.txtCurrentSeat));
  txtSeatLength->setText(Q(s.txtSeatLength));
  lblPosX->setText(Q(s.lblPosX));
  lblPosY->setText(Q(s.lblPosY));
}

void frmInfo::Command18_Click() {
  SeatDisplay shown;
  // The fields are shown only when the call reports a move. They are filled from the design's
  // CurrentSeat as it stands after the call.
  if (PreviousSeat(P.design, &shown)) ShowSeatFields(P.design.CurrentSeat);
}

void frmInfo::Command19_Click() {
  SeatDisplay shown;
  if (NextSeat(P.design, &shown)) ShowSeatFields(P.design.CurrentSeat);
}

// --- the selected vertex --------------------------------------------------------------

void frmInfo::cmdSelectedVertexX_Click() { SetSelectedVertex(0); }
void frmInfo::cmdSelectedVertexY_Click() { SetSelectedVertex(1); }
void frmInfo::cmdSelectedVertexZ_Click() { SetSelectedVertex(2); }

namespace {

// Returns a reference, so assigning through it writes into the point. Any axis other than 0 or 1
// is taken as Z.
double& Axis(Point3D& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

bool VertexExists(const Design& d, int id) {
  // Vertex ids are 1-based; id 0 and any id past NumVertices or the vector's end count as missing.
  return id >= 1 && id <= d.NumVertices && id < static_cast<int>(d.Vertices.size());
}

// The children of an anchor that exist, in the order of its list.
std::vector<int> ChildrenOf(const Design& d, const Vertex& v) {
  std::vector<int> children;
  // A child list entry is counted only up to NumChildren and the vector's end. Ids of missing
  // vertices are dropped.
  for (int k = 1; k <= v.NumChildren && k < static_cast<int>(v.Children.size()); ++k)
    if (VertexExists(d, v.Children[k])) children.push_back(v.Children[k]);
  return children;
}

// The model half of a vertex Set: vertex v's coordinate on `axis` (0 X, 1 Y,
// 2 Z) becomes `coordinate` (design units), and what hangs on v follows: its
// handles or its partner handle, its chine when it is a floater, then the
// transom vertices and the floaters. The state before the edit is left in
// DragStartVertices and DragChildOffsets for the undo ring; the design is
// marked modified when any vertex moved.
void MoveVertex(Design& d, int v, int axis, double coordinate) {
  const Vertex& vertex = d.Vertices[v];
  // Only an anchor (Kind 0) carries children; for a handle the list stays empty.
  const std::vector<int> children = vertex.Kind == 0 ? ChildrenOf(d, vertex) : std::vector<int>{};
  // Entry 0 of both lists is a placeholder, so entry 1 is the moved vertex and entry k+2 with
  // offset k+1 belong to children[k].
  d.DragStartVertices.assign(1, Vertex{});
  d.DragStartVertices.push_back(vertex);
  d.DragChildOffsets.assign(1, Point3D{});
  for (int c : children) {
    d.DragStartVertices.push_back(d.Vertices[c]);
    Point3D o;
    // Each offset is the anchor minus the child. For example, an anchor at (10,0,0) and a child at
    // (12,1,0) give (-2,-1,0); moving the anchor's X to 15 then puts the child's X at 17.
    o.X = vertex.Position.X - d.Vertices[c].Position.X;
    o.Y = vertex.Position.Y - d.Vertices[c].Position.Y;
    o.Z = vertex.Position.Z - d.Vertices[c].Position.Z;
    d.DragChildOffsets.push_back(o);
  }
  // Every vertex's place before the edit: the edit moves v, its handles or
  // partner, and the transoms and floaters that follow them.
  std::vector<Point3D> before;
  before.reserve(d.Vertices.size());
  for (const Vertex& each : d.Vertices) before.push_back(each.Position);

  Point3D& pos = d.Vertices[v].Position;
  Axis(pos, axis) = coordinate;

  // The vertices that hang on v.
  Vertex& w = d.Vertices[v];
  if (w.Kind != 0) {
    // Only a smooth handle with an existing parent and an existing partner other than itself
    // mirrors its partner.
    if (w.Smooth == 1 && VertexExists(d, w.Parent) && VertexExists(d, w.Opposite) && w.Opposite != v) {
      const Point3D parent = d.Vertices[w.Parent].Position;
      Point3D& partner = d.Vertices[w.Opposite].Position;
      const double d1 = Distance3D(parent, w.Position);
      const double d2 = Distance3D(parent, partner);
      // A handle set onto its anchor gives no direction: the partner stays.
      if (d1 > 0 && std::isfinite(d2 / d1)) {
        // The partner is set on the far side of the parent, keeping its own length. For example,
        // parent (0,0,0), handle moved to (1,0,0) so d1=1, partner at (0,3,0) so d2=3: the partner
        // becomes (-3,0,0).
        partner.X = parent.X + (parent.X - w.Position.X) * d2 / d1;
        partner.Y = parent.Y + (parent.Y - w.Position.Y) * d2 / d1;
        partner.Z = parent.Z + (parent.Z - w.Position.Z) * d2 / d1;
      }
    }
  } else {
    const int floater = IsFloater(d, v);
    if (floater == -1) {
      // Children follow the anchor on every axis the anchor does not lock; a locked axis leaves
      // the children's coordinate alone.
      const int locks[3] = {w.LockX, w.LockY, w.LockZ};
      for (size_t k = 0; k < children.size(); ++k) {
        Point3D& c = d.Vertices[children[k]].Position;
        const Point3D& o = d.DragChildOffsets[k + 1];
        if (locks[0] == 0) c.X = w.Position.X - o.X;
        if (locks[1] == 0) c.Y = w.Position.Y - o.Y;
        if (locks[2] == 0) c.Z = w.Position.Z - o.Z;
      }
    } else {
      const int chine = d.Floaters[floater].ChineIndex;
      if (chine >= 1 && chine <= d.NumChines && chine < static_cast<int>(d.Chines.size())) {
        // A floater cannot leave its chine, so the typed position is replaced by the nearest point
        // on that chine. An out-of-range chine index leaves the position as typed.
        const Point3D on = NearestChinePoint(d, d.Chines[chine], w.Position);
        w.Position.X = on.X;
        w.Position.Y = on.Y;
        w.Position.Z = on.Z;
      }
      FloaterSegmentID(d, v);
      // Children of a floater follow the snapped position on all three axes, whatever the anchor's
      // locks.
      for (size_t k = 0; k < children.size(); ++k) {
        Point3D& c = d.Vertices[children[k]].Position;
        const Point3D& o = d.DragChildOffsets[k + 1];
        c.X = w.Position.X - o.X;
        c.Y = w.Position.Y - o.Y;
        c.Z = w.Position.Z - o.Z;
      }
    }
  }
  RepositionTransomVertices(d);
  PositionFloaters(d);
  // The design is marked modified only when some position actually changed, so retyping the
  // current value leaves the mark as it was.
  for (size_t i = 0; i < before.size() && i < d.Vertices.size(); ++i) {
    const Point3D& now = d.Vertices[i].Position;
    if (now.X != before[i].X || now.Y != before[i].Y || now.Z != before[i].Z) {
      d.DesignModified = -1;
      break;
    }
  }
}

}  // namespace

bool frmInfo::RefuseUnstorableEntry(const Design& trial, QLineEdit* box, const std::string& boxName,
                                    const std::string& typed, const QString& shown, const Design* placedFrom) {
  // Storability is checked first; the cockpit placement is checked only when a placedFrom design
  // is given.
  const char* why = LosesStorability(P.design, trial) ? kDesignCannotBeSaved
                    : placedFrom ? CockpitPlacementLoss(P.design, *placedFrom)
                                 : nullptr;
  if (!why) return false;
  // The box gets the kept value back before the message opens, so the refused text is no longer in
  // it.
  box->setText(shown);
  platform::MsgBox(Q(RefusedEntryMessage(boxName, typed, why)), platform::MsgButtons::OK, platform::MsgIcon::None,
                   this);
  return true;
}

void frmInfo::SetSelectedVertex(int axis) {
  if (!MayChangeDesign()) return;
  Design& d = P.design;
  Form1& f = P.form1();
  QLineEdit* box = axis == 0 ? txtSelectedVertexX : axis == 1 ? txtSelectedVertexY : txtSelectedVertexZ;
  const double lf = d.Prefs.LengthFactor;
  const std::string typed = box->text().toStdString();
  const char* axisName = axis == 0 ? " X" : axis == 1 ? " Y" : " Z";

  auto normalise = [box] {
    std::string t = box->text().toStdString();
    double n = NormaliseBox(t);
    box->setText(Q(t));
    return n;
  };

  // With no vertex selected, the box set holds the selected bulkhead, and only its X can be set. Y
  // and Z do nothing.
  if (d.SelectedVertex == -1) {
    if (axis != 0) return;
    // The box is normalised even when no bulkhead is selected or the index is out of range.
    const double n = normalise();
    const int i = d.SelectedBulkhead;
    if (i == -1) return;
    if (i < 1 || i > d.NumBulkheads || i >= static_cast<int>(d.Bulkheads.size()) ||
        i >= static_cast<int>(d.BulkheadHandles.size()))
      return;
    // For example, 60 typed with LengthFactor 1 and LengthScale 200 gives a handle X of 60 and a
    // bulkhead fraction of 0.3, which shows again as 60.
    const double x = n / lf;
    const double fraction = n / d.LengthScale / lf;
    // A zero LengthFactor or LengthScale would give a non-finite value, and the edit is dropped.
    if (!std::isfinite(x) || !std::isfinite(fraction)) return;
    {
      Design trial = d;
      trial.Bulkheads[i].X = fraction;
      if (RefuseUnstorableEntry(trial, box, "Bulkhead " + std::to_string(i) + axisName, typed,
                                Q(FormatGeneral(d.LengthScale * d.Bulkheads[i].X * lf))))
        return;
    }
    // The handle's position before the edit goes into DragStartVertices[1] and to the undo entry,
    // with the new X.
    Vertex before;
    before.Position.X = d.BulkheadHandles[i].X;
    before.Position.Y = d.BulkheadHandles[i].Y;
    d.DragStartVertices.assign(2, Vertex{});
    d.DragStartVertices[1] = before;
    if (PushUndoBulkhead) PushUndoBulkhead(i, x, d.DragStartVertices[1].Position);
    // The mark is set only when the fraction or the handle X changes.
    if (d.Bulkheads[i].X != fraction || d.BulkheadHandles[i].X != x) d.DesignModified = -1;
    d.Bulkheads[i].X = fraction;
    d.BulkheadHandles[i].X = x;
    txtSelectedVertexX->setText(Q(FormatGeneral(d.LengthScale * d.Bulkheads[i].X * lf)));
    // The Y and Z boxes are cleared because a bulkhead has only its X here.
    txtSelectedVertexY->setText(QString());
    txtSelectedVertexZ->setText(QString());
    f.makesections();
    RedrawSideTopBottom();
    return;
  }

  const double n = normalise();
  const int v = d.SelectedVertex;
  if (!VertexExists(d, v)) return;
  // The box is in display units; dividing by the length scale and the factor gives design units.
  const double coordinate = n / d.LengthScale / lf;
  // A value the model cannot hold (no length to divide by) changes nothing.
  if (!std::isfinite(coordinate)) return;
  {
    // The edit and the recompute after it, on a copy first.
    Design trial = d;
    // The trial runs the whole edit, the section rebuild and the calculation on a copy, so a
    // refusal leaves the real design and the views untouched.
    MoveVertex(trial, v, axis, coordinate);
    makesections(trial);
    std::string start, end;
    GetCalculations(trial, DataWindowOptions(*this, start, end));
    if (RefuseUnstorableEntry(trial, box, "Vertex " + std::to_string(v) + axisName, typed,
                              Q(FormatGeneral(d.LengthScale * Axis(d.Vertices[v].Position, axis) * lf))))
      return;
  }
  // MoveVertex leaves the before-state in DragStartVertices, so the undo entry is pushed after the
  // move, when that state is in place.
  MoveVertex(d, v, axis, coordinate);
  if (PushUndoVertex) PushUndoVertex(v);
  // The views are drawn once from the rebuilt sections and again after the calculation.
  f.makesections();
  RedrawSideTopBottom();
  f.GetCalculations();
  RedrawSideTopBottom();
}

// --- the hidden test buttons ------------------------------------------------------------

void frmInfo::Command17_Click() {
  // Each click appends a new report to what the box already holds.
  txtShearclamps->setPlainText(txtShearclamps->toPlainText() + Q(ShearClampReport(P.design)));
}

void frmInfo::Command24_Click() {
  // The value is the number at the start of the box's text. The section result is discarded, and
  // any exception is caught here, so the button never throws out of the handler.
  try {
    (void)YakHullSection(P.design, LeadingNumber(TxtYakP->text().toStdString()));
  } catch (...) {
  }
}

}  // namespace plankora
