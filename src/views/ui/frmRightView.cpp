#include "views/ui/frmRightView.h"

#include <QEvent>

#include "shell/ui/Program.h"
#include "shell/ui/ViewLayouts.h"

namespace plankora {

frmRightView::frmRightView(Program& program) : QWidget(nullptr), P(program) {
  setObjectName("frmRightView");
  setWindowTitle("Side View");
}

// The layout records where the views stand whenever one is activated,
// resized by the user or clicked in.
void frmRightView::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) ActivateView(P, kViewId);
}

void frmRightView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!P.IsApplyingLayout && isVisible()) ActivateView(P, kViewId);
}

void frmRightView::mouseReleaseEvent(QMouseEvent* e) {
  QWidget::mouseReleaseEvent(e);
  ActivateView(P, kViewId);
}

}  // namespace plankora
