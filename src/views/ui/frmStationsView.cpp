#include "views/ui/frmStationsView.h"

#include <QEvent>

#include "shell/ui/Program.h"
#include "shell/ui/ViewLayouts.h"

namespace plankora {

frmStationsView::frmStationsView(Program& program) : QWidget(nullptr), P(program) {
  setObjectName("frmStationsView");
  setWindowTitle("Stations");
}

// The layout records where the views stand whenever one is activated,
// resized by the user or clicked in.
void frmStationsView::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) ActivateView(P, kViewId);
}

void frmStationsView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!P.IsApplyingLayout && isVisible()) ActivateView(P, kViewId);
}

void frmStationsView::mouseReleaseEvent(QMouseEvent* e) {
  QWidget::mouseReleaseEvent(e);
  ActivateView(P, kViewId);
}

}  // namespace plankora
