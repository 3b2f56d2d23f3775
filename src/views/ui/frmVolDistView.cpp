#include "views/ui/frmVolDistView.h"

#include <QEvent>

#include "shell/ui/Program.h"
#include "shell/ui/ViewLayouts.h"

namespace plankora {

frmVolDistView::frmVolDistView(Program& program) : QWidget(nullptr), P(program) {
  setObjectName("frmVolDistView");
  setWindowTitle("Volume Distribution");
}

// The layout records where the views stand whenever one is activated,
// resized by the user or clicked in.
void frmVolDistView::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) ActivateView(P, kViewId);
}

void frmVolDistView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!P.IsApplyingLayout && isVisible()) ActivateView(P, kViewId);
}

void frmVolDistView::mouseReleaseEvent(QMouseEvent* e) {
  QWidget::mouseReleaseEvent(e);
  ActivateView(P, kViewId);
}

}  // namespace plankora
