// The New dialog: a kayak scaled from one of the template designs of the
// program folder to the chosen length and beam, with the entered paddler
// weights and cockpit sizes.
#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace plankora {

class Program;
struct NewDesignEntries;

class frmNew : public QWidget {
  Q_OBJECT
 public:
  explicit frmNew(Program& program);

  // The read-outs beside the sliders (v in whole inches).
  static std::string LengthReadout(int v);
  static std::string WidthReadout(int v);

  // Events.
  void Form_Load();
  void SliderLength_Scroll();
  void SliderWidth_Scroll();
  void Command1_Click();  // "Ok"
  void Command2_Click();  // "Cancel"

  // The entries of the page shown, as the build reads them.
  NewDesignEntries Entries() const;

  // Shows the dialog for File > New once the open design's unsaved work was
  // asked about (or there was none). The views and the Data window still
  // edit the design while it is open: OK asks again when the design would
  // store anything else by then.
  void ShowForNew();

  QLabel* Label1 = nullptr;
  QLabel* LabelFeet = nullptr;
  QSlider* SliderLength = nullptr;
  QLineEdit* txtLength = nullptr;  // hidden and disabled
  QLabel* Label2 = nullptr;
  QLabel* lblBeam = nullptr;
  QSlider* SliderWidth = nullptr;
  QLineEdit* txtBeam = nullptr;  // hidden
  QTabWidget* SSTab1 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

  // Page "Single Cockpit Kayak".
  QLabel* Picture1 = nullptr;
  QLineEdit* txtPaddlerWeight = nullptr;
  QLineEdit* txtCockpitLength = nullptr;
  QLineEdit* txtCockpitWidth = nullptr;
  QLineEdit* txtCockpitAftToCG = nullptr;
  QRadioButton* opt4hullpan = nullptr;
  QRadioButton* opt6hullpan = nullptr;
  QRadioButton* opt8hullpan = nullptr;

  // Page "Double Cockpit Kayak".
  QLabel* Picture2 = nullptr;
  QLineEdit* txtDistanceBetweenCockpits = nullptr;
  QLineEdit* txtPaddler1Weight = nullptr;
  QLineEdit* txtCockpit1Length = nullptr;
  QLineEdit* txtCockpit1Width = nullptr;
  QLineEdit* txtCockpit1AftTocenterofgravity = nullptr;
  QLineEdit* txtPaddler2Weight = nullptr;
  QLineEdit* txtCockpit2Length = nullptr;
  QLineEdit* txtCockpit2Width = nullptr;
  QLineEdit* txtCockpit2Afttocenterofgravity = nullptr;

 protected:
  // The close box acts as Cancel: the main window is given back.
  void closeEvent(QCloseEvent* e) override;
  // Each showing starts with an empty progress bar: the last build's 70 is
  // not this one's progress.
  void showEvent(QShowEvent* e) override;

 private:
  Program& P;
  // What Save would have stored of the open design when its unsaved work was
  // last asked about (StoredText).
  std::string storedWhenAsked_;
};

}  // namespace plankora
