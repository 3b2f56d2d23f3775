// The top view window: one picture box, TopView, that fills it.
#pragma once

#include "views/ui/ViewWindow.h"

namespace plankora {

class frmTopView : public ViewWindow {
  Q_OBJECT
 public:
  explicit frmTopView(Program& program);
  static constexpr int kViewId = 2;

  PictureBox* TopView = nullptr;
};

}  // namespace plankora
