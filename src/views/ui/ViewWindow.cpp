/*
 * A floating window shows one of the side, top and bottom views (viewId 1, 2 or 3) in a picture
 * box that fills it, with a popup menu for the mouse mode and for switching views. The picture's
 * mouse events drive selection, panning and zooming. A press records a start point in the view's
 * ViewState, moves hold a pending PanDrag or ZoomDrag and redraw, and the release folds them into
 * Pan and Zoom, then redraws the views and the stations window. Drawing goes through Form1's
 * drawers. All state lives in the program's Design and in the ViewState chosen by viewId.
 */
#include "views/ui/ViewWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <optional>

#include "platform/PictureBoxMapping.h"
#include "platform/System.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "shell/ui/ViewLayouts.h"
#include "views/frame.h"
#include "views/ui/ViewWindowsCommon.h"
#include "views/ui/frmStationsView.h"

namespace plankora {

ViewWindow::ViewWindow(Program& program, int viewId, const QString& name, const QString& title,
                       const QString& pictureName)
    : QWidget(nullptr), P(program), viewId_(viewId) {
  setObjectName(name);
  // No control box and no task-bar button.
  platform::SetWindowFrame(this, {.Caption = true, .InTaskBar = false});
  setWindowTitle(title);
  picture_ = new PictureBox(this);
  picture_->setObjectName(pictureName);
  picture_->setGeometry(0, 0, width(), height());

  mnuPopUpFormat = new QMenu(QStringLiteral("PopUpFormat"), this);
  // Giving each window's menu an object name built from its picture's name keeps the three popups'
  // names apart.
  mnuPopUpFormat->setObjectName(QStringLiteral("mnuPopUpFormat_") + pictureName);
  auto item = [&](const char* objectName, const char* caption) {
    QAction* a = mnuPopUpFormat->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(objectName));
    return a;
  };
  mnuSelect = item("mnuSelect", "Select");
  mnuPan = item("mnuPan", "Pan");
  mnuZoom = item("mnuZoom", "Zoom");
  for (QAction* a : {mnuSelect, mnuPan, mnuZoom}) a->setCheckable(true);
  mnuSelect->setChecked(true);
  mnuPopUpFormat->addSeparator();
  mnuSideView = item("mnuSideView", "Side View");
  mnuTopView = item("mnuTopView", "Top View");
  mnuBottomView = item("mnuBottomView", "Bottom View");
  connect(mnuSelect, &QAction::triggered, this, [this] { mnuSelect_Click(); });
  connect(mnuPan, &QAction::triggered, this, [this] { mnuPan_Click(); });
  connect(mnuZoom, &QAction::triggered, this, [this] { mnuZoom_Click(); });
  // The view items pass the same codes used for viewId.
  connect(mnuSideView, &QAction::triggered, this, [this] { ShowView(1); });
  connect(mnuTopView, &QAction::triggered, this, [this] { ShowView(2); });
  connect(mnuBottomView, &QAction::triggered, this, [this] { ShowView(3); });

  connect(picture_, &PictureBox::MouseDown, this, &ViewWindow::Picture_MouseDown);
  connect(picture_, &PictureBox::MouseMove, this, &ViewWindow::Picture_MouseMove);
  connect(picture_, &PictureBox::MouseUp, this, &ViewWindow::Picture_MouseUp);
  connect(picture_, &PictureBox::DblClick, this, &ViewWindow::Picture_DblClick);
  connect(picture_, &PictureBox::KeyDown, this, &ViewWindow::Picture_KeyDown);
  connect(picture_, &PictureBox::KeyUp, this, &ViewWindow::Picture_KeyUp);
}

// The picture hands on a pending key release when it loses focus, and it
// loses focus while the base of this window tears down its children: by then
// this window's own part is gone, so nothing may reach it any more.
ViewWindow::~ViewWindow() { picture_->disconnect(this); }

// The state is looked up in the design on every call rather than held.
ViewState& ViewWindow::State() { return ViewStateOf(P.design, viewId_); }

// The window cannot be closed from its frame; every close request is refused.
void ViewWindow::closeEvent(QCloseEvent* e) { e->ignore(); }

// Any id other than 1 or 2 redraws the bottom view.
void ViewWindow::Redraw() {
  Form1& f = P.form1();
  if (viewId_ == 1)
    f.drawRIGHTVIEWscreen();
  else if (viewId_ == 2)
    f.drawTOPVIEWSCREEN();
  else
    f.drawBOTTOMVIEWSCREEN();
}

// --- mouse ---------------------------------------------------------------------

void ViewWindow::Picture_MouseDown(int button, int, double x, double y) {
  Design& d = P.design;
  if (d.DesignOpen == 0) return;
  // The side view does not store the mouse position on a press; it keeps the one from the last
  // move. Model coordinates are inches divided by LengthScale, or 0 when the scale is 0.
  if (viewId_ != 1) {
    d.MouseX = x;
    d.MouseY = y;
    d.MouseModelX = d.LengthScale != 0 ? x / d.LengthScale : 0;
    d.MouseModelY = d.LengthScale != 0 ? y / d.LengthScale : 0;
  }
  ViewState& s = State();
  // Button 2 only opens the popup, with no select, pan or zoom.
  if (button == 2) {
    mnuPopUpFormat->popup(QCursor::pos());
    return;
  }
  int mode = s.MouseMode;
  // Button 4 pans whatever the mouse mode is.
  if (button == 4) mode = 1;
  switch (mode) {
    case 0: SelectPress(button, x, y); break;
    case 1:
      GetMousePosition(d);
      s.IsPanning = -1;
      s.PanStart = d.CursorPos;
      break;
    case 2:
      GetMousePosition(d);
      s.IsZooming = -1;
      s.ZoomStart = d.CursorPos;
      s.ZoomCentreX = x;
      s.ZoomCentreY = y;
      break;
    default: break;
  }
}

void ViewWindow::Picture_MouseMove(int button, int, double x, double y) {
  Design& d = P.design;
  if (d.DesignOpen == 0) return;
  d.MouseX = x;
  d.MouseY = y;
  ShowCursorReadout(P, x, y);
  d.MouseModelX = d.LengthScale != 0 ? x / d.LengthScale : 0;
  d.MouseModelY = d.LengthScale != 0 ? y / d.LengthScale : 0;
  ViewState& s = State();
  // Panning is tested before the mode, so a button-4 pan keeps working in the select and zoom
  // modes.
  if (s.IsPanning) {
    PanDrag();
    Redraw();
    return;
  }
  switch (s.MouseMode) {
    case 0: SelectMove(button, x, y); break;
    case 2:
      if (s.IsZooming) {
        ZoomDrag();
        Redraw();
      }
      break;
    default: break;
  }
}

// Cursor travel is scaled by twips per pixel and by extent per picture pixel. For example, 10 of
// travel at 15 twips per pixel, with an extent of 100 over 500 pixels, gives 10 * 15 / 2 * 100 /
// 500 = 15. The X difference is start minus now and the Y difference is now minus start, so the
// two axes have opposite signs.
void ViewWindow::PanDrag() {
  Design& d = P.design;
  ViewState& s = State();
  GetMousePosition(d);
  const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  s.PanDragX = (s.PanStart.X - d.CursorPos.X) * tx / 2 * (s.ExtentX.Right - s.ExtentX.Left) /
               static_cast<double>(picture_->PixelWidth());
  s.PanDragY = (d.CursorPos.Y - s.PanStart.Y) * ty / 2 * (s.ExtentY.Top - s.ExtentY.Bottom) /
               static_cast<double>(picture_->PixelHeight());
}

void ViewWindow::ZoomDrag() {
  Design& d = P.design;
  ViewState& s = State();
  GetMousePosition(d);
  // Each unit of vertical travel adds 0.02, so 50 units of travel add 1.0.
  s.ZoomDrag = (d.CursorPos.Y - s.ZoomStart.Y) * 0.02;
}

void ViewWindow::Picture_MouseUp(int button, int, double x, double y) {
  Design& d = P.design;
  // The drag flag is cleared even when no design is open.
  d.IsDragging = 0;
  if (d.DesignOpen != 0) {
    ViewState& s = State();
    s.PanX += s.PanDragX;
    s.PanY += s.PanDragY;
    s.Zoom += s.ZoomDrag;
    // Zoom is clamped to -0.9 through 3, so a Zoom of 2.5 plus a drag of 1.0 ends at 3.
    if (s.Zoom < -0.9) s.Zoom = -0.9;
    if (s.Zoom > 3) s.Zoom = 3;
    s.PanDragX = s.PanDragY = s.ZoomDrag = 0;
    s.PanStart = CursorPoint{};
    s.ZoomStart = CursorPoint{};
    s.IsPanning = 0;
    s.IsZooming = 0;
    // The fit box returns to the hull box before the redraws.
    d.FitMin = d.HullMin;
    d.FitMax = d.HullMax;
    SelectRelease(button, x, y);
    Form1& f = P.form1();
    f.drawTOPVIEWSCREEN();
    f.drawRIGHTVIEWscreen();
    f.drawBOTTOMVIEWSCREEN();
    f.drawSECTIONscreens();
    f.StartTimer1();
  }
  // Every release ends a vertex drag, whatever the release above found.
  d.DraggedVertex = -1;
  d.IsDragMoved = 0;
  ActivateView(P, viewId_);
}

void ViewWindow::Picture_DblClick() {
  Design& d = P.design;
  if (d.DesignOpen == 0) return;
  const auto endX = [&](int k) -> std::optional<double> {
    const int id = d.EndVertices[static_cast<std::size_t>(k)];
    // An end vertex id outside Vertices leaves the double-click with no effect.
    if (id < 0 || id >= static_cast<int>(d.Vertices.size())) return std::nullopt;
    return d.Vertices[static_cast<std::size_t>(id)].Position.X;
  };
  const auto bow = endX(1), stern = endX(2);
  if (!bow || !stern) return;
  // Only a position strictly between the bow and stern end vertices picks a new section.
  if (!(d.MouseModelX > *bow && d.MouseModelX < *stern)) return;
  MakeCurrentSection(P, d.MouseModelX);
  P.stationsView().Text1->setText(StationPositionText(d));
  Form1& f = P.form1();
  f.drawTOPVIEWSCREEN();
  f.drawRIGHTVIEWscreen();
  f.drawBOTTOMVIEWSCREEN();
  f.drawSECTIONscreens();
}

// --- menu ----------------------------------------------------------------------

void ViewWindow::SetMouseMode(int mode) {
  // The menu checks, the cursor and the stored mode are kept in step: 0 is select, 1 is pan, 2 is
  // zoom.
  mnuSelect->setChecked(mode == 0);
  mnuPan->setChecked(mode == 1);
  mnuZoom->setChecked(mode == 2);
  picture_->setCursor(mode == 1 ? Qt::SizeAllCursor : mode == 2 ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
  State().MouseMode = mode;
}

void ViewWindow::mnuSelect_Click() { SetMouseMode(0); }
void ViewWindow::mnuPan_Click() { SetMouseMode(1); }
void ViewWindow::mnuZoom_Click() { SetMouseMode(2); }

void ViewWindow::ShowView(int v) {
  // Choosing this window's own view only activates it and brings it forward.
  if (v == viewId_) {
    ActivateView(P, viewId_);
    raise();
    return;
  }
  QWidget* other = P.viewWindow(v);
  if (!other) return;
  other->show();
  other->raise();
  // The other window is shown, then SwapViews and ApplyViewLayout run before the other view
  // becomes active.
  SwapViews(P, viewId_, v);
  ApplyViewLayout(P);
  ActivateView(P, v);
}

// --- window --------------------------------------------------------------------

void ViewWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) ActivateView(P, viewId_);
}

void ViewWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  picture_->setGeometry(0, 0, width(), height());
  // While the program applies a layout, or while the window is hidden, a resize does not make this
  // view active. The picture is redrawn in every case.
  if (!P.IsApplyingLayout && isVisible()) ActivateView(P, viewId_);
  Redraw();
}

void ViewWindow::keyPressEvent(QKeyEvent* e) {
  // The Control key brings the main window forward; the key still goes on to the base handler.
  if (e->key() == Qt::Key_Control) P.form1().raise();
  QWidget::keyPressEvent(e);
}

}  // namespace plankora
