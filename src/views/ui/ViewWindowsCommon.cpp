/*
 * Fills the Data window's read-outs and gathers the display switches that the view windows and the
 * main window's drawers share. Lengths reach the screen through DisplayLength or SelectionReadout:
 * both multiply by the unit factor before formatting, and SelectionReadout also multiplies by
 * LengthScale. The cursor read-out keeps its point and a shown flag in the Design, so
 * RefreshCursorReadout can write it again after a unit change. The selection functions share
 * lblID, lblType and the three coordinate boxes, and enable each box and its button as the vertex
 * or bulkhead allows.
 */
#include "views/ui/ViewWindowsCommon.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "geometry/floaters.h"
#include "geometry/sections.h"
#include "geometry/transoms.h"
#include "hydrostatics/ui/frmInfo.h"
#include "runtime/numbers.h"
#include "shell/ui/Form1.h"
#include "geometry/ui/CurrentStationTexts.h"
#include "shell/ui/Program.h"

namespace plankora {

namespace {

// A missing box gives the fallback, so the midship symbol and the dimensions default to shown and
// the other marks to hidden.
bool Ticked(const QCheckBox* box, bool fallback) { return box ? box->isChecked() : fallback; }

// The widget is found by object name. A missing widget, or one that is neither a label nor a line
// edit, is left unchanged.
void SetText(QWidget& window, const char* name, const QString& text) {
  QWidget* w = window.findChild<QWidget*>(QString::fromLatin1(name));
  if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(text);
  else if (auto* e = qobject_cast<QLineEdit*>(w))
    e->setText(text);
}

}  // namespace

ViewSwitches CurrentViewSwitches(Program& p) {
  ViewSwitches sw;
  Form1& f = p.form1();
  sw.WaterLine = f.ViewWaterLine->isChecked();
  sw.PanelNumbers = f.ShowPanelNumbers->isChecked();
  sw.Solid = f.Solid->isChecked();
  sw.Wireframe = f.Wireframe->isChecked();
  frmInfo& info = p.info();
  sw.Midship = Ticked(info.chkMidship, true);
  sw.LCBVisible = Ticked(info.chkLCBVisible, false);
  sw.LCFVisible = Ticked(info.chkLCFVisible, false);
  sw.EntryHalfAngle = Ticked(info.chkEntryHalfAngle, false);
  sw.ExitHalfAngle = Ticked(info.chkExitHalfAngle, false);
  sw.ShowDimensions = Ticked(info.chkShowDimensions, true);
  sw.IsDragging = p.design.IsDragging != 0;
  return sw;
}

QString DisplayLength(const Settings& prefs, double inches) {
  // For example, 0.125 inches with factor 1 gives 12.5 hundredths, which rounds to even 12, so the
  // text is 0.12 plus the unit. An empty rounding result shows 0.
  const auto hundredths = RoundHalfEven(inches * prefs.LengthFactor * 100);
  const double v = hundredths ? static_cast<double>(*hundredths) / 100 : 0;
  return QString::fromStdString(FormatGeneral(v) + prefs.LengthUnit);
}

void ShowCursorReadout(Program& p, double x, double y) {
  Design& d = p.design;
  d.ReadoutX = x;
  d.ReadoutY = y;
  // Any nonzero value counts as shown for RefreshCursorReadout; ClearCursorReadout sets 0.
  d.ReadoutShown = -1;
  frmInfo& info = p.info();
  SetText(info, "txtX", DisplayLength(d.Prefs, x));
  SetText(info, "txtY", DisplayLength(d.Prefs, y));
}

void ClearCursorReadout(Program& p) {
  p.design.ReadoutShown = 0;
  frmInfo& info = p.info();
  SetText(info, "txtX", QString());
  SetText(info, "txtY", QString());
}

void RefreshCursorReadout(Program& p) {
  const Design& d = p.design;
  if (d.ReadoutShown != 0) ShowCursorReadout(p, d.ReadoutX, d.ReadoutY);
}

QString StationPositionText(const Design& d) {
  // The station's X is in design units; multiplying by LengthScale gives inches for DisplayLength.
  return DisplayLength(d.Prefs, d.LengthScale * d.CurrentStationSection.X);
}

void MakeCurrentSection(Program& p, double x) {
  // The section is rebuilt first, so the texts describe the new section.
  maketsection(p.design, x);
  ShowCurrentStationTexts(p);
}

QString SelectionReadout(const Design& d, double designUnits) {
  // For example, LengthScale 200, value 0.5 and factor 2.54 give 254.
  return QString::fromStdString(FormatGeneral(d.LengthScale * designUnits * d.Prefs.LengthFactor));
}

void ClearSelectionReadout(Program& p) {
  frmInfo& info = p.info();
  info.lblID->setText(QString());
  info.lblType->setText(QString());
  for (QLineEdit* t : {info.txtSelectedVertexX, info.txtSelectedVertexY, info.txtSelectedVertexZ}) {
    t->setText(QString());
    t->setEnabled(false);
  }
  for (QPushButton* b : {info.cmdSelectedVertexX, info.cmdSelectedVertexY, info.cmdSelectedVertexZ})
    b->setEnabled(false);
}

void ShowVertexCoordinates(Program& p, int v) {
  const Design& d = p.design;
  // Index 0 and out-of-range indices write nothing, so vertices are counted from 1.
  if (v < 1 || v >= static_cast<int>(d.Vertices.size())) return;
  const Point3D& pos = d.Vertices[static_cast<std::size_t>(v)].Position;
  frmInfo& info = p.info();
  info.txtSelectedVertexX->setText(SelectionReadout(d, pos.X));
  info.txtSelectedVertexY->setText(SelectionReadout(d, pos.Y));
  info.txtSelectedVertexZ->setText(SelectionReadout(d, pos.Z));
}

void ShowVertexReadout(Program& p, int v) {
  const Design& d = p.design;
  if (v < 1 || v >= static_cast<int>(d.Vertices.size())) return;
  const Vertex& w = d.Vertices[static_cast<std::size_t>(v)];
  frmInfo& info = p.info();
  Form1& f = p.form1();
  info.lblID->setText(QString::number(v));
  // Any nonzero Kind shows the second name.
  info.lblType->setText(f.VertexKindNames[w.Kind != 0 ? 1 : 0]);
  ShowVertexCoordinates(p, v);
  // X is editable unless the vertex is a stern transom vertex or LockX is 1. Y and Z are editable
  // unless the vertex is a floater or the matching lock is 1. The two tests return -1 for no.
  const bool x = IsSternTransom(d, v) == -1 && w.LockX != 1;
  const bool y = IsFloater(d, v) == -1 && w.LockY != 1;
  const bool z = IsFloater(d, v) == -1 && w.LockZ != 1;
  info.txtSelectedVertexX->setEnabled(x);
  info.cmdSelectedVertexX->setEnabled(x);
  info.txtSelectedVertexY->setEnabled(y);
  info.cmdSelectedVertexY->setEnabled(y);
  info.txtSelectedVertexZ->setEnabled(z);
  info.cmdSelectedVertexZ->setEnabled(z);
}

void ShowBulkheadReadout(Program& p, int b) {
  const Design& d = p.design;
  // Bulkheads follow the same rule: index 0 and out-of-range indices write nothing.
  if (b < 1 || b >= static_cast<int>(d.Bulkheads.size())) return;
  frmInfo& info = p.info();
  info.lblID->setText(QString::number(b));
  info.lblType->setText(QStringLiteral("Bulkhead"));
  info.txtSelectedVertexX->setText(SelectionReadout(d, d.Bulkheads[static_cast<std::size_t>(b)].X));
  info.txtSelectedVertexY->setText(QString());
  info.txtSelectedVertexZ->setText(QString());
  info.txtSelectedVertexX->setEnabled(true);
  info.cmdSelectedVertexX->setEnabled(true);
  // A bulkhead has only a position along the hull, so only X stays editable.
  for (QWidget* w : {static_cast<QWidget*>(info.txtSelectedVertexY), static_cast<QWidget*>(info.cmdSelectedVertexY),
                     static_cast<QWidget*>(info.txtSelectedVertexZ), static_cast<QWidget*>(info.cmdSelectedVertexZ)})
    w->setEnabled(false);
}

double TwipsPerPixelX() {
  const QScreen* s = QGuiApplication::primaryScreen();
  // An inch is 1440 twips, so 96 dpi gives 15 twips per pixel. With no primary screen, 96 dpi is
  // assumed.
  return 1440.0 / (s ? s->logicalDotsPerInchX() : 96.0);
}

double TwipsPerPixelY() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return 1440.0 / (s ? s->logicalDotsPerInchY() : 96.0);
}

}  // namespace plankora
