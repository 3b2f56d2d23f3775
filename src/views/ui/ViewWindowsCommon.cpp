#include "views/ui/ViewWindowsCommon.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "geometry/sections.h"
#include "hydrostatics/ui/frmInfo.h"
#include "runtime/numbers.h"
#include "shell/ui/Form1.h"
#include "geometry/ui/CurrentStationTexts.h"
#include "shell/ui/Program.h"

namespace plankora {

namespace {

bool Ticked(QWidget& window, const char* name, bool fallback) {
  if (auto* c = window.findChild<QCheckBox*>(QString::fromLatin1(name))) return c->isChecked();
  return fallback;
}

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
  sw.Midship = Ticked(info, "chkMidship", true);
  sw.LCBVisible = Ticked(info, "chkLCBVisible", false);
  sw.LCFVisible = Ticked(info, "chkLCFVisible", false);
  sw.EntryHalfAngle = Ticked(info, "chkEntryHalfAngle", false);
  sw.ExitHalfAngle = Ticked(info, "chkExitHalfAngle", false);
  sw.ShowDimensions = Ticked(info, "chkShowDimensions", true);
  sw.IsDragging = p.design.IsDragging != 0;
  return sw;
}

QString DisplayLength(const Settings& prefs, double inches) {
  const auto hundredths = RoundHalfEven(inches * prefs.LengthFactor * 100);
  const double v = hundredths ? static_cast<double>(*hundredths) / 100 : 0;
  return QString::fromStdString(FormatGeneral(v) + prefs.LengthUnit);
}

void ShowCursorReadout(Program& p, double x, double y) {
  frmInfo& info = p.info();
  SetText(info, "txtX", DisplayLength(p.design.Prefs, x));
  SetText(info, "txtY", DisplayLength(p.design.Prefs, y));
}

QString StationPositionText(const Design& d) {
  return DisplayLength(d.Prefs, d.LengthScale * d.CurrentStationSection.X);
}

void MakeCurrentSection(Program& p, double x) {
  maketsection(p.design, x);
  ShowCurrentStationTexts(p);
}

double TwipsPerPixelX() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return 1440.0 / (s ? s->logicalDotsPerInchX() : 96.0);
}

double TwipsPerPixelY() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return 1440.0 / (s ? s->logicalDotsPerInchY() : 96.0);
}

}  // namespace plankora
