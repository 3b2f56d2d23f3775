// The side view window: one picture box, RightView, that fills it.
#pragma once

#include "views/ui/ViewWindow.h"

namespace plankora {

class frmRightView : public ViewWindow {
  Q_OBJECT
 public:
  explicit frmRightView(Program& program);
  static constexpr int kViewId = 1;

  PictureBox* RightView = nullptr;
};

}  // namespace plankora
