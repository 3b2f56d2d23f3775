// The side, top and bottom view drawers with their common frame, and the
// stations window drawer.
#include "views/ui/ViewDrawers.h"

#include <QString>
#include <QWidget>
#include <cmath>
#include <exception>

#include "geometry/chines.h"
#include "platform/PictureBox.h"
#include "runtime/numbers.h"
#include "views/colour.h"
#include "views/drawcheck.h"
#include "views/frame.h"

namespace plankora::views {

namespace {
// Ruler ticks are drawn in black whatever the picture's ForeColor is at that moment.
const int kRulerBlack = RGB(0, 0, 0);
}  // namespace

// The window's edges are turned from inches into display units (times lf). The loop walks each
// whole unit and maps it back to inches with Div(i, lf). Ticks hang inward from the top edge and
// from the left edge. For example, with lf 1, left 0, right 24 and frameLengths false, there are
// 25 ticks at x = 0 to 24, and those at 0, 12 and 24 are 2 long.
void DrawRulers(PictureBox& pic, double left, double right, double top, double bottom, double lf,
                bool frameLengths) {
  // Any length factor other than exactly 1 counts as metric. For the body plan, that moves the
  // long ticks from every twelfth unit to every tenth.
  const bool metric = lf != 1.0;
  auto tick = [&](int i) {
    if (frameLengths) return RulerTickLength(i, metric);
    return (metric ? i % 10 == 0 : i % 12 == 0) ? 2.0 : 1.0;
  };
  // The first and last units are rounded with Nearest16, and both ends get a tick. If x0 is
  // greater than x1, no tick is drawn.
  const int x0 = Nearest16(left * lf), x1 = Nearest16(right * lf);
  for (int i = x0; i <= x1; ++i) {
    const double x = Div(i, lf);
    pic.Line(x, top, x, top - tick(i), kRulerBlack);
  }
  // The vertical ruler runs from bottom to top because model Y grows upward. Each tick reaches
  // right from the left edge.
  const int y0 = Nearest16(bottom * lf), y1 = Nearest16(top * lf);
  for (int i = y0; i <= y1; ++i) {
    const double y = Div(i, lf);
    pic.Line(left, y, left + tick(i), y, kRulerBlack);
  }
}

namespace {

const int kBlack = RGB(0, 0, 0);
const int kSky = RGB(200, 200, 255);
const int kWater = RGB(150, 150, 255);

// Steps 1 to 8 of every side, top and bottom drawing. False when the drawing
// ends here (minimised window, no design).
bool ViewFrame(Design& d, PictureBox& pic, int view, const ViewSwitches& sw) {
  // A minimised picture returns before anything runs, so neither the chine colours nor the view
  // frame are touched.
  if (pic.IsMinimized()) return false;
  // Chine colours are assigned before the DesignOpen test, so they are set even when nothing is
  // drawn.
  AssignChineColours(d);
  if (d.DesignOpen == 0) return false;
  ViewState& s = ViewStateOf(d, view);
  // This fills s.ExtentX and s.ExtentY, which the scale, background and rulers below read. It must
  // therefore come first.
  ComputeViewFrame(d, s, view, pic.PixelWidth(), pic.PixelHeight(), pic.ScreenWidthPixels(), sw.IsDragging);
  pic.FillStyle = PictureBox::FillSolid;
  pic.FillColor = RGB(0, 150, 0);
  pic.ForeColor = kBlack;
  const double left = s.ExtentX.Left, right = s.ExtentX.Right, top = s.ExtentY.Top, bottom = s.ExtentY.Bottom;
  // From here on, every coordinate given to the picture is in inches, with top as the greater Y.
  pic.Scale(left, top, right, bottom);
  // The side view splits at the water level, with sky above and water below. The plan views are
  // water throughout.
  if (view == kSideViewCode) {
    pic.LineBoxFilled(left, d.WaterLevel, right, top, kSky);
    pic.LineBoxFilled(left, d.WaterLevel, right, bottom, kWater);
  } else {
    pic.LineBoxFilled(left, top, right, bottom, kWater);
  }
  // The rulers go on after the background so the fill does not cover them.
  DrawRulers(pic, left, right, top, bottom, d.Prefs.LengthFactor, true);
  return true;
}

// DrawFailure and any standard exception become a false result. The drawing stops where it failed,
// and what was already drawn stays. Exceptions of other types still propagate.
template <class F>
bool Trapped(F&& body) {
  try {
    return body();
  } catch (const DrawFailure&) {
    return false;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// --- pieces shared with the combined drawer ------------------------------------------

void DrawVerticalLine(PictureBox& pic, double x, double bottom, double top, int colour, bool dotted) {
  // The dotted style is set only for this line and put back to solid. Without that, every later
  // line would be dotted.
  if (dotted) pic.DrawStyle = PictureBox::DrawDot;
  pic.Line(x, bottom, x, top, colour);
  if (dotted) pic.DrawStyle = PictureBox::DrawSolid;
}

// Draws the piece from sample k-1 to sample k of buttock b, once from the hull buttocks and once
// from the deck buttocks. A point whose Y is exactly 0 counts as absent, and its piece is skipped.
// In the body plan, Z runs across and is mirrored to both sides; in the side view, X runs along.
// Model units are scaled to inches by LengthScale.
static void ButtockSegments(const Design& d, PictureBox& pic, int colour, bool bodyPlan, int k, int b) {
  const double S = d.LengthScale;
  for (const auto* lines : {&d.HullButtocks, &d.DeckButtocks}) {
    const std::vector<Point3D>& line = At(*lines, b);
    const Point3D& p = At(line, k - 1);
    const Point3D& q = At(line, k);
    if (p.Y == 0 || q.Y == 0) continue;
    if (bodyPlan) {
      pic.Line(q.Z * S, q.Y * S, p.Z * S, p.Y * S, colour);
      pic.Line(-q.Z * S, q.Y * S, -p.Z * S, p.Y * S, colour);
    } else {
      pic.Line(p.X * S, p.Y * S, q.X * S, q.Y * S, colour);
    }
  }
}

void DrawButtocks(const Design& d, PictureBox& pic, const ViewSwitches& sw, bool bodyPlan, bool bodyPlanFallback) {
  // k starts at 1 so that sample k-1 exists. Buttocks run from 0 to NumButtocks inclusive.
  for (int k = 1; k <= d.NumButtockSamples; ++k) {
    for (int b = 0; b <= d.Prefs.NumButtocks; ++b) {
      int colour;
      // Solid takes precedence over Wireframe. With neither mode set, only the body plan with
      // bodyPlanFallback draws, in blue; otherwise the pair is skipped.
      if (sw.Solid)
        colour = RGB(255, 155, 0);
      else if (sw.Wireframe || (bodyPlan && bodyPlanFallback))
        colour = RGB(55, 155, 200);
      else
        continue;
      ButtockSegments(d, pic, colour, bodyPlan, k, b);
    }
  }
}

// The samples are half-breadths, drawn mirrored at +w and -w. Sample k is joined to sample k-5,
// and a line is drawn only when both are nonzero, so a zero sample breaks the outline. For
// example, with n = 100, LengthScale 200 and span 1, the samples used are 1, 6, 11 and so on, and
// x(50) is 100 inches.
void DrawWaterlineOutline(const Design& d, PictureBox& pic, const std::vector<double>& samples, double span) {
  const int n = d.Hydro.NumWaterlineSamples;
  // The view windows place it by the hull's whole length (span 1), not between the end
  // vertices: the samples were taken over X = 0 to 1, so this keeps the outline on the hull
  // when an end vertex moves off 0 or 1.
  auto x = [&](int j) { return Div(static_cast<double>(j), n) * d.LengthScale * span; };
  // prev starts at 0, so sample 1 only sets the starting point and draws nothing.
  double prev = 0;
  for (int k = 1; k <= n; k += 5) {
    const double w = At(samples, k);
    if (w != 0 && prev != 0) {
      pic.Line(x(k), w, x(k - 5), prev, RGB(255, 0, 0));
      pic.Line(x(k), -w, x(k - 5), -prev, RGB(255, 0, 0));
    }
    prev = w;
  }
}

// Each bulkhead is a dotted green line across the plan at its X. It reaches from +h to -h, where h
// is the gunnel chine's Z in inches. Afterwards, style and width are left solid and 1.
void DrawPlanBulkheads(const Design& d, PictureBox& pic) {
  if (d.NumBulkheads == 0) return;
  for (int i = 1; i <= d.NumBulkheads; ++i) {
    const Station& b = At(d.Bulkheads, i);
    const double x = b.X * d.LengthScale;
    const double h = At(b.Points, d.GunnelChine).Z * d.LengthScale;
    pic.DrawWidth = 1;
    pic.DrawStyle = PictureBox::DrawDot;
    pic.Line(x, h, x, -h, RGB(50, 250, 50));
    pic.DrawStyle = PictureBox::DrawSolid;
  }
  pic.DrawStyle = PictureBox::DrawSolid;
  pic.DrawWidth = 1;
}

// Each half-angle is drawn as a right triangle: a hypotenuse from the centre-line end to the
// measured half-width, a base along the centre line, and an upright side. For example, a waterline
// start of 10, measured-from 20 and half-width 5 give lines (10,0)-(30,5), (10,0)-(30,0) and
// (30,0)-(30,5). The exit triangle is measured forward from the waterline end.
void DrawHalfAngles(const Design& d, PictureBox& pic, const ViewSwitches& sw) {
  const int red = RGB(255, 0, 0);
  if (sw.EntryHalfAngle) {
    const double a = d.Hydro.WaterlineStart, b = a + d.Hydro.EntryMeasuredFrom, w = d.Hydro.EntryHalfWidth;
    pic.Line(a, 0, b, w, red);
    pic.Line(a, 0, b, 0, red);
    pic.Line(b, 0, b, w, red);
  }
  if (sw.ExitHalfAngle) {
    const double c = d.Hydro.WaterlineEnd, e = c - d.Hydro.ExitMeasuredFrom, v = d.Hydro.ExitHalfWidth;
    pic.Line(c, 0, e, v, red);
    pic.Line(c, 0, e, 0, red);
    pic.Line(e, 0, e, v, red);
  }
}

// The full circle is left unfilled by switching to a transparent fill. The two half arcs are
// centred r to either side of (x, y). The solid fill is restored afterwards for the drawers that
// follow.
void DrawMidshipSymbol(PictureBox& pic, double x, double y, double r) {
  pic.FillStyle = PictureBox::FillTransparent;
  pic.Circle(x, y, r, kBlack);
  pic.Arc(x + r, y, r, kBlack, M_PI / 2, 3 * M_PI / 2);
  pic.Arc(x - r, y, r, kBlack, 3 * M_PI / 2, M_PI / 2);
  pic.FillStyle = PictureBox::FillSolid;
}

// Each handle's Y is written even when pic is null, so handle positions can be refreshed without
// drawing. Handle X is not set here. The dotted line at the bulkhead's X runs from chine 1's
// height to the last chine's height. A selected bulkhead is first ringed at width 2 in its larger
// radius, then gets the normal green circle.
void DrawSideBulkheads(Design& d, PictureBox* pic, double top, double selectedRadius, double radius) {
  if (d.NumBulkheads == 0) return;
  const double S = d.LengthScale;
  for (int i = 1; i <= d.NumBulkheads; ++i) {
    Point2D& handle = At(d.BulkheadHandles, i);
    handle.Y = 0.9 * top;
    if (!pic) continue;
    const Station& b = At(d.Bulkheads, i);
    const Point3D& p1 = At(b.Points, 1);
    const Point3D& pn = At(b.Points, d.NumChines);
    pic->DrawWidth = 1;
    pic->DrawStyle = PictureBox::DrawDot;
    pic->Line(b.X * S, p1.Y * S, b.X * S, pn.Y * S, RGB(50, 250, 50));
    pic->DrawStyle = PictureBox::DrawSolid;
    if (d.SelectedBulkhead == i) {
      pic->DrawWidth = 2;
      pic->Circle(handle.X, handle.Y, selectedRadius, RGB(250, 50, 0));
      pic->DrawWidth = 1;
    }
    pic->Circle(handle.X, handle.Y, radius, RGB(50, 250, 50));
  }
  if (pic) pic->DrawWidth = 1;
}

// A transom is marked only when its flag is exactly 1. The circles at its top and at its handle
// are joined by a dotted green line, and the style is put back to solid.
void DrawTransomMarks(const Design& d, PictureBox& pic, double radius) {
  const double S = d.LengthScale;
  auto transom = [&](const Point3D& t, const Point3D& handle) {
    pic.FillColor = RGB(0, 128, 0);
    pic.Circle(t.X * S, t.Y * S, radius, kBlack);
    pic.Circle(handle.X * S, handle.Y * S, radius, kBlack);
    pic.DrawStyle = PictureBox::DrawDot;
    pic.Line(t.X * S, t.Y * S, handle.X * S, handle.Y * S, RGB(0, 128, 0));
    pic.DrawStyle = PictureBox::DrawSolid;
  };
  if (d.HasBowTransom == 1) transom(d.BowTransomTop, d.BowTransomHandle);
  if (d.HasSternTransom == 1) transom(d.SternTransomTop, d.SternTransomHandle);
}

// Each fitting is drawn as a blue-outlined circle at its position. A yellow drop line runs from it
// to the last chine's height at that X, found in model units and scaled back by S. A yellow line
// runs along the length: forward by Length for the bow compartment, aft for the stern compartment,
// and half a length each way for a seat.
void DrawFittings(const Design& d, PictureBox& pic, double zoom) {
  const double S = d.LengthScale;
  pic.DrawWidth = 1;
  pic.DrawStyle = PictureBox::DrawSolid;
  pic.FillColor = RGB(255, 255, 200);
  const Chine& last = At(d.Chines, d.NumChines);
  auto fitting = [&](const Fitting& f, double radius, double across1, double across2, bool two) {
    const double x = f.Position.X, y = f.Position.Y;
    pic.Circle(x, y, radius, RGB(50, 50, 250));
    const double foot = S * IntersectChineAtX(d, last, Div(x, S)).Y;
    pic.Line(x, y, x, foot, RGB(255, 255, 0));
    pic.Line(x, y, across1, y, RGB(255, 255, 0));
    if (two) pic.Line(x, y, across2, y, RGB(255, 255, 0));
  };
  // The bow compartment's handle does not grow with the hull's length.
  if (d.HasBowCompartment != 0) {
    const Fitting& f = d.BowCompartment;
    fitting(f, 0.75 / zoom, f.Position.X - f.Length, 0, false);
  }
  if (d.HasSternCompartment != 0) {
    const Fitting& f = d.SternCompartment;
    // This radius follows the hull's length. At LengthScale 204 it equals 0.75 / zoom, and it
    // doubles when the length doubles.
    fitting(f, 0.75 * S / 204 / zoom, f.Position.X + f.Length, 0, false);
  }
  if (d.NumSeats != 0) {
    for (int i = 1; i <= d.NumSeats; ++i) {
      pic.FillColor = RGB(255, 255, 200);
      const Fitting& f = At(d.Seats, i);
      fitting(f, 0.75 * S / 204 / zoom, f.Position.X + f.Length / 2, f.Position.X - f.Length / 2, true);
    }
  }
  pic.DrawWidth = 1;
}

namespace {

// The line spans the view's whole visible height.
void VerticalLine(PictureBox& pic, const ViewState& s, double x, int colour, bool dotted) {
  DrawVerticalLine(pic, x, s.ExtentY.Bottom, s.ExtentY.Top, colour, dotted);
}

// The top and bottom views share everything but their picture's marks.
bool DrawPlanView(Design& d, PictureBox& pic, const ViewSwitches& sw, int view) {
  return Trapped([&] {
    if (!ViewFrame(d, pic, view, sw)) return false;
    ViewState& s = ViewStateOf(d, view);
    if (view == kTopViewCode)
      DrawTopViewPanels(d, pic, sw);
    else
      DrawBottomViewPanels(d, pic, sw);
    DrawPlanBulkheads(d, pic);
    // The current station's X is in model units, so it is scaled to inches.
    VerticalLine(pic, s, d.CurrentStationSection.X * d.LengthScale, RGB(200, 0, 0), false);
    if (sw.WaterLine) DrawWaterlineOutline(d, pic, view == kTopViewCode ? d.Hydro.TopWaterline : d.Hydro.BottomWaterline, 1.0);
    if (d.LastClickedView == view) DrawChineHandles(d, pic, view, ViewHandleMarks(s.HandleSize));
    if (sw.LCBVisible) VerticalLine(pic, s, d.Hydro.LCBPosition, RGB(225, 0, 0), true);
    // The LCF is measured from the waterline start, so that start is added to place it.
    if (sw.LCFVisible) VerticalLine(pic, s, d.Hydro.WaterlineStart + d.Hydro.LCF, RGB(0, 0, 225), true);
    if (view == kBottomViewCode) DrawHalfAngles(d, pic, sw);
    return true;
  });
}

}  // namespace

// --- side view -------------------------------------------------------------------

bool drawRIGHTVIEWscreen(Design& d, PictureBox& pic, const ViewSwitches& sw) {
  // Drawing order is the layering. The midship symbol goes before the panels, the water-level
  // line, bulkheads and station line go over them, and handles, fittings, the LCB and LCF lines
  // and the buttocks go on last.
  return Trapped([&] {
    if (!ViewFrame(d, pic, kSideViewCode, sw)) return false;
    const ViewState& s = d.SideViewState;
    const double left = s.ExtentX.Left, right = s.ExtentX.Right, top = s.ExtentY.Top;
    const double S = d.LengthScale;
    const double h = s.HandleSize;

    if (sw.Midship) DrawMidshipSymbol(pic, d.Hydro.MidshipX, 0.8 * top, (right - left) / 100);

    DrawRightViewPanels(d, pic, sw);

    if (sw.WaterLine) {
      pic.DrawStyle = PictureBox::DrawDot;
      // The water level shows as a dotted sky-coloured line over the panels.
      pic.Line(left, d.WaterLevel, right, d.WaterLevel, kSky);
      pic.DrawStyle = PictureBox::DrawSolid;
    }

    // Besides drawing, this moves each bulkhead handle to 0.9 of top.
    DrawSideBulkheads(d, &pic, top, 1.4 * h, 1.2 * h);

    VerticalLine(pic, s, d.CurrentStationSection.X * S, RGB(200, 0, 0), false);

    if (d.LastClickedView == kSideViewCode) {
      DrawChineHandles(d, pic, kSideViewCode, ViewHandleMarks(h));
      DrawTransomMarks(d, pic, 1.05 * h);
      // The waterline handle is repositioned only while the side view is the last one clicked:
      // 97.5% of the way across, at the water level. In other cases it keeps its last position.
      d.WaterlineHandle.X = left + (right - left) * 0.975;
      d.WaterlineHandle.Y = d.WaterLevel;
      pic.FillColor = RGB(20, 20, 200);
      pic.Circle(d.WaterlineHandle.X, d.WaterlineHandle.Y, 2 * h);
    }

    if (d.CompartmentsEnabled == 1) DrawFittings(d, pic, sw.ZoomFactor);

    if (sw.LCBVisible) VerticalLine(pic, s, d.Hydro.LCBPosition, RGB(225, 0, 0), true);
    if (sw.LCFVisible) VerticalLine(pic, s, d.Hydro.WaterlineStart + d.Hydro.LCF, RGB(0, 0, 225), true);

    // Buttocks are left out while a drag is under way.
    if (d.ShowButtocks && !sw.IsDragging) DrawButtocks(d, pic, sw, false, true);
    return true;
  });
}

// --- top and bottom views ----------------------------------------------------------

bool drawTOPVIEWSCREEN(Design& d, PictureBox& pic, const ViewSwitches& sw) {
  return DrawPlanView(d, pic, sw, kTopViewCode);
}

bool drawBOTTOMVIEWSCREEN(Design& d, PictureBox& pic, const ViewSwitches& sw) {
  return DrawPlanView(d, pic, sw, kBottomViewCode);
}

// --- stations window -----------------------------------------------------------------

namespace {

// A dimension caption: the value in display units, two decimals, a blank for
// the sign, no zero before the point, then the unit.
QString DimensionText(double inches, const Settings& prefs) {
  // The value is rounded half-even to hundredths of a display unit; an empty result is shown as 0.
  // For example, 12 inches at a LengthFactor of 2.54 gives 3048 hundredths, or 30.48. Trailing
  // blanks are trimmed before the unit is appended.
  const auto hundredths = RoundHalfEven(inches * prefs.LengthFactor * 100);
  const double v = hundredths ? static_cast<double>(*hundredths) / 100 : 0;
  std::string t = FormatFileDouble(v);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return QString::fromStdString(t + prefs.LengthUnit);
}

void Caption(PictureBox& pic, const QString& text, double left, double top) {
  pic.CurrentX = left;
  pic.CurrentY = top;
  pic.Print(text);
}

// Dimension lines for the current section, drawn in its scale in inches. Each line has end ticks 1
// long and a leader set 0.5 off. Gunnel width is always drawn; every other dimension only when it
// is greater than 0. Height goes left of the gunnel, draft and deck height go right of it, and the
// gunnel and deck heights go on the centre line.
void Dimensions(const Design& d, PictureBox& pic) {
  const Station& cs = d.CurrentStationSection;
  const double WL = d.WaterLevel;
  const double GW = cs.GunnelWidth, DH = cs.DeckHeight, Dr = cs.Draft, WLW = cs.WaterlineWidth, Ht = cs.Height,
               GH = cs.GunnelHeight, DHG = cs.DeckHeightToGunnel;
  const int grey = RGB(100, 100, 100);
  pic.FontSize = 8;
  auto tw = [&](const QString& t) { return pic.TextWidth(t); };
  auto th = [&](const QString& t) { return pic.TextHeight(t); };
  // top is the deck edge above the water and low is the draft below it; the vertical dimensions
  // run between these.
  const double top = WL + DH, low = WL - Dr;

  // Gunnel width.
  pic.Line(-GW / 2, top + 0.5, GW / 2, top + 0.5, grey);
  pic.Line(GW / 2, top, GW / 2, top + 1, grey);
  pic.Line(-GW / 2, top, -GW / 2, top + 1, grey);
  QString t = DimensionText(GW, d.Prefs);
  Caption(pic, t, -tw(t) / 2, top + 0.5 + th(t));
  // Waterline width.
  if (WLW > 0) {
    pic.Line(-WLW / 2, low - 0.5, WLW / 2, low - 0.5, grey);
    pic.Line(WLW / 2, low, WLW / 2, low - 1, grey);
    pic.Line(-WLW / 2, low, -WLW / 2, low - 1, grey);
    t = DimensionText(WLW, d.Prefs);
    Caption(pic, t, -tw(t) / 2, low - 0.5);
  }
  // Height.
  if (Ht > 0) {
    pic.Line(-GW / 2 - 1, top, -GW / 2, top, grey);
    pic.Line(-GW / 2 - 1, low, -GW / 2, low, grey);
    pic.Line(-GW / 2 - 0.5, top, -GW / 2 - 0.5, low, grey);
    t = DimensionText(Ht, d.Prefs);
    Caption(pic, t, -GW / 2 - 0.5 - tw(t), (top + low) / 2 + th(t) / 2);
  }
  // Water level.
  pic.Line(GW / 2 + 1, WL, GW / 2, WL, grey);
  // Draft.
  if (Dr > 0) {
    pic.Line(GW / 2 + 1, low, GW / 2, low, grey);
    pic.Line(GW / 2 + 0.5, WL, GW / 2 + 0.5, low, grey);
    t = DimensionText(Dr, d.Prefs);
    Caption(pic, t, GW / 2 + 0.5, WL - Dr / 2 + th(t) / 2);
  }
  // Deck height above water.
  if (DH > 0) {
    pic.Line(GW / 2 + 1, top, GW / 2, top, grey);
    pic.Line(GW / 2 + 0.5, top, GW / 2 + 0.5, WL, grey);
    t = DimensionText(DH, d.Prefs);
    Caption(pic, t, GW / 2 + 0.5, WL + DH / 2 + th(t) / 2);
  }
  // Gunnel height above water.
  if (GH > 0) {
    pic.Line(1, WL, -1, WL, grey);
    pic.Line(1, WL + GH, -1, WL + GH, grey);
    pic.Line(0, WL + GH, 0, WL, grey);
    t = DimensionText(GH, d.Prefs);
    Caption(pic, t, -tw(t), WL + GH / 2 + th(t + " ") / 2);
  }
  // Deck height above the gunnel.
  if (DHG > 0) {
    pic.Line(0.5, WL + GH, -0.5, WL + GH, grey);
    pic.Line(0, WL + GH, 0, WL + GH + DHG, grey);
    t = DimensionText(DHG, d.Prefs);
    Caption(pic, t, 0, WL + GH + DHG / 2 + th(t + " ") / 2);
  }
}

}  // namespace

// One body-plan station: filled half-section and the chine courses to the
// neighbour station (side -1 forward, left of the centre line; +1 aft).
void BodyPlanStation(const Design& d, PictureBox& pic, std::vector<Point2D>& buffer, int i, int side,
                     int neighbour, double shade) {
  // The shade, 0 to 255, sets a dark cyan fill. Above 50, the green and blue parts are shade - 50
  // rounded, so 255 gives 205; otherwise both are 15. The current station is outlined red at width
  // 2. Buffer points 1 and NC+2 sit on the centre line at the first and last chine's heights,
  // closing the half-section. The buffer must reach index NC+2.
  const double S = d.LengthScale;
  const int NC = d.NumChines;
  if (shade > 50) {
    const int g = Nearest16(shade - 50);
    pic.FillColor = RGB(0, g, g);
  } else {
    pic.FillColor = RGB(0, 15, 15);
  }
  pic.ForeColor = kBlack;
  pic.DrawWidth = 1;
  if (i == d.CurrentStation) {
    pic.ForeColor = RGB(255, 0, 0);
    pic.DrawWidth = 2;
  }
  const Station& st = At(d.Stations, i);
  At(buffer, 1) = Point2D{0, At(st.Points, 1).Y * S, 0};
  for (int j = 1; j <= NC; ++j) {
    const Point3D& p = At(st.Points, j);
    At(buffer, j + 1) = Point2D{side * p.Z * S, p.Y * S, 0};
  }
  At(buffer, NC + 2) = Point2D{0, At(st.Points, NC).Y * S, 0};
  FillPolygon(d, pic, kBodyPlanCode, NC + 2, buffer);
  pic.DrawWidth = 1;
  // A negative neighbour draws no chine courses, which is how station 0 on the aft side avoids
  // station -1.
  if (neighbour >= 0) {
    const Station& next = At(d.Stations, neighbour);
    for (int j = 1; j <= NC; ++j) {
      pic.ForeColor = kBlack;
      const Point3D& a = At(st.Points, j);
      const Point3D& b = At(next.Points, j);
      pic.Line(side * a.Z * S, a.Y * S, side * b.Z * S, b.Y * S);
    }
  }
  pic.DrawWidth = 1;
}

// Stations drawn later cover earlier ones. Each side therefore runs from the middle out to its
// end, leaving station 0 on top at the left and station N on top at the right, both at full shade
// 255. For example, with N = 8, the left side draws stations 6 down to 0 and the right side draws
// 2 up to 8, so stations 2 to 6 appear on both.
void DrawBodyPlan(const Design& d, PictureBox& pic, std::vector<Point2D>& buffer) {
  const int N = d.NumStations;
  for (int i = static_cast<int>(std::floor(0.75 * N)); i >= 0; --i)
    BodyPlanStation(d, pic, buffer, i, -1, i + 1, Div(N - i, N) * 255);
  for (int i = static_cast<int>(std::floor(0.25 * N)); i <= N; ++i)
    BodyPlanStation(d, pic, buffer, i, 1, i - 1, Div(i, N) * 255);
}

bool drawSECTIONscreens(Design& d, QWidget& window, PictureBox& FrontView, PictureBox& SectionEdit,
                        const ViewSwitches& sw, const std::function<void(double)>& makeSection) {
  return Trapped([&] {
    if (d.DesignOpen == 0) return false;
    const int NC = d.NumChines;
    if (NC < 1) DrawFail("no chines");
    At(d.Chines, NC);  // a count beyond the chines would size the buffer from a damaged file
    // The buffer has NC + 3 elements, so BodyPlanStation can use indices 1 to NC+2.
    std::vector<Point2D> buffer(static_cast<std::size_t>(std::max(0, NC + 2) + 1));

    // Layout: left and right halves of the window's outer size.
    const QRect outer = window.frameGeometry();
    // The right half takes the remainder, so an odd width is fully covered: 801 splits into 400
    // and 401.
    const int fw = outer.width() / 2;
    FrontView.setGeometry(0, FrontView.y(), fw, outer.height());
    SectionEdit.setGeometry(fw, SectionEdit.y(), outer.width() - fw, outer.height());

    // Fit records.
    const double LS = d.LengthScale;
    Point3D mx, mn;
    // The fit box reaches the stern end vertex's X and the hull top, and 0.6 of the beam across.
    // Inches are converted to model units. The Hull and Fit boxes are set alike, and a mouse
    // release in a view window copies Hull back into Fit.
    mx.X = At(d.Vertices, At(d.EndVertices, 2)).Position.X;
    mx.Y = Div(d.Hydro.HullTop, LS);
    mx.Z = Div(0.6 * d.BOA, LS);
    mn.Y = Div(d.Hydro.HullBottom, LS);
    d.HullMax = mx;
    d.HullMin = mn;
    d.FitMax = mx;
    d.FitMin = mn;

    // Model window.
    const double w = FrontView.PixelWidth(), h = FrontView.PixelHeight();
    const PlotExtent fit = FitBodyPlanWindow(d.FitMin, d.FitMax, LS, w, h, kStationsWindowMargins);
    const int L = fit.Left, R = fit.Right, B = fit.Bottom, T = fit.Top;
    d.BodyPlanExtent = PlotExtent{L, R, B, T};
    // The section uses the body plan's extent, so both pictures share one scale.
    d.SectionExtent = d.BodyPlanExtent;

    // Pictures.
    SectionEdit.ScalePixels();
    SectionEdit.ForeColor = kBlack;
    FrontView.ScalePixels();
    FrontView.FillStyle = PictureBox::FillSolid;
    FrontView.ForeColor = kBlack;
    FrontView.Scale(L, T, R, B);
    SectionEdit.Scale(d.SectionExtent.Left, d.SectionExtent.Top, d.SectionExtent.Right, d.SectionExtent.Bottom);

    const double WL = d.WaterLevel;
    // Both pictures get sky above the water level and water below it, before their rulers are
    // drawn.
    for (PictureBox* pic : {&FrontView, &SectionEdit}) {
      pic->LineBoxFilled(L, WL, R, T, kSky);
      pic->LineBoxFilled(L, WL, R, B, kWater);
    }
    for (PictureBox* pic : {&FrontView, &SectionEdit}) DrawRulers(*pic, L, R, T, B, d.Prefs.LengthFactor, false);

    // The current station's section.
    if (d.CurrentStationSection.X > 0 && d.CurrentStationSection.X < LS) {
      const double x = d.CurrentStationSection.X;
      // makeSection, when given, rebuilds CurrentStationSection at its own X before its points are
      // read.
      if (makeSection) makeSection(x);
      const Station& cs = d.CurrentStationSection;
      auto P = [&](int j) {
        const Point3D& p = At(cs.Points, j);
        return QPointF(p.Z * LS, p.Y * LS);
      };
      const QPointF p1 = P(1);
      // When chine 1 is off the centre line, a flat line joins it to the centre on both sides.
      if (p1.x() != 0) {
        SectionEdit.Line(0, p1.y(), p1.x(), p1.y(), kBlack);
        SectionEdit.Line(0, p1.y(), -p1.x(), p1.y(), kBlack);
      }
      // Panel k joins chines k and k+1, mirrored across the centre line.
      for (int k = 1; k <= d.NumPanels; ++k) {
        const QPointF a = P(k), b = P(k + 1);
        SectionEdit.Line(a.x(), a.y(), b.x(), b.y(), kBlack);
        SectionEdit.Line(-a.x(), a.y(), -b.x(), b.y(), kBlack);
      }
      if (sw.ShowDimensions) Dimensions(d, SectionEdit);
    }

    // Body plan: forward stations left of the centre line, aft ones right.
    DrawBodyPlan(d, FrontView, buffer);

    if (d.ShowButtocks && !sw.IsDragging) DrawButtocks(d, FrontView, sw, true, true);
    return true;
  });
}

}  // namespace plankora::views
