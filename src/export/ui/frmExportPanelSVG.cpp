/*
 * Builds the panel SVG export window on top of PanelExportWindow, adding a scale slider (1 to 12)
 * and a stitch-radius slider (1 to 40 steps of 0.025 mm). Form_Load runs on the first show only,
 * and slider changes update ScaleFactor, StitchMarkRadius and their labels. At export time
 * FileText reads both sliders afresh into SvgOptions and passes them with the panel boxes to
 * ExportPanelSVGText.
 */
#include "export/ui/frmExportPanelSVG.h"

#include <QLabel>
#include <QLocale>
#include <QSlider>

#include "export/numbertext.h"
#include "platform/twips.h"

namespace plankora {

namespace {

// Widget geometry is given in twips and converted to pixels here.
int Px(int twips) { return platform::TwipsToPixels(twips); }

const PanelExportWindow::Names kNames{"frmExportPanelSVG", "Export SVG", "txtFilenameSVG", "cmdSVGFileName",
                                      "SVG Files (*.SVG)|*.SVG|All Files (*.*)|*.*", "SVG", "_panels.svg",
                                      "Panels.svg", "Done"};

// A horizontal slider from 1 to max, with a tick at every step and page steps of 5; it is placed
// at top 0 and the caller moves it down.
QSlider* Slider(QWidget* parent, const char* name, int max, int value, int left, int width) {
  auto* s = new QSlider(Qt::Horizontal, parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(1, max);
  s->setValue(value);
  s->setSingleStep(1);
  s->setPageStep(5);
  s->setTickInterval(1);
  s->setTickPosition(QSlider::TicksBelow);
  s->setGeometry(Px(left), 0, Px(width), Px(375));
  return s;
}

}  // namespace

frmExportPanelSVG::frmExportPanelSVG(Program& program) : PanelExportWindow(program, kNames, true) {
  txtFilenameSVG = FileBox;
  cmdSVGFileName = ChangeButton;
  resize(Px(6435), Px(2010));
  Label3 = new QLabel(QStringLiteral("Scale"), this);
  Label3->setObjectName("Label3");
  Label3->setGeometry(0, Px(480), Px(615), Px(375));
  lblScale = new QLabel(QStringLiteral("1:1"), this);
  lblScale->setObjectName("lblScale");
  lblScale->setGeometry(Px(480), Px(480), Px(615), Px(375));
  // The scale slider starts at 1, so the window opens at 1:1.
  sldrScale = Slider(this, "sldrScale", 12, 1, 1320, 2895);
  sldrScale->move(Px(1320), Px(480));
  lblStitchRadius = new QLabel(QStringLiteral("Stitch Radius (mm)"), this);
  lblStitchRadius->setObjectName("lblStitchRadius");
  lblStitchRadius->setGeometry(0, Px(960), Px(2655), Px(375));
  // The radius slider starts at 5, which is 5 × 0.025 = 0.125 mm.
  sldrStitchMartkRadius = Slider(this, "sldrStitchMartkRadius", 40, 5, 2760, 3255);
  sldrStitchMartkRadius->move(Px(2760), Px(960));
  connect(sldrScale, &QSlider::valueChanged, this, [this] { sldrScale_Change(); });
  // Change, Click and Scroll of the radius slider do the same.
  connect(sldrStitchMartkRadius, &QSlider::valueChanged, this, [this] { sldrStitchMartkRadius_Change(); });
}

void frmExportPanelSVG::showEvent(QShowEvent* e) {
  // The flag makes Form_Load run only on the first show, so hiding and showing again keeps the
  // slider values.
  if (!svgLoaded_) {
    svgLoaded_ = true;
    Form_Load();
  }
  PanelExportWindow::showEvent(e);
}

void frmExportPanelSVG::Form_Load() {
  // StitchMarkRadius is not set here; it changes only when the radius slider moves or when
  // FileText runs.
  ScaleFactor = 1.0 / sldrScale->value();
  SetRadiusLabel();
}

void frmExportPanelSVG::SetRadiusLabel() {
  // The label follows the user's number format; the file never does.
  lblStitchRadius->setText(QStringLiteral("Stitch Mark Radius ") +
                           QLocale().toString(sldrStitchMartkRadius->value() * 0.025, 'g', 15) +
                           QStringLiteral("mm"));
}

void frmExportPanelSVG::sldrScale_Change() {
  // For example, value 4 gives ScaleFactor 0.25 and the label "1:4".
  ScaleFactor = 1.0 / sldrScale->value();
  lblScale->setText(QStringLiteral("1:") + QString::fromStdString(NumberText(sldrScale->value())));
}

void frmExportPanelSVG::sldrStitchMartkRadius_Change() {
  StitchMarkRadius = sldrStitchMartkRadius->value() * 0.025;
  SetRadiusLabel();
}

SvgOptions frmExportPanelSVG::Options() const {
  SvgOptions o;
  // The raw slider values go out; SvgOptions turns them into the scale factor and radius.
  o.Scale = sldrScale->value();
  o.StitchRadius = sldrStitchMartkRadius->value();
  return o;
}

std::string frmExportPanelSVG::FileText(const Design& d) {
  // The sliders are read afresh for every export.
  const SvgOptions o = Options();
  StitchMarkRadius = o.StitchMarkRadius();
  ScaleFactor = o.ScaleFactor();
  return ExportPanelSVGText(d, PanelBoxes(), o);
}

std::optional<SheetExportContents> frmExportPanelSVG::Contents(const Design& d) {
  // The export selection comes from the same panel boxes that FileText uses, tagged as SVG.
  return SheetExportSelection(d, PanelBoxes(), SheetExportKind::Svg);
}

}  // namespace plankora
