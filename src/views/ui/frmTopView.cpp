#include "views/ui/frmTopView.h"

#include <QEvent>

#include "shell/ui/Program.h"
#include "shell/ui/ViewLayouts.h"

namespace plankora {

frmTopView::frmTopView(Program& program) : QWidget(nullptr), P(program) {
  setObjectName("frmTopView");
  setWindowTitle("Top View");
}

// The layout records where the views stand whenever one is activated,
// resized by the user or clicked in.
void frmTopView::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) ActivateView(P, kViewId);
}

void frmTopView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!P.IsApplyingLayout && isVisible()) ActivateView(P, kViewId);
}

void frmTopView::mouseReleaseEvent(QMouseEvent* e) {
  QWidget::mouseReleaseEvent(e);
  ActivateView(P, kViewId);
}

}  // namespace plankora
