// The volume distribution window (a view window of the layout).
#pragma once

#include <QWidget>

namespace plankora {

class Program;

class frmVolDistView : public QWidget {
  Q_OBJECT
 public:
  explicit frmVolDistView(Program& program);
  static constexpr int kViewId = 5;

 protected:
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  Program& P;
};

}  // namespace plankora
