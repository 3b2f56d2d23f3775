/*
 * Builds and drives the boat wizard's window: five stacked pages of Qt widgets laid out in twips,
 * with a Cancel button below them. Each handler first copies the widgets' values into the
 * program's WizardState through SyncControls, then calls the wizard's logic functions and redraws.
 * The pages run through name and weights, ends and size, deck style, the front view of the hull
 * panels, and the deck lines, after which FinishWizard writes the design. With an imported kayak,
 * the ends-and-size page is skipped in both directions. The constructor builds every page before
 * Connect, because the connections read the widget pointers.
 */
#include "wizard/ui/frmWizard.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <filesystem>

#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/twips.h"
#include "platform/System.h"
#include "runtime/numbers.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "shell/units.h"
#include "views/colour.h"
#include "wizard/deckscreens.h"
#include "wizard/wizardstate.h"

namespace plankora {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// All positions and sizes in this file are in twips; Px converts each one when it is applied.
int Px(int twips) { return platform::TwipsToPixels(twips); }

void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// Each widget gets an object name equal to its member's name, so it can be looked up by name.
template <typename W>
W* Make(QWidget* parent, const char* name) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, int left, int top, int width = 2000,
                  int height = 300) {
  auto* l = Make<QLabel>(parent, name);
  l->setText(QString::fromUtf8(caption));
  Place(l, left, top, width, height);
  return l;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, const char* text, int left, int top, int width = 1200,
                   int height = 315) {
  auto* e = Make<QLineEdit>(parent, name);
  e->setText(QString::fromUtf8(text));
  Place(e, left, top, width, height);
  return e;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                        int width = 1095, int height = 375) {
  auto* b = Make<QPushButton>(parent, name);
  b->setText(QString::fromUtf8(caption));
  Place(b, left, top, width, height);
  return b;
}

// Range and step sizes are in slider units, and tick sets the spacing of the marks drawn below the
// slider.
QSlider* MakeSlider(QWidget* parent, const char* name, int min, int max, int value, int small, int large,
                    int tick) {
  auto* s = Make<QSlider>(parent, name);
  s->setOrientation(Qt::Horizontal);
  s->setRange(min, max);
  s->setValue(value);
  s->setSingleStep(small);
  s->setPageStep(large);
  s->setTickInterval(tick);
  s->setTickPosition(QSlider::TicksBelow);
  return s;
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const char* caption, int left, int top,
                         int width = 3500) {
  auto* o = Make<QRadioButton>(parent, name);
  o->setText(QString::fromUtf8(caption));
  Place(o, left, top, width, 300);
  return o;
}

QFrame* MakePage(QStackedWidget* stack, const char* name) {
  // The page is made without a parent; addWidget reparents it to the stack, which then owns it.
  auto* f = Make<QFrame>(nullptr, name);
  f->resize(Px(12675), Px(6615));
  stack->addWidget(f);
  return f;
}

void Bold(QLabel* l) {
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
}

// The readout labels' "MS Sans Serif" at 13.5 points, as a sans-serif face.
void LargeSans(QLabel* l) {
  QFont f = l->font();
  f.setStyleHint(QFont::SansSerif);
  // The families are tried in order, so a system without the first face falls back to the next.
  f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                 QStringLiteral("Nimbus Sans"), QStringLiteral("Sans Serif")});
  f.setPointSizeF(13.5);
  l->setFont(f);
}

}  // namespace

// kayak_ starts as a copy of the open design's imported kayak. The page flow asks kayak_, not
// P.design.Yak, whether a kayak is imported.
frmWizard::frmWizard(Program& program) : QWidget(nullptr), P(program), kayak_(program.design.Yak) {
  setObjectName("frmWizard");
  setWindowTitle(QStringLiteral("Plankora - Boat Wizard"));
  platform::SetWindowFrame(this, {.Caption = true, .CloseBox = true});
  platform::KeepOnScreen(this);
  // Closing deletes the window. Cancel only hides it, so the window and its entries survive.
  setAttribute(Qt::WA_DeleteOnClose);
  // The designed size is the outer frame's; the client area holds the pages
  // and the Cancel button below them.
  resize(Px(kWidthTwips - 120), Px(kHeightTwips));

  Pages = Make<QStackedWidget>(this, "Pages");
  Place(Pages, 0, 0, 12675, 6615);
  frmWizard0 = MakePage(Pages, "frmWizard0");
  frmWizard1 = MakePage(Pages, "frmWizard1");
  frmWizard15 = MakePage(Pages, "frmWizard15");
  frmWizard2 = MakePage(Pages, "frmWizard2");
  frmWizard3 = MakePage(Pages, "frmWizard3");
  // Cancel is a child of the window, outside the stack, so it shows on every page.
  Command1 = MakeButton(this, "Command1", "Cancel", 10560, 6720, 2025, 615);

  // Widgets come first, then connections, then the end sketches, and finally the first page.
  BuildPage0();
  BuildPage1();
  BuildPage2();
  BuildPage3();
  BuildPage4();
  Connect();
  DrawEndPictures();
  LoadSteps();
}

// --- building the pages ----------------------------------------------------------

void frmWizard::BuildPage0() {
  QFrame* p = frmWizard0;
  Label17 = MakeLabel(p, "Label17", "General characteristics - fill in all that apply for your design", 240, 360,
                      9000);
  Bold(Label17);
  Label7 = MakeLabel(p, "Label7", "Name of Boat", 240, 1440, 1400);
  Bold(Label7);
  txtFileName = MakeBox(p, "txtFileName", "Design 1", 1680, 1440, 2500);
  Label16 = MakeLabel(p, "Label16", "Weight", 240, 1920, 1400);
  Bold(Label16);
  Label8 = MakeLabel(p, "Label8", "Paddler 1 Weight", 240, 2310, 1800);
  txtPaddlerWeight = MakeBox(p, "txtPaddlerWeight", "200", 2160, 2310);
  lblWeight1 = MakeLabel(p, "lblWeight1", "lbs", 3480, 2310, 800);
  Label46 = MakeLabel(p, "Label46", "Paddler 2 Weight", 240, 2670, 1800);
  TxtPaddler2Weight = MakeBox(p, "TxtPaddler2Weight", "0", 2160, 2670);
  lblWeight2 = MakeLabel(p, "lblWeight2", "lbs", 3480, 2670, 800);
  Label10 = MakeLabel(p, "Label10", "Cargo Weight", 240, 3030, 1800);
  txtCargoWeight = MakeBox(p, "txtCargoWeight", "50", 2160, 3030);
  lblWeight3 = MakeLabel(p, "lblWeight3", "lbs", 3480, 3030, 800);
  Label3 = MakeLabel(p, "Label3",
                     "Remember, you can fine tune the positions of the points later. For now focus on # of "
                     "panels and general properties of the boat.",
                     120, 6150, 11100, 450);
  Label3->setWordWrap(true);
  Command6 = MakeButton(p, "Command6", "Next ->", 11340, 6150);
  // Hidden controls of the page.
  Text8 = MakeBox(p, "Text8", "", 4440, 2400);
  Text8->hide();
  sldrDeckPanels = MakeSlider(p, "sldrDeckPanels", 1, 20, 3, 1, 1, 1);
  Place(sldrDeckPanels, 6240, 3600, 3000, 450);
  sldrDeckPanels->hide();
  sldrHullPanels = MakeSlider(p, "sldrHullPanels", 1, 20, 2, 1, 1, 1);
  Place(sldrHullPanels, 6240, 4200, 3000, 450);
  sldrHullPanels->hide();
  Label9 = MakeLabel(p, "Label9", "Deck Panels", 4920, 3600, 1200);
  Label9->hide();
  Label11 = MakeLabel(p, "Label11", "Hull Panels", 4920, 4200, 1200);
  Label11->hide();
  BuildYakTools();
}

void frmWizard::BuildPage1() {
  QFrame* p = frmWizard1;
  // Between the bow and stern headings, above the pictures.
  frmWizard1Caption = MakeLabel(p, "frmWizard1Caption", "Select Bow and Stern Styles", 1500, 210, 4800, 300);
  frmWizard1Caption->setAlignment(Qt::AlignCenter);
  Bold(frmWizard1Caption);
  Label1 = MakeLabel(p, "Label1", "Bow", 270, 210, 1000);
  Label2 = MakeLabel(p, "Label2", "Stern", 6510, 210, 1000);
  // The three bow pictures share one place, as do the three stern ones; only the picture matching
  // the combo's choice is shown.
  auto picture = [p](const char* name, int left) {
    auto* b = Make<PictureBox>(p, name);
    Place(b, left, 540, 6195, 1875);
    return b;
  };
  picBowStandard = picture("picBowStandard", 60);
  picBowTransom = picture("picBowTransom", 60);
  picBowCurved = picture("picBowCurved", 60);
  picSternStandard = picture("picSternStandard", 6270);
  picSternTransom = picture("picSternTransom", 6270);
  PicSternCurved = picture("PicSternCurved", 6270);
  picBowCurved->hide();
  PicSternCurved->hide();
  auto list = [p](const char* name, int left, int top) {
    auto* c = Make<QComboBox>(p, name);
    // Index 0 is Standard and index 1 is Transom; the combo handlers rely on this order.
    c->addItems({QStringLiteral("Standard"), QStringLiteral("Transom")});
    c->setEditable(false);
    Place(c, left, top, 1500, 315);
    return c;
  };
  // The bow combo is hidden, so the bow stays at the Standard index that LoadSteps and
  // ActivationSteps set.
  cmbBow = list("cmbBow", 870, 2430);
  cmbBow->hide();
  cmbStern = list("cmbStern", 7080, 2430);
  lblLOA = MakeLabel(p, "lblLOA", "Length Over All", 240, 3060, 2070, 375);
  lblFeet = MakeLabel(p, "lblFeet", "", 2310, 3060, 5000, 375);
  // The length slider runs 48..360 and starts at 204. SliderLength_Scroll writes its value into
  // WizardLength.
  SliderLength = MakeSlider(p, "SliderLength", 48, 360, 204, 1, 1, 6);
  Place(SliderLength, 210, 3420, 12075, 630);
  Label4 = MakeLabel(p, "Label4", "Beam Over All", 210, 4110, 2070, 375);
  lblBeamFeet = MakeLabel(p, "lblBeamFeet", "", 2280, 4110, 5000, 375);
  SliderBeam = MakeSlider(p, "SliderBeam", 12, 120, 23, 1, 1, 6);
  Place(SliderBeam, 180, 4470, 12075, 630);
  LblBeamLengthPercent =
      MakeLabel(p, "LblBeamLengthPercent", "Beam Over All At  of Length Over All", 270, 5070, 6000, 375);
  // The beam position moves in steps of 5 within 45..60.
  SliderBeamAtLengthPercent = MakeSlider(p, "SliderBeamAtLengthPercent", 45, 60, 55, 5, 5, 1);
  Place(SliderBeamAtLengthPercent, 210, 5550, 5445, 630);
  for (QLabel* l : {Label1, Label2, lblLOA, lblFeet, Label4, lblBeamFeet, LblBeamLengthPercent}) LargeSans(l);
  Command10 = MakeButton(p, "Command10", "<- Back", 10080, 6120);
  Command2 = MakeButton(p, "Command2", "Next ->", 11340, 6120);
}

void frmWizard::BuildPage2() {
  QFrame* p = frmWizard15;
  pic_WizardDeckStyle = Make<QLabel>(p, "pic_WizardDeckStyle");
  pic_WizardDeckStyle->setAutoFillBackground(true);
  pic_WizardDeckStyle->setStyleSheet(QStringLiteral("background-color: white;"));
  pic_WizardDeckStyle->setAlignment(Qt::AlignCenter);
  Place(pic_WizardDeckStyle, 240, 360, 11895, 2415);
  Frame1 = Make<QGroupBox>(p, "Frame1");
  Frame1->setTitle(QStringLiteral("Deck Lines Originate From ..."));
  Place(Frame1, 120, 3120, 2415, 1095);
  optCenterline = MakeOption(Frame1, "optCenterline", "Centerline", 120, 240, 2200);
  optEdge = MakeOption(Frame1, "optEdge", "Outer Edge", 120, 600, 2200);
  // Default selections are the Centerline origin and the recessed cockpit.
  optCenterline->setChecked(true);
  Frame2 = Make<QGroupBox>(p, "Frame2");
  Frame2->setTitle(QStringLiteral("Deck Style..."));
  Place(Frame2, 2640, 3120, 3855, 3375);
  optOneCockpit = MakeOption(Frame2, "optOneCockpit", "Kayak Cockpit", 120, 360);
  optOneRecessedCockpit = MakeOption(Frame2, "optOneRecessedCockpit", "Recessed Kayak Cockpit", 120, 720);
  optCoveredEnds = MakeOption(Frame2, "optCoveredEnds", "Covered Ends", 120, 960);
  optCoveredDeck = MakeOption(Frame2, "optCoveredDeck", "Covered Deck (No Cockpit)", 120, 1320);
  optNoDeck = MakeOption(Frame2, "optNoDeck", "No Deck", 240, 1800);
  optLargeOpening = MakeOption(Frame2, "optLargeOpening", "Large Opening", 1920, 480, 1800);
  optLargeOpening->hide();
  optOneRecessedCockpit->setChecked(true);
  Label15 = MakeLabel(Frame2, "Label15", "", 1680, 1560, 2000);
  Label15->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  frmWizardCockpit = Make<QGroupBox>(p, "frmWizardCockpit");
  frmWizardCockpit->setTitle(QStringLiteral("Cockpit"));
  Place(frmWizardCockpit, 6720, 3120, 3735, 2295);
  Label36 = MakeLabel(frmWizardCockpit, "Label36", "Length", 120, 360, 1900);
  txtCockpitLength = MakeBox(frmWizardCockpit, "txtCockpitLength", "33", 2160, 360);
  Label37 = MakeLabel(frmWizardCockpit, "Label37", "Width", 120, 720, 1900);
  txtCockpitWidth = MakeBox(frmWizardCockpit, "txtCockpitWidth", "18", 2160, 720);
  Label38 = MakeLabel(frmWizardCockpit, "Label38", "Cockpit Aft to CG", 120, 1080, 1900);
  txtCockpitAftToCG = MakeBox(frmWizardCockpit, "txtCockpitAftToCG", "11", 2160, 1080);
  // The cockpit sizes stay hidden until UpdateDeckStyle or ActivationSteps shows them.
  frmWizardCockpit->hide();
  chkDeckHullMatch = Make<QCheckBox>(p, "chkDeckHullMatch");
  chkDeckHullMatch->setText(QStringLiteral("Deck and Hull match"));
  Place(chkDeckHullMatch, 240, 4440, 2200, 300);
  chkDeckHullMatch->hide();
  Command7 = MakeButton(p, "Command7", "<- Back", 10200, 6120);
  Command3 = MakeButton(p, "Command3", "Next ->", 11400, 6120);
}

void frmWizard::BuildPage3() {
  QFrame* p = frmWizard2;
  picWizardFrontView = Make<PictureBox>(p, "picWizardFrontView");
  Place(picWizardFrontView, 120, 120, 8685, 6135);
  Label6 = MakeLabel(p, "Label6", "Number Of Hull Panels", 9000, 240, 3000);
  SliderHullPanels = MakeSlider(p, "SliderHullPanels", 1, 20, 2, 1, 1, 1);
  Place(SliderHullPanels, 9000, 600, 3500, 630);
  chkEvenSpacing = Make<QCheckBox>(p, "chkEvenSpacing");
  chkEvenSpacing->setText(QStringLiteral("More Even Spacing"));
  // The box is tristate, disabled and hidden; a click on it only redraws the front view.
  chkEvenSpacing->setTristate(true);
  chkEvenSpacing->setCheckState(Qt::PartiallyChecked);
  chkEvenSpacing->setEnabled(false);
  Place(chkEvenSpacing, 9000, 1320, 2500, 300);
  chkEvenSpacing->hide();
  // Each legend is a thin coloured bar beside a caption, in the colours DrawWizardFrontView uses
  // for hp1, the bow points and the stern points.
  auto legend = [p](const char* line, const char* label, const char* caption, int top, const char* colour,
                    QLabel*& l) {
    auto* f = Make<QFrame>(p, line);
    f->setFrameShape(QFrame::NoFrame);
    f->setStyleSheet(QStringLiteral("background-color: %1;").arg(QString::fromLatin1(colour)));
    Place(f, 9000, top + 120, 600, 90);
    l = MakeLabel(p, label, caption, 9720, top, 2800);
    return f;
  };
  Line1 = legend("Line1", "lblOutermostEdgeOfHull", "Outermost Edge of Hull", 2040, "#0000ff", lblOutermostEdgeOfHull);
  Line2 = legend("Line2", "lblBowTransom", "Bow", 2400, "#00ff00", lblBowTransom);
  Line3 = legend("Line3", "Label5", "Stern", 2760, "#ff00ff", Label5);
  // Text1..Text7 stay hidden; DrawWizardFrontView writes the section division's lengths and step
  // counts into Text2..Text7.
  QLineEdit** texts[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7};
  for (int i = 0; i < 7; ++i) {
    const std::string name = "Text" + std::to_string(i + 1);
    *texts[i] = MakeBox(p, name.c_str(), "", 9000, 3300 + 330 * i, 1200);
    (*texts[i])->hide();
  }
  Command5 = MakeButton(p, "Command5", "<- Back", 10080, 6120);
  Command4 = MakeButton(p, "Command4", "Next ->", 11340, 6120);
}

void frmWizard::BuildPage4() {
  QFrame* p = frmWizard3;
  picWizardTopView = Make<PictureBox>(p, "picWizardTopView");
  Place(picWizardTopView, 120, 240, 12375, 2415);
  picWizardSideView = Make<PictureBox>(p, "picWizardSideView");
  Place(picWizardSideView, 120, 2640, 12375, 2415);
  lblNumberOfDeckPanels = MakeLabel(p, "lblNumberOfDeckPanels", "Number of deck panels", 240, 5160, 2400);
  sldrNumberOfDeckPanels = MakeSlider(p, "sldrNumberOfDeckPanels", 1, 20, 3, 1, 1, 1);
  Place(sldrNumberOfDeckPanels, 2640, 5100, 3500, 630);
  lblAdjust = MakeLabel(p, "lblAdjust", "Adjust endpoints", 240, 5760, 2400);
  lblAdjust->hide();
  // The endpoint slider runs -9..9 about 0. Both adjust sliders only redraw the deck screens.
  SliderAdjust = MakeSlider(p, "SliderAdjust", -9, 9, 0, 1, 3, 1);
  Place(SliderAdjust, 6360, 5100, 1800, 630);
  lblAdjustMidPoints = MakeLabel(p, "lblAdjustMidPoints", "Adjust midpoints", 6360, 5760, 2400);
  lblAdjustMidPoints->hide();
  SliderAdjustMidPoints = MakeSlider(p, "SliderAdjustMidPoints", 0, 20, 0, 1, 3, 1);
  Place(SliderAdjustMidPoints, 8280, 5100, 1800, 630);
  Command9 = MakeButton(p, "Command9", "<- Back", 10080, 6120);
  Command8 = MakeButton(p, "Command8", "Next ->", 11340, 6120);
}

void frmWizard::Connect() {
  // Wraps a member-function pointer so that each button's clicked signal calls its handler on this
  // window.
  auto click = [this](QPushButton* b, void (frmWizard::*h)()) {
    connect(b, &QPushButton::clicked, this, [this, h] { (this->*h)(); });
  };
  click(Command1, &frmWizard::Command1_Click);
  click(Command6, &frmWizard::Command6_Click);
  click(Command10, &frmWizard::Command10_Click);
  click(Command2, &frmWizard::Command2_Click);
  click(Command7, &frmWizard::Command7_Click);
  click(Command3, &frmWizard::Command3_Click);
  click(Command5, &frmWizard::Command5_Click);
  click(Command4, &frmWizard::Command4_Click);
  click(Command9, &frmWizard::Command9_Click);
  click(Command8, &frmWizard::Command8_Click);
  connect(cmbBow, &QComboBox::currentIndexChanged, this, [this] { cmbBow_Click(); });
  connect(cmbStern, &QComboBox::currentIndexChanged, this, [this] { cmbStern_Click(); });
  connect(SliderLength, &QSlider::valueChanged, this, [this] { SliderLength_Scroll(); });
  connect(SliderBeam, &QSlider::valueChanged, this, [this] { SliderBeam_Scroll(); });
  connect(SliderBeamAtLengthPercent, &QSlider::valueChanged, this, [this] { SliderBeamAtLengthPercent_Scroll(); });
  connect(SliderHullPanels, &QSlider::valueChanged, this, [this] { SliderHullPanels_Change(); });
  connect(chkEvenSpacing, &QCheckBox::clicked, this, [this] { chkEvenSpacing_Click(); });
  connect(sldrNumberOfDeckPanels, &QSlider::valueChanged, this, [this] { sldrNumberOfDeckPanels_Change(); });
  connect(SliderAdjust, &QSlider::valueChanged, this, [this] { DrawWizardDeckScreens(); });
  connect(SliderAdjustMidPoints, &QSlider::valueChanged, this, [this] { DrawWizardDeckScreens(); });
  // toggled also fires for the button being turned off, so only the button turned on updates the
  // deck style, and one choice gives one update. The rule is handed on to decide the cockpit
  // frame's visibility.
  auto option = [this](QRadioButton* o, CockpitFrameRule rule) {
    connect(o, &QRadioButton::toggled, this, [this, rule](bool on) {
      if (on) UpdateDeckStyle(rule);
    });
  };
  for (QRadioButton* o : {optOneRecessedCockpit, optOneCockpit, optCoveredEnds, optCoveredDeck, optNoDeck})
    option(o, CockpitFrameRule::FrameAllRows);
  option(optCenterline, CockpitFrameRule::FrameRecessedOnly);
  option(optEdge, CockpitFrameRule::FrameRecessedOnly);
  option(optLargeOpening, CockpitFrameRule::FrameUntouched);
  // The front view's mouse events are passed to the drag handlers below.
  connect(picWizardFrontView, &PictureBox::MouseDown, this, &frmWizard::picWizardFrontView_MouseDown);
  connect(picWizardFrontView, &PictureBox::MouseMove, this, &frmWizard::picWizardFrontView_MouseMove);
  connect(picWizardFrontView, &PictureBox::MouseUp, this, &frmWizard::picWizardFrontView_MouseUp);
  ConnectDeckPage();
}

// Our own sketches of the end styles: a profile of the end seen from the side.
void frmWizard::DrawEndPictures() {
  // The boxes' scale runs 0..40 across and from 10 at the top to 0 at the bottom, so height grows
  // upwards. The bow's end sits near x = 3 on the left, and X mirrors the stern's end to the
  // right.
  auto sketch = [](PictureBox* b, bool stern, bool transom) {
    b->Scale(0, 10, 40, 0);
    b->Cls();
    b->DrawWidth = 2;
    // Sheer and keel running out to the end; x grows towards the end.
    auto X = [stern](double x) { return stern ? 40 - x : x; };
    // A transom ends the sheer at 4 and the keel at 8, joined by a sloping transom line. A
    // standard end runs the keel to 10 and rakes the stem up to the sheer at 3.
    if (transom) {
      b->Line(X(36), 8, X(4), 8);
      b->Line(X(36), 2, X(8), 3);
      b->Line(X(4), 8, X(8), 3);
    } else {
      b->Line(X(36), 8, X(3), 8.5);
      b->Line(X(36), 2, X(10), 2.5);
      b->Line(X(10), 2.5, X(3), 8.5);
    }
    b->DrawWidth = 1;
  };
  sketch(picBowStandard, false, false);
  sketch(picBowTransom, false, true);
  // The curved pictures, which are always hidden, get the standard sketch.
  sketch(picBowCurved, false, false);
  sketch(picSternStandard, true, false);
  sketch(picSternTransom, true, true);
  sketch(PicSternCurved, true, false);
}

// --- state ------------------------------------------------------------------------

WizardState& frmWizard::State() { return P.Wizard; }

std::string frmWizard::ProgramFolder() const { return P.ProgramFolder().string(); }

void frmWizard::SyncControls() {
  // Copies each control the wizard logic reads into WizardState.Controls; handlers call this first
  // so that the state matches the screen.
  WizardControls& c = P.Wizard.Controls;
  c.SliderLength = SliderLength->value();
  c.SliderBeam = SliderBeam->value();
  c.SliderBeamAtLengthPercent = SliderBeamAtLengthPercent->value();
  c.SliderHullPanels = SliderHullPanels->value();
  c.BowIndex = cmbBow->currentIndex();
  c.SternIndex = cmbStern->currentIndex();
  // The radio buttons are tested in order; when none of the first five is checked, the style is
  // LargeOpening.
  c.Deck = optOneCockpit->isChecked()           ? DeckOption::OneCockpit
           : optOneRecessedCockpit->isChecked() ? DeckOption::OneRecessedCockpit
           : optCoveredEnds->isChecked()        ? DeckOption::CoveredEnds
           : optCoveredDeck->isChecked()        ? DeckOption::CoveredDeck
           : optNoDeck->isChecked()             ? DeckOption::NoDeck
                                                : DeckOption::LargeOpening;
  c.Origin = optEdge->isChecked() ? DeckOrigin::Edge : DeckOrigin::Centerline;
  c.DeckHullMatch = chkDeckHullMatch->isChecked() ? 1 : 0;
  c.NumberOfDeckPanels = sldrNumberOfDeckPanels->value();
  c.SliderAdjust = SliderAdjust->value();
  c.SliderAdjustMidPoints = SliderAdjustMidPoints->value();
  c.SliderAdjustMidPointsMax = SliderAdjustMidPoints->maximum();
  c.LengthFactor = P.design.Prefs.LengthFactor;
  // LeadingNumber reads the number at the start of each box's text, and dividing by the
  // preferences' length factor turns it back from the display unit. With a factor of 2, a typed 33
  // is stored as 16.5.
  c.CockpitLength = LeadingNumber(txtCockpitLength->text().toStdString()) / c.LengthFactor;
  c.CockpitWidth = LeadingNumber(txtCockpitWidth->text().toStdString()) / c.LengthFactor;
  c.CockpitAftToCG = LeadingNumber(txtCockpitAftToCG->text().toStdString()) / c.LengthFactor;
}

void frmWizard::ConvertUnitsAsStartUp() {
  const Settings& s = P.design.Prefs;
  for (QLabel* l : {lblWeight1, lblWeight2, lblWeight3}) l->setText(Q(s.WeightUnit));
  // A field for which ConvertFieldText yields no result keeps its text.
  auto convert = [](QLineEdit* e, double factor) {
    if (auto t = ConvertFieldText(e->text().toStdString(), ReadAs::LeadingNumber, factor, true))
      e->setText(Q(*t));
  };
  for (QLineEdit* e : {txtPaddlerWeight, TxtPaddler2Weight, txtCargoWeight})
    convert(e, FactorOf(s, Quantity::Weight));
  for (QLineEdit* e : {txtCockpitLength, txtCockpitWidth, txtCockpitAftToCG})
    convert(e, FactorOf(s, Quantity::Length));
}

// --- page flow --------------------------------------------------------------------

int frmWizard::CurrentPage() const {
  // Any widget other than pages 0..3 counts as page 4, the deck-line page.
  QWidget* w = Pages->currentWidget();
  if (w == frmWizard0) return 0;
  if (w == frmWizard1) return 1;
  if (w == frmWizard15) return 2;
  if (w == frmWizard2) return 3;
  return 4;
}

void frmWizard::ShowPage(QFrame* page) {
  // A drag cut short by a page change must not keep later presses from grabbing.
  ClearDeckDrags(State());
  Pages->setCurrentWidget(page);
}

// Runs once from the constructor, after Connect.
void frmWizard::LoadSteps() {
  WizardState& s = State();
  // Setting index 0 on a combo already at 0 emits no change, so each end's handler is called
  // directly to show the matching picture.
  cmbBow->setCurrentIndex(0);
  cmbBow_Click();
  cmbStern->setCurrentIndex(0);
  cmbStern_Click();
  SyncControls();
  ApplyWindowSteps(s);
  lblFeet->setText(Q(SizeReadout(s.WizardLength)));
  lblBeamFeet->setText(Q(SizeReadout(SliderBeam->value())));
  ShowPage(frmWizard0);
}

// Repeats LoadSteps' steps each time ShowFromMenu opens the wizard, and also refreshes the
// beam-position readout and the cockpit frame.
void frmWizard::ActivationSteps() {
  WizardState& s = State();
  cmbBow->setCurrentIndex(0);
  cmbBow_Click();
  cmbStern->setCurrentIndex(0);
  cmbStern_Click();
  SyncControls();
  ApplyWindowSteps(s);
  lblFeet->setText(Q(SizeReadout(s.WizardLength)));
  lblBeamFeet->setText(Q(SizeReadout(SliderBeam->value())));
  LblBeamLengthPercent->setText(Q(PositionReadout(SliderBeamAtLengthPercent->value())));
  // The cockpit sizes show only for the two cockpit styles.
  frmWizardCockpit->setVisible(optOneCockpit->isChecked() || optOneRecessedCockpit->isChecked());
  ShowPage(frmWizard0);
}

// raise and activateWindow bring a window that is already open to the front.
void frmWizard::ShowFromMenu() {
  TakeOpenDesignsKayak();
  ActivationSteps();
  show();
  raise();
  activateWindow();
}

void frmWizard::Command1_Click() {
  // Re-enables the main form and hides the wizard; hiding does not close the window, so it is not
  // deleted.
  P.form1().setEnabled(true);
  hide();
}

// Leaves page 0 after checking the weights first, then the boat name and any existing file, and
// finally choosing the next page.
void frmWizard::Command6_Click() {
  WizardState& s = State();
  // The weights are read in display units and converted by the preferences' weight factor.
  const WizardWeights w =
      ReadWizardWeights(txtPaddlerWeight->text().toStdString(), TxtPaddler2Weight->text().toStdString(),
                        txtCargoWeight->text().toStdString(), P.design.Prefs.WeightFactor);
  // The generated design carries the weights as they are: one that no design
  // can store is refused here, where it was typed.
  if (const int k = UnstorableWizardWeight(w); k != 0) {
    // k names the field at fault: 1 is the paddler, 2 the second paddler, and anything else the
    // cargo. That field's caption and trimmed text head the message.
    const QLabel* label = k == 1 ? Label8 : k == 2 ? Label46 : Label10;
    const QLineEdit* box = k == 1 ? txtPaddlerWeight : k == 2 ? TxtPaddler2Weight : txtCargoWeight;
    platform::MsgBox(label->text() + QStringLiteral(" ") + box->text().trimmed() +
                         QStringLiteral(" is beyond any boat: a design cannot store it."),
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation, this);
    return;
  }
  s.WizardPaddlerWeight = w.Paddler;
  s.WizardPaddler2Weight = w.Paddler2;
  s.WizardCargoWeight = w.Cargo;
  // The name becomes a file in the program folder: refuse what would land
  // elsewhere or cannot be a file name, and ask before replacing a design.
  const std::string name = txtFileName->text().toStdString();
  // A reported problem and a missing path both stop here, showing the problem's text.
  const std::string problem = BoatNameProblem(name);
  std::optional<std::string> path = WizardOutputPathFor(ProgramFolder(), name);
  if (!problem.empty() || !path) {
    platform::MsgBox(Q(problem), platform::MsgButtons::OK, platform::MsgIcon::Exclamation, this);
    return;
  }
  // With the error_code overload, a check that fails reports no file, so nothing is asked.
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::path(*path), ec)) {
    const QString question = QStringLiteral("A design named \"") + Q(name) +
                             QStringLiteral("\" already exists. Do you want to replace it?");
    if (platform::MsgBox(question, platform::MsgButtons::YesNo, platform::MsgIcon::Question, this) !=
        platform::MsgResult::Yes)
      return;
  }
  // The path is stored only after every check has passed.
  s.WizardOutputPath = *path;
  // An imported kayak skips the ends-and-size page and goes straight on to the deck-style page.
  if (kayak_.IsYakBased != 0)
    Command2_Click();
  else
    ShowPage(frmWizard1);
}

void frmWizard::Command10_Click() { ShowPage(frmWizard0); }

void frmWizard::Command2_Click() {
  WizardState& s = State();
  SyncControls();
  {
    // The starting shape reads the wizard's own kayak.
    const YakBlock openKayak = P.design.Yak;
    // The kayak is swapped only around PlaceStartingShape and put back at once, so the open design
    // keeps its own kayak.
    P.design.Yak = kayak_;
    PlaceStartingShape(s, P.design);
    P.design.Yak = openKayak;
  }
  // Rebuilds the deck style under the origin rule; with an imported kayak the cockpit sizes are
  // then hidden.
  UpdateDeckStyle(CockpitFrameRule::FrameRecessedOnly);
  if (kayak_.IsYakBased != 0) frmWizardCockpit->hide();
  ShowPage(frmWizard15);
}

// Back mirrors the skip in Command6_Click.
void frmWizard::Command7_Click() { ShowPage(kayak_.IsYakBased != 0 ? frmWizard0 : frmWizard1); }

void frmWizard::Command3_Click() {
  WizardState& s = State();
  SyncControls();
  // Only GoOn continues. A style that is not yet built shows a notice, and Nothing returns
  // silently.
  switch (DeckPageNextFor(s.DeckStyleCode)) {
    case DeckPageNext::GoOn: break;
    case DeckPageNext::NotYetFunctional:
      platform::MsgBox(QStringLiteral("Not yet functional"), platform::MsgButtons::OK, platform::MsgIcon::None,
                       this);
      return;
    case DeckPageNext::Nothing: return;
  }
  // The cockpit check runs after the sync, so it sees the current style code.
  if (!CockpitFits()) return;
  ShowPage(frmWizard2);
  DrawWizardFrontView();
}

// Returns true when the style has no cockpit or the typed sizes fit; otherwise it shows the
// problem and returns false.
bool frmWizard::CockpitFits() {
  const WizardState& s = State();
  const int code = s.DeckStyleCode;
  // Recessed styles are 701, 801, 1601 and 1701. Cockpit styles add 7, 8, 16, 17 and the imported
  // kayak's 907, and any other code skips the check.
  const bool recessed = code == 701 || code == 801 || code == 1601 || code == 1701;
  const bool cockpit = recessed || code == 7 || code == 8 || code == 16 || code == 17 || code == 907;
  if (!cockpit) return true;
  // The cockpit generators need a cockpit that fits the boat.
  const std::string problem =
      CockpitBoxesProblem(txtCockpitLength->text().toStdString(), txtCockpitWidth->text().toStdString(),
                          txtCockpitAftToCG->text().toStdString(), s, recessed);
  if (problem.empty()) return true;
  platform::MsgBox(Q(problem), platform::MsgButtons::OK, platform::MsgIcon::Exclamation, this);
  return false;
}

void frmWizard::Command5_Click() { ShowPage(frmWizard15); }

void frmWizard::Command4_Click() {
  // Ignored while finishing_ is set, as are the front view's presses and moves and the window's
  // close.
  if (finishing_) return;
  ApplyEndHeightGuard(State());
  // With no deck there are no deck lines to place, so the deck-line page is skipped and the design
  // is finished from here.
  if (optNoDeck->isChecked()) {
    FinishWizard();
    return;
  }
  ShowPage(frmWizard3);
  WizardDeckScreensInit();
  DrawWizardDeckScreens();
}

void frmWizard::Command9_Click() {
  ShowPage(frmWizard2);
  DrawWizardFrontView();
}

void frmWizard::Command8_Click() { FinishWizard(); }

// --- hull size page -----------------------------------------------------------------

void frmWizard::cmbBow_Click() {
  const int i = cmbBow->currentIndex();
  // An index of -1 (nothing chosen) changes no picture.
  if (i != 0 && i != 1) return;
  picBowStandard->setVisible(i == 0);
  picBowTransom->setVisible(i == 1);
}

void frmWizard::cmbStern_Click() {
  const int i = cmbStern->currentIndex();
  if (i != 0 && i != 1) return;
  picSternStandard->setVisible(i == 0);
  picSternTransom->setVisible(i == 1);
}

void frmWizard::SliderLength_Scroll() {
  // The length goes into the state at once. The beam slider updates only its readout, and its
  // value reaches the state through SyncControls.
  State().WizardLength = SliderLength->value();
  lblFeet->setText(Q(SizeReadout(State().WizardLength)));
}

void frmWizard::SliderBeam_Scroll() { lblBeamFeet->setText(Q(SizeReadout(SliderBeam->value()))); }

void frmWizard::SliderBeamAtLengthPercent_Scroll() {
  LblBeamLengthPercent->setText(Q(PositionReadout(SliderBeamAtLengthPercent->value())));
}

// --- deck-style page ------------------------------------------------------------------

void frmWizard::UpdateDeckStyle(CockpitFrameRule rule) {
  WizardState& s = State();
  // Syncs first, so the free function reads the option just chosen.
  SyncControls();
  const bool yak = kayak_.IsYakBased != 0;
  // The call is qualified to reach the free UpdateDeckStyle rather than this member. When no row
  // comes back, nothing on the page changes.
  std::optional<DeckStyleRow> row = plankora::UpdateDeckStyle(s, yak);
  if (!row) return;
  // The frame's current visibility is passed in, so a rule can leave it as it is.
  frmWizardCockpit->setVisible(CockpitFrameAfter(rule, *row, yak, !frmWizardCockpit->isHidden()));
  // A preview that is missing shows none.
  const QString file = QString::fromStdString((P.ProgramFolder() / row->Preview).string());
  QPixmap preview;
  // A missing or unreadable preview leaves the pixmap null, and the picture is cleared.
  if (QFile::exists(file)) preview.load(file);
  if (preview.isNull())
    pic_WizardDeckStyle->clear();
  else
    pic_WizardDeckStyle->setPixmap(preview);
  // The row's preview name is kept on the label as a property.
  pic_WizardDeckStyle->setProperty("previewFile", QString::fromStdString(row->Preview));
}

// --- front view -----------------------------------------------------------------------

void frmWizard::SliderHullPanels_Change() {
  // The panel count goes into the state before the redraw divides the chines.
  State().HullPanelCount = SliderHullPanels->value();
  DrawWizardFrontView();
}

void frmWizard::chkEvenSpacing_Click() { DrawWizardFrontView(); }

void frmWizard::DrawWizardFrontView() {
  WizardState& s = State();
  SyncControls();
  PictureBox* b = picWizardFrontView;
  // The view is cleared, rescaled to the extents SetFrontViewScale has just set, and cleared again
  // at the new scale.
  b->Cls();
  SetFrontViewScale(s, kayak_.IsYakBased != 0);
  b->Scale(s.FrontViewX1, s.FrontViewY1, s.FrontViewX2, s.FrontViewY2);
  b->Cls();
  const int black = RGB(0, 0, 0);
  // Axes are drawn at Z = 0 and Y = 0, with ruler ticks along the bottom and left edges: 2 units
  // long for long ticks and 1 for short ones.
  b->Line(0, s.FrontViewY2, 0, s.FrontViewY1, black);
  b->Line(s.FrontViewX1, 0, s.FrontViewX2, 0, black);
  const double lf = s.Controls.LengthFactor;
  for (const RulerTick& t : RulerTicks(s.FrontViewX1, s.FrontViewX2, lf))
    b->Line(t.At, s.FrontViewY1, t.At, s.FrontViewY1 - (t.Long ? 2 : 1), black);
  for (const RulerTick& t : RulerTicks(s.FrontViewY2, s.FrontViewY1, lf))
    b->Line(s.FrontViewX1, t.At, s.FrontViewX1 + (t.Long ? 2 : 1), t.At, black);

  // Runs before the readouts and the chine points are drawn, since both read what it leaves in the
  // state.
  DivideFrontViewChines(s);
  const double r = s.HandleRadius;
  Text2->setText(Q(FormatGeneral(s.SectionDivision.Length1)));
  Text4->setText(Q(FormatGeneral(s.SectionDivision.Length2)));
  Text6->setText(Q(FormatGeneral(s.SectionDivision.Total)));
  Text3->setText(QString::number(s.SectionDivision.Steps1));
  Text5->setText(QString::number(s.SectionDivision.Steps2));
  Text7->setText(QString::number(s.SectionDivision.TotalSteps));

  // Handles are filled circles at (Z, Y), with half-breadth across and height up, and lines use
  // the same plane.
  auto handle = [b, r, black](const Point3D& p, int fill) {
    b->FillColor = fill;
    b->Circle(p.Z, p.Y, r, black);
  };
  auto line = [b, black](const Point3D& a, const Point3D& c) { b->Line(a.Z, a.Y, c.Z, c.Y, black); };
  b->FillStyle = PictureBox::FillSolid;
  // hp1..hp7 are drawn as two linked pairs and a chain hp5-hp6-hp7, each handle in its own colour.
  handle(s.hp1, RGB(0, 0, 255));
  handle(s.hp2, RGB(0, 255, 17));
  line(s.hp1, s.hp2);
  handle(s.hp3, RGB(255, 17, 17));
  handle(s.hp4, RGB(255, 17, 255));
  line(s.hp3, s.hp4);
  handle(s.hp5, RGB(255, 255, 17));
  handle(s.hp6, RGB(17, 255, 17));
  line(s.hp5, s.hp6);
  handle(s.hp7, RGB(17, 255, 170));
  line(s.hp6, s.hp7);
  const int n = s.HullPanelCount;
  // With no panel count or too few chine points, only the handles are drawn.
  if (n < 1 || static_cast<int>(s.SectionChinePoints.size()) <= n) return;
  // Midship chine points 1..n are drawn at half size and joined in order, starting from point 0.
  for (int i = 1; i <= n; ++i) {
    const Point3D& p = s.SectionChinePoints[static_cast<size_t>(i)];
    b->Circle(p.Z, p.Y, r / 2, black);
    line(s.SectionChinePoints[static_cast<size_t>(i - 1)], p);
  }
  // An end's outline always has its two outer points and adds the two transom points only for a
  // transom. Each of the end's chine points 0..n is then joined to its neighbour and to the
  // midship chine point of the same index.
  auto outline = [&](const Point3D& e1, const Point3D& e2, const Point3D& e3, const Point3D& e4, bool transom,
                     const std::vector<Point3D>& points, int colour) {
    b->FillStyle = PictureBox::FillSolid;
    b->FillColor = colour;
    b->Circle(e1.Z, e1.Y, r, black);
    b->Circle(e4.Z, e4.Y, r, black);
    if (transom) {
      b->Circle(e2.Z, e2.Y, r, black);
      line(e1, e2);
      b->Circle(e3.Z, e3.Y, r, black);
      line(e4, e3);
    }
    for (int i = 0; i <= n; ++i) {
      const Point3D& p = points[static_cast<size_t>(i)];
      b->Circle(p.Z, p.Y, r / 2, black);
      if (i > 0) line(points[static_cast<size_t>(i - 1)], p);
      line(p, s.SectionChinePoints[static_cast<size_t>(i)]);
    }
  };
  // The stern is drawn first and the bow last, each in its legend's colour.
  outline(s.stp1, s.stp2, s.stp3, s.stp4, s.SternIsTransom != 0, s.SternChinePoints, RGB(255, 0, 255));
  outline(s.btp1, s.btp2, s.btp3, s.btp4, s.BowIsTransom != 0, s.BowChinePoints, RGB(0, 255, 0));
  b->update();
}

void frmWizard::picWizardFrontView_MouseDown(int, int, double, double) {
  // Presses are ignored while finishing; the drag logic works on the state alone.
  if (finishing_) return;
  FrontViewMouseDown(State());
}

void frmWizard::picWizardFrontView_MouseMove(int, int, double x, double y) {
  if (finishing_) return;
  // Controls are synced before the move so the drag reads current values, and the view is redrawn
  // only when FrontViewMouseMove reports a change.
  SyncControls();
  if (FrontViewMouseMove(State(), x, y, kayak_.IsYakBased != 0)) DrawWizardFrontView();
}

// Releases are passed on even while finishing, so a drag always ends.
void frmWizard::picWizardFrontView_MouseUp(int, int, double, double) { FrontViewMouseUp(State()); }

// --- deck-line page -------------------------------------------------------------------

void frmWizard::sldrNumberOfDeckPanels_Change() {
  WizardState& s = State();
  s.DeckPanelCount = sldrNumberOfDeckPanels->value();
  // When deck and hull match, the hull panel count follows the deck's.
  if (chkDeckHullMatch->isChecked()) s.HullPanelCount = *s.DeckPanelCount;
  DrawWizardDeckScreens();
}

// --- left-over bow-transom frame --------------------------------------------------------

void frmWizard::InitFrame1a() {
  SyncControls();
  InitFrame1aProfile(State());
  // Draws only when the bow combo is at Standard.
  if (cmbBow->currentIndex() == 0) DrawFrame1a();
}

void frmWizard::DrawFrame1a() {
  WizardState& s = State();
  SyncControls();
  SetFrame1aExtents(s);
  // The bow and stern views are bound to no window; only the rulers are
  // drawn, into the front view at its current scale.
  PictureBox* b = picWizardFrontView;
  const int black = RGB(0, 0, 0);
  // Rounds half to even; a value that cannot be rounded counts as 0.
  auto whole = [](double v) {
    auto r = RoundHalfEven(v);
    return r ? *r : 0LL;
  };
  // Every twelfth whole unit gets a tick of 2, and the others a tick of 1.
  auto tick = [](long long c) { return c % 12 == 0 ? 2 : 1; };
  for (long long x = whole(s.BowViewX1); x <= whole(s.BowViewX2); ++x)
    b->Line(x, s.BowViewY1, x, s.BowViewY1 - tick(x), black);
  for (long long y = whole(s.BowViewY2); y <= whole(s.BowViewY1); ++y)
    b->Line(s.BowViewX1, y, s.BowViewX1 + tick(y), y, black);
  for (long long x = whole(s.SternViewX1); x <= whole(s.SternViewX2); ++x)
    b->Line(x, s.SternViewY1, x, s.SternViewY1 - tick(x), black);
  // The stern's vertical ruler starts at 0 rather than at SternViewY2.
  for (long long y = 0; y <= whole(s.SternViewY1); ++y)
    b->Line(s.SternViewX1, y, s.SternViewX1 + tick(y), y, black);
  b->update();
}

// --- closing ----------------------------------------------------------------------------

void frmWizard::closeEvent(QCloseEvent* e) {
  // A close asked for while finishing is refused.
  if (finishing_) {
    e->ignore();
    return;
  }
  QWidget::closeEvent(e);
  // The main form is re-enabled unless the program is ending.
  if (!P.Ended()) P.form1().setEnabled(true);
}

}  // namespace plankora
