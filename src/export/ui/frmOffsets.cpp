/*
 * Builds the Offsets export window: a group box with Decimals and Fractions under English and
 * Decimals under Metric. Units maps the checked button to OffsetUnits, and FileText passes that
 * choice to ExportOffsetsText.
 */
#include "export/ui/frmOffsets.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "platform/twips.h"

namespace plankora {

namespace {

int Px(int twips) { return platform::TwipsToPixels(twips); }

// Unlike the SVG and DXF windows, this one also passes kOffsetsNotWritten to the base window.
const PanelExportWindow::Names kNames{"frmOffsets", "Offsets", "txtFilenameOFFSETS", "Command3",
                                      "Csv Files (*.CSV)|*.CSV|All Files (*.*)|*.*", "CSV", "_panels.csv",
                                      "Panels.csv", "Done!", kOffsetsNotWritten};

}  // namespace

frmOffsets::frmOffsets(Program& program) : PanelExportWindow(program, kNames, false) {
  txtFilenameOFFSETS = FileBox;
  Command3 = ChangeButton;
  resize(Px(6435), Px(1800));
  Frame1 = new QGroupBox(QStringLiteral("Values output as:"), this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(0, Px(480), Px(4215), Px(1215));
  Label1 = new QLabel(QStringLiteral("English"), Frame1);
  Label1->setObjectName("Label1");
  Label1->setGeometry(Px(120), Px(240), Px(1800), Px(240));
  Label2 = new QLabel(QStringLiteral("Metric"), Frame1);
  Label2->setObjectName("Label2");
  Label2->setGeometry(Px(2280), Px(240), Px(1800), Px(240));
  Line1 = new QFrame(Frame1);
  Line1->setObjectName("Line1");
  Line1->setFrameShape(QFrame::VLine);
  Line1->setGeometry(Px(2100), Px(240), 2, Px(900));
  // All three buttons share Frame1 as their parent, so Qt makes them mutually exclusive.
  OptDec = new QRadioButton(QStringLiteral("Decimals"), Frame1);
  OptDec->setObjectName("OptDec");
  OptDec->setGeometry(Px(120), Px(540), Px(1900), Px(255));
  Optfrac = new QRadioButton(QStringLiteral("Fractions"), Frame1);
  Optfrac->setObjectName("Optfrac");
  Optfrac->setGeometry(Px(120), Px(840), Px(1900), Px(255));
  OptMetDec = new QRadioButton(QStringLiteral("Decimals"), Frame1);
  OptMetDec->setObjectName("OptMetDec");
  OptMetDec->setGeometry(Px(2280), Px(540), Px(1800), Px(255));
  // Decimals is checked from the start, so one button is always checked.
  OptDec->setChecked(true);
}

OffsetUnits frmOffsets::Units() const {
  // Fractions is tested first; when neither English button is checked, metric decimals is the
  // result.
  if (Optfrac->isChecked()) return OffsetUnits::Fractions;
  if (OptDec->isChecked()) return OffsetUnits::Decimals;
  return OffsetUnits::MetricDecimals;
}

std::string frmOffsets::FileText(const Design& d) { return ExportOffsetsText(d, Units()); }

}  // namespace plankora
