// The "Working" window: a progress bar that the Panels window's load moves
// from 0 to 100 while the panels are developed.
#pragma once

#include <QWidget>

class QProgressBar;

namespace plankora {

class Program;

class frmWorking : public QWidget {
  Q_OBJECT
 public:
  explicit frmWorking(Program& program);

  QProgressBar* ProgressBar1 = nullptr;

  // Sets the bar and repaints it at once. Only the bar is painted: no
  // other event runs, so nothing can change the design meanwhile.
  void SetProgress(int value);
};

}  // namespace plankora
