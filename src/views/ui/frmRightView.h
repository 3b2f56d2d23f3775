// The side view window (a view window of the layout).
#pragma once

#include <QWidget>

namespace plankora {

class Program;

class frmRightView : public QWidget {
  Q_OBJECT
 public:
  explicit frmRightView(Program& program);
  static constexpr int kViewId = 1;

 protected:
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  Program& P;
};

}  // namespace plankora
