#include "views/ui/frmTopView.h"

namespace plankora {

frmTopView::frmTopView(Program& program)
    : ViewWindow(program, kViewId, QStringLiteral("frmTopView"), QStringLiteral("Top View"),
                 QStringLiteral("TopView")) {
  TopView = &Picture();
}

}  // namespace plankora
