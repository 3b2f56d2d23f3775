/*
 * Builds the volume-distribution window from one picture that always fills it. A resize with a
 * design open (re)starts a 500 ms single-shot timer, so a continuous frame drag ends in one
 * GetCalculations after the last resize. Clicks, activation and resizes report the window to
 * ActivateView as view 5, a close is refused, and Control brings the main form to the front.
 */
#include "views/ui/frmVolDistView.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

#include "platform/PictureBox.h"
#include "platform/System.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "shell/ui/ViewLayouts.h"

namespace plankora {

frmVolDistView::frmVolDistView(Program& program)
    : QWidget(nullptr), P(program) {
  // No control box and no task-bar button.
  platform::SetWindowFrame(this, {.Caption = true, .InTaskBar = false});
  setObjectName("frmVolDistView");
  setWindowTitle("Volume Distribution");
  TmrVolDistViewRedraw = new QTimer(this);
  TmrVolDistViewRedraw->setObjectName("TmrVolDistViewRedraw");
  TmrVolDistViewRedraw->setInterval(500);
  // Calling start() on a running QTimer restarts it, so each further resize pushes the recompute
  // back by another 500 ms.
  TmrVolDistViewRedraw->setSingleShot(true);
  connect(TmrVolDistViewRedraw, &QTimer::timeout, this, [this] { TmrVolDistViewRedraw_Timer(); });
  VolDistView = new PictureBox(this);
  VolDistView->setObjectName("VolDistView");
  // Sized to the widget's initial size here; resizeEvent keeps it matching afterwards.
  VolDistView->setGeometry(0, 0, width(), height());
  connect(VolDistView, &PictureBox::Click, this, [this] { ActivateView(P, kViewId); });
  connect(VolDistView, &PictureBox::KeyDown, this, [this](int key, int) {
    if (key == 17) P.form1().raise();
  });
}

void frmVolDistView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  VolDistView->setGeometry(0, 0, width(), height());
  if (P.design.DesignOpen != 0) TmrVolDistViewRedraw->start();
  if (!P.IsApplyingLayout && isVisible()) ActivateView(P, kViewId);
}

void frmVolDistView::TmrVolDistViewRedraw_Timer() {
  // DesignOpen is checked again because the design may have been closed during the wait.
  if (P.design.DesignOpen != 0) P.form1().GetCalculations();
  TmrVolDistViewRedraw->stop();
}

void frmVolDistView::closeEvent(QCloseEvent* e) { e->ignore(); }

void frmVolDistView::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) ActivateView(P, kViewId);
}

void frmVolDistView::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Control) P.form1().raise();
  QWidget::keyPressEvent(e);
}

}  // namespace plankora
