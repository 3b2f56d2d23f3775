// Mouse and arrow-key editing in the main window's side, top and bottom
// panes. The panes edit through the view windows' path (EditingHandlers.h)
// under their own rules: a reach of LengthScale / 204 / ZoomFactor inches,
// any button, the view order left alone, and the four drawers and Timer1
// after every release.
#include "geometry/floaters.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "views/ui/EditingHandlers.h"
#include "views/ui/ViewWindowsCommon.h"

namespace plankora {

void Form1::PaneMouseDown(int view, double x, double y) {
  Design& d = P.design;
  // A plan pane records the pointer and itself even without a design.
  if (view != 1) {
    d.MouseX = x;
    d.MouseY = y;
    d.LastClickedView = view;
  }
  if (d.DesignOpen == 0) return;
  // Every vertex mark is cleared before the press. The loop stops at NumVertices or the array's
  // end, whichever comes first, and slot 0 is skipped.
  for (int i = 1; i <= d.NumVertices && i < static_cast<int>(d.Vertices.size()); ++i)
    d.Vertices[static_cast<std::size_t>(i)].Marked = 0;
  // The pane settings are rebuilt on each event from the current LengthScale and ZoomFactor.
  EditPress(P, PaneEditSettings(d, view, ZoomFactor), x, y);
  // The side pane keeps the grabbed vertex's position at the press in PanePickPoint.
  if (view == 1 && d.DraggedVertex >= 1 && d.DraggedVertex < static_cast<int>(d.Vertices.size()))
    PanePickPoint = d.Vertices[static_cast<std::size_t>(d.DraggedVertex)].Position;
}

void Form1::PaneMouseMove(int view, double x, double y) {
  Design& d = P.design;
  d.MouseX = x;
  d.MouseY = y;
  // The side pane shows the read-out even with no design open; plan panes only with one.
  if (view == 1) ShowCursorReadout(P, x, y);
  if (d.DesignOpen == 0) return;
  if (view != 1) ShowCursorReadout(P, x, y);
  const int v = d.DraggedVertex;
  // While a floater vertex of Kind 0 is dragged in the side pane, PanePickPoint follows the mouse.
  // X and Y are divided by LengthScale (tested non-zero first), and the vertex's own Z is kept.
  if (view == 1 && d.LengthScale != 0 && v >= 1 && v <= d.NumVertices && v < static_cast<int>(d.Vertices.size()) &&
      d.Vertices[static_cast<std::size_t>(v)].Kind == 0 && IsFloater(d, v) != -1) {
    const double z = d.Vertices[static_cast<std::size_t>(v)].Position.Z;
    PanePickPoint = Point3D{};
    PanePickPoint.X = x / d.LengthScale;
    PanePickPoint.Y = y / d.LengthScale;
    PanePickPoint.Z = z;
  }
  EditMove(P, PaneEditSettings(d, view, ZoomFactor), x, y);
}

void Form1::PaneMouseUp(int view) {
  Design& d = P.design;
  // IsDragging is cleared before EditRelease, as EditRelease requires.
  d.IsDragging = 0;
  if (d.DesignOpen != 0) {
    // The fit box goes back to the hull box, so the redraws after the release refit to the hull.
    d.FitMin = d.HullMin;
    d.FitMax = d.HullMax;
    EditRelease(P, PaneEditSettings(d, view, ZoomFactor));
    drawTOPVIEWSCREEN();
    drawRIGHTVIEWscreen();
    drawBOTTOMVIEWSCREEN();
    drawSECTIONscreens();
    StartTimer1();
  }
  // Reset whether or not a design is open.
  d.DraggedVertex = -1;
  d.IsDragMoved = 0;
}

// The button and modifier arguments are dropped; any button edits.
void Form1::RightView_MouseDown(int, int, double x, double y) { PaneMouseDown(1, x, y); }
void Form1::RightView_MouseMove(int, int, double x, double y) { PaneMouseMove(1, x, y); }
void Form1::RightView_MouseUp(int, int, double, double) { PaneMouseUp(1); }
void Form1::TopView_MouseDown(int, int, double x, double y) { PaneMouseDown(2, x, y); }
void Form1::TopView_MouseMove(int, int, double x, double y) { PaneMouseMove(2, x, y); }
void Form1::TopView_MouseUp(int, int, double, double) { PaneMouseUp(2); }
void Form1::BottomView_MouseDown(int, int, double x, double y) { PaneMouseDown(3, x, y); }
void Form1::BottomView_MouseMove(int, int, double x, double y) { PaneMouseMove(3, x, y); }
void Form1::BottomView_MouseUp(int, int, double, double) { PaneMouseUp(3); }

void Form1::RightView_KeyDown(int key, int) { EditKeyDown(P, PaneEditSettings(P.design, 1, ZoomFactor), key); }
void Form1::RightView_KeyUp(int key, int) { EditKeyUp(P, PaneEditSettings(P.design, 1, ZoomFactor), key); }
void Form1::TopView_KeyDown(int key, int) { EditKeyDown(P, PaneEditSettings(P.design, 2, ZoomFactor), key); }
void Form1::TopView_KeyUp(int key, int) { EditKeyUp(P, PaneEditSettings(P.design, 2, ZoomFactor), key); }
void Form1::BottomView_KeyDown(int key, int) { EditKeyDown(P, PaneEditSettings(P.design, 3, ZoomFactor), key); }
void Form1::BottomView_KeyUp(int key, int) { EditKeyUp(P, PaneEditSettings(P.design, 3, ZoomFactor), key); }

}  // namespace plankora
