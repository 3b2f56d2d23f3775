// The Data window: the design's read-out and its numeric input at once. The
// calculation writes its figures into the read-outs whether the window is
// shown or not; the Set buttons apply the typed design values; the check
// boxes switch the markers of the views; "Detect" searches the water level.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "model/records.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace plankora {

class Program;
struct CalculationOutput;
struct Design;
struct SetChain;

// The tabbed control of the Data window: tabs in two rows of four, any of
// which can be hidden. Its tab buttons are named "SSTab1Tab0", "SSTab1Tab1"...
class SSTab : public QWidget {
  Q_OBJECT
 public:
  explicit SSTab(QWidget* parent = nullptr);
  QWidget* AddTab(const QString& caption);  // returns the tab's page
  int Tab() const;                          // the tab in front
  void SetTab(int i);
  bool TabVisible(int i) const;
  void SetTabVisible(int i, bool visible);
  int TabCount() const { return static_cast<int>(pages_.size()); }
  QWidget* Page(int i) const { return pages_.at(i); }
  QPushButton* TabButton(int i) const { return buttons_.at(i); }

 private:
  QButtonGroup* group_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  std::vector<QPushButton*> buttons_;
  std::vector<QWidget*> pages_;
  std::vector<bool> visible_;
};

class frmInfo : public QWidget {
  Q_OBJECT
 public:
  explicit frmInfo(Program& program);
  static constexpr int kWidthTwips = 3975;
  static constexpr int kHeightTwips = 11145;

  // Tab numbers of SSTab1.
  enum {
    kTabDimensions = 0,
    kTabCapacity = 1,
    kTabCockpits = 2,
    kTabAreas = 3,
    kTabCoefficients = 4,
    kTabSeats = 5,
    kTabSelection = 6,
    kTabCurrentStation = 7
  };

  // --- the undo ring's entries (each skipped while unset) ---------------------
  std::function<void(int, double, double)> PushUndoValue;  // field id, new, old (model units)
  std::function<void(int)> PushUndoVertex;                 // vertex id
  std::function<void(int, double, const Point3D&)> PushUndoBulkhead;  // index, new X, old point

  // --- the window's own procedures --------------------------------------------
  // The refresh that runs each time the window becomes active.
  void Form_Activate();

  // The automatic water level: moves the water line until the displacement
  // carries the load. While it runs nothing else changes or recomputes the
  // design (only repaints run between its passes) and no second search starts.
  // A search whose level no design file could hold is refused before the
  // line moves.
  void detect();
  bool IsDetecting() const { return detecting_; }

  // The Set handlers, also the undo ring's replay path: each reads its box.
  void SetWaterLevel();               // Command1
  void SetKayakLength();              // Command5
  void SetKayakWidth();               // Command10
  void SetKayakHeight();              // Command23
  void SetStartMeasuredFrom();        // Command6
  void SetEndMeasuredFrom();          // Command11
  void SetPaddlerWeight();            // Command2
  void SetPaddler2Weight();           // Command13
  void SetCargoWeight();              // Command3
  void SetMaterialWeight();           // Command4
  void SetDistanceBetweenCockpits();  // Command12
  void SetCockpitLength();            // Command7
  void SetCockpitWidth();             // Command8
  void SetCockpitAftToCG();           // Command9
  void SetCockpit2Length();           // Command14
  void SetCockpit2Width();            // Command15
  void SetCockpit2AftToCG();          // Command16

  // Undo and redo of a Data-window value: writes the value (model units)
  // times the field's display factor into the field's box as plain number
  // text and runs the field's Set handler with IsReplayingUndo set. Field
  // ids 1 to 18 (18 is the water level dragged in the side view).
  void ReplayValue(int fieldId, double value);
  // The box of a field id; nullptr for an unknown id.
  QLineEdit* FieldBox(int fieldId) const;

  // The selected vertex's (or bulkhead's) coordinates.
  void cmdSelectedVertexX_Click();
  void cmdSelectedVertexY_Click();
  void cmdSelectedVertexZ_Click();

  // Seats and flotation compartments.
  void chkBowFlotationCompartment_Click();
  void chkSternFlotationCompartment_Click();
  void Command21_Click();  // Add Seat
  void Command22_Click();  // Remove Seat
  void Command18_Click();  // "<"
  void Command19_Click();  // ">"

  // The check boxes and the search button.
  void chkAutoPositionCockpit_Click();
  void chkLCBVisible_Click();
  void chkLCFVisible_Click();
  void chkMidship_Click();
  void chkEntryHalfAngle_Click();
  void chkExitHalfAngle_Click();
  void chkShowDimensions_Click();
  void chkShowAngles_Click();
  void chkAutoDetect_Click();
  void cmdDetect_Click();

  // The hidden test buttons.
  void Command17_Click();
  void Command24_Click();

  // Writes the figures of a calculation into the read-outs (nothing when the
  // run found no design open).
  void ShowCalculation(const CalculationOutput& out);

  // --- top strip ------------------------------------------------------------
  QLabel* Label6 = nullptr;
  QLabel* txtX = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* txtY = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* txtWaterLevel = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* cmdDetect = nullptr;
  QCheckBox* chkAutoDetect = nullptr;
  QLabel* Label69 = nullptr;

  SSTab* SSTab1 = nullptr;

  // --- tab 0 "Dimensions" ---------------------------------------------------
  QGroupBox* FrameDimensions = nullptr;
  QLineEdit* txtKayakLength = nullptr;
  QPushButton* Command5 = nullptr;
  QLineEdit* txtKayakWidth = nullptr;
  QPushButton* Command10 = nullptr;
  QLineEdit* txtKayakHeight = nullptr;
  QPushButton* Command23 = nullptr;
  QLabel* txtLWL = nullptr;
  QLabel* txtBOA = nullptr;
  QLabel* txtBWL = nullptr;
  QLabel* txtDraft = nullptr;
  QLabel* lblFlare = nullptr;
  QFrame* Line1 = nullptr;
  QLabel* txtEntryHalfAngle = nullptr;
  QCheckBox* chkEntryHalfAngle = nullptr;
  QLineEdit* txtStartMeasuredFrom = nullptr;
  QPushButton* Command6 = nullptr;
  QLabel* txtExitHalfAngle = nullptr;
  QCheckBox* chkExitHalfAngle = nullptr;
  QLineEdit* txtEndMeasuredFrom = nullptr;
  QPushButton* Command11 = nullptr;
  QFrame* Line2 = nullptr;
  QLabel* txtLengthtoBeamRatio = nullptr;
  QLabel* txtWSAtoDisplacementRatio = nullptr;
  QLabel* txtTheoreticalTopSpeed = nullptr;
  QFrame* Line3 = nullptr;
  QLabel* txtLCB = nullptr;
  QCheckBox* chkLCBVisible = nullptr;
  QLabel* txtLCBPercent = nullptr;
  QLabel* txtLCBForm = nullptr;
  QLabel* lblLCF = nullptr;
  QCheckBox* chkLCFVisible = nullptr;
  QLabel* lblLCFPercent = nullptr;
  QLabel* lblMidship = nullptr;
  QCheckBox* chkMidship = nullptr;
  QLabel* lblStartofWaterline = nullptr;
  QLabel* lblEndofWaterline = nullptr;

  // --- tab 1 "Capacity" -----------------------------------------------------
  QGroupBox* FrameCapacity = nullptr;
  QLineEdit* txtPaddlerWeight = nullptr;
  QLabel* lblWeight1 = nullptr;
  QPushButton* Command2 = nullptr;
  QLineEdit* TxtPaddler2Weight = nullptr;
  QLabel* lblWeight2 = nullptr;
  QPushButton* Command13 = nullptr;
  QLineEdit* txtCargoWeight = nullptr;
  QLabel* lblWeight3 = nullptr;
  QPushButton* Command3 = nullptr;
  QLineEdit* txtMaterialWeightPerSquareFoot = nullptr;
  QLabel* lblPPSQFT_TO_KGPSQM = nullptr;
  QPushButton* Command4 = nullptr;
  QLabel* txtKayakWeight = nullptr;
  QLabel* lblWeight4 = nullptr;
  QLabel* txtTargetDisplacement = nullptr;
  QLabel* lblWeight5 = nullptr;
  QLabel* txtTV = nullptr;
  QLabel* txtTotalVolumeGallons = nullptr;
  QLabel* txtWV = nullptr;
  QLabel* txtWetVolumeGallons = nullptr;
  QLabel* txtDisplacement = nullptr;
  QLabel* lblWeight6 = nullptr;

  // --- tab 2 "Cockpits" -----------------------------------------------------
  QGroupBox* FrameCockpit = nullptr;
  QLineEdit* txtDistanceBetweenCockpits = nullptr;
  QPushButton* Command12 = nullptr;
  QCheckBox* chkAutoPositionCockpit = nullptr;
  QLineEdit* txtCockpitLength = nullptr;
  QPushButton* Command7 = nullptr;
  QLineEdit* txtCockpitWidth = nullptr;
  QPushButton* Command8 = nullptr;
  QLineEdit* txtCockpitAftToCG = nullptr;
  QPushButton* Command9 = nullptr;
  QLabel* lblFrontDepth1 = nullptr;
  QLabel* lblRearDepth1 = nullptr;
  QLineEdit* txtCockpit2Length = nullptr;
  QPushButton* Command14 = nullptr;
  QLineEdit* txtCockpit2Width = nullptr;
  QPushButton* Command15 = nullptr;
  QLineEdit* txtCockpit2AfttoCG = nullptr;
  QPushButton* Command16 = nullptr;
  QLabel* lblFrontDepth2 = nullptr;
  QLabel* lblRearDepth2 = nullptr;

  // --- tab 3 "Areas" --------------------------------------------------------
  QGroupBox* FrameAreas = nullptr;
  QLabel* txtTSA = nullptr;
  QLabel* txtWSA = nullptr;
  QLabel* txtWaterPlaneArea = nullptr;
  QLabel* txtAx = nullptr;

  // --- tab 4 "Coefficients" -------------------------------------------------
  QGroupBox* FrameCoefficients = nullptr;
  QLabel* txtCb = nullptr;
  QLabel* txtCp = nullptr;
  QLabel* txtCm = nullptr;
  QLabel* txtCwp = nullptr;
  QPushButton* Command17 = nullptr;          // hidden
  QPlainTextEdit* txtShearclamps = nullptr;  // hidden

  // --- tab 5 "Seats" --------------------------------------------------------
  QCheckBox* chkBowFlotationCompartment = nullptr;
  QCheckBox* chkSternFlotationCompartment = nullptr;
  QPushButton* Command21 = nullptr;
  QPushButton* Command22 = nullptr;
  QLineEdit* txtNumberOfSeats = nullptr;
  QPushButton* Command18 = nullptr;
  QLineEdit* txtCurrentSeat = nullptr;
  QPushButton* Command19 = nullptr;
  QLabel* lblPosX = nullptr;
  QLabel* lblPosY = nullptr;
  QLineEdit* txtSeatLength = nullptr;
  QPushButton* Command20 = nullptr;  // no handler

  // --- tab 6 "Selection" ----------------------------------------------------
  QLabel* lblID = nullptr;
  QLabel* lblType = nullptr;
  QLabel* lblPosition = nullptr;
  QLineEdit* txtSelectedVertexX = nullptr;
  QPushButton* cmdSelectedVertexX = nullptr;
  QLabel* Label67 = nullptr;  // hidden
  QLineEdit* txtSelectedVertexY = nullptr;
  QPushButton* cmdSelectedVertexY = nullptr;
  QLabel* Label16 = nullptr;  // hidden
  QLineEdit* txtSelectedVertexZ = nullptr;
  QPushButton* cmdSelectedVertexZ = nullptr;
  QLabel* Label27 = nullptr;  // hidden
  QFrame* Line4 = nullptr;
  QLineEdit* TxtYakP = nullptr;      // hidden
  QPushButton* Command24 = nullptr;  // hidden

  // --- tab 7 "Current Station" ----------------------------------------------
  QGroupBox* Frame1 = nullptr;
  QCheckBox* chkShowDimensions = nullptr;
  QCheckBox* chkShowAngles = nullptr;  // hidden
  QLineEdit* txtStationoffset = nullptr;
  QLineEdit* txtStationHeight = nullptr;
  QLineEdit* txtStationDeckHeight = nullptr;
  QLineEdit* txtStationGunnelHeight = nullptr;
  QLineEdit* txtStationGunnelWidth = nullptr;
  QLineEdit* txtStationWaterlineWidth = nullptr;
  QLineEdit* txtStationDraft = nullptr;
  QLineEdit* txtStationRocker = nullptr;
  QLineEdit* txtStationArea = nullptr;
  QLineEdit* txtStationWetArea = nullptr;
  QLineEdit* txtDeckHeightToGunnel = nullptr;
  QPlainTextEdit* txtAngles = nullptr;  // hidden

 protected:
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void BuildTopStrip(QWidget* strip);
  void BuildDimensions(QWidget* page);
  void BuildCapacity(QWidget* page);
  void BuildCockpits(QWidget* page);
  void BuildAreas(QWidget* page);
  void BuildCoefficients(QWidget* page);
  void BuildSeats(QWidget* page);
  void BuildSelection(QWidget* page);
  void BuildCurrentStation(QWidget* page);
  void ConnectHandlers();

  // The recompute chain a Set runs, made of the main window's procedures.
  SetChain MakeSetChain();
  // Runs the Set of a field over its box: the design's handler gets the box's
  // text; the box then shows what the handler left, and its message (if any)
  // is shown. A value the design could not be saved with is refused first:
  // its message, the box back at the design's value, nothing else changes.
  void RunSet(int fieldId);
  // The search of detect(); `tryFirst` runs it on a copy first and refuses a
  // level that could not be saved (a Set's own trial has already done so).
  void Search(bool tryFirst);
  // The vertex Set of one axis (0 X, 1 Y, 2 Z).
  void SetSelectedVertex(int axis);
  // When `trial`, what the entry typed into `box` makes of the design, could
  // not be saved while the design can, or when the cockpits could not be
  // placed from `placedFrom` (the design with the value stored) while they
  // can from the design: the box shows `shown` (the value the design keeps),
  // the message names the box and the text typed, and true.
  bool RefuseUnstorableEntry(const Design& trial, QLineEdit* box, const std::string& boxName,
                             const std::string& typed, const QString& shown, const Design* placedFrom = nullptr);
  // Whether a command may change or recompute the design now: not while the
  // water-level search runs.
  bool MayChangeDesign() const { return !detecting_; }
  void RedrawSideTopBottom();
  void WaterlineHook();
  // The calculation, the side, top and bottom views, the water-line hook and Timer1.
  void Recalculate();
  void ShowSeatFields(int seat);
  void CompartmentClicked(bool bow);

  Program& P;
  bool detecting_ = false;
  QHash<QString, QWidget*> readouts_;
};

}  // namespace plankora
