/*
 * Runs the 3D window: a Device3D picture above a fixed-size frame of controls laid out in twips,
 * with a RenderMesh that InitKayakVerts rebuilds whenever a mesh-related control changes. A timer
 * calls RenderPass to set the view from the orbit camera and request a repaint, and the device
 * pulls each frame through FrameSource. Form_Load disables the main window, holds off the screen
 * saver and creates the device through Initialise. CloseSteps undoes all of this: it restores the
 * saved station count, re-enables the other windows, remakes the plain sections and releases the
 * device. The exports rebuild the stations under ExportGuard and write through SaveExport.
 */
#include "render3d/ui/frmRender.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QSlider>
#include <QTimer>
#include <cmath>
#include <optional>

#include "export/dxf3d.h"
#include "export/stl.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/ui/filecommands.h"
#include "platform/Device3D.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "platform/mCommonDialog.h"
#include "platform/twips.h"
#include "runtime/numbers.h"
#include "runtime/textfile.h"
#include "shell/programfolder.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {

namespace {

using platform::TwipsToPixels;

// Positions are given in twips and converted to pixels here, so the layout follows the screen's
// twips-to-pixel ratio.
template <typename W>
W* Place(W* w, const char* name, int left, int top, int width, int height) {
  w->setObjectName(QString::fromLatin1(name));
  w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
  return w;
}

QSlider* MakeSlider(QWidget* parent, const char* name, int left, int top, int width, int height, int min, int max,
                    int value) {
  auto* s = Place(new QSlider(Qt::Horizontal, parent), name, left, top, width, height);
  s->setRange(min, max);
  s->setValue(value);
  s->setTickPosition(QSlider::TicksBelow);
  return s;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                     int height, bool ticked) {
  auto* c = Place(new QCheckBox(QString::fromLatin1(caption), parent), name, left, top, width, height);
  c->setChecked(ticked);
  return c;
}

// The thickness slider of a zoom slider value.
int ThicknessForZoom(int zoom) { return static_cast<int>(std::floor(19 - (400.0 - zoom) / 338 * 19)) + 2; }

}  // namespace

frmRender::frmRender(Program& program) : QWidget(nullptr), P(program) {
  setObjectName(QStringLiteral("frmRender"));
  setWindowTitle(QStringLiteral("Plankora - 3D Render"));
  // Fixed border, no control box: Close is the only way out.
  platform::SetWindowFrame(this, {.Caption = true});
  platform::KeepOnScreen(this);

  Picture1 = new platform::Device3D(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setCursor(Qt::OpenHandCursor);

  Frame1 = Place(new QWidget(this), "Frame1", 0, 0, kFrameWidthTwips, kFrameHeightTwips);
  QWidget* f = Frame1;
  Label1 = Place(new QLabel(QStringLiteral("Zoom"), f), "Label1", 120, 120, 615, 375);
  // The zoom range of 62..400 is the one ThicknessForZoom maps onto thickness values 2..21.
  Slider1 = MakeSlider(f, "Slider1", 720, 0, 2535, 495, 62, 400, 125);
  Label3 = Place(new QLabel(QStringLiteral("Explode"), f), "Label3", 90, 540, 855, 315);
  // Slider values 0..100 become explode distances of 0.005..0.105 hull lengths.
  SliderExplode = MakeSlider(f, "SliderExplode", 810, 510, 2325, 435, 0, 100, 0);
  chkDeck = MakeCheck(f, "chkDeck", "Deck", 3330, 60, 1095, 255, true);
  chkHull = MakeCheck(f, "chkHull", "Hull", 3330, 330, 1125, 315, true);
  chkBulkheads = MakeCheck(f, "chkBulkheads", "Bulkheads", 3330, 660, 1065, 285, true);
  Check1 = MakeCheck(f, "Check1", "Solid Panels", 4500, 0, 1455, 255, true);
  Check2 = MakeCheck(f, "Check2", "Wire Frame", 4500, 150, 1455, 375, true);
  Check3 = MakeCheck(f, "Check3", "Water", 4500, 420, 975, 255, false);
  chkStress = MakeCheck(f, "chkStress", "Stress Analysis", 4500, 660, 1605, 225, false);
  Label2 = Place(new QLabel(QStringLiteral("Line Thickness"), f), "Label2", 6030, 120, 1335, 255);
  Label2->hide();
  ThicknessSlider = MakeSlider(f, "ThicknessSlider", 7080, 360, 855, 375, 2, 41, 10);
  ThicknessSlider->hide();
  Command4 = Place(new QPushButton(QStringLiteral("DXF Wire Frame"), f), "Command4", 6000, 120, 1455, 375);
  Command3 = Place(new QPushButton(QStringLiteral(" DXF Model"), f), "Command3", 7560, 120, 1095, 375);
  cmdSTL = Place(new QPushButton(QStringLiteral("STL Model"), f), "cmdSTL", 8760, 120, 975, 375);
  CmdExit = Place(new QPushButton(QStringLiteral("Close"), f), "CmdExit", 9840, 120, 1335, 375);
  cmbMaterialThickness = Place(new QComboBox(f), "cmbMaterialThickness", 5970, 630, 2115, 315);
  // List index i reads MinBendRadii[i + 1], so CUSTOM at index 12 reads entry 13, the parsed
  // custom radius.
  for (const char* entry : MaterialThicknessEntries()) cmbMaterialThickness->addItem(QString::fromLatin1(entry));
  lblBendRadius = Place(new QLabel(QStringLiteral("Minimum Bend Radius "), f), "lblBendRadius", 8100, 660, 2955, 225);
  lblBendRadius->setToolTip(QStringLiteral("AC43.13-1B Table 1-2"));
  txtCustomMinBendRadius = Place(new QLineEdit(QStringLiteral("24"), f), "txtCustomMinBendRadius", 9720, 660, 975, 285);
  txtCustomMinBendRadius->hide();
  cmdSetCustomMinBendRadius = Place(new QPushButton(QStringLiteral("Set"), f), "cmdSetCustomMinBendRadius", 10680, 660, 495, 255);
  cmdSetCustomMinBendRadius->hide();
  Command2 = Place(new QPushButton(QStringLiteral("?"), f), "Command2", 10110, 630, 285, 285);
  Command2->hide();

  RenderTimer = new QTimer(this);
  RenderTimer->setObjectName(QStringLiteral("RenderTimer"));
  RenderTimer->setInterval(kFrameIntervalMs);
  connect(RenderTimer, &QTimer::timeout, this, &frmRender::RenderPass);

  connect(Slider1, &QSlider::valueChanged, this, &frmRender::Slider1_Scroll);
  connect(SliderExplode, &QSlider::valueChanged, this, &frmRender::SliderExplode_Scroll);
  // sliderMoved fires only on a user drag, so the setValue calls from the zoom slider do not
  // trigger a second rebuild.
  connect(ThicknessSlider, &QSlider::sliderMoved, this, &frmRender::ThicknessSlider_Scroll);
  connect(chkStress, &QCheckBox::toggled, this, &frmRender::chkStress_Click);
  connect(cmbMaterialThickness, &QComboBox::currentIndexChanged, this, &frmRender::cmbMaterialThickness_Click);
  connect(cmdSetCustomMinBendRadius, &QPushButton::clicked, this, &frmRender::cmdSetCustomMinBendRadius_Click);
  connect(Command2, &QPushButton::clicked, this, &frmRender::Command2_Click);
  connect(CmdExit, &QPushButton::clicked, this, &frmRender::CmdExit_Click);
  connect(cmdSTL, &QPushButton::clicked, this, &frmRender::ExportSTL);
  connect(Command3, &QPushButton::clicked, this, &frmRender::ExportModelDXF);
  connect(Command4, &QPushButton::clicked, this, &frmRender::ExportWireFrameDXF);

  connect(Picture1, &platform::Device3D::MouseDown, this, [this](double x, double y) { Camera.Press(x, y); });
  connect(Picture1, &platform::Device3D::MouseMove, this, [this](double x, double y) { Camera.Move(x, y); });
  connect(Picture1, &platform::Device3D::MouseUp, this, [this] { Camera.Release(); });
  connect(Picture1, &platform::Device3D::FrameFailed, this, [this] {
    // A frame that cannot be drawn ends the window as Close would.
    if (RenderRunning) CloseSteps();
  });
  // The layer checkboxes have no handlers: they are read at every frame, so toggling one needs no
  // mesh rebuild.
  Picture1->FrameSource = [this](FrameList& out) { BuildFrame(P.design, Mesh, CurrentLayers(), out); };
}

// Releases the screen-saver hold in case the window is destroyed without CloseSteps.
frmRender::~frmRender() { screenSaver_.Release(); }

MeshSettings frmRender::CurrentMeshSettings() const {
  MeshSettings s;
  s.ExplodeDistance = ExplodeDistance;
  s.LineThickness = LineThickness;
  s.StressAnalysis = chkStress->isChecked();
  s.MaterialListIndex = cmbMaterialThickness->currentIndex();
  s.CustomMinBendRadiusText = txtCustomMinBendRadius->text().toStdString();
  return s;
}

LayerSettings frmRender::CurrentLayers() const {
  LayerSettings l;
  l.SolidPanels = Check1->isChecked();
  l.WireFrame = Check2->isChecked();
  l.Bulkheads = chkBulkheads->isChecked();
  l.Water = Check3->isChecked();
  l.Hull = chkHull->isChecked();
  l.Deck = chkDeck->isChecked();
  return l;
}

// This uses the same entry mapping as InitKayakVerts, and reads the radii of the last mesh build.
// For example, a radius of 16 inches with a length factor of 25.4 shows 406.4.
QString frmRender::BendRadiusLabelText() const {
  int entry = cmbMaterialThickness->currentIndex() + 1;
  if (entry < 0 || entry > 14) entry = 0;
  const double v = std::nearbyint(P.design.Prefs.LengthFactor * Mesh.MinBendRadii[entry] * 1000) / 1000;
  return QStringLiteral("Minimum Bend Radius - ") + QString::fromStdString(FormatGeneral(v)) +
         QString::fromStdString(P.design.Prefs.LengthUnit);
}

bool frmRender::InitKayakVerts() { return plankora::InitKayakVerts(P.design, CurrentMeshSettings(), Mesh); }

// A hold is taken only once, since RenderPass calls this with false on every pass. Every path
// returns true.
bool frmRender::ToggleScreenSaverActive(bool Active) {
  IsScreenSaverOff = !Active;
  if (Active) {
    screenSaver_.Release();
    return true;
  }
  if (screenSaver_.Held()) return true;
  screenSaver_.Hold(QStringLiteral("The 3D window is open"));
  return true;
}

void frmRender::PlaceControls() {
  const int frameW = TwipsToPixels(kFrameWidthTwips), frameH = TwipsToPixels(kFrameHeightTwips);
  const int w = width(), h = height();
  // Clamping to 0 keeps the picture from getting a negative height when the window is shorter than
  // the frame.
  const int pictureH = std::max(0, h - frameH);
  Picture1->setGeometry(0, 0, w, pictureH);
  Frame1->setGeometry((w - frameW) / 2, pictureH, frameW, frameH);
}

void frmRender::closeEvent(QCloseEvent* e) {
  // Without Close's steps the main window would stay disabled for good.
  if (RenderRunning) {
    // An export lets events run while it rebuilds stations, so closing then is refused instead of
    // tearing the sections down beneath it.
    if (IsExporting) {
      e->ignore();
      return;
    }
    CloseSteps();
  }
  QWidget::closeEvent(e);
}

void frmRender::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PlaceControls();
}

bool frmRender::Form_Load() {
  Design& d = P.design;
  cmbMaterialThickness->setCurrentIndex(4);
  lblBendRadius->setText(BendRadiusLabelText());
  // The main window stays disabled until CloseSteps, so the design cannot change under the
  // window's stations.
  P.form1().setEnabled(false);
  ToggleScreenSaverActive(false);
  const int sw = platform::ScreenWidthTwips(), sh = platform::ScreenHeightTwips();
  const int formH = platform::WindowRectTwips(&P.form1()).Height;
  const int w = static_cast<int>(0.95 * sw);
  // The window is 95% of the screen width, centred, and fills the height left over by the main
  // window.
  platform::SetWindowRectTwips(this, {static_cast<int>((sw - w) * 0.5), 0, w, sh - formH});
  PlaceControls();
  ExplodeDistance = (SliderExplode->value() + 5) * 0.001;
  show();
  // At the default zoom of 125 the thickness is floor(19 − 275/338·19) + 2 = 5, giving a
  // LineThickness of 0.0005.
  ThicknessSlider->setValue(ThicknessForZoom(Slider1->value()));
  LineThickness = ThicknessSlider->value() * 0.0001;
  RenderRunning = Initialise();
  if (!RenderRunning) {
    // Give everything back before saying so, so the user can go on working.
    CloseSteps();
    platform::MsgBox(QStringLiteral("could not initialize d3d"), platform::MsgButtons::OK,
                     platform::MsgIcon::None, this);
    return false;
  }
  // A fresh camera each time means a reopened window starts from the default view rather than the
  // last orbit.
  Camera = OrbitCamera{};
  (void)d;
  RenderTimer->start();
  // One pass runs immediately so the first view does not wait a whole timer interval.
  RenderPass();
  return true;
}

bool frmRender::Initialise() {
  if (!Picture1->Create()) return false;
  Picture1->SetWorld(IdentityMatrix());
  Picture1->SetProjection(WindowProjection(Picture1->width(), Picture1->height()));
  // The events below already present the picture: it shows the view of the
  // loop's first pass, not one through an unset view.
  OrbitCamera start;
  Picture1->SetView(start.Pass(Slider1->value(), P.design.Hydro.HullHeight, P.design.LengthScale));
  platform::DoEvents();
  // The window may have been closed while events ran.
  if (!isVisible()) return false;
  // A design that cannot be meshed fails here and ends the window the same way a device failure
  // does.
  return InitKayakVerts();
}

void frmRender::RenderPass() {
  // Timer ticks queued before CloseSteps arrive after RenderRunning is cleared and do nothing.
  if (!RenderRunning) return;
  const Design& d = P.design;
  Picture1->SetView(Camera.Pass(Slider1->value(), d.Hydro.HullHeight, d.LengthScale));
  Picture1->update();
  ToggleScreenSaverActive(false);
}

void frmRender::CloseSteps() {
  Design& d = P.design;
  // The count must be restored before makesections, so the plain sections are rebuilt at the count
  // the window opened with.
  d.NumStations = d.SavedNumStations;
  P.form1().setEnabled(true);
  P.info().setEnabled(true);
  P.form1().makesections();
  ToggleScreenSaverActive(true);
  // Cleared before EndLoop so that a FrameFailed or timer tick during the release does not run the
  // close steps again.
  RenderRunning = false;
  EndLoop();
}

void frmRender::EndLoop() {
  RenderTimer->stop();
  Picture1->Release();
  hide();
}

void frmRender::Slider1_Scroll() {
  // Zoom also rebuilds the mesh, because the tube width follows it: zoom 400 gives thickness 21
  // and zoom 62 gives 2.
  ThicknessSlider->setValue(ThicknessForZoom(Slider1->value()));
  LineThickness = ThicknessSlider->value() * 0.0001;
  InitKayakVerts();
}

void frmRender::SliderExplode_Scroll() {
  // For example, a slider value of 30 gives 0.035 hull lengths.
  ExplodeDistance = (SliderExplode->value() + 5) / 1000.0;
  InitKayakVerts();
}

void frmRender::ThicknessSlider_Scroll() {
  LineThickness = ThicknessSlider->value() * 0.0001;
  InitKayakVerts();
}

void frmRender::chkStress_Click() {
  Design& d = P.design;
  // Stress preparation samples chine slices at x = s/NS, so stress mode switches to
  // BaseNumStations plain sections. Unticking goes back to stations at every vertex.
  if (chkStress->isChecked()) {
    d.NumStations = d.BaseNumStations;
    P.form1().makesections();
  } else {
    P.form1().makesectionsWITHVERTICES();
  }
  InitKayakVerts();
}

void frmRender::cmbMaterialThickness_Click() {
  const bool custom = cmbMaterialThickness->currentText() == QStringLiteral("CUSTOM");
  // The custom text and its Set button appear only while CUSTOM is chosen.
  txtCustomMinBendRadius->setVisible(custom);
  cmdSetCustomMinBendRadius->setVisible(custom);
  lblBendRadius->setText(BendRadiusLabelText());
  InitKayakVerts();
}

// Edits in the custom text are not connected, so a typed radius takes effect only here or at the
// next rebuild.
void frmRender::cmdSetCustomMinBendRadius_Click() { InitKayakVerts(); }

void frmRender::Command2_Click() {
  platform::MsgBox(QStringLiteral("Values based on Table 1-2 Minumum recommended bend radii for aircraft plywood\n"
                                  "From FAA Advisory Circular AC43.13-1B"),
                   platform::MsgButtons::OK, platform::MsgIcon::None, this);
}

void frmRender::CmdExit_Click() {
  if (!RenderRunning) {
    hide();
    return;
  }
  CloseSteps();
}

void frmRender::SetExportButtonsEnabled(bool on) {
  for (QPushButton* b : {Command4, Command3, cmdSTL, CmdExit}) b->setEnabled(on);
}

void frmRender::RestoreWindowSections() {
  Design& d = P.design;
  if (chkStress->isChecked()) {
    // With stress on, the saved count also becomes BaseNumStations, so a later untick and retick
    // keeps the same sections.
    d.NumStations = d.BaseNumStations = d.SavedNumStations;
    P.form1().makesections();
  } else {
    d.NumStations = d.SavedNumStations;
    P.form1().makesectionsWITHVERTICES();
  }
}

namespace {

// Holds off the window's buttons while an export rebuilds the stations
// (which lets events run), so that neither Close nor another export can run
// in between.
struct ExportGuard {
  bool& flag;
  bool entered;
  // entered is false when an export is already running. That nested call then returns without
  // touching the flag or the buttons, and its destructor leaves them alone too.
  ExportGuard(bool& busy, const std::function<void(bool)>& enable) : flag(busy), entered(!busy), enable_(enable) {
    if (!entered) return;
    flag = true;
    enable_(false);
  }
  ~ExportGuard() {
    if (!entered) return;
    flag = false;
    enable_(true);
  }
  std::function<void(bool)> enable_;
};

// The folder the export dialogs open in: the design file's own folder, so
// that the model is offered beside the design; none (the dialog's default)
// for a design that has no file yet.
std::string ExportFolder(const Design& d) { return DesignFileFolder(d.CurrentFileName).string(); }

// Asks for the file, starting in `folder`, writes `text` into it and says
// "Done!" (also after Cancel); a file that cannot be written (with the
// system's reason), or a text in which a number is not finite (nothing is
// written then), is reported instead, and the open design's own file is
// refused. `beforeWriting` and `afterWriting` run around the writing only
// when a file was chosen.
void SaveExport(Program& p, QWidget* owner, const std::string& folder, const char* filter, const char* ext,
                const std::function<std::string()>& text, const std::function<void()>& beforeWriting = {},
                const std::function<void()>& afterWriting = {}) {
  std::string fileName, fileTitle, filterText = filter;
  int filterIndex = 1, flags = 0;
  // On Cancel nothing is written, and control falls through to the "Done!" message.
  if (mCommonDialog::ShowSave(fileName, fileTitle, true, filterText, filterIndex, folder, "", ext, owner, flags)) {
    if (RefuseOpenDesignFile(p, fileName, owner)) return;
    if (beforeWriting) beforeWriting();
    const std::optional<std::string> made = FiniteText(text);
    std::string why;
    // When the text has a non-finite number, made is empty, nothing is written, and the not-finite
    // reason is reported instead of a system one.
    const bool written = made && WriteFileAtomic(fileName, *made, &why);
    // This runs even after a failed write, so temporary station changes are always undone.
    if (afterWriting) afterWriting();
    if (!written) {
      platform::MsgBox(
          QString::fromStdString(FailedToSaveText(fileName, made ? CannotWriteReason(why) : kNotFiniteReason)),
          platform::MsgButtons::OK, platform::MsgIcon::None, owner);
      return;
    }
  }
  platform::MsgBox(QStringLiteral("Done!"), platform::MsgButtons::OK, platform::MsgIcon::None, owner);
}

}  // namespace

void frmRender::ExportSTL() {
  ExportGuard guard(IsExporting, [this](bool on) { SetExportButtonsEnabled(on); });
  if (!guard.entered) return;
  // Unticking runs chkStress_Click only when the box was ticked, and that handler rebuilds the
  // mesh on vertex stations.
  chkStress->setChecked(false);
  // Rebuild from the count the window opened with, so that repeated exports
  // neither raise the station count nor change the file.
  P.design.NumStations = P.design.SavedNumStations;
  P.form1().makesectionsWITHVERTICES();
  SaveExport(P, this, ExportFolder(P.design), "STL Files (*.STL)|*.STL|All Files (*.*)|*.*", "STL",
             [this] { return WriteSTLText(P.design, Mesh); });
}

void frmRender::ExportModelDXF() {
  ExportGuard guard(IsExporting, [this](bool on) { SetExportButtonsEnabled(on); });
  if (!guard.entered) return;
  chkStress->setChecked(false);
  P.design.NumStations = P.design.SavedNumStations;
  P.form1().makesectionsWITHVERTICES();
  SaveExport(P, this, ExportFolder(P.design), "DXF Files (*.DXF)|*.DXF|All Files (*.*)|*.*", "DXF",
             [this] { return WriteModelDXFText(P.design, Mesh); });
}

void frmRender::ExportWireFrameDXF() {
  // Without an open design nothing happens, not even the "Done!" message.
  if (!P.design.DesignOpen) return;
  ExportGuard guard(IsExporting, [this](bool on) { SetExportButtonsEnabled(on); });
  if (!guard.entered) return;
  SaveExport(
      P, this, ExportFolder(P.design), "DXF Files (*.DXF)|*.DXF|All Files (*.*)|*.*", "DXF",
      [this] { return WriteWireFrameDXFText(P.design); },
      [this] {
        // The 300-station sections are built only after a file is chosen, so Cancel leaves the
        // window's sections as they were.
        P.design.NumStations = 300;
        P.form1().makesectionsWITHVERTICES();
      },
      // Back to exactly the sections the window shows, whatever count the
      // export found.
      [this] { RestoreWindowSections(); });
}

}  // namespace plankora
