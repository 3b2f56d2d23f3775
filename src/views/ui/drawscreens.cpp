// The combined drawer: one pass over every view into the main window's own
// panes and the stations window's pictures. Its set-up (chine colours,
// scroll bars, extents, fits and zoom) is views/drawscreens.h; the panes are
// never tall enough for the drawer to go further than the entry.
#include <QScrollBar>

#include "platform/PictureBox.h"
#include "platform/System.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "views/drawcheck.h"
#include "views/drawscreens.h"
#include "views/frame.h"
#include "views/colour.h"
#include "views/ui/ViewDrawers.h"
#include "views/ui/frmStationsView.h"

namespace plankora {

namespace {

const int kSky = RGB(200, 200, 255);
const int kWater = RGB(150, 150, 255);

struct Window {
  double left, right, bottom, top;
};
Window Of(const ViewState& s) { return {double(s.ExtentX.Left), double(s.ExtentX.Right), double(s.ExtentY.Bottom), double(s.ExtentY.Top)}; }
Window Of(const PlotExtent& e) { return {double(e.Left), double(e.Right), double(e.Bottom), double(e.Top)}; }

// The backgrounds, rulers and current station: the panes in the scale they
// have when the call begins, the stations window's section in its own.
void PaneBackgroundsAndRulers(Design& d, int paneMode, PictureBox* const panes[3], PictureBox& front,
                              PictureBox& section) {
  const Window side = Of(d.SideViewState), top = Of(d.TopViewState), bottom = Of(d.BottomViewState);
  const Window body = Of(d.BodyPlanExtent), sect = Of(d.SectionExtent);
  if (PaneShown(paneMode, 1)) panes[1]->LineBoxFilled(top.left, top.bottom, top.right, top.top, kWater);
  if (PaneShown(paneMode, 2))
    panes[2]->LineBoxFilled(bottom.left, bottom.bottom, bottom.right, bottom.top, kWater);
  if (PaneShown(paneMode, 0)) {
    panes[0]->LineBoxFilled(side.left, d.WaterLevel, side.right, side.top, kSky);
    panes[0]->LineBoxFilled(side.left, d.WaterLevel, side.right, side.bottom, kWater);
  }
  front.LineBoxFilled(body.left, d.WaterLevel, body.right, body.top, kSky);
  section.LineBoxFilled(sect.left, d.WaterLevel, sect.right, sect.top, kSky);
  front.LineBoxFilled(body.left, d.WaterLevel, body.right, body.bottom, kWater);
  section.LineBoxFilled(sect.left, d.WaterLevel, sect.right, sect.bottom, kWater);

  const double lf = d.Prefs.LengthFactor;
  const Window windows[3] = {side, top, bottom};
  for (int pane = 0; pane < 3; ++pane) {
    if (!PaneShown(paneMode, pane)) continue;
    const Window& w = windows[pane];
    views::DrawRulers(*panes[pane], w.left, w.right, w.top, w.bottom, lf, true);
  }
  views::DrawRulers(front, body.left, body.right, body.top, body.bottom, lf, false);
  views::DrawRulers(section, sect.left, sect.right, sect.top, sect.bottom, lf, false);

  if (d.CurrentStation == 0) return;
  const Station& st = At(d.Stations, d.CurrentStation);
  const double L = d.LengthScale;
  const int black = RGB(0, 0, 0);
  const Point3D& p1 = At(st.Points, 1);
  if (L * p1.Z != 0) {
    section.Line(0, L * p1.Y, L * p1.Z, L * p1.Y, black);
    section.Line(0, L * p1.Y, -L * p1.Z, L * p1.Y, black);
  }
  const int n = d.NumPanels;
  for (int k = 1; k <= n; ++k) {
    // A station with fewer points than panels + 1 ends its chain there.
    if (k + 1 >= static_cast<int>(st.Points.size())) break;
    const Point3D& a = st.Points[k];
    const Point3D& b = st.Points[k + 1];
    section.Line(L * a.Z, L * a.Y, L * b.Z, L * b.Y, black);
    section.Line(-L * a.Z, L * a.Y, -L * b.Z, L * b.Y, black);
  }
}

// The panes' drawing properties and their model windows (the scale every
// later drawing of the call lands in).
void PaneScales(const Design& d, int paneMode, PictureBox* const panes[3], PictureBox& front,
                PictureBox& section) {
  const int black = RGB(0, 0, 0), green = RGB(0, 150, 0);
  section.ScalePixels();
  section.FillStyle = PictureBox::FillSolid;
  section.FillColor = green;
  section.ForeColor = black;
  for (int pane = 0; pane < 3; ++pane) {
    if (!PaneShown(paneMode, pane)) continue;
    panes[pane]->ScalePixels();
    panes[pane]->FillStyle = PictureBox::FillSolid;
    panes[pane]->FillColor = green;
    panes[pane]->ForeColor = black;
  }
  front.ScalePixels();
  front.FillStyle = PictureBox::FillSolid;
  front.ForeColor = black;
  const ViewState* states[3] = {&d.SideViewState, &d.TopViewState, &d.BottomViewState};
  for (int pane = 0; pane < 3; ++pane) {
    if (!PaneShown(paneMode, pane)) continue;
    const Window w = Of(*states[pane]);
    panes[pane]->Scale(w.left, w.top, w.right, w.bottom);
  }
  const Window body = Of(d.BodyPlanExtent), sect = Of(d.SectionExtent);
  front.Scale(body.left, body.top, body.right, body.bottom);
  section.Scale(sect.left, sect.top, sect.right, sect.bottom);
}

}  // namespace

void Form1::drawscreens() {
  if (IsMainWindowShort) return;
  Design& d = P.design;
  try {
    AssignChineColours(d);
    if (!d.DesignOpen) return;

    const auto visible = PaneScrollBarsVisible(PaneMode, ZoomFactor);
    QScrollBar* const bars[3][2] = {{RightViewVScroll, RightViewHScroll},
                                    {TopViewVScroll, TopViewHScroll},
                                    {BottomViewVScroll, BottomViewHScroll}};
    for (int pane = 0; pane < 3; ++pane)
      if (visible[pane])
        for (QScrollBar* b : bars[pane]) b->setVisible(*visible[pane]);
    // Setting a new value raises the bar's Change handler at once.
    if (!(ZoomFactor > 1.0))
      for (auto& pair : bars)
        for (QScrollBar* b : pair) b->setValue(0);

    platform::DoEvents();

    auto geometry = [](const PictureBox* pane, const QScrollBar* h, const QScrollBar* v) {
      return PaneGeometry{static_cast<double>(pane->width()), static_cast<double>(pane->height()), h->value(),
                          h->maximum(), v->value(), v->maximum()};
    };
    PaneSetupInput in;
    in.PaneMode = PaneMode;
    in.ZoomFactor = ZoomFactor;
    in.IsDragging = d.IsDragging != 0;
    in.Side = geometry(RightView, RightViewHScroll, RightViewVScroll);
    in.Top = geometry(TopView, TopViewHScroll, TopViewVScroll);
    in.Bottom = geometry(BottomView, BottomViewHScroll, BottomViewVScroll);
    const PictureBox* body = P.stationsView().FrontView;
    in.BodyPlanWidth = body->width();
    in.BodyPlanHeight = body->height();
    drawscreensSetup(d, in);

    PictureBox* const panes[3] = {RightView, TopView, BottomView};
    PaneBackgroundsAndRulers(d, PaneMode, panes, *FrontView, *P.stationsView().SectionEdit);
    PaneScales(d, PaneMode, panes, *FrontView, *SectionEdit);
  } catch (const DrawFailure&) {
    // A damaged design or a degenerate pane stops the drawing quietly.
  }
}

}  // namespace plankora
