/*
 * Builds the Render Blueprints controls and runs the render. The constructor wires each button and
 * the slider to its handler, and saves the slider and file name box into the Program as they
 * change. The first show calls Form_Load. Command3_Click checks the path and the tile grid,
 * disables the controls, then draws and captures each tile in row order into TileBits and hands
 * them to WritePlansGif. running_ and stop_ are shared by Command3_Click, StopRun, the event
 * filter and EndRun; pauses between steps let a Panels window close stop the run, and EndRun
 * restores everything.
 */
#include "export/ui/frmRenderControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "export/plansgif.h"
#include "model/ui/filecommands.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/mCommonDialog.h"
#include "platform/twips.h"
#include "platform/System.h"
#include "plans/ui/SheetPlotters.h"
#include "shell/programfolder.h"
#include "shell/ui/Program.h"
#include "views/drawcheck.h"

namespace plankora {

namespace {

// The canvas measures text in these dots per inch on every machine.
constexpr int kCanvasTextDpi = 96;

// Lets clicks and window closes be handled in the middle of a run; afterwards this window may have
// been destroyed, so callers check a QPointer before touching members.
void LetEventsRun() { QCoreApplication::processEvents(); }

}  // namespace

// The canvas has no parent, so its owner deletes it. AutoRedraw keeps the drawing in the canvas
// image, which the run reads back pixel by pixel.
frmPicRender::frmPicRender() : QWidget(nullptr) {
  setObjectName("frmPicRender");
  picRender = new PictureBox(this);
  picRender->setObjectName("picRender");
  picRender->BackColor = RGB(255, 255, 255);
  picRender->AutoRedraw = true;
  picRender->TextDpi = kCanvasTextDpi;
  picRender->TextAntialias = false;
  picRender->FontName = QStringLiteral("DejaVu Sans");
}

frmRenderControl::frmRenderControl(Program& program, QWidget* panelsWindow)
    : QWidget(panelsWindow), P(program), panels_(panelsWindow) {
  setObjectName("frmRenderControl");
  setWindowTitle(QStringLiteral("Render Blueprints"));
  // Fixed single border, no control box, no minimize or maximize button.
  platform::SetWindowFrame(this, {.Caption = true, .InTaskBar = false});
  platform::KeepOnScreen(this);
  setFixedSize(platform::TwipsToPixels(kWidthTwips), platform::TwipsToPixels(kHeightTwips));
  move(platform::TwipsToPixels(kLeftTwips), platform::TwipsToPixels(kTopTwips));

  auto named = [](QWidget* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
  };
  // named returns QWidget*, so each control is cast back to its own type.
  Label1 = static_cast<QLabel*>(named(new QLabel(QStringLiteral("File Name")), "Label1"));
  txtFilename = static_cast<QLineEdit*>(named(new QLineEdit, "txtFilename"));
  txtFilename->setReadOnly(true);
  Command1 = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("Change")), "Command1"));
  Label2 = static_cast<QLabel*>(named(new QLabel(QStringLiteral("Scale")), "Label2"));
  sldrScale = static_cast<QSlider*>(named(new QSlider(Qt::Horizontal), "sldrScale"));
  // Five scale steps, 0 to 4; a page step of 10 is larger than the range, so a page click goes
  // straight to an end.
  sldrScale->setRange(0, 4);
  // Set before any signal is connected, so this first value reaches no handler.
  sldrScale->setValue(P.RenderBlueprints.Scale);
  sldrScale->setSingleStep(1);
  sldrScale->setPageStep(10);
  sldrScale->setTickInterval(1);
  sldrScale->setTickPosition(QSlider::TicksBelow);
  lblScale = static_cast<QLabel*>(named(new QLabel(QStringLiteral("(100%)")), "lblScale"));
  ProgressBar1 = static_cast<QProgressBar*>(named(new QProgressBar, "ProgressBar1"));
  // Tile drawing fills 0 to 50 of the bar; the GIF writer's reports cover the rest.
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  Command3 = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("Render")), "Command3"));
  Command2 = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("Close")), "Command2"));
  Label4 = static_cast<QLabel*>(named(
      new QLabel(QStringLiteral("Important -This image renders at 72 pixels per inch. It must be printed at 72ppi.")),
      "Label4"));
  QFont bold = Label4->font();
  bold.setBold(true);
  Label4->setFont(bold);
  Label4->setWordWrap(true);

  auto* grid = new QGridLayout;
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(txtFilename, 0, 1, 1, 2);
  grid->addWidget(Command1, 0, 3);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(sldrScale, 1, 1);
  grid->addWidget(lblScale, 1, 2, 1, 2);
  grid->addWidget(ProgressBar1, 2, 0, 1, 2);
  grid->addWidget(Command3, 2, 2);
  grid->addWidget(Command2, 2, 3);
  // Column 1 takes the spare width, so the file box and slider widen together.
  grid->setColumnStretch(1, 1);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addWidget(Label4);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  // Change, Click and Scroll of the slider all set the label without the blank.
  connect(sldrScale, &QSlider::valueChanged, this, [this] { sldrScale_Change(); });
  connect(sldrScale, &QSlider::sliderMoved, this, [this] { sldrScale_Change(); });
  // The scale and the path outlive this window (it goes with the Panels
  // window): the program keeps them for its run.
  connect(sldrScale, &QSlider::valueChanged, this, [this](int s) { P.RenderBlueprints.Scale = s; });
  // Also fires for Form_Load's setText, which writes back the value just read from the Program.
  connect(txtFilename, &QLineEdit::textChanged, this,
          [this](const QString& t) { P.RenderBlueprints.FileName = t.toStdString(); });

  // Each tile's PlansTile receives a pointer to these plotters.
  Plotters.PlotSegmentProfile = PlotSegmentProfile;
  Plotters.PlotSegmentPlan = PlotSegmentPlan;
  Plotters.PlotSegmentPlanMirrored = PlotSegmentPlanMirrored;
  Plotters.PlotBezier2D = PlotBezier2D;
  Plotters.PlotJointSegment = PlotJointSegment;
  Plotters.PlotPlate = PlotPlate;

  // The filter sees the Panels window's Close; destroyed covers deletion without a close. panels_
  // is a QPointer, so it reads null afterwards.
  if (panels_) {
    panels_->installEventFilter(this);
    connect(panels_, &QObject::destroyed, this, [this] { StopRun(); });
  }
}

// picForm_ has no Qt parent, so it is deleted here; it exists only once PicRenderForm was called.
frmRenderControl::~frmRenderControl() { delete picForm_; }

frmPicRender* frmRenderControl::PicRenderForm() {
  if (!picForm_) picForm_ = new frmPicRender;
  return picForm_;
}

PictureBox* frmRenderControl::picRender() { return PicRenderForm()->picRender; }

// --- events --------------------------------------------------------------------

void frmRenderControl::showEvent(QShowEvent* e) {
  // Form_Load runs on the first show only; later shows keep whatever path the box holds.
  if (!loaded_) {
    loaded_ = true;
    Form_Load();
  }
  QWidget::showEvent(e);
}

void frmRenderControl::changeEvent(QEvent* e) {
  // ActivationChange fires on gaining and on losing focus; only gaining refreshes the label.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
  QWidget::changeEvent(e);
}

void frmRenderControl::focusInEvent(QFocusEvent* e) {
  Form_Activate();
  QWidget::focusInEvent(e);
}

bool frmRenderControl::eventFilter(QObject* watched, QEvent* e) {
  // The Close event is still passed on, so the Panels window closes; the run ends at its next
  // pause.
  if (watched == panels_ && e->type() == QEvent::Close && running_) StopRun();
  return QWidget::eventFilter(watched, e);
}

// --- the window's texts ----------------------------------------------------------

PlansSheetFrame frmRenderControl::Sheet() const {
  // A set ReadSheet wins. Otherwise the frame is built from the design, and a scroll bar not found
  // by name leaves its field at the default.
  if (ReadSheet) return ReadSheet();
  const Design& d = P.design;
  PlansSheetFrame f;
  f.TileAreaCorner1 = d.TileAreaCorner1;
  f.TileAreaCorner2 = d.TileAreaCorner2;
  f.TileWidth = d.TileWidth;
  f.TileHeight = d.TileHeight;
  f.SheetViewLeft = d.SheetViewLeft;
  f.SheetViewRight = d.SheetViewRight;
  f.SheetViewTop = d.SheetViewTop;
  f.SheetViewBottom = d.SheetViewBottom;
  if (panels_) {
    if (auto* h = panels_->findChild<QScrollBar*>(QStringLiteral("HScroll1"))) f.HScroll1 = h->value();
    if (auto* v = panels_->findChild<QScrollBar*>(QStringLiteral("VScroll1"))) f.VScroll1 = v->value();
  }
  return f;
}

QString frmRenderControl::ImageSizeText() const {
  const PlansSheetFrame s = Sheet();
  return QString::fromStdString(plankora::ImageSizeText(s.TileAreaCorner1, s.TileAreaCorner2, sldrScale->value(),
                                                        P.design.Prefs.LengthFactor));
}

void frmRenderControl::SetScaleLabel(bool withBlank) {
  const PlansSheetFrame s = Sheet();
  // withBlank is true from load and activation and false from slider moves.
  lblScale->setText(QString::fromStdString(ScaleLabelText(s.TileAreaCorner1, s.TileAreaCorner2, sldrScale->value(),
                                                          P.design.Prefs.LengthFactor, withBlank)));
}

void frmRenderControl::Form_Load() {
  SetScaleLabel(true);
  // The default path is made once for a design file and then kept, chosen
  // or not; a design with another file gets a default of its own, so that
  // one design's image never goes out under another design's name.
  Program::RenderBlueprintsSettings& kept = P.RenderBlueprints;
  // Example: with design A open the user picks a path; reopening the window keeps it. After design
  // B is opened, FileNameFor differs and B gets its own default path.
  if (kept.FileNameFor != P.design.CurrentFileName) {
    kept.FileNameFor = P.design.CurrentFileName;
    kept.FileName = DefaultPlansImagePath(StartFolder(), P.design.CurrentFileName).string();
  }
  txtFilename->setText(QString::fromStdString(kept.FileName));
}

std::filesystem::path frmRenderControl::StartFolder() const {
  return ExportStartFolder(P.ProgramFolder(), P.design.CurrentFileName);
}

void frmRenderControl::Form_Activate() { SetScaleLabel(true); }

void frmRenderControl::sldrScale_Change() { SetScaleLabel(false); }

void frmRenderControl::Command1_Click() {
  // The filter is description|pattern pairs; filterIndex 1 selects the GIF pair.
  std::string fileName, fileTitle, filter = "Gif Files (*.GIF)|*.GIF|All Files (*.*)|*.*";
  int filterIndex = 1, flags = 0;
  if (mCommonDialog::ShowSave(fileName, fileTitle, true, filter, filterIndex, StartFolder().string(), "", "GIF", this,
                              flags)) {
    // A path naming the open design file leaves the box unchanged.
    if (!RefuseOpenDesignFile(P, fileName, this)) txtFilename->setText(QString::fromStdString(fileName));
  } else {
    platform::MsgBox(QStringLiteral("Error selecting file"), platform::MsgButtons::OK, platform::MsgIcon::None,
                     this);
  }
}

// Close does not set stop_: during a run the window hides and the boxes are enabled, but the run
// keeps going until it finishes or is stopped.
void frmRenderControl::Command2_Click() {
  EnableRunBoxes();
  hide();
}

// --- the Panels window's check boxes ---------------------------------------------

QCheckBox* frmRenderControl::Box(const char* name) const {
  // Null when the Panels window is gone or has no box of that name; every caller skips nulls.
  return panels_ ? panels_->findChild<QCheckBox*>(QString::fromLatin1(name)) : nullptr;
}

std::vector<QCheckBox*> frmRenderControl::RunBoxes() const {
  std::vector<QCheckBox*> boxes;
  // chkSideView, chkTopView and chkBottomView are not in this list, so they stay enabled during a
  // run. Because ReadChoices is read again for each tile, a change to them affects later tiles.
  for (const char* n : {"chkMirrorDeckPlates", "chkMirrorHullPlates", "chkDeckPlates", "chkHullPlates",
                        "chkBulkheads", "chkCenterLineProfile", "chkDeck", "chkHull", "chkWaterLine",
                        "chkTransoms", "chkRenderGrid"})
    if (QCheckBox* b = Box(n)) boxes.push_back(b);
  return boxes;
}

void frmRenderControl::EnableRunBoxes() {
  for (const char* n : {"chkDeckPlates", "chkMirrorDeckPlates", "chkBulkheads", "chkCenterLineProfile", "chkDeck",
                        "chkWaterLine", "chkTransoms", "chkRenderGrid", "chkHull", "chkHullPlates",
                        "chkMirrorHullPlates"})
    if (QCheckBox* b = Box(n)) b->setEnabled(true);
}

PlansImageChoices frmRenderControl::ReadChoices() const {
  auto ticked = [this](const char* name) {
    QCheckBox* b = Box(name);
    // A partially checked box counts as ticked.
    return b && b->checkState() != Qt::Unchecked;
  };
  PlansImageChoices c;
  c.RenderGrid = ticked("chkRenderGrid");
  c.Bulkheads = ticked("chkBulkheads");
  c.CenterLineProfile = ticked("chkCenterLineProfile");
  c.SideView = ticked("chkSideView");
  c.TopView = ticked("chkTopView");
  c.BottomView = ticked("chkBottomView");
  c.Transoms = ticked("chkTransoms");
  c.WaterLine = ticked("chkWaterLine");
  c.Deck = ticked("chkDeck");
  c.Hull = ticked("chkHull");
  c.DeckPlates = ticked("chkDeckPlates");
  c.HullPlates = ticked("chkHullPlates");
  c.MirrorDeckPlates = ticked("chkMirrorDeckPlates");
  c.MirrorHullPlates = ticked("chkMirrorHullPlates");
  return c;
}

// --- the run ---------------------------------------------------------------------

void frmRenderControl::StopRun() {
  // Only raises the flag; outside a run it does nothing, and inside one the run reacts at its next
  // pause.
  if (running_) stop_ = true;
}

// Hides the window on every ending, including success after the "Done!" message.
void frmRenderControl::EndRun() {
  EnableRunBoxes();
  hide();
  Command1->setEnabled(true);
  Command3->setEnabled(true);
  sldrScale->setEnabled(true);
  running_ = false;
  stop_ = false;
}

void frmRenderControl::Command3_Click() {
  // Guards against a second Render click handled during one of the run's pauses.
  if (running_) return;
  // The image never goes over the open design's own file; the window stays.
  if (RefuseOpenDesignFile(P, txtFilename->text().toStdString(), this)) return;
  const int s = sldrScale->value();
  const PlansSheetFrame first = Sheet();
  // The tile rectangles come from the first sheet reading; later readings change the drawing
  // inputs but not the grid.
  const RenderGrid grid = MakeRenderGrid(first.TileAreaCorner1, first.TileAreaCorner2, first.TileWidth,
                                         first.TileHeight, s);
  // A grid the image cannot hold is refused before anything is disabled.
  if (std::string problem = RenderGridProblem(grid); !problem.empty()) {
    platform::MsgBox(QString::fromStdString(problem), platform::MsgButtons::OK, platform::MsgIcon::None, this);
    return;
  }

  // Controls are disabled only after both refusals, so a refused run leaves everything enabled.
  for (QCheckBox* b : RunBoxes()) b->setEnabled(false);
  Command1->setEnabled(false);
  Command3->setEnabled(false);
  sldrScale->setEnabled(false);
  running_ = true;
  stop_ = false;
  // self turns null if this window is deleted during a pause; pause captures it by reference.
  const QPointer<frmRenderControl> self(this);
  // Pending events may close the Panels window (stop_) or even destroy this
  // window; after each pause the run checks both.
  auto pause = [&self]() {
    LetEventsRun();
    return !self.isNull() && !self->stop_;
  };

  // One buffer per tile, filled in row order: k = r * TileCols + c.
  TileBits.assign(static_cast<size_t>(grid.TileCount), {});
  PictureBox* pic = picRender();
  const int tw = static_cast<int>(grid.TilePixelWidth), th = static_cast<int>(grid.TilePixelHeight);
  const std::string credit = CreditLineText(P.design.CurrentFileName);
  long long k = 0;
  for (long long r = 0; r < grid.TileRows; ++r) {
    for (long long c = 0; c < grid.TileCols; ++c) {
      pic->resize(tw, th);
      const TileRect tile = grid.Tile(r, c);
      // Maps the tile's sheet rectangle onto the canvas, so drawing in sheet units lands on this
      // tile's pixels.
      pic->Scale(tile.Left, tile.Top, tile.Right, tile.Bottom);
      pic->LineBoxFilled(tile.Left, tile.Top, tile.Right, tile.Bottom, RGB(255, 255, 255));
      // First pause: after the white fill and before drawing. A stopped run writes no file, and
      // EndRun is called only if this window still exists.
      if (!pause()) {
        if (self) EndRun();
        return;
      }
      // Choices and sheet are read again for every tile.
      PlansTile t{P.design, ReadChoices(), Sheet(), tile, credit, &Plotters};
      // A plotter that meets a model it cannot draw stops that tile's
      // drawing; the tile keeps what was drawn and the run goes on.
      try {
        DrawPlansTile(*pic, t);
      } catch (const DrawFailure&) {
      }
      if (!pause()) {
        if (self) EndRun();
        return;
      }
      // Example: with 4 tiles, the bar reads 12 after the first tile (0.25 × 50) and 50 after the
      // last.
      ProgressBar1->setValue(static_cast<int>(static_cast<float>(k + 1) / static_cast<float>(grid.TileCount) * 50.0f));

      // The capture keeps the blue component of each pixel: 0 for black.
      const QImage& img = pic->Image();
      // Overwritten for each tile, so after the run it describes the last tile's canvas image.
      TileBitmapInfo = {0, img.width(), img.height(), static_cast<int>(img.bytesPerLine()), 1, img.depth()};
      std::vector<uint8_t>& bits = TileBits[static_cast<size_t>(k)];
      // Pre-filled with 255, so any part of the tile beyond a smaller canvas image stays white.
      bits.assign(static_cast<size_t>(tw) * th, 255);
      const int cw = std::min(tw, img.width()), ch = std::min(th, img.height());
      for (int y = 0; y < ch; ++y) {
        // Each scan line is read as 32-bit QRgb values.
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        uint8_t* dst = bits.data() + static_cast<size_t>(y) * tw;
        for (int x = 0; x < cw; ++x) dst[x] = static_cast<uint8_t>(qBlue(line[x]));
      }
      // Clears the canvas so the next tile starts empty.
      pic->Cls();
      ++k;
    }
  }

  PlansImage image;
  image.ImageWidth = grid.ImageWidth;
  image.ImageHeight = grid.ImageHeight;
  image.TilePixelWidth = grid.TilePixelWidth;
  image.TilePixelHeight = grid.TilePixelHeight;
  image.BytesPerPixel = BytesPerPixel;
  // image holds a pointer to the member TileBits, which must stay unchanged until WritePlansGif
  // returns.
  image.TileBits = &TileBits;
  QElapsedTimer sinceEvents;
  sinceEvents.start();
  bool gone = false;
  const std::string path = txtFilename->text().toStdString();
  // Events run at most every 16 ms. Returning false cancels the write, and gone records whether
  // the cause was this window's destruction rather than a stop.
  PlansGifResult written = WritePlansGif(image, path, [&](int value) {
    ProgressBar1->setValue(value);
    if (sinceEvents.elapsed() < 16) return true;
    sinceEvents.restart();
    if (pause()) return true;
    gone = self.isNull();
    return false;
  });
  // Once this window is destroyed its members are invalid, so nothing more is touched.
  if (gone) return;
  if (written.Ok) {
    // The writer reports each row as it starts it, so its last report is
    // just under 100; the written file is the whole bar.
    ProgressBar1->setValue(100);
    platform::MsgBox(QStringLiteral("Done!"), platform::MsgButtons::OK, platform::MsgIcon::None, this);
  } else if (!written.Cancelled) {
    platform::MsgBox(QString::fromStdString(written.Message), platform::MsgButtons::OK, platform::MsgIcon::None,
                     this);
  }
  if (self) EndRun();
}

}  // namespace plankora
