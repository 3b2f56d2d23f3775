// The boat wizard.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QCheckBox;

namespace plankora {

class Program;

class frmWizard : public QWidget {
  Q_OBJECT
 public:
  explicit frmWizard(Program& program);

  // Fields that carry units (texts in display units).
  QLineEdit* txtPaddlerWeight = nullptr;
  QLineEdit* TxtPaddler2Weight = nullptr;
  QLineEdit* txtCargoWeight = nullptr;
  QLineEdit* txtCockpitLength = nullptr;
  QLineEdit* txtCockpitWidth = nullptr;
  QLineEdit* txtCockpitAftToCG = nullptr;

  // Labels whose captions are unit suffixes.
  QLabel* lblWeight1 = nullptr;
  QLabel* lblWeight2 = nullptr;
  QLabel* lblWeight3 = nullptr;

 protected:
  // Closing the wizard gives the main window back.
  void closeEvent(QCloseEvent* e) override;

 protected:
  Program& P;
};

}  // namespace plankora
