/*
 * Builds the bottom view window (view id 3) on ViewWindow and points BottomView at the picture
 * that Picture() returns.
 */
#include "views/ui/frmBottomView.h"

namespace plankora {

frmBottomView::frmBottomView(Program& program)
    : ViewWindow(program, kViewId, QStringLiteral("frmBottomView"), QStringLiteral("Bottom View"),
                 QStringLiteral("BottomView")) {
  BottomView = &Picture();
}

}  // namespace plankora
