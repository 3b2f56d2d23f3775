#include "views/ui/frmBottomView.h"

#include <QEvent>

#include "shell/ui/Program.h"
#include "shell/ui/ViewLayouts.h"

namespace plankora {

frmBottomView::frmBottomView(Program& program) : QWidget(nullptr), P(program) {
  setObjectName("frmBottomView");
  setWindowTitle("Bottom View");
}

// The layout records where the views stand whenever one is activated,
// resized by the user or clicked in.
void frmBottomView::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) ActivateView(P, kViewId);
}

void frmBottomView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!P.IsApplyingLayout && isVisible()) ActivateView(P, kViewId);
}

void frmBottomView::mouseReleaseEvent(QMouseEvent* e) {
  QWidget::mouseReleaseEvent(e);
  ActivateView(P, kViewId);
}

}  // namespace plankora
