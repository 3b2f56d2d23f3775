// The boat wizard: one window of five stacked pages (general, bow and stern
// with sizes, deck style, front view, deck lines) and a Cancel button. Its
// state is Program's WizardState, which outlives the window: the close box
// unloads the window, and the next opening builds it anew with the designed
// values of its controls.
//
// The window is shown from File > New - Row Boat Wizard through
// ShowFromMenu, which runs the activation steps (page 0 in front, the stern
// back at Standard); switching to another window and back runs nothing.
// Tests build it hidden and drive it through its handlers; message boxes go
// through the scripted platform.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "model/design.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QComboBox;
class QSlider;
class QStackedWidget;

namespace plankora {

class PictureBox;
class Program;
struct WizardState;
enum class CockpitFrameRule;

class frmWizard : public QWidget {
  Q_OBJECT
 public:
  explicit frmWizard(Program& program);

  // The window's size as designed, in twips.
  static constexpr int kWidthTwips = 12720, kHeightTwips = 7380;

  // --- the entries ---------------------------------------------------------------
  // File > New - Row Boat Wizard: the activation steps, then shown.
  void ShowFromMenu();
  // The front view: scale, rulers, handles, and the chine division.
  void DrawWizardFrontView();
  // The deck-line screens' set-up and drawing (the deck-line screens fill
  // them; until then they only bring the chine points up to date).
  void WizardDeckScreensInit();
  void DrawWizardDeckScreens();
  // The finish step and the loader of the generated design.
  void FinishWizard();
  // Reads WizardOutputPath as the open design; false (with the message) when
  // the file is refused, the open design then stays.
  bool OpenWizardFile();
  // The left-over bow-transom frame: its profile and rulers (uncalled).
  void InitFrame1a();
  void DrawFrame1a();
  // The start-up conversion of the unit-bearing boxes and labels, for a
  // window loaded again after its close box.
  void ConvertUnitsAsStartUp();
  // Copies the controls that the core steps read into the wizard state.
  void SyncControls();
  WizardState& State();

  // --- handlers ------------------------------------------------------------------
  void Command1_Click();   // Cancel
  void Command6_Click();   // page 0 Next
  void Command10_Click();  // page 1 Back
  void Command2_Click();   // page 1 Next
  void Command7_Click();   // page 2 Back
  void Command3_Click();   // page 2 Next
  void Command5_Click();   // page 3 Back
  void Command4_Click();   // page 3 Next
  void Command9_Click();   // page 4 Back
  void Command8_Click();   // page 4 Next
  void cmbBow_Click();
  void cmbStern_Click();
  void SliderLength_Scroll();
  void SliderBeam_Scroll();
  void SliderBeamAtLengthPercent_Scroll();
  void SliderHullPanels_Change();
  void chkEvenSpacing_Click();
  void sldrNumberOfDeckPanels_Change();
  void UpdateDeckStyle(CockpitFrameRule rule);
  void picWizardFrontView_MouseDown(int button, int shift, double x, double y);
  void picWizardFrontView_MouseMove(int button, int shift, double x, double y);
  void picWizardFrontView_MouseUp(int button, int shift, double x, double y);
  void picWizardSideView_MouseDown(int button, int shift, double x, double y);
  void picWizardSideView_MouseMove(int button, int shift, double x, double y);
  void picWizardSideView_MouseUp(int button, int shift, double x, double y);
  void picWizardTopView_MouseDown(int button, int shift, double x, double y);
  void picWizardTopView_MouseMove(int button, int shift, double x, double y);
  void picWizardTopView_MouseUp(int button, int shift, double x, double y);
  // The hidden tools for an imported kayak (page 0); they act on the
  // wizard's own kayak, taken from the open design when the window opens.
  void cmdYakImport_Click();  // "Import YAK data"
  void cmdYakDxf_Click();     // "YAK to DXF" (WriteKayakDxf)
  void Command11_Click();     // "Clear YAK data"
  void DrawYakPreview();
  YakBlock& Kayak() { return kayak_; }
  // The wizard's own kayak becomes the open design's. A kayak read from a
  // design file has no preview results; its sweep is computed (not drawn)
  // so that the beam section and the deck page find the widest station.
  void TakeOpenDesignsKayak();

  // The page in front: 0 to 4 as the user walks them.
  int CurrentPage() const;
  bool IsFinishing() const { return finishing_; }

  // --- pages -----------------------------------------------------------------------
  QStackedWidget* Pages = nullptr;
  QFrame* frmWizard0 = nullptr;
  QFrame* frmWizard1 = nullptr;
  QFrame* frmWizard15 = nullptr;
  QFrame* frmWizard2 = nullptr;
  QFrame* frmWizard3 = nullptr;
  QPushButton* Command1 = nullptr;  // "Cancel"

  // Page 0: general characteristics.
  QLabel *Label17 = nullptr, *Label7 = nullptr, *Label16 = nullptr, *Label3 = nullptr;
  QLineEdit* txtFileName = nullptr;
  QLabel *Label8 = nullptr, *Label46 = nullptr, *Label10 = nullptr;
  QLineEdit* txtPaddlerWeight = nullptr;
  QLineEdit* TxtPaddler2Weight = nullptr;
  QLineEdit* txtCargoWeight = nullptr;
  QLabel* lblWeight1 = nullptr;
  QLabel* lblWeight2 = nullptr;
  QLabel* lblWeight3 = nullptr;
  QLineEdit* Text8 = nullptr;  // hidden
  QSlider *sldrDeckPanels = nullptr, *sldrHullPanels = nullptr;  // hidden
  QLabel *Label9 = nullptr, *Label11 = nullptr;                  // hidden
  QPushButton* Command6 = nullptr;
  QPushButton *cmdYakImport = nullptr, *cmdYakDxf = nullptr, *Command11 = nullptr;  // hidden
  PictureBox *picLeft = nullptr, *picTop = nullptr, *picSections = nullptr;          // hidden
  // The preview's plan outlines A, B, C and their mirrors (elements 1..4),
  // and the opening outline's seven points.
  std::array<std::array<Point3D, 5>, 3> PlanOutline{}, PlanOutlineMirror{};
  std::array<Point3D, 7> Opening{};

  // Page 1: bow and stern styles, sizes, under the page's caption.
  QLabel* frmWizard1Caption = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr;
  PictureBox *picBowStandard = nullptr, *picBowTransom = nullptr, *picBowCurved = nullptr;
  PictureBox *picSternStandard = nullptr, *picSternTransom = nullptr, *PicSternCurved = nullptr;
  QComboBox* cmbBow = nullptr;  // hidden
  QComboBox* cmbStern = nullptr;
  QLabel *lblLOA = nullptr, *lblFeet = nullptr, *Label4 = nullptr, *lblBeamFeet = nullptr;
  QLabel* LblBeamLengthPercent = nullptr;
  QSlider *SliderLength = nullptr, *SliderBeam = nullptr, *SliderBeamAtLengthPercent = nullptr;
  QPushButton *Command10 = nullptr, *Command2 = nullptr;

  // Page 2: deck style.
  QLabel* pic_WizardDeckStyle = nullptr;
  QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *frmWizardCockpit = nullptr;
  QRadioButton *optCenterline = nullptr, *optEdge = nullptr;
  QRadioButton *optOneCockpit = nullptr, *optOneRecessedCockpit = nullptr, *optCoveredEnds = nullptr;
  QRadioButton *optCoveredDeck = nullptr, *optNoDeck = nullptr, *optLargeOpening = nullptr;
  QLabel* Label15 = nullptr;
  QLabel *Label36 = nullptr, *Label37 = nullptr, *Label38 = nullptr;
  QLineEdit* txtCockpitLength = nullptr;
  QLineEdit* txtCockpitWidth = nullptr;
  QLineEdit* txtCockpitAftToCG = nullptr;
  QCheckBox* chkDeckHullMatch = nullptr;  // hidden
  QPushButton *Command7 = nullptr, *Command3 = nullptr;

  // Page 3: front view.
  PictureBox* picWizardFrontView = nullptr;
  QSlider* SliderHullPanels = nullptr;
  QLabel* Label6 = nullptr;
  QCheckBox* chkEvenSpacing = nullptr;  // hidden, greyed
  QFrame *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr;
  QLabel *lblOutermostEdgeOfHull = nullptr, *lblBowTransom = nullptr, *Label5 = nullptr;
  QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
            *Text6 = nullptr, *Text7 = nullptr;  // hidden
  QPushButton *Command5 = nullptr, *Command4 = nullptr;

  // Page 4: deck lines.
  PictureBox *picWizardTopView = nullptr, *picWizardSideView = nullptr;
  QSlider *sldrNumberOfDeckPanels = nullptr, *SliderAdjust = nullptr, *SliderAdjustMidPoints = nullptr;
  QLabel *lblNumberOfDeckPanels = nullptr, *lblAdjust = nullptr, *lblAdjustMidPoints = nullptr;
  QPushButton *Command9 = nullptr, *Command8 = nullptr;

 protected:
  // The close box unloads the window and gives the main window back.
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildPage0();
  void BuildYakTools();
  void BuildPage1();
  void BuildPage2();
  void BuildPage3();
  void BuildPage4();
  void Connect();
  void ConnectDeckPage();
  void LoadSteps();
  void ActivationSteps();
  void ShowPage(QFrame* page);
  void DrawEndPictures();
  void CloseWizard();
  // For a deck style with a cockpit: whether the cockpit boxes give a cockpit
  // that fits the boat as it now stands; says why not in a message box.
  bool CockpitFits();
  std::string ProgramFolder() const;

  Program& P;
  bool finishing_ = false;
  YakBlock kayak_;
};

}  // namespace plankora
