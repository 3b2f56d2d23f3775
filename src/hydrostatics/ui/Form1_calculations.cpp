// The main window's hydrostatic procedures: GetCalculations fills the Data
// window and the volume graph, Drag Curves opens the resistance curves.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "hydrostatics/ui/calculationview.h"
#include "hydrostatics/ui/frmFriction.h"
#include "hydrostatics/ui/frmInfo.h"
#include "platform/PictureBox.h"
#include "platform/System.h"
#include "runtime/numbers.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "views/colour.h"
#include "views/ui/frmVolDistView.h"

namespace plankora {

CalculationOptions DataWindowOptions(const frmInfo& info, std::string& startText, std::string& endText) {
  CalculationOptions o;
  o.AutoPositionCockpit = info.chkAutoPositionCockpit->isChecked();
  startText = info.txtStartMeasuredFrom->text().toStdString();
  endText = info.txtEndMeasuredFrom->text().toStdString();
  o.StartMeasuredFromText = &startText;
  o.EndMeasuredFromText = &endText;
  return o;
}

void DrawVolumeGraph(PictureBox& pic, const Design& d, const CalculationOutput& out, bool lcbVisible,
                     bool lcfVisible) {
  const auto& e = d.FrontPaneExtent;
  pic.Cls();
  pic.ScalePixels();
  pic.FillStyle = PictureBox::FillSolid;
  pic.FillColor = RGB(0, 150, 0);
  pic.ForeColor = RGB(0, 0, 0);
  pic.Cls();
  // A graph without extent (a design of no length) has nothing to show.
  if (e.MaxX == e.MinX || e.MaxY == e.MinY) return;
  pic.Scale(0, e.MaxY, e.MaxX, e.MinY);
  std::vector<std::array<double, 4>> bars;
  bars.reserve(out.Bars.size());
  for (const VolumeBar& bar : out.Bars) bars.push_back({bar.X, bar.Height, bar.X, 0});
  pic.Lines(bars, RGB(100, 100, 255));
  const auto& h = d.Hydro;
  auto dotted = [&pic](double x, int colour) {
    pic.DrawStyle = PictureBox::DrawDot;
    pic.Line(x, -100, x, 100, colour);
    pic.DrawStyle = PictureBox::DrawSolid;
  };
  if (lcbVisible) dotted(h.LCBPosition, RGB(225, 0, 0));
  if (lcfVisible) dotted(h.WaterlineStart + h.LCF, RGB(0, 0, 255));
}

void ShowCalculationResults(Program& p, const CalculationOutput& out) {
  if (!out.Computed) return;
  frmInfo& info = p.info();
  info.ShowCalculation(out);
  if (PictureBox* pic = p.volDistView().findChild<PictureBox*>(QStringLiteral("VolDistView")))
    DrawVolumeGraph(*pic, p.design, out, info.chkLCBVisible->isChecked(), info.chkLCFVisible->isChecked());
}

void Form1::GetCalculations() {
  frmInfo& info = P.info();
  // While the water-level search runs it alone recomputes the design.
  if (info.IsDetecting()) return;
  std::string start, end;
  platform::ClearWideVectorState();  // drawing may have run just before
  CalculationOutput out = plankora::GetCalculations(P.design, DataWindowOptions(info, start, end));
  ShowCalculationResults(P, out);
}

void Form1::ViewDragCurves_Click() {
  if (!P.design.DesignOpen) return;
  GetCalculations();
  // The window draws once, when it is loaded; closing it unloads it.
  frmFriction* f = findChild<frmFriction*>(QStringLiteral("frmFriction"));
  if (!f) {
    f = new frmFriction(P, this);
    f->Form_Load();
  }
  f->show();
  f->raise();
}

}  // namespace plankora
