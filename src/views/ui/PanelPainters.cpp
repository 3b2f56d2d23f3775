// The panel painters of the side, top and bottom views, the segment tracers,
// the filled polygon of the stations window and the chine-handle passes.
#include <QString>
#include <array>

#include "geometry/mapping.h"
#include "platform/PictureBox.h"
#include "platform/PictureBoxMapping.h"
#include "views/colour.h"
#include "views/drawcheck.h"
#include "views/frame.h"
#include "views/trace.h"
#include "views/ui/ViewDrawers.h"

namespace plankora::views {

namespace {

// The colours of the panel labels (kNumberColour), the joint marks and lines (kJointColour), the
// fill of the panel picked for a joint (kJointPanelColour), the transom outlines (kTransomColour)
// and the seats and compartments (kFittingColour).
const int kNumberColour = RGB(255, 150, 20);
const int kJointColour = RGB(155, 255, 20);
const int kJointPanelColour = RGB(175, 100, 75);
const int kTransomColour = RGB(0, 145, 145);
const int kFittingColour = RGB(0, 205, 205);

// The mapping of a view's model window, times 20, onto the picture's client
// area. The products are taken in 32 bits.
ViewMapping PanelMapping(PictureBox& pic, const ViewState& s) {
  // The window is the view's extent scaled by 20 to match the path points, which reach the picture
  // through PathCoordinate, and FittingFigure's outline points, which are multiplied by 20 too.
  const RectL c = pic.GetClientRect();
  const ViewRect viewport{c.Left, c.Top, c.Right, c.Bottom};
  const ViewRect window{s.ExtentX.Left * 20, s.ExtentY.Top * 20, s.ExtentX.Right * 20, s.ExtentY.Bottom * 20};
  return MakeMapping(viewport, window, false);
}

// The fill of panel i of n: a blue-green ramp from base down by 200 / n a panel.
int RampColour(double base, int i, int n) {
  // The same shade goes into green and blue with red at zero, so every panel fill is a blue-green.
  const int g = PanelShade(base, i, n);
  return RGB(0, g, g);
}

// Closes the path opened by the caller's BeginPath; with sw.Solid the figure is outlined and
// filled with the current FillColor, otherwise only outlined.
void FinishFigure(PictureBox& pic, const ViewSwitches& sw) {
  pic.EndPath();
  if (sw.Solid)
    pic.StrokeAndFillPath();
  else
    pic.StrokePath();
}

// j indexes the chine's segment list from 1 as the callers loop; the list entry is the segment's
// index into d.Segments.
const Segment& SegmentAt(const Design& d, const std::vector<int>& list, int j) {
  return At(d.Segments, At(list, j));
}

// The start vertex of a chine's first segment of the given list.
const Point3D& ChineStart(const Design& d, const std::vector<int>& list) {
  // Entry 1 is the first segment, so this is where the panel's path starts before TracePanel
  // extends it.
  return At(d.Vertices, SegmentAt(d, list, 1).StartVertex).Position;
}

// One panel's figure: along the top chine, back along the bottom chine.
void TracePanel(const Design& d, PictureBox& pic, int view, const Chine& top, const Chine& bottom, bool plan,
                bool mirrored, double& boa) {
  // The plan lists feed the top and bottom views and the profile lists feed the side view; the
  // loop counts come from the Num fields, not from the lists' sizes.
  const std::vector<int>& topList = plan ? top.PlanSegments : top.ProfileSegments;
  const std::vector<int>& bottomList = plan ? bottom.PlanSegments : bottom.ProfileSegments;
  const int topCount = plan ? top.NumPlanSegments : top.NumProfileSegments;
  const int bottomCount = plan ? bottom.NumPlanSegments : bottom.NumProfileSegments;
  // The top chine is traced forward, then the bottom chine backward with reverse set, so the two
  // runs join into one closed loop for FinishFigure; boa passes by reference through every trace.
  for (int j = 1; j <= topCount; ++j) {
    const Segment& s = SegmentAt(d, topList, j);
    if (mirrored)
      TraceMirroredSegment(d, pic, view, s, false, boa);
    else
      TraceSegment(d, pic, view, s, false, boa);
  }
  for (int j = bottomCount; j >= 1; --j) {
    const Segment& s = SegmentAt(d, bottomList, j);
    if (mirrored)
      TraceMirroredSegment(d, pic, view, s, true, boa);
    else
      TraceSegment(d, pic, view, s, true, boa);
  }
}

// Drawn after the mapping is restored, so x and y are unscaled model numbers; colour and bold are
// reset afterwards, but the font size stays at 16.
void PrintPanelNumber(PictureBox& pic, int i, double x, double y) {
  pic.Circle(x, y, 0.2, kNumberColour);
  pic.ForeColor = kNumberColour;
  pic.FontBold = true;
  pic.FontSize = 16;
  pic.CurrentX = x;
  pic.CurrentY = y;
  pic.Print(QStringLiteral(" %1 ").arg(i));
  pic.ForeColor = RGB(0, 0, 0);
  pic.FontBold = false;
}

// The joint being placed: its two ends and a dotted line between them.
void DrawPendingJoint(PictureBox& pic, double x1, double y1, double x2, double y2) {
  // The draw style goes back to solid so that later lines in the same picture are not dotted.
  pic.Circle(x1, y1, 0.2, kJointColour);
  pic.Circle(x2, y2, 0.2, kJointColour);
  pic.DrawStyle = PictureBox::DrawDot;
  pic.Line(x1, y1, x2, y2, kJointColour);
  pic.DrawStyle = PictureBox::DrawSolid;
}

// A selected joint gets larger end circles (0.4 against 0.2 for a pending joint); the line is
// drawn either way.
void DrawJoint(PictureBox& pic, bool selected, double x1, double y1, double x2, double y2) {
  if (selected) {
    pic.Circle(x1, y1, 0.4, kJointColour);
    pic.Circle(x2, y2, 0.4, kJointColour);
  }
  pic.Line(x1, y1, x2, y2, kJointColour);
}

// A transom's outline in the plan views: its vertices at +Z, back at -Z
// (the last vertex once), and home to the first.
void TransomFigure(const Design& d, PictureBox& pic, const std::vector<int>& ids, int n, bool moveFirst,
                   const ViewSwitches& sw) {
  // Transom vertex lists are indexed from 0 here, unlike the 1-based chine lists.
  auto pos = [&](int k) -> const Point3D& { return At(d.Vertices, At(ids, k)).Position; };
  const int x0 = PathCoordinate(d, pos(0).X), z0 = PathCoordinate(d, pos(0).Z);
  // With moveFirst the current position is also set before the path opens; the top view passes
  // true, the bottom view false.
  if (moveFirst) pic.MoveToEx(x0, z0);
  pic.BeginPath();
  pic.MoveToEx(x0, z0);
  for (int k = 1; k <= n - 1; ++k) pic.LineTo(PathCoordinate(d, pos(k).X), PathCoordinate(d, pos(k).Z));
  // With n = 3 the figure runs v0, v1, v2 at +Z, then v1, v0 at -Z, then back to v0 at +Z.
  for (int k = n - 2; k >= 0; --k) pic.LineTo(PathCoordinate(d, pos(k).X), PathCoordinate(d, -pos(k).Z));
  pic.LineTo(x0, z0);
  FinishFigure(pic, sw);
}

// A seat's or compartment's outline (inches), on both sides.
void FittingFigure(PictureBox& pic, const Fitting& f, const ViewSwitches& sw) {
  // The loops run k from 0 to m inclusive, so m + 1 outline entries are read; with m = 4 that is
  // entries 0 to 4.
  const int m = f.NumOutlinePoints;
  auto X = [&](int k) { return Nearest32(At(f.Outline, k).X * 20); };
  auto Y = [&](int k) { return Nearest32(At(f.Outline, k).Y * 20); };
  pic.MoveToEx(X(0), Y(0));
  pic.BeginPath();
  pic.MoveToEx(X(0), Y(0));
  for (int k = 0; k <= m; ++k) pic.LineTo(X(k), Y(k));
  // The return run negates Y, which mirrors the outline across the centreline.
  for (int k = m; k >= 0; --k) pic.LineTo(X(k), -Y(k));
  pic.LineTo(X(0), Y(0));
  FinishFigure(pic, sw);
}

}  // namespace

// --- tracers -------------------------------------------------------------------

namespace {
void Trace(const Design& d, PictureBox& pic, int view, const Segment& seg, bool reverse, bool mirrored,
           double& boa) {
  // A per-thread buffer reused across calls so that tracing each segment does not allocate again;
  // it is cleared first so that no points are left from the previous segment.
  thread_local std::vector<PathPoint> points;
  points.clear();
  TraceSegmentPoints(d, seg, view, reverse, mirrored, boa, points);
  // Only LineTo is issued, so the segment extends whatever figure is open; the caller must have
  // set a current point.
  for (const PathPoint& p : points) pic.LineTo(p.X, p.Y);
}
}  // namespace

// The two tracers differ only in the mirrored flag passed to Trace.
void TraceSegment(const Design& d, PictureBox& pic, int view, const Segment& seg, bool reverse, double& boa) {
  Trace(d, pic, view, seg, reverse, false, boa);
}

void TraceMirroredSegment(const Design& d, PictureBox& pic, int view, const Segment& seg, bool reverse,
                          double& boa) {
  Trace(d, pic, view, seg, reverse, true, boa);
}

// --- side view -------------------------------------------------------------------

void DrawRightViewPanels(Design& d, PictureBox& pic, const ViewSwitches& sw) {
  // With boa starting at -1, only this pane's segments set d.BOA.
  double boa = -1;
  DrawRightViewPanels(d, pic, sw, boa);
  d.BOA = boa;
}

void DrawRightViewPanels(Design& d, PictureBox& pic, const ViewSwitches& sw, double& boa) {
  // The 20× mapping covers the filled panels only; it is restored before the labels and joints,
  // which use unscaled coordinates.
  ScopedMapping mapping(pic, PanelMapping(pic, d.SideViewState));
  for (int i = 1; i <= d.NumPanels; ++i) {
    const Panel& panel = At(d.Panels, i);
    // The side view's ramp starts at 235, the top view's at 255.
    pic.FillColor = i == d.SelectedJointPanel ? kJointPanelColour : RampColour(235, i, d.NumPanels);
    const Chine& top = At(d.Chines, panel.TopChine);
    const Chine& bottom = At(d.Chines, panel.BottomChine);
    const Point3D& s = ChineStart(d, top.ProfileSegments);
    const int sx = PathCoordinate(d, s.X), sy = PathCoordinate(d, s.Y);
    // The start point is set before BeginPath and again inside it, so the figure opens at the
    // chine's first vertex.
    pic.MoveToEx(sx, sy);
    pic.BeginPath();
    pic.MoveToEx(sx, sy);
    // Profile lists, unmirrored: the side view draws one side only.
    TracePanel(d, pic, kSideViewCode, top, bottom, false, false, boa);
    FinishFigure(pic, sw);
  }
  mapping.Restore();

  if (sw.PanelNumbers) {
    for (int i = 1; i <= d.NumPanels; ++i) {
      const Point3D& lp = At(d.Panels, i).LabelPoint;
      PrintPanelNumber(pic, i, lp.X, lp.Y);
    }
  }
  // A pending joint shows in the side view for any selected panel; the plan views show it only
  // when the panel's IsHull matches their own.
  if (d.SelectedJointPanel != 0) {
    const PuzzleJoint& pj = d.PendingJoint;
    DrawPendingJoint(pic, pj.TopPoint.X, pj.TopPoint.Y, pj.BottomPoint.X, pj.BottomPoint.Y);
  }
  for (int j = 1; j <= d.NumJoints; ++j) {
    const PuzzleJoint& pj = At(d.PuzzleJoints, j);
    DrawJoint(pic, j == d.SelectedJoint, pj.TopPoint.X, pj.TopPoint.Y, pj.BottomPoint.X, pj.BottomPoint.Y);
  }
}

// --- top view ----------------------------------------------------------------------

void DrawTopViewPanels(Design& d, PictureBox& pic, const ViewSwitches& sw) {
  double boa = -1;
  DrawTopViewPanels(d, pic, sw, boa);
  d.BOA = boa;
}

void DrawTopViewPanels(Design& d, PictureBox& pic, const ViewSwitches& sw, double& boa) {
  // The transoms are painted before any panel, so the panels paint over them.
  ScopedMapping mapping(pic, PanelMapping(pic, d.TopViewState));
  if (d.HasBowTransom == 1) {
    pic.FillColor = kTransomColour;
    TransomFigure(d, pic, d.BowTransomVertices, d.NumBowTransomVertices, true, sw);
  }
  if (d.HasSternTransom == 1) {
    pic.FillColor = kTransomColour;
    TransomFigure(d, pic, d.SternTransomVertices, d.NumSternTransomVertices, true, sw);
  }
  // Panels are painted from the highest number down, so lower-numbered panels end up on top; each
  // one is painted twice, as drawn and mirrored.
  auto paintPanels = [&](int kind) {
    for (int i = d.NumPanels; i >= 1; --i) {
      const Panel& panel = At(d.Panels, i);
      if (panel.IsHull != kind) continue;
      pic.FillColor = i == d.SelectedJointPanel ? kJointPanelColour : RampColour(255, i, d.NumPanels);
      const Chine& top = At(d.Chines, panel.TopChine);
      const Chine& bottom = At(d.Chines, panel.BottomChine);
      const Point3D& s = ChineStart(d, top.PlanSegments);
      const int sx = PathCoordinate(d, s.X), sz = PathCoordinate(d, s.Z);
      for (bool mirrored : {false, true}) {
        pic.MoveToEx(sx, sz);
        pic.BeginPath();
        pic.MoveToEx(sx, sz);
        TracePanel(d, pic, kTopViewCode, top, bottom, true, mirrored, boa);
        FinishFigure(pic, sw);
      }
    }
  };
  // The layering is hull panels (IsHull 1), then compartments and seats, then panels with IsHull 0
  // over everything.
  paintPanels(1);
  if (d.CompartmentsEnabled == 1) {
    if (d.HasBowCompartment == 1) {
      pic.FillColor = kFittingColour;
      FittingFigure(pic, d.BowCompartment, sw);
    }
    if (d.HasSternCompartment == 1) {
      pic.FillColor = kFittingColour;
      FittingFigure(pic, d.SternCompartment, sw);
    }
    if (d.NumSeats != 0) {
      pic.FillColor = kFittingColour;
      for (int s = 1; s <= d.NumSeats; ++s) FittingFigure(pic, At(d.Seats, s), sw);
    }
  }
  paintPanels(0);
  mapping.Restore();

  // The top view labels only IsHull 0 panels, at their label point's X and Z.
  if (sw.PanelNumbers) {
    for (int i = 1; i <= d.NumPanels; ++i) {
      const Panel& panel = At(d.Panels, i);
      if (panel.IsHull == 0) PrintPanelNumber(pic, i, panel.LabelPoint.X, panel.LabelPoint.Z);
    }
  }
  if (d.SelectedJointPanel != 0 && At(d.Panels, d.SelectedJointPanel).IsHull == 0) {
    const PuzzleJoint& pj = d.PendingJoint;
    DrawPendingJoint(pic, pj.TopPoint.X, pj.TopPoint.Z, pj.BottomPoint.X, pj.BottomPoint.Z);
  }
  for (int j = 1; j <= d.NumJoints; ++j) {
    const PuzzleJoint& pj = At(d.PuzzleJoints, j);
    if (At(d.Panels, pj.Panel).IsHull != 0) continue;
    DrawJoint(pic, j == d.SelectedJoint, pj.TopPoint.X, pj.TopPoint.Z, pj.BottomPoint.X, pj.BottomPoint.Z);
  }
}

// --- bottom view ---------------------------------------------------------------

void DrawBottomViewPanels(Design& d, PictureBox& pic, const ViewSwitches& sw) {
  double boa = -1;
  DrawBottomViewPanels(d, pic, sw, boa);
  d.BOA = boa;
}

void DrawBottomViewPanels(Design& d, PictureBox& pic, const ViewSwitches& sw, double& boa) {
  ScopedMapping mapping(pic, PanelMapping(pic, d.BottomViewState));
  for (int i = 1; i <= d.NumPanels; ++i) {
    const Panel& panel = At(d.Panels, i);
    // Panels with IsHull 0 or 1 are both painted here; any other value is skipped.
    if (panel.IsHull != 1 && panel.IsHull != 0) continue;
    pic.FillColor = i == d.SelectedJointPanel ? kJointPanelColour : RampColour(235, i, d.NumPanels);
    const Chine& top = At(d.Chines, panel.TopChine);
    const Chine& bottom = At(d.Chines, panel.BottomChine);
    const Point3D& s = ChineStart(d, top.PlanSegments);
    const int sx = PathCoordinate(d, s.X), sz = PathCoordinate(d, s.Z);
    for (bool mirrored : {false, true}) {
      pic.BeginPath();
      pic.MoveToEx(sx, sz);
      TracePanel(d, pic, kBottomViewCode, top, bottom, true, mirrored, boa);
      FinishFigure(pic, sw);
    }
  }
  // Here the transoms come after the panels and overlay them.
  if (d.HasBowTransom == 1) {
    pic.FillColor = kTransomColour;
    TransomFigure(d, pic, d.BowTransomVertices, d.NumBowTransomVertices, false, sw);
  }
  if (d.HasSternTransom == 1) {
    pic.FillColor = kTransomColour;
    TransomFigure(d, pic, d.SternTransomVertices, d.NumSternTransomVertices, false, sw);
  }
  mapping.Restore();

  if (sw.PanelNumbers) {
    for (int i = 1; i <= d.NumPanels; ++i) {
      const Panel& panel = At(d.Panels, i);
      // The bottom view labels only IsHull 1 panels.
      if (panel.IsHull == 1) PrintPanelNumber(pic, i, panel.LabelPoint.X, panel.LabelPoint.Z);
    }
  }
  if (d.SelectedJointPanel != 0 && At(d.Panels, d.SelectedJointPanel).IsHull == 1) {
    const PuzzleJoint& pj = d.PendingJoint;
    DrawPendingJoint(pic, pj.TopPoint.X, pj.TopPoint.Z, pj.BottomPoint.X, pj.BottomPoint.Z);
  }
  for (int j = 1; j <= d.NumJoints; ++j) {
    const PuzzleJoint& pj = At(d.PuzzleJoints, j);
    if (At(d.Panels, pj.Panel).IsHull != 1) continue;
    DrawJoint(pic, j == d.SelectedJoint, pj.TopPoint.X, pj.TopPoint.Z, pj.BottomPoint.X, pj.BottomPoint.Z);
  }
}

// paneMode 0 paints all three panes and 1, 2 and 3 paint the side, top or bottom pane alone; panes
// holds them in that order.
void DrawAllViewPanels(Design& d, const std::array<PictureBox*, 3>& panes, int paneMode,
                       const ViewSwitches& sw) {
  // The beam overall is taken over every pane painted.
  double boa = -1;
  // d.BOA is -1 while the panes paint, and takes the beam found over all the painted panes only at
  // the end; a paneMode outside 0 to 3 leaves it at -1.
  d.BOA = boa;
  if (paneMode == 0 || paneMode == 1) DrawRightViewPanels(d, *panes[0], sw, boa);
  if (paneMode == 0 || paneMode == 2) DrawTopViewPanels(d, *panes[1], sw, boa);
  if (paneMode == 0 || paneMode == 3) DrawBottomViewPanels(d, *panes[2], sw, boa);
  d.BOA = boa;
}

// --- filled polygon ----------------------------------------------------------------

void FillPolygon(const Design& d, PictureBox& pic, int view, int n, const std::vector<Point2D>& points) {
  // At least one point is required.
  if (n < 1) DrawFail("no points");
  PlotExtent w;
  // The plan and side views take their window from their view state's extents; the body plan,
  // section and volume graph use their stored extents.
  switch (view) {
    case kSideViewCode:
    case kTopViewCode:
    case kBottomViewCode: {
      const ViewState& s = ViewStateOf(d, view);
      w = PlotExtent{s.ExtentX.Left, s.ExtentX.Right, s.ExtentY.Bottom, s.ExtentY.Top};
      break;
    }
    case kBodyPlanCode: w = d.BodyPlanExtent; break;
    case kSectionCode: w = d.SectionExtent; break;
    case kVolumeGraphCode: w = d.VolumeGraphExtent; break;
    default: DrawFail("no model window");
  }
  std::vector<PointL> pts(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // points is read from index 1 to n, so it must hold n + 1 entries.
    const Point2D& p = At(points, i + 1);
    // Point coordinates and the window are both scaled by 100 before Nearest32; (1.234, 0.5)
    // becomes (123, 50).
    pts[static_cast<std::size_t>(i)] = PointL{Nearest32(p.X * 100), Nearest32(p.Y * 100)};
  }
  const RectL c = pic.GetClientRect();
  const ViewRect viewport{c.Left, c.Top, c.Right, c.Bottom};
  const ViewRect window{w.Left * 100, w.Top * 100, w.Right * 100, w.Bottom * 100};
  ScopedMapping mapping(pic, MakeMapping(viewport, window, false));
  pic.Polygon(pts, n);
}

// --- chine handles -----------------------------------------------------------------

namespace {

// Circles are filled with the caller's FillColor; a selected point also gets a red square 2 × half
// across drawn at width 2, after which fill and width are reset so the circle is solid.
void PointMark(PictureBox& pic, double x, double y, double r, double half, bool selected) {
  if (selected) {
    pic.FillStyle = PictureBox::FillTransparent;
    pic.DrawWidth = 2;
    pic.LineBox(x - half, y - half, x + half, y + half, RGB(255, 12, 12));
  }
  pic.FillStyle = PictureBox::FillSolid;
  pic.DrawWidth = 1;
  pic.Circle(x, y, r);
}

}  // namespace

// View windows size the marks from h; BottomLinesAlways is false for them.
HandleMarks ViewHandleMarks(double h) { return HandleMarks{2 * h, h, 1.05 * h, false}; }

HandleMarks PaneHandleMarks(double lengthScale, double zoom) {
  // The marks shrink as the zoom grows: a lengthScale of 204 at zoom 2 gives u = 0.5, so the sizes
  // are 0.5, 0.25 and 0.325.
  const double u = lengthScale / 204 / zoom;
  return HandleMarks{u, 0.5 * u, 0.65 * u, true};
}

// Positions are multiplied by LengthScale; the vertical coordinate is Y in the side view and Z in
// the plan views.
void DrawChineHandles(Design& d, PictureBox& pic, int view, const HandleMarks& m) {
  const bool side = view == kSideViewCode;
  const double S = d.LengthScale;
  auto vtx = [&](int id) -> const Vertex& { return At(d.Vertices, id); };
  auto ord = [&](const Vertex& v) { return side ? v.Position.Y : v.Position.Z; };
  // Side view: both X and Y locked hides a point; plan views: X and Z.
  auto hidden = [&](const Vertex& v) { return v.LockX != 0 && (side ? v.LockY != 0 : v.LockZ != 0); };
  auto mark = [&](const Vertex& v, double r) {
    // A vertex is drawn as selected when its Position.Flag is nonzero.
    PointMark(pic, v.Position.X * S, ord(v) * S, r, m.SquareHalfSide, v.Position.Flag != 0);
  };
  auto line = [&](const Vertex& a, const Vertex& b) {
    pic.Line(a.Position.X * S, ord(a) * S, b.Position.X * S, ord(b) * S, RGB(0, 0, 0));
  };
  // everything: no segment test and no line left out (the pane passes over
  // a hull panel's top chine in the bottom view).
  auto markChine = [&](const Chine& c, bool everything) {
    const int count = side ? c.NumProfileSegments : c.NumPlanSegments;
    const std::vector<int>& list = side ? c.ProfileSegments : c.PlanSegments;
    for (int j = 1; j <= count; ++j) {
      const Segment& seg = SegmentAt(d, list, j);
      const Vertex& sv = vtx(seg.StartVertex);
      const Vertex& sh = vtx(seg.StartHandle);
      const Vertex& ev = vtx(seg.EndVertex);
      const Vertex& eh = vtx(seg.EndHandle);
      if (side) {
        // In the side view, handle lines and handle marks appear only for segments whose YakCurve
        // is 0, and anchors only for vertices whose own YakCurve is 0.
        if (seg.YakCurve == 0) {
          pic.DrawStyle = PictureBox::DrawDot;
          line(sv, sh);
          line(ev, eh);
          pic.DrawStyle = PictureBox::DrawSolid;
          if (!hidden(sh)) mark(sh, m.Handle);
          if (!hidden(eh)) mark(eh, m.Handle);
        }
        if (!hidden(sv) && sv.YakCurve == 0) mark(sv, m.Anchor);
        if (!hidden(ev) && ev.YakCurve == 0) mark(ev, m.Anchor);
      } else {
        // In the plan views, a segment with nonzero Kind is skipped unless everything is set.
        if (!everything && seg.Kind != 0) continue;
        // A handle line whose vertex and handle are both hidden is left out, except when drawing
        // everything or when a pane draws the bottom view.
        const bool omit = !everything && !(m.BottomLinesAlways && view == kBottomViewCode);
        pic.DrawStyle = PictureBox::DrawDot;
        // The dotted lines are drawn before the marks so that the marks sit on top of them.
        if (!(omit && hidden(sv) && hidden(sh))) line(sv, sh);
        if (!(omit && hidden(ev) && hidden(eh))) line(ev, eh);
        pic.DrawStyle = PictureBox::DrawSolid;
        if (!hidden(sh)) mark(sh, m.Handle);
        if (!hidden(eh)) mark(eh, m.Handle);
        if (!hidden(sv)) mark(sv, m.Anchor);
        if (!hidden(ev)) mark(ev, m.Anchor);
      }
    }
  };
  const int numPanels = d.NumPanels;
  for (int i = 1; i <= numPanels; ++i) {
    const Panel& panel = At(d.Panels, i);
    // The top view handles only IsHull 0 panels and the bottom view only IsHull 1 panels; the side
    // view handles all of them.
    if (view == kTopViewCode && panel.IsHull != 0) continue;
    if (view == kBottomViewCode && panel.IsHull != 1) continue;
    const Chine& top = At(d.Chines, panel.TopChine);
    // Each chine's marks are filled with that chine's own colour.
    pic.FillColor = top.Colour;
    // Only a pane drawing the bottom view treats the top chine as everything; the bottom chine
    // never is.
    markChine(top, m.BottomLinesAlways && view == kBottomViewCode);
    const Chine& bottom = At(d.Chines, panel.BottomChine);
    pic.FillColor = bottom.Colour;
    markChine(bottom, false);
  }
}

}  // namespace plankora::views
