// The New dialog: a kayak scaled from a template design.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QCheckBox;

namespace plankora {

class Program;

class frmNew : public QWidget {
  Q_OBJECT
 public:
  explicit frmNew(Program& program);

  // Fields that carry units (texts in display units).
  QLineEdit* txtPaddlerWeight = nullptr;
  QLineEdit* txtCockpitLength = nullptr;
  QLineEdit* txtCockpitWidth = nullptr;
  QLineEdit* txtCockpitAftToCG = nullptr;
  QLineEdit* txtBeam = nullptr;
  QLineEdit* txtLength = nullptr;
  QLineEdit* txtDistanceBetweenCockpits = nullptr;
  QLineEdit* txtPaddler1Weight = nullptr;
  QLineEdit* txtCockpit1Length = nullptr;
  QLineEdit* txtCockpit1Width = nullptr;
  QLineEdit* txtCockpit1AftTocenterofgravity = nullptr;
  QLineEdit* txtPaddler2Weight = nullptr;
  QLineEdit* txtCockpit2Length = nullptr;
  QLineEdit* txtCockpit2Width = nullptr;
  QLineEdit* txtCockpit2Afttocenterofgravity = nullptr;

  // Labels whose captions are unit suffixes.


 protected:
  // Closing the dialog gives the main window back.
  void closeEvent(QCloseEvent* e) override;

 protected:
  Program& P;
};

}  // namespace plankora
