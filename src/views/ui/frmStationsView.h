// The stations window: the body plan (FrontView, left half), the current
// station's section (SectionEdit, right half) and the station stepper.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace plankora {

class PictureBox;
class Program;

class frmStationsView : public QWidget {
  Q_OBJECT
 public:
  explicit frmStationsView(Program& program);
  static constexpr int kViewId = 4;

  PictureBox* FrontView = nullptr;
  PictureBox* SectionEdit = nullptr;
  QPushButton* Command2 = nullptr;  // "<"
  QLineEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;  // ">"

  // Pictures in the left and right halves, the stepper centred on top.
  void LayOut();
  void Command1_Click();
  void Command2_Click();
  void Text1_Click();
  void Picture_MouseMove(double x, double y);

 protected:
  void closeEvent(QCloseEvent* e) override;  // refused: no control box
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;  // Text1's clicks

 private:
  void Step(int delta);
  Program& P;
};

}  // namespace plankora
