// The Data window: the hydrostatic figures, the selected vertex and the weights.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QCheckBox;

namespace plankora {

class Program;

class frmInfo : public QWidget {
  Q_OBJECT
 public:
  explicit frmInfo(Program& program);
  static constexpr int kWidthTwips = 3975;

  // Fields that carry units (texts in display units).
  QLineEdit* txtStartMeasuredFrom = nullptr;
  QLineEdit* txtEndMeasuredFrom = nullptr;
  QLineEdit* txtPaddlerWeight = nullptr;
  QLineEdit* TxtPaddler2Weight = nullptr;
  QLineEdit* txtCargoWeight = nullptr;
  QLineEdit* txtMaterialWeightPerSquareFoot = nullptr;
  QLineEdit* txtSelectedVertexX = nullptr;
  QLineEdit* txtSelectedVertexY = nullptr;
  QLineEdit* txtSelectedVertexZ = nullptr;
  QLineEdit* txtCockpitLength = nullptr;
  QLineEdit* txtCockpitWidth = nullptr;
  QLineEdit* txtCockpitAftToCG = nullptr;
  QLineEdit* txtDistanceBetweenCockpits = nullptr;
  QLineEdit* txtCockpit2Length = nullptr;
  QLineEdit* txtCockpit2Width = nullptr;
  QLineEdit* txtCockpit2AfttoCG = nullptr;

  // Labels whose captions are unit suffixes.
  QLabel* lblWeight1 = nullptr;
  QLabel* lblWeight2 = nullptr;
  QLabel* lblWeight3 = nullptr;
  QLabel* lblWeight4 = nullptr;
  QLabel* lblWeight5 = nullptr;
  QLabel* lblWeight6 = nullptr;
  QLabel* lblPPSQFT_TO_KGPSQM = nullptr;

  // The selected vertex.
  QLabel* lblID = nullptr;
  QLabel* lblType = nullptr;
  QPushButton* cmdSelectedVertexX = nullptr;
  QPushButton* cmdSelectedVertexY = nullptr;
  QPushButton* cmdSelectedVertexZ = nullptr;

  QCheckBox* chkAutoDetect = nullptr;
  QCheckBox* chkAutoPositionCockpit = nullptr;
  QCheckBox* chkBowFlotationCompartment = nullptr;
  QCheckBox* chkSternFlotationCompartment = nullptr;

 protected:
  Program& P;
};

}  // namespace plankora
