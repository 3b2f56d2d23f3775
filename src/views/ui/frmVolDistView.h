// The volume-distribution window: one picture, VolDistView, into which the
// hydrostatics draw the curve; a resize asks for one recompute 500 ms later.
#pragma once

#include <QWidget>

class QTimer;

namespace plankora {

class PictureBox;
class Program;

class frmVolDistView : public QWidget {
  Q_OBJECT
 public:
  explicit frmVolDistView(Program& program);
  static constexpr int kViewId = 5;

  QTimer* TmrVolDistViewRedraw = nullptr;
  PictureBox* VolDistView = nullptr;

  void TmrVolDistViewRedraw_Timer();

 protected:
  void closeEvent(QCloseEvent* e) override;  // refused: no control box
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  Program& P;
};

}  // namespace plankora
