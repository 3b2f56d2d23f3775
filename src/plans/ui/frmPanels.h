// The Panel Preview window: the quick development of the open design on
// one scrollable sheet in inches, transoms at the top, bulkheads below them,
// the panel strips one under another. Every activation develops and draws
// afresh. No command of the program opens it.
#pragma once

#include <QWidget>

class QPushButton;
class QScrollBar;

namespace plankora {

class PictureBox;
class Program;

class frmPanels : public QWidget {
  Q_OBJECT
 public:
  explicit frmPanels(Program& program);

  void Form_Activate();
  // Redraws the sheet from the current quick development; false when it
  // stopped on damaged data.
  bool drawpanels();
  void PanelScroll_Change();
  void Command2_Click();

  PictureBox* PanelView = nullptr;
  QScrollBar* PanelScroll = nullptr;
  QPushButton* Command2 = nullptr;

 protected:
  void changeEvent(QEvent* e) override;

 private:
  void SetSheetWindow(int scroll);
  Program& P;
  bool activating_ = false;
};

}  // namespace plankora
