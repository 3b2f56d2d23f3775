/*
 * Builds the New dialog and turns its OK into a new design. The constructor lays out two sliders
 * in whole inches with their read-outs and hidden boxes, then two tab pages whose boxes and panel
 * options Entries() gathers; the page shown decides one cockpit or two. ShowForNew records what
 * the open design would store, and OK compares that record with the design's stored text to ask
 * about unsaved work again. OK then hands the entries to BuildNewDesign, with hooks into the main
 * window, the Data window's detector and the progress bar. Cancel and the close box enable the
 * main window again and only hide the dialog.
 */
#include "model/ui/frmNew.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "geometry/floaters.h"
#include "geometry/sections.h"
#include "hydrostatics/calculations.h"
#include "hydrostatics/detect.h"
#include "hydrostatics/ui/calculationview.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/newdesign.h"
#include "model/storablechange.h"
#include "model/ui/NewDialogPictures.h"
#include "platform/MessageBox.h"
#include "platform/twips.h"
#include "platform/System.h"
#include "runtime/numbers.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {

namespace {

// Converts a UTF-8 std::string to a QString, for texts that the model side builds.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Appends a caption and a box as a new row below the rows the grid already holds, caption in
// column 0 and box in column 1. The grid takes both widgets, and the box is returned so that the
// caller keeps it as a member.
QLineEdit* Box(QGridLayout* g, const char* name, const char* caption, const char* text) {
  auto* e = new QLineEdit(QString::fromLatin1(text));
  e->setObjectName(QString::fromLatin1(name));
  const int r = g->rowCount();
  g->addWidget(new QLabel(QString::fromUtf8(caption)), r, 0);
  g->addWidget(e, r, 1);
  return e;
}

// A sunken panel with the page's fixed drawing centred in it.
QLabel* Picture(const char* name, const QPixmap& picture) {
  auto* l = new QLabel;
  l->setObjectName(QString::fromLatin1(name));
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignCenter);
  l->setPixmap(picture);
  return l;
}

// A whole number with the place of its sign: " 17", "-3".
std::string Whole(int v) { return (v < 0 ? "" : " ") + std::to_string(v); }

// Converts inches to metres at 0.0254 m per inch, written by FormatGeneral: 204 inches gives
// 5.1816 before formatting.
std::string Metres(int v) { return FormatGeneral(v * 0.0254); }

}  // namespace

// Splits v into feet and the inches left over. With the slider's values (96 to 276), v % 12 is 0
// to 11. Example: 204 gives feet 17 and inches 0, so " 17'  0", " followed by the metres of 204.
std::string frmNew::LengthReadout(int v) {
  const int inches = v % 12;
  const int feet = (v - inches) / 12;
  return Whole(feet) + "' " + Whole(inches) + "\", " + Metres(v) + "m";
}

// Gives the whole inches first, then the same value as feet and inches: 23 gives " 23" ( 1'  11")
// , " followed by the metres of 23.
std::string frmNew::WidthReadout(int v) {
  const int inches = v % 12;
  const int feet = (v - inches) / 12;
  return Whole(v) + "\" (" + Whole(feet) + "' " + Whole(inches) + "\") , " + Metres(v) + "m";
}

// The window size is given in twips and converted to pixels. Both sliders work in whole inches,
// and their page steps move 6 inches for length and 5 for width.
frmNew::frmNew(Program& program) : QWidget(nullptr), P(program) {
  setObjectName("frmNew");
  setWindowTitle(QStringLiteral("Plankora - New"));
  platform::SetWindowFrame(this, {.Caption = true, .CloseBox = true, .InTaskBar = false});
  platform::KeepOnScreen(this);
  resize(platform::TwipsToPixels(7395), platform::TwipsToPixels(6075));

  auto* v = new QVBoxLayout(this);
  auto* sliders = new QGridLayout;
  v->addLayout(sliders);
  Label1 = new QLabel(QStringLiteral("Kayak Length"));
  Label1->setObjectName("Label1");
  LabelFeet = new QLabel;
  LabelFeet->setObjectName("LabelFeet");
  SliderLength = new QSlider(Qt::Horizontal);
  SliderLength->setObjectName("SliderLength");
  SliderLength->setRange(96, 276);
  SliderLength->setValue(204);
  SliderLength->setSingleStep(1);
  SliderLength->setPageStep(6);
  // txtLength and txtBeam are what Entries() passes on as length and beam. The slider handlers
  // refill them, scaled by the preferences' LengthFactor, each time a value changes.
  txtLength = new QLineEdit(QStringLiteral("204"));
  txtLength->setObjectName("txtLength");
  Label2 = new QLabel(QStringLiteral("Width (Beam over all)"));
  Label2->setObjectName("Label2");
  lblBeam = new QLabel;
  lblBeam->setObjectName("lblBeam");
  SliderWidth = new QSlider(Qt::Horizontal);
  SliderWidth->setObjectName("SliderWidth");
  SliderWidth->setRange(12, 48);
  SliderWidth->setValue(23);
  SliderWidth->setSingleStep(1);
  SliderWidth->setPageStep(5);
  txtBeam = new QLineEdit(QStringLiteral("23"));
  txtBeam->setObjectName("txtBeam");
  sliders->addWidget(Label1, 0, 0);
  sliders->addWidget(LabelFeet, 0, 1);
  sliders->addWidget(SliderLength, 1, 0, 1, 2);
  sliders->addWidget(txtLength, 1, 2);
  sliders->addWidget(Label2, 2, 0);
  sliders->addWidget(lblBeam, 2, 1);
  sliders->addWidget(SliderWidth, 3, 0, 1, 2);
  sliders->addWidget(txtBeam, 3, 2);
  // Both boxes are hidden, so the sliders are the only way to set length and beam.
  txtLength->setVisible(false);
  txtLength->setEnabled(false);
  txtBeam->setVisible(false);

  // The tab index chooses the kayak: Entries() reads index 1 as two cockpits and any other index
  // as one.
  SSTab1 = new QTabWidget;
  SSTab1->setObjectName("SSTab1");
  v->addWidget(SSTab1, 1);

  auto* single = new QWidget;
  auto* sv = new QVBoxLayout(single);
  sv->addWidget(Picture1 = Picture("Picture1", SingleCockpitPicture()));
  auto* sg = new QGridLayout;
  sv->addLayout(sg);
  txtPaddlerWeight = Box(sg, "txtPaddlerWeight", "Paddler Weight", "190");
  txtCockpitLength = Box(sg, "txtCockpitLength", "Cockpit Length", "32");
  txtCockpitWidth = Box(sg, "txtCockpitWidth", "Cockpit Width", "18");
  txtCockpitAftToCG = Box(sg, "txtCockpitAftToCG", "Cockpit Aft to Paddlers Center of Gravity", "11");
  sv->addWidget(new QLabel(QStringLiteral("Number of Hull Panels")));
  auto* panels = new QHBoxLayout;
  sv->addLayout(panels);
  // Radio buttons that share one parent widget are auto-exclusive, so only one panel count can be
  // checked at a time.
  auto option = [&](const char* name, const char* caption) {
    auto* o = new QRadioButton(QString::fromLatin1(caption));
    o->setObjectName(QString::fromLatin1(name));
    panels->addWidget(o);
    return o;
  };
  opt4hullpan = option("opt4hullpan", "4 Panels");
  opt6hullpan = option("opt6hullpan", "6 Panels");
  opt8hullpan = option("opt8hullpan", "8 Panels");
  // Six panels is the starting choice. Entries() also falls back to 6 when neither 4 nor 8 is
  // checked.
  opt6hullpan->setChecked(true);
  sv->addStretch(1);
  SSTab1->addTab(single, QStringLiteral("Single Cockpit Kayak"));

  auto* twin = new QWidget;
  auto* tv = new QVBoxLayout(twin);
  tv->addWidget(Picture2 = Picture("Picture2", DoubleCockpitPicture()));
  auto* tg = new QGridLayout;
  tv->addLayout(tg);
  txtDistanceBetweenCockpits = Box(tg, "txtDistanceBetweenCockpits", "Distance Between Cockpits", "60");
  txtPaddler1Weight = Box(tg, "txtPaddler1Weight", "Paddler 1 Weight", "190");
  txtCockpit1Length = Box(tg, "txtCockpit1Length", "Cockpit 1 Length", "32");
  txtCockpit1Width = Box(tg, "txtCockpit1Width", "Cockpit 1 Width", "18");
  txtCockpit1AftTocenterofgravity =
      Box(tg, "txtCockpit1AftTocenterofgravity", "Cockpit 1 Aft to Paddlers Center of Gravity", "11");
  txtPaddler2Weight = Box(tg, "txtPaddler2Weight", "Paddler 2 Weight", "190");
  txtCockpit2Length = Box(tg, "txtCockpit2Length", "Cockpit 2 Length", "32");
  txtCockpit2Width = Box(tg, "txtCockpit2Width", "Cockpit 2 Width", "18");
  txtCockpit2Afttocenterofgravity =
      Box(tg, "txtCockpit2Afttocenterofgravity", "Cockpit 2 Aft to Paddlers Center of Gravity", "11");
  tv->addStretch(1);
  SSTab1->addTab(twin, QStringLiteral("Double Cockpit Kayak"));
  SSTab1->setCurrentIndex(0);

  // Shows the build's progress from 0 to 100, set through the Progress hook.
  ProgressBar1 = new QProgressBar;
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  v->addWidget(ProgressBar1);
  auto* buttons = new QHBoxLayout;
  v->addLayout(buttons);
  buttons->addStretch(1);
  Command1 = new QPushButton(QStringLiteral("Ok"));
  Command1->setObjectName("Command1");
  Command2 = new QPushButton(QStringLiteral("Cancel"));
  Command2->setObjectName("Command2");
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);

  // valueChanged fires for drags, steps and setValue alike, so each read-out and hidden box
  // follows any change of its slider.
  connect(SliderLength, &QSlider::valueChanged, this, [this] { SliderLength_Scroll(); });
  connect(SliderWidth, &QSlider::valueChanged, this, [this] { SliderWidth_Scroll(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  // Fills the read-outs for the starting values, because valueChanged was connected only after
  // setValue ran.
  Form_Load();
}

void frmNew::Form_Load() {
  LabelFeet->setText(Q(LengthReadout(SliderLength->value())));
  lblBeam->setText(Q(WidthReadout(SliderWidth->value())));
}

void frmNew::SliderLength_Scroll() {
  // The hidden box holds the length in the preferred unit (inches times LengthFactor). The
  // read-out stays in feet, inches and metres whatever the unit.
  txtLength->setText(Q(FormatGeneral(SliderLength->value() * P.design.Prefs.LengthFactor)));
  const QString readout = Q(LengthReadout(SliderLength->value()));
  LabelFeet->setToolTip(readout);
  LabelFeet->setText(readout);
}

void frmNew::SliderWidth_Scroll() {
  txtBeam->setText(Q(FormatGeneral(SliderWidth->value() * P.design.Prefs.LengthFactor)));
  lblBeam->setText(Q(WidthReadout(SliderWidth->value())));
}

// Reads the boxes of both pages whichever page is shown, and TwoCockpits tells the build which set
// counts. The texts are passed on unparsed, so checking them is left to BuildNewDesign.
NewDesignEntries frmNew::Entries() const {
  auto t = [](const QLineEdit* e) { return e->text().toStdString(); };
  NewDesignEntries e;
  e.TwoCockpits = SSTab1->currentIndex() == 1;
  e.HullPanels = opt4hullpan->isChecked() ? 4 : opt8hullpan->isChecked() ? 8 : 6;
  e.Length = t(txtLength);
  e.Beam = t(txtBeam);
  e.PaddlerWeight = t(txtPaddlerWeight);
  e.CockpitLength = t(txtCockpitLength);
  e.CockpitWidth = t(txtCockpitWidth);
  e.CockpitAftToCG = t(txtCockpitAftToCG);
  e.DistanceBetweenCockpits = t(txtDistanceBetweenCockpits);
  e.Paddler1Weight = t(txtPaddler1Weight);
  e.Cockpit1Length = t(txtCockpit1Length);
  e.Cockpit1Width = t(txtCockpit1Width);
  e.Cockpit1AftToCG = t(txtCockpit1AftTocenterofgravity);
  e.Paddler2Weight = t(txtPaddler2Weight);
  e.Cockpit2Length = t(txtCockpit2Length);
  e.Cockpit2Width = t(txtCockpit2Width);
  e.Cockpit2AftToCG = t(txtCockpit2Afttocenterofgravity);
  return e;
}

// Only hides the dialog, so its entries and slider positions stay for the next File > New. The
// main window is enabled again.
void frmNew::Command2_Click() {
  P.form1().setEnabled(true);
  hide();
}

// Accepting after Cancel lets the window close, which for this top-level widget hides it, just as
// Cancel did.
void frmNew::closeEvent(QCloseEvent* e) {
  Command2_Click();
  e->accept();
}

void frmNew::showEvent(QShowEvent* e) {
  ProgressBar1->setValue(0);
  QWidget::showEvent(e);
}

void frmNew::ShowForNew() {
  // The record is empty when no design is open. Command1_Click compares it only when a design is
  // open, so the empty value is never compared.
  storedWhenAsked_ = P.design.DesignOpen ? StoredText(P.design) : std::string();
  show();
  raise();
}

void frmNew::Command1_Click() {
  frmInfo& info = P.info();
  // While detection runs, OK is ignored without a message.
  if (info.IsDetecting()) return;
  Form1& f = P.form1();
  // Work done in the views or the Data window since File > New asked (the
  // modified mark alone cannot tell: after No it stays) is asked about too.
  const Design& d = P.design;
  // A save or a No refreshes the record, so a second OK after a refused build asks again only
  // about work done since then. When SaveWorkFirst declines, OK stops and the dialog stays open.
  if (d.DesignOpen && d.DesignModified && StoredText(d) != storedWhenAsked_) {
    if (!f.SaveWorkFirst()) return;
    storedWhenAsked_ = StoredText(P.design);
  }
  NewDesignHooks hooks;
  hooks.GetCalculations = [&f] { f.GetCalculations(); };
  hooks.makesections = [&f] { f.makesections(); };
  hooks.DrawViews = [&f] {
    f.drawBOTTOMVIEWSCREEN();
    f.drawTOPVIEWSCREEN();
    f.drawRIGHTVIEWscreen();
    f.drawSECTIONscreens();
  };
  hooks.FloaterSegmentIDs = [&f] { f.FloaterSegmentIDs(); };
  hooks.HideDataWindow = [&f] {
    if (f.ViewData->isChecked()) {
      f.ViewData->setChecked(false);
      f.ViewData_Click();
    }
  };
  hooks.Detect = [&info] { info.detect(); };
  hooks.Progress = [this](int n) { ProgressBar1->setValue(n); };
  // Resets the shell for the new design. The undo ring is emptied as Open does, the water line is
  // unchecked, the title carries no file name and the main window is enabled again.
  hooks.ClearShell = [this, &f] {
    P.DesignOpenedOrBuilt();
    P.UndoCurrent = P.UndoHead = P.UndoTail = 0;
    f.Undo->setEnabled(false);
    f.Redo->setEnabled(false);
    f.ViewWaterLine->setChecked(false);
    f.setWindowTitle(QStringLiteral("Plankora"));
    f.Text1->setText(QStringLiteral("0") + Q(P.design.Prefs.LengthUnit));
    f.Command1->setVisible(true);
    f.Command2->setVisible(true);
    f.Text1->setVisible(true);
    f.setEnabled(true);
  };
  // Read once when OK is pressed, so ticking the box later does not change this build.
  hooks.AutoDetect = info.chkAutoDetect->isChecked();
  // The same steps on a copy of the design, that shows the new design can be
  // stored before anything changes: the core procedures with the Data
  // window's options, and no window touched.
  const bool dataShown = f.ViewData->isChecked();
  // dataShown is captured by value at OK time, so the copy repeats the Data window's calculation
  // only if that window was shown then.
  hooks.OnCopy = [&info, dataShown](Design& c) {
    NewDesignHooks h;
    h.GetCalculations = [&c, &info] {
      // The options are rebuilt from the Data window on each call, with start and end local to
      // that call.
      std::string start, end;
      plankora::GetCalculations(c, DataWindowOptions(info, start, end));
    };
    h.makesections = [&c] { plankora::makesections(c); };
    h.FloaterSegmentIDs = [&c] { plankora::FloaterSegmentIDs(c); };
    if (dataShown) h.HideDataWindow = h.GetCalculations;  // View > Data's own calculation
    // The copy reads the auto-detect box itself, at the moment BuildNewDesign asks for the copy's
    // hooks.
    h.AutoDetect = info.chkAutoDetect->isChecked();
    h.Detect = [&c, &info] {
      std::string start, end;
      plankora::detect(c, DataWindowOptions(info, start, end));
    };
    return h;
  };

  // The entries are checked and the template read before anything changes;
  // a refused build leaves the open design and the dialog as they were.
  NewDesignResult r = BuildNewDesign(P.design, Entries(), P.ProgramFolder(), hooks);
  // The message comes from the build. The dialog stays open with its entries for another try.
  if (!r.Built) {
    platform::MsgBox(Q(r.Message), platform::MsgButtons::OK, platform::MsgIcon::None, this);
    return;
  }
  // Only a built design takes the dialog away. It is hidden, not closed, so closeEvent's Cancel
  // does not run.
  hide();
}

}  // namespace plankora
