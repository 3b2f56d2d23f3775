// The main window's view drawers and its recompute timer's run.
#include <QLineEdit>
#include <QTimer>

#include "geometry/sections.h"
#include "hydrostatics/ui/frmInfo.h"
#include "platform/System.h"
#include "runtime/numbers.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "views/ui/ViewDrawers.h"
#include "views/ui/ViewWindowsCommon.h"
#include "views/ui/frmBottomView.h"
#include "views/ui/frmRightView.h"
#include "views/ui/frmStationsView.h"
#include "views/ui/frmTopView.h"

namespace plankora {

// The side view window's drawer also keeps the side pane's scroll bars in
// step with the pane zoom, and shrinks its fitting handles by that zoom.
void Form1::drawRIGHTVIEWscreen() {
  ViewSwitches sw = CurrentViewSwitches(P);
  sw.ZoomFactor = ZoomFactor;
  views::drawRIGHTVIEWscreen(P.design, *P.rightView().RightView, sw);
  if (HasDesign()) SetSidePaneScrollBars();
}

void Form1::drawTOPVIEWSCREEN() {
  views::drawTOPVIEWSCREEN(P.design, *P.topView().TopView, CurrentViewSwitches(P));
}

void Form1::drawBOTTOMVIEWSCREEN() {
  views::drawBOTTOMVIEWSCREEN(P.design, *P.bottomView().BottomView, CurrentViewSwitches(P));
}

void Form1::drawSECTIONscreens() {
  frmStationsView& w = P.stationsView();
  views::drawSECTIONscreens(P.design, w, *w.FrontView, *w.SectionEdit, CurrentViewSwitches(P),
                            [this](double x) { MakeCurrentSection(P, x); });
}

void Form1::Timer1_Timer() {
  platform::ClearWideVectorState();  // the repaints since the last run
  Design& d = P.design;
  if (d.SelectedVertex != -1 && d.SelectedVertex > 0 && d.SelectedVertex < static_cast<int>(d.Vertices.size())) {
    const Point3D& p = d.Vertices[static_cast<std::size_t>(d.SelectedVertex)].Position;
    frmInfo& info = P.info();
    const double k = d.LengthScale * d.Prefs.LengthFactor;
    info.txtSelectedVertexX->setText(QString::fromStdString(FormatGeneral(k * p.X)));
    info.txtSelectedVertexY->setText(QString::fromStdString(FormatGeneral(k * p.Y)));
    info.txtSelectedVertexZ->setText(QString::fromStdString(FormatGeneral(k * p.Z)));
  }
  GetCalculations();
  makesections();
  drawTOPVIEWSCREEN();
  drawRIGHTVIEWscreen();
  drawBOTTOMVIEWSCREEN();
  drawSECTIONscreens();
  Timer1->stop();
}

}  // namespace plankora
