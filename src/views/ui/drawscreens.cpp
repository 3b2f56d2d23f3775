// The combined drawer: one pass over every view into the main window's own
// panes and the stations window's pictures. Its set-up (chine colours,
// scroll bars, extents, fits and zoom) is views/drawscreens.h; the drawing
// is made of the view drawers' own pieces (views/ui/ViewDrawers.h) with the
// panes' sizes. The panes are never tall enough for the drawer to go
// further than the entry.
#include <QScrollBar>
#include <array>
#include <functional>

#include "platform/PictureBox.h"
#include "platform/System.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "views/drawcheck.h"
#include "views/drawscreens.h"
#include "views/frame.h"
#include "views/colour.h"
#include "views/ui/ViewDrawers.h"
#include "views/ui/ViewWindowsCommon.h"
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

// Keeps a picture's scale and puts it back when it goes.
class KeptScale {
 public:
  explicit KeptScale(PictureBox& pic)
      : pic_(pic), user_(pic.IsUserScale()), left_(pic.ScaleLeft()), top_(pic.ScaleTop()),
        width_(pic.ScaleWidth()), height_(pic.ScaleHeight()) {}
  ~KeptScale() {
    if (user_)
      pic_.Scale(left_, top_, left_ + width_, top_ + height_);
    else
      pic_.ScalePixels();
  }
  KeptScale(const KeptScale&) = delete;
  KeptScale& operator=(const KeptScale&) = delete;

 private:
  PictureBox& pic_;
  bool user_;
  double left_, top_, width_, height_;
};

// The body plan's polygons and lines, and its buttocks, are drawn in this
// call's body-plan window; the stations window's picture keeps its scale.
void InBodyPlanWindow(const Design& d, PictureBox& body, const std::function<void()>& draw) {
  KeptScale keep(body);
  const Window w = Of(d.BodyPlanExtent);
  body.Scale(w.left, w.top, w.right, w.bottom);
  draw();
}

// The station sections of the body plan.
void BodyPlanSections(const Design& d, PictureBox& body) {
  const int nc = d.NumChines;
  if (nc < 1) return;
  std::vector<Point2D> buffer(static_cast<std::size_t>(nc + 3));
  InBodyPlanWindow(d, body, [&] { views::DrawBodyPlan(d, body, buffer); });
}

struct Panes {
  int mode;
  std::array<PictureBox*, 3> view;  // side, top, bottom
  bool Shown(int pane) const { return PaneShown(mode, pane); }
};

// Panels, the midship symbol, water line, bulkheads, the current station and
// the waterplane outline.
void PanelsAndMarks(Design& d, const Panes& p, const ViewSwitches& sw, double zoom) {
  const ViewState& side = d.SideViewState;
  const double T = side.ExtentY.Top, B = side.ExtentY.Bottom;
  if (p.Shown(0) && sw.Midship)
    views::DrawMidshipSymbol(*p.view[0], d.Hydro.MidshipX, 0.8 * T, (side.ExtentY.Top - side.ExtentY.Bottom) / 20.0);
  views::DrawAllViewPanels(d, p.view, p.mode, sw);
  if (p.Shown(0) && sw.WaterLine) {
    p.view[0]->DrawStyle = PictureBox::DrawDot;
    p.view[0]->Line(side.ExtentX.Left, d.WaterLevel, side.ExtentX.Right, d.WaterLevel, kSky);
    p.view[0]->DrawStyle = PictureBox::DrawSolid;
  }
  const double u = d.LengthScale / 204 / zoom;
  views::DrawSideBulkheads(d, p.Shown(0) ? p.view[0] : nullptr, T, 1.2 * u, 0.75 * u);
  for (int pane = 1; pane < 3; ++pane)
    if (p.Shown(pane)) views::DrawPlanBulkheads(d, *p.view[pane]);

  const int red = RGB(200, 0, 0);
  if (d.CurrentStation >= 0 && d.CurrentStation < static_cast<int>(d.Stations.size())) {
    const double x = d.Stations[static_cast<std::size_t>(d.CurrentStation)].X * d.LengthScale;
    if (p.Shown(0)) views::DrawVerticalLine(*p.view[0], x, B, T, red, false);
    // The plan panes' line reaches up to the side pane's top edge.
    if (p.Shown(1)) views::DrawVerticalLine(*p.view[1], x, d.TopViewState.ExtentY.Bottom, T, red, false);
    if (p.Shown(2)) views::DrawVerticalLine(*p.view[2], x, d.BottomViewState.ExtentY.Bottom, T, red, false);
  }

  // Before a hydrostatics run there are no samples: the outline is skipped.
  const auto sampled = [&](const std::vector<double>& v) {
    return d.Hydro.NumWaterlineSamples >= 0 && static_cast<int>(v.size()) > d.Hydro.NumWaterlineSamples;
  };
  if (sw.WaterLine && sampled(d.Hydro.TopWaterline) && sampled(d.Hydro.BottomWaterline)) {
    const double span = At(d.Vertices, At(d.EndVertices, 2)).Position.X - At(d.Vertices, At(d.EndVertices, 1)).Position.X;
    if (p.Shown(1)) views::DrawWaterlineOutline(d, *p.view[1], d.Hydro.TopWaterline, span);
    if (p.Shown(2)) views::DrawWaterlineOutline(d, *p.view[2], d.Hydro.BottomWaterline, span);
  }
}

// The control polygons and handles of the view clicked last, and in the side
// pane the transoms and the water-level handle.
void ClickedViewHandles(Design& d, const Panes& p, double zoom) {
  const int view = d.LastClickedView;
  if (view < kSideViewCode || view > kBottomViewCode || !p.Shown(view - 1)) return;
  PictureBox& pic = *p.view[static_cast<std::size_t>(view - 1)];
  views::DrawChineHandles(d, pic, view, views::PaneHandleMarks(d.LengthScale, zoom));
  if (view != kSideViewCode) return;
  const double u = d.LengthScale / 204 / zoom;
  views::DrawTransomMarks(d, pic, 0.65 * u);
  d.WaterlineHandle.X = 0.99 * static_cast<double>(d.SideViewState.ExtentX.Right);
  d.WaterlineHandle.Y = d.WaterLevel;
  pic.FillColor = RGB(20, 20, 200);
  pic.Circle(d.WaterlineHandle.X, d.WaterlineHandle.Y, u);
}

// Compartments and seats, the LCB and LCF lines, the half-angle triangles and
// the buttock lines.
void FittingsCentresAndButtocks(Design& d, const Panes& p, PictureBox& graph, PictureBox& body,
                                const ViewSwitches& sw, double zoom) {
  if (d.CompartmentsEnabled == 1 && p.Shown(0)) views::DrawFittings(d, *p.view[0], zoom);
  const ViewState* states[3] = {&d.SideViewState, &d.TopViewState, &d.BottomViewState};
  auto centre = [&](double x, int graphColour, int paneColour) {
    views::DrawVerticalLine(graph, x, -100, 100, graphColour, true);
    for (int pane = 0; pane < 3; ++pane)
      if (p.Shown(pane))
        views::DrawVerticalLine(*p.view[static_cast<std::size_t>(pane)], x, states[pane]->ExtentY.Bottom,
                                states[pane]->ExtentY.Top, paneColour, true);
  };
  if (sw.LCBVisible) centre(d.Hydro.LCBPosition, RGB(225, 0, 0), RGB(225, 0, 0));
  if (sw.LCFVisible) centre(d.Hydro.WaterlineStart + d.Hydro.LCF, RGB(0, 0, 255), RGB(0, 0, 225));
  if (p.Shown(2)) views::DrawHalfAngles(d, *p.view[2], sw);
  if (!d.ShowButtocks || d.IsDragging) return;
  if (p.Shown(0)) views::DrawButtocks(d, *p.view[0], sw, false, false);
  InBodyPlanWindow(d, body, [&] { views::DrawButtocks(d, body, sw, true, false); });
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
    PictureBox& body = *P.stationsView().FrontView;
    in.BodyPlanWidth = body.width();
    in.BodyPlanHeight = body.height();
    drawscreensSetup(d, in);

    PictureBox* const panes[3] = {RightView, TopView, BottomView};
    PaneBackgroundsAndRulers(d, PaneMode, panes, *FrontView, *P.stationsView().SectionEdit);
    PaneScales(d, PaneMode, panes, *FrontView, *SectionEdit);
    BodyPlanSections(d, body);

    const ViewSwitches sw = CurrentViewSwitches(P);
    const Panes p{PaneMode, {RightView, TopView, BottomView}};
    PanelsAndMarks(d, p, sw, ZoomFactor);
    ClickedViewHandles(d, p, ZoomFactor);
    FittingsCentresAndButtocks(d, p, *picVolumeDistributionGraph, body, sw, ZoomFactor);
  } catch (const DrawFailure&) {
    // A damaged design or a degenerate pane stops the drawing quietly.
  }
}

}  // namespace plankora
