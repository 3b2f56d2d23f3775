/*
 * Builds the side view window (view id 1) on ViewWindow and points RightView at the picture that
 * Picture() returns.
 */
#include "views/ui/frmRightView.h"

namespace plankora {

frmRightView::frmRightView(Program& program)
    : ViewWindow(program, kViewId, QStringLiteral("frmRightView"), QStringLiteral("Side View"),
                 QStringLiteral("RightView")) {
  RightView = &Picture();
}

}  // namespace plankora
