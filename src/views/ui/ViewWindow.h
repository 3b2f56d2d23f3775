// The side, top and bottom view windows as one family: one picture box that
// fills the window, a pop-up menu for the mouse mode and for exchanging
// views, panning and zooming, the release that ends every gesture, and the
// double click that chooses the current station. Select-mode editing plugs
// in through SelectPress, SelectMove and SelectRelease.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/PictureBox.h"
#include "views/viewstate.h"

class QAction;
class QMenu;

namespace plankora {

class Program;
struct EditSettings;

class ViewWindow : public QWidget {
  Q_OBJECT
 public:
  ~ViewWindow() override;

  // The pop-up menu: Select, Pan, Zoom, then the three views.
  QMenu* mnuPopUpFormat = nullptr;
  QAction* mnuSelect = nullptr;
  QAction* mnuPan = nullptr;
  QAction* mnuZoom = nullptr;
  QAction* mnuSideView = nullptr;
  QAction* mnuTopView = nullptr;
  QAction* mnuBottomView = nullptr;

  int ViewId() const { return viewId_; }
  PictureBox& Picture() { return *picture_; }
  ViewState& State();

  // The mouse events of the picture, in its user units (button 1 left,
  // 2 right, 4 middle).
  void Picture_MouseDown(int button, int shift, double x, double y);
  void Picture_MouseMove(int button, int shift, double x, double y);
  void Picture_MouseUp(int button, int shift, double x, double y);
  void Picture_DblClick();
  // The arrow keys (37 to 40) nudge the selection; Ctrl (17) brings the main
  // window to the front. A hold gives one KeyUp at its end.
  void Picture_KeyDown(int keyCode, int shift);
  void Picture_KeyUp(int keyCode, int shift);

  void mnuSelect_Click();
  void mnuPan_Click();
  void mnuZoom_Click();
  // Shows view v (1 side, 2 top, 3 bottom) in this window's place.
  void ShowView(int v);

  // The window's own drawer.
  void Redraw();

 protected:
  // No control box: a close request (from a window manager that draws one
  // anyway) is refused, so the layout keeps its windows.
  void closeEvent(QCloseEvent* e) override;

  ViewWindow(Program& program, int viewId, const QString& name, const QString& title, const QString& pictureName);

  // Select-mode editing (views/editing.h): the side view's rules, or the
  // plan rules of the top and bottom views.
  virtual void SelectPress(int button, double x, double y);
  virtual void SelectMove(int button, double x, double y);
  virtual void SelectRelease(int button, double x, double y);
  // This window's editing rules (views/ui/EditingHandlers.h).
  EditSettings EditingSettings();

  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

  Program& P;

 private:
  void SetMouseMode(int mode);
  void PanDrag();
  void ZoomDrag();

  int viewId_;
  PictureBox* picture_;
};

}  // namespace plankora
