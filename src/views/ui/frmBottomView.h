// The bottom view window: one picture box, BottomView, that fills it.
#pragma once

#include "views/ui/ViewWindow.h"

namespace plankora {

class frmBottomView : public ViewWindow {
  Q_OBJECT
 public:
  explicit frmBottomView(Program& program);
  static constexpr int kViewId = 3;

  PictureBox* BottomView = nullptr;
};

}  // namespace plankora
