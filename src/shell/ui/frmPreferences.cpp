/*
 * Builds the Preferences window as a grid of labelled boxes, the three gap buttons and the unit
 * group. It fills the boxes from the design once on load and again on every activation. The gap
 * and unit buttons act at once: a gap button stores its exponent, and a unit button converts the
 * unit-bearing fields, switches the factors and redraws. Ok checks each box, stores what passes
 * into the design and its settings, writes prf, rebuilds the sections and redraws. It then marks
 * the design changed only if its stored text differs, and hides the window. The close box deletes
 * the window without storing the boxes.
 */
#include "shell/ui/frmPreferences.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "model/storablechange.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "platform/twips.h"
#include "runtime/numbers.h"
#include "runtime/textfile.h"
#include "shell/prefs.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "shell/ui/Startup.h"
#include "views/ui/ViewWindowsCommon.h"
#include "views/ui/frmStationsView.h"

namespace plankora {
namespace {

QString General(double v) { return QString::fromStdString(FormatGeneral(v)); }

// Returns nullopt when the box's text does not parse as a number.
std::optional<double> NumberIn(const QLineEdit* e) { return ParseNumber(e->text().toStdString()); }

// A station count from its box: the entry plus `shown` (what the box shows
// less than the stored count) inside [lo, hi], else the message and the
// nearest end of the range plus `shown`. nullopt for a box that holds no number.
std::optional<int> StationCount(const QLineEdit* box, int lo, int hi, int shown, const QString& message,
                                QWidget* owner) {
  std::optional<double> v = NumberIn(box);
  if (!v) {
    platform::MsgBox(message, platform::MsgButtons::OK, platform::MsgIcon::None, owner);
    return std::nullopt;
  }
  // An out-of-range entry still yields a value, the nearest end plus `shown`, so the message only
  // warns. For example, 5 in the stations box stores 11.
  if (*v < lo) {
    platform::MsgBox(message, platform::MsgButtons::OK, platform::MsgIcon::None, owner);
    return lo + shown;
  }
  if (*v > hi) {
    platform::MsgBox(message, platform::MsgButtons::OK, platform::MsgIcon::None, owner);
    return hi + shown;
  }
  // In range, the shifted entry is rounded half to even. 24.5 with shown 1 gives 25.5 and stores
  // 26; 1000.5 with shown 0 stores 1000.
  return static_cast<int>(*RoundHalfEven(*v + shown));
}

// The stations box shows the stations between the two ends (the last index
// less one). The blueprint box shows the blueprint count itself, as its label's
// range and the stored default of 1000 read it: shown one less, an untouched
// window would fall below the range on Ok.
constexpr int kStationsShownLess = 1;
constexpr int kPrintStationsShownLess = 0;

}  // namespace

frmPreferences::frmPreferences(Program& program) : QWidget(nullptr), P(program) {
  setObjectName("frmPreferences");
  setWindowTitle(QStringLiteral("Plankora"));
  // The usual close box, no task-bar button.
  platform::SetWindowFrame(this, {.Caption = true, .CloseBox = true, .InTaskBar = false});
  platform::KeepOnScreen(this);
  // The size is kept in twips and converted to pixels for the current screen.
  resize(platform::TwipsToPixels(kWidthTwips), platform::TwipsToPixels(kHeightTwips));

  auto* grid = new QGridLayout;
  int row = 0;
  auto label = [&](const char* name, const char* caption) {
    auto* l = new QLabel(QString::fromUtf8(caption));
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    grid->addWidget(l, row, 0);
    return l;
  };
  auto box = [&](const char* name, const char* text) {
    auto* e = new QLineEdit(QString::fromLatin1(text));
    e->setObjectName(QString::fromLatin1(name));
    grid->addWidget(e, row++, 1);
    return e;
  };
  Label1 = label("Label1", "Number of Stations (10-100)");
  txtNumberofSections = box("txtNumberofSections", "");
  Label5 = label("Label5", "Number of Stations In Blue Prints (1000 - 2000)");
  txtNumberofSectionsPrints = box("txtNumberofSectionsPrints", "1000");
  Label2 = label("Label2", "Distance Between Stitches");
  txtStitchLength = box("txtStitchLength", "");
  Label4 = label("Label4", "Stitch Mark Length");
  txtStitchMarkLength = box("txtStitchMarkLength", "");
  Label3 = label("Label3", "Number Of Buttocks");
  txtNumbuttocks = box("txtNumbuttocks", "3");
  Label6 = label("Label6", "Puzzle Joint Gap Size");
  auto* gaps = new QVBoxLayout;
  auto option = [](const char* name, const char* caption) {
    auto* o = new QRadioButton(QString::fromUtf8(caption));
    o->setObjectName(QString::fromLatin1(name));
    return o;
  };
  optGap32 = option("optGap32", "1/32\":");
  optGap64 = option("optGap64", "1/64\"");
  optGap128 = option("optGap128", "1/128\"");
  // The three gap buttons share one exclusive group. The two unit buttons, both children of
  // Frame1, are exclusive as siblings.
  auto* gapGroup = new QButtonGroup(this);
  for (QRadioButton* o : {optGap32, optGap64, optGap128}) {
    gapGroup->addButton(o);
    gaps->addWidget(o);
  }
  optGap32->setChecked(true);
  grid->addLayout(gaps, row++, 1);

  Line1 = new QFrame;
  Line1->setObjectName("Line1");
  Line1->setFrameShape(QFrame::HLine);

  Frame1 = new QGroupBox(QStringLiteral("Units"));
  Frame1->setObjectName("Frame1");
  OptInches = option("OptInches", "English");
  OptCm = option("OptCm", "Metric");
  auto* units = new QHBoxLayout(Frame1);
  units->addWidget(OptInches);
  units->addWidget(OptCm);
  OptInches->setChecked(true);

  Command1 = new QPushButton(QStringLiteral("Ok"));
  Command1->setObjectName("Command1");
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Frame1);
  bottom->addStretch();
  bottom->addWidget(Command1, 0, Qt::AlignBottom);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addWidget(Line1);
  outer->addLayout(bottom);

  connect(optGap32, &QRadioButton::clicked, this, [this] { optGap32_Click(); });
  connect(optGap64, &QRadioButton::clicked, this, [this] { optGap64_Click(); });
  connect(optGap128, &QRadioButton::clicked, this, [this] { optGap128_Click(); });
  connect(OptCm, &QRadioButton::clicked, this, [this] { OptCm_Click(); });
  connect(OptInches, &QRadioButton::clicked, this, [this] { OptInches_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  // Form_Load runs inside the constructor, so the window is centred and filled before it is first
  // shown.
  Form_Load();
}

void frmPreferences::Form_Load() {
  // Centred on the screen, then filled.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect a = screen->availableGeometry();
    move(a.left() + (a.width() - width()) / 2, a.top() + (a.height() - height()) / 2);
  }
  // On load the gap buttons keep their 1/32 default; only activation sets them from the settings.
  Fill(false);
}

void frmPreferences::Form_Activate() { Fill(true); }

void frmPreferences::Fill(bool activating) {
  const Design& d = P.design;
  const Settings& s = d.Prefs;
  // The boxes show display units. A stored stitch of 2 inches reads 5.08 under metric (factor
  // 2.54), and the stations box shows NumStations less one, so 32 stations read as 31.
  txtNumberofSections->setText(General(d.NumStations - kStationsShownLess));
  txtNumberofSectionsPrints->setText(General(s.NumPrintStations - kPrintStationsShownLess));
  txtStitchLength->setText(General(s.LengthFactor * d.StitchLength));
  txtStitchMarkLength->setText(General(s.StitchMarkLength * s.LengthFactor));
  txtNumbuttocks->setText(General(s.NumButtocks));
  if (activating) {
    // An exponent other than 5, 6 or 7 leaves the gap buttons as they were.
    switch (s.PuzzleJointGapExponent) {
      case 5: optGap32->setChecked(true); break;
      case 6: optGap64->setChecked(true); break;
      case 7: optGap128->setChecked(true); break;
      default: break;
    }
  }
  // The unit system is judged from LengthFactor alone: exactly 1.0 means English.
  if (s.LengthFactor == 1.0) {
    OptInches->setChecked(true);
  } else {
    OptCm->setChecked(true);
  }
}

void frmPreferences::optGap32_Click() { P.design.Prefs.PuzzleJointGapExponent = 5; }
void frmPreferences::optGap64_Click() { P.design.Prefs.PuzzleJointGapExponent = 6; }
void frmPreferences::optGap128_Click() { P.design.Prefs.PuzzleJointGapExponent = 7; }

void frmPreferences::Recompute() {
  Form1& f = P.form1();
  // Calculations are redone with the new factors before the three views are redrawn.
  f.GetCalculations();
  f.drawRIGHTVIEWscreen();
  f.drawTOPVIEWSCREEN();
  f.drawBOTTOMVIEWSCREEN();
  // The X and Y read-out carries the unit too; its point is written again.
  RefreshCursorReadout(P);
  // So does the stations window's station box, which the recompute writes
  // only while the Data window is shown: left alone it would keep the old
  // unit through the next Open.
  P.stationsView().Text1->setText(StationPositionText(P.design));
}

void frmPreferences::OptCm_Click() {
  // Nothing happens when the system is already metric, so a repeated click cannot convert the
  // fields twice.
  if (P.design.Prefs.LengthFactor != 1.0) return;
  SetUnitSystem(P, true);
  // Here the metric factors are set first and the fields are multiplied by them. OptInches_Click
  // divides by the metric factors before restoring the English ones, so both directions use the
  // metric factors. For example, 10 becomes 25.4 and goes back to 10.
  ConvertUnitFields(P, ConvertOccasion::UnitSwitch, true);
  Recompute();
}

void frmPreferences::OptInches_Click() {
  if (P.design.Prefs.LengthFactor == 1.0) return;
  ConvertUnitFields(P, ConvertOccasion::UnitSwitch, false);
  SetUnitSystem(P, false);
  Recompute();
}

void frmPreferences::Command1_Click() {
  Design& d = P.design;
  Settings& s = d.Prefs;
  Form1& f = P.form1();
  // The station count and the stitch distance are kept in the design file too.
  const std::string stored = StoredText(d);
  // The current station returns to 0, and the main read-out shows 0 with the unit suffix.
  d.CurrentStation = 0;
  f.Text1->setText(QStringLiteral("0") + QString::fromStdString(s.LengthUnit));

  // The range 10..101 applies to the shown count, so the stored count is 11..102. A box with no
  // number leaves the old count untouched.
  if (auto n = StationCount(txtNumberofSections, 10, 101, kStationsShownLess,
                            QStringLiteral("Number of Stations must be within 10 to 101"), this)) {
    d.NumStations = *n;
    s.NumStations = *n;
  }
  // For the prints box the shown and stored counts are equal, so the range is 1000..2000.
  if (auto n = StationCount(txtNumberofSectionsPrints, 1000, 2000, kPrintStationsShownLess,
                            QStringLiteral("Number of Stations must be within 1000 to 2000"), this))
    s.NumPrintStations = *n;
  if (auto b = NumberIn(txtNumbuttocks)) {
    // Kept within what prf accepts back at the next start.
    double whole = std::fabs(std::floor(*b));
    s.NumButtocks = whole > kMaxButtocks ? kMaxButtocks : static_cast<int>(whole);
  }
  if (auto v = NumberIn(txtStitchLength)) {
    // The entry is in display units and is stored in inches without its sign. Under metric, 5.08
    // or -5.08 stores 2.
    const double stitch = std::fabs(*v / s.LengthFactor);
    PrefValues wanted = CurrentPreferences(d);
    wanted.StitchLength = stitch;
    // A copy of the design with the new stitch is tested for storability before the real design
    // changes.
    Design trial = d;
    trial.StitchLength = stitch;
    if (!RefuseStitchEntry(txtStitchLength, "Distance Between Stitches", wanted, &trial, d.StitchLength)) {
      d.StitchLength = stitch;
      s.StitchLength = d.StitchLength;
    }
  }
  if (auto v = NumberIn(txtStitchMarkLength)) {
    // The mark length lives only in the settings, so no trial design is checked for it.
    const double mark = std::fabs(*v / s.LengthFactor);
    PrefValues wanted = CurrentPreferences(d);
    wanted.StitchMarkLength = mark;
    if (!RefuseStitchEntry(txtStitchMarkLength, "Stitch Mark Length", wanted, nullptr, s.StitchMarkLength))
      s.StitchMarkLength = mark;
  }

  // A failed prf write is only reported: the values stay set, the sections are rebuilt, and the
  // window still hides.
  if (std::string why; !WritePreferences(P, &why)) {
    const QString path = P.ProgramFolderText() + QStringLiteral("/") + QString::fromLatin1(kPrefFileName);
    platform::MsgBox(QString::fromStdString(FailedToSaveText(path.toStdString(), CannotWriteReason(why))),
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation, this);
  }
  // The sections are rebuilt from the possibly new station count before any redraw.
  f.makesections();
  f.drawRIGHTVIEWscreen();
  f.drawTOPVIEWSCREEN();
  f.drawBOTTOMVIEWSCREEN();
  f.drawSECTIONscreens();
  f.GetCalculations();
  MarkIfStoredChanged(d, stored);
  hide();
}

bool frmPreferences::RefuseStitchEntry(QLineEdit* box, const char* boxName, const PrefValues& wanted,
                                       const Design* trial, double kept) {
  const char* why = nullptr;
  // The design check comes first. The prf read-back is tested only when the design would still be
  // storable.
  if (trial && LosesStorability(P.design, *trial))
    why = kDesignCannotBeSaved;
  else if (!PreferencesReadBack(wanted))
    why = "the preferences could not be stored with it";
  if (!why) return false;
  const std::string typed = box->text().toStdString();
  // `kept` is in inches, so it is multiplied by LengthFactor to show in the current units.
  box->setText(General(kept * P.design.Prefs.LengthFactor));
  platform::MsgBox(QString::fromStdString(RefusedEntryMessage(boxName, typed, why)), platform::MsgButtons::OK,
                   platform::MsgIcon::None, this);
  return true;
}

void frmPreferences::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Every activation rewrites the boxes from the stored values, so edits not confirmed with Ok are
  // lost.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmPreferences::closeEvent(QCloseEvent* e) {
  // The close box unloads the window without storing anything.
  e->accept();
  // The window is scheduled for deletion once control returns to the event loop. Gap choices made
  // earlier stay stored, since the gap buttons write them at once.
  deleteLater();
}

}  // namespace plankora
