/*
 * Builds the Panels window and runs its life cycle around the shared Design. Controls are placed
 * in twips converted to pixels, then widened by FitColumnWidth and FitBottomRow to fit their
 * captions; LayoutControls places the sheet view and its scroll bars in the space left over.
 * Form_Load disables the main window, prepares the sections and the sheet, develops the panels
 * with a progress bar, builds the tree and draws. Every redraw passes through the member
 * drawpanels, which draws nothing before loading finishes or after unloading and hands the check
 * boxes and scroll values to the free drawpanels. Sheet mouse events go to the Sheet* handlers
 * through the shared Mouse state; closing runs Form_Unload, which gives back the main window and
 * the station count.
 */
#include "plans/ui/frmPrintPanels.h"

#include "export/ui/frmRenderControl.h"
#include "export/ui/frmExportPanelSVG.h"
#include "export/ui/frmOffsets.h"
#include "export/ui/frmPanelDXF.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTreeWidget>

#include "hydrostatics/ui/frmInfo.h"
#include "plans/development.h"
#include "plans/ui/drawpanels.h"
#include "plans/ui/frmPuzzleJointsEDIT.h"
#include "plans/ui/frmWorking.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/twips.h"
#include "runtime/numbers.h"
#include "platform/System.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {

namespace {

int Px(int twips) { return platform::TwipsToPixels(twips); }

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, int left, int top) {
  auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
  c->setObjectName(QString::fromLatin1(name));
  // Each check box reaches the right edge of the 1455-twip column, so an indented box is narrower
  // by its indent.
  c->setGeometry(Px(left), Px(top), Px(1455) - Px(left), Px(240));
  return c;
}

QFrame* Separator(QWidget* parent, const char* name, int top) {
  auto* f = new QFrame(parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setFrameShape(QFrame::HLine);
  f->setGeometry(0, Px(top), Px(1455), 2);
  return f;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                    int height) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(Px(left), Px(top), Px(width), Px(height));
  return b;
}

}  // namespace

frmPrintPanels::frmPrintPanels(Program& program)
    : QWidget(nullptr), P(program) {
  platform::SetWindowFrame(this, {.Caption = true, .CloseBox = true, .MinButton = true, .MaxButton = true});
  platform::KeepOnScreen(this);
  setObjectName("frmPrintPanels");
  // The object is deleted after it closes, so each opening constructs a new window.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Panels"));
  resize(Px(15240), Px(9135));

  TreeView1 = new QTreeWidget(this);
  TreeView1->setObjectName("TreeView1");
  TreeView1->setHeaderHidden(true);
  // One column as wide as its widest text.
  TreeView1->header()->setStretchLastSection(false);
  TreeView1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  TreeView1->setGeometry(0, Px(360), Px(1455), Px(2535));

  chkDeck = Check(this, "chkDeck", "Deck Panels", 0, 3000);
  chkDeck->setChecked(true);
  chkHull = Check(this, "chkHull", "Hull Panels", 0, 3240);
  Line1 = Separator(this, "Line1", 3600);
  Label2 = new QLabel(QStringLiteral("DXF Plates"), this);
  Label2->setObjectName("Label2");
  QFont bold = Label2->font();
  bold.setBold(true);
  Label2->setFont(bold);
  Label2->setGeometry(Px(240), Px(3720), Px(1215), Px(240));
  Command4 = Button(this, "Command4", "Edit Puzzle Joints", 0, 3960, 1455, 495);
  Command4->setFont(bold);
  Command4->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128);"));
  chkDeckPlates = Check(this, "chkDeckPlates", "Deck Plates", 0, 4560);
  chkMirrorDeckPlates = Check(this, "chkMirrorDeckPlates", "Mirrored    Deck Plates", 120, 4800);
  chkHullPlates = Check(this, "chkHullPlates", "Hull Plates", 0, 5160);
  chkMirrorHullPlates = Check(this, "chkMirrorHullPlates", "Mirrored    Hull Plates", 120, 5400);
  Line3 = Separator(this, "Line3", 5880);
  chkBulkheads = Check(this, "chkBulkheads", "Bulkheads", 0, 6000);
  chkTransoms = Check(this, "chkTransoms", "Transoms", 0, 6240);
  Line2 = Separator(this, "Line2", 6600);
  chkSideView = Check(this, "chkSideView", "Side View", 0, 6720);
  chkTopView = Check(this, "chkTopView", "Top View", 0, 6960);
  chkBottomView = Check(this, "chkBottomView", "Bottom View", 0, 7200);
  chkWaterLine = Check(this, "chkWaterLine", "Waterline", 0, 7440);
  chkCenterLineProfile = Check(this, "chkCenterLineProfile", "Center Line Profile", 0, 7680);
  Line4 = Separator(this, "Line4", 8160);
  chkRenderGrid = Check(this, "chkRenderGrid", "Render Grid", 0, 8280);

  Command1 = Button(this, "Command1", "Render", 0, 8760, 840, 375);
  Command2 = Button(this, "Command2", "Export Dxf", 840, 8760, 840, 375);
  Command3 = Button(this, "Command3", "Panel Offsets", 1680, 8760, 1080, 375);
  cmdSVG = Button(this, "cmdSVG", "Export SVG", 2760, 8760, 1080, 375);
  Label1 = new QLabel(QStringLiteral("Zoom"), this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(Px(3840), Px(8760), Px(480), Px(375));
  sliderScale = new QSlider(Qt::Horizontal, this);
  sliderScale->setObjectName("sliderScale");
  sliderScale->setRange(-20, 50);
  sliderScale->setValue(0);
  sliderScale->setPageStep(5);
  sliderScale->setSingleStep(1);
  sliderScale->setGeometry(Px(4320), Px(8760), Px(3015), Px(375));
  lblLowQualityWarning = new QLabel(
      QStringLiteral("Low quality preview - Please use 'High Quality Panels' option when producing plans."), this);
  lblLowQualityWarning->setObjectName("lblLowQualityWarning");
  QFont warn = lblLowQualityWarning->font();
  warn.setBold(true);
  warn.setPointSizeF(9.75);
  lblLowQualityWarning->setFont(warn);
  lblLowQualityWarning->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
  lblLowQualityWarning->setGeometry(Px(7440), Px(8760), Px(7800), Px(375));

  PanelView = new PictureBox(this);
  PanelView->setObjectName("PanelView");
  PanelView->setGeometry(Px(3360), 0, Px(11000), Px(8000));
  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setObjectName("HScroll1");
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName("VScroll1");
  for (QScrollBar* s : {HScroll1, VScroll1}) {
    s->setRange(0, 200);
    s->setPageStep(10);
    s->setSingleStep(1);
    // Both bars start at 100 and redraw on any change; Form_Load sets them back to 100 with their
    // signals blocked.
    s->setValue(100);
    connect(s, &QScrollBar::valueChanged, this, [this] { drawpanels(); });
  }
  // The column and the bottom row are fitted before any layout, so LayoutControls starts from the
  // fitted widths.
  FitColumnWidth(Px(1455));
  FitBottomRow();

  // chkRenderGrid is left out because Checks does not read it, so toggling it needs no redraw.
  for (QCheckBox* c : {chkDeck, chkHull, chkDeckPlates, chkMirrorDeckPlates, chkHullPlates, chkMirrorHullPlates,
                       chkBulkheads, chkTransoms, chkSideView, chkTopView, chkBottomView, chkWaterLine,
                       chkCenterLineProfile})
    connect(c, &QCheckBox::toggled, this, [this] { drawpanels(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(cmdSVG, &QPushButton::clicked, this, [this] { cmdSVG_Click(); });
  // A drag of the handle zooms as it goes and redraws once, when the handle
  // is let go; any other change of the value (a click on the track, a key,
  // the wheel) is finished at once and redraws at once.
  connect(sliderScale, &QSlider::valueChanged, this, [this] {
    // The sheet view follows every value change, whether the sheet is redrawn now or on release.
    sliderScale_Scroll();
    if (sliderScale->isSliderDown())
      zoomDragged_ = true;
    else
      drawpanels();
  });
  // A new press starts with no drag recorded.
  connect(sliderScale, &QSlider::sliderPressed, this, [this] { zoomDragged_ = false; });
  connect(sliderScale, &QSlider::sliderReleased, this, [this] {
    // A press that only set the value (drawn then) and moved no further
    // needs no second drawing.
    if (zoomDragged_) sliderScale_MouseUp();
    zoomDragged_ = false;
  });
  connect(PanelView, &PictureBox::MouseDown, this,
          [this](int b, int s, double x, double y) { PanelView_MouseDown(b, s, x, y); });
  connect(PanelView, &PictureBox::MouseMove, this,
          [this](int b, int s, double x, double y) { PanelView_MouseMove(b, s, x, y); });
  connect(PanelView, &PictureBox::MouseUp, this,
          [this](int b, int s, double x, double y) { PanelView_MouseUp(b, s, x, y); });
}

SheetChecks frmPrintPanels::Checks() const {
  SheetChecks c;
  c.Deck = chkDeck->isChecked();
  c.Hull = chkHull->isChecked();
  c.DeckPlates = chkDeckPlates->isChecked();
  c.MirrorDeckPlates = chkMirrorDeckPlates->isChecked();
  c.HullPlates = chkHullPlates->isChecked();
  c.MirrorHullPlates = chkMirrorHullPlates->isChecked();
  c.Bulkheads = chkBulkheads->isChecked();
  c.Transoms = chkTransoms->isChecked();
  c.SideView = chkSideView->isChecked();
  c.TopView = chkTopView->isChecked();
  c.BottomView = chkBottomView->isChecked();
  c.WaterLine = chkWaterLine->isChecked();
  c.CenterLineProfile = chkCenterLineProfile->isChecked();
  return c;
}

bool frmPrintPanels::Form_Load() {
  Design& d = P.design;
  Form1& f = P.form1();
  // The warning shows only when IsHighQuality is 0.
  lblLowQualityWarning->setVisible(d.IsHighQuality == 0);
  // The main window stays disabled until Form_Unload, which close() reaches through closeEvent
  // even when the load fails.
  f.setEnabled(false);
  // Only high quality swaps in the print station count; Form_Unload restores the count from
  // SavedNumStations.
  if (d.IsHighQuality == 1) d.NumStations = d.Prefs.NumPrintStations;
  f.makesectionsWITHVERTICES();
  f.drawRIGHTVIEWscreen();
  f.drawTOPVIEWSCREEN();
  f.drawBOTTOMVIEWSCREEN();
  f.GetCalculations();
  raise();
  SetPageTiles(d);
  setWindowTitle(QStringLiteral("Panels - ") + QString::fromStdString(d.CurrentFileName));
  // The controls are laid out first, so SetSheetView sees the view's final size.
  LayoutControls();
  SetSheetView(d, PanelView->width(), PanelView->height(), 0);
  PanelView->ScalePixels();
  PanelView->ForeColor = RGB(0, 0, 0);
  PanelView->FillStyle = PictureBox::FillSolid;
  SetTileArea(d);
  // One flag per panel plus an unused index 0, so panels can be indexed from 1; every flag starts
  // at 0.
  d.PanelSelectedFlags.assign(d.NumPanels + 1, 0);

  // The development runs with no other event in between: only the progress
  // bar is repainted, so no drag or recompute timer can rebuild the
  // stations under it.
  DevelopHooks hooks;
  frmWorking& w = P.working();
  hooks.Progress = [&w](int v) { w.SetProgress(v); };
  const DevelopResult r = DevelopPanels(d, hooks);
  // On failure the progress bar is hidden, the reason is shown, and close() runs Form_Unload
  // before the method returns false.
  if (!r.Ok) {
    w.hide();
    platform::MsgBox(QStringLiteral("The panels cannot be developed: ") + QString::fromStdString(r.Reason));
    close();
    return false;
  }
  // New plates change what the main window's three views show, so those views are redrawn.
  if (r.PlatesCreated) {
    f.drawRIGHTVIEWscreen();
    f.drawTOPVIEWSCREEN();
    f.drawBOTTOMVIEWSCREEN();
  }
  if (!r.PlateMessage.empty()) platform::MsgBox(QString::fromStdString(r.PlateMessage));
  BuildTree();
  HScroll1->setMaximum(200);
  VScroll1->setMaximum(200);
  {
    // Blocked so the reset fires no redraw; the one drawing comes after loaded_ is set.
    const QSignalBlocker bh(HScroll1), bv(VScroll1);
    HScroll1->setValue(100);
    VScroll1->setValue(100);
  }
  // Until this point, resizes and check box toggles draw nothing.
  loaded_ = true;
  drawpanels();
  w.hide();
  return true;
}

void frmPrintPanels::BuildTree() {
  const Design& d = P.design;
  TreeView1->clear();
  // Slot 0 holds null so that the root lands at index 1, as SheetMouseDown's node numbers expect.
  Nodes.assign(1, nullptr);
  auto* root = new QTreeWidgetItem(TreeView1, QStringList(QStringLiteral("Panels")));
  root->setData(0, Qt::UserRole, QStringLiteral("r"));
  Nodes.push_back(root);
  // Every slot defaults to the root, so a plate whose PanelNo names no panel hangs from the root.
  std::vector<QTreeWidgetItem*> panels(d.NumPanels + 1, root);
  for (int p = 1; p <= d.NumPanels; ++p) {
    auto* n = new QTreeWidgetItem(root, QStringList(QStringLiteral("Panel %1").arg(p)));
    n->setData(0, Qt::UserRole, QStringLiteral("TreeView_Panel %1").arg(p));
    panels[p] = n;
    Nodes.push_back(n);
  }
  // The count is bounded by the array as well: NumPlates = 10 with eight entries (index 0 unused)
  // lists only seven plates.
  const int plates = std::min(d.NumPlates, static_cast<int>(d.Plates.size()) - 1);
  for (int i = 1; i <= plates; ++i) {
    const int owner = d.Plates[i].PanelNo;
    QTreeWidgetItem* parent = owner >= 1 && owner <= d.NumPanels ? panels[owner] : root;
    auto* n = new QTreeWidgetItem(parent, QStringList(QStringLiteral("Plate %1").arg(i)));
    n->setData(0, Qt::UserRole, QStringLiteral("TreeView_Plate %1").arg(i));
    Nodes.push_back(n);
  }
  TreeView1->expandAll();
  FitTreeToTexts();
}

void frmPrintPanels::FitTreeToTexts() {
  // The tree is made at least as wide as its widest text ("Plate 12" under
  // its panel), so no name is cut; the sheet moves right by what it gains.
  TreeView1->resizeColumnToContents(0);
  // The width also allows for both frames and a vertical scroll bar, so a scroll bar that appears
  // does not cover text.
  const int needed = TreeView1->header()->sectionSize(0) + 2 * TreeView1->frameWidth() +
                     TreeView1->verticalScrollBar()->sizeHint().width();
  // The column only grows here and is never made narrower.
  if (needed > TreeView1->width()) {
    FitColumnWidth(needed);
    LayoutControls();
  }
}

void frmPrintPanels::FitColumnWidth(int width) {
  // The column under the tree is as wide as its widest caption needs
  // ("Mirrored    Deck Plates" indented), at least `width`.
  const QList<QCheckBox*> checks = findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
  // The search includes chkRenderGrid and every other check box, indented or not.
  for (QCheckBox* c : checks) width = std::max(width, c->x() + c->sizeHint().width());
  width = std::max({width, Label2->x() + Label2->sizeHint().width(), Command4->sizeHint().width()});
  TreeView1->resize(width, TreeView1->height());
  for (QCheckBox* c : checks) c->resize(width - c->x(), c->height());
  for (QFrame* f : {Line1, Line2, Line3, Line4}) f->resize(width, f->height());
  Label2->resize(width - Label2->x(), Label2->height());
  Command4->resize(width, Command4->height());
}

void frmPrintPanels::FitBottomRow() {
  // The buttons, the zoom and the notice keep their places in a row, each
  // moved right past the one before where a caption needs more room; the
  // window is made wide enough for the whole notice.
  int right = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command3, cmdSVG, Label1, sliderScale,
                                                    lblLowQualityWarning}) {
    int needed = 0;
    // A button needs its text width plus a margin on each side; the slider keeps its own width
    // (needed stays 0); the labels use their size hints.
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      needed = b->fontMetrics().horizontalAdvance(b->text()) +
               2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
    } else if (w != sliderScale) {
      needed = w->sizeHint().width();
    }
    // A control never moves left or shrinks. For example, if Command1 grows, Command2 starts at
    // Command1's new right edge instead of its own x.
    w->setGeometry(std::max(w->x(), right), w->y(), std::max(w->width(), needed), w->height());
    right = w->x() + w->width();
  }
  if (right > width()) resize(right, height());
}

void frmPrintPanels::LayoutControls() {
  const int W = width(), H = height();
  // All four buttons take Command1's height, since each was created 375 twips high.
  for (QPushButton* b : {Command1, Command2, Command3, cmdSVG}) b->move(b->x(), H - Command1->height());
  sliderScale->move(sliderScale->x(), H - sliderScale->height());
  Label1->move(Label1->x(), H - Label1->height());
  lblLowQualityWarning->move(lblLowQualityWarning->x(), H - lblLowQualityWarning->height());
  TreeView1->move(0, TreeView1->y());
  // Nineteen twentieths of the height, to the nearest pixel (a half to the
  // even neighbour).
  const int viewH = static_cast<int>(RoundHalfEven(H / 20.0 * 19).value_or(0)) - HScroll1->sizeHint().height();
  const int viewW = W - TreeView1->width() - VScroll1->sizeHint().width();
  // The view is kept at least one pixel each way, even when the window is narrower than the tree
  // plus the scroll bar.
  PanelView->setGeometry(TreeView1->width(), 0, std::max(1, viewW), std::max(1, viewH));
  VScroll1->setGeometry(PanelView->x() + PanelView->width(), PanelView->y(), VScroll1->sizeHint().width(),
                        PanelView->height());
  HScroll1->setGeometry(PanelView->x(), PanelView->y() + PanelView->height(), PanelView->width(),
                        HScroll1->sizeHint().height());
  // The check boxes, buttons and labels under the tree keep their places;
  // the bottom row may reach over the sheet's column only below it.
}

void frmPrintPanels::Form_Resize() {
  LayoutControls();
  SetSheetView(P.design, PanelView->width(), PanelView->height(), 0);
  // Resizes during construction, before the load has finished, only lay out and set the view.
  if (loaded_) drawpanels();
}

void frmPrintPanels::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Form_Resize();
}

bool frmPrintPanels::drawpanels() {
  if (!loaded_ || unloaded_) return false;
  // Only calls that get past the guard are counted.
  ++DrawCount;
  return plankora::drawpanels(*PanelView, P.design, Checks(), HScroll1->value(), VScroll1->value());
}

void frmPrintPanels::Command4_Click() { ShowPuzzleJointEditor(P, this); }

void frmPrintPanels::sliderScale_Scroll() {
  SetSheetView(P.design, PanelView->width(), PanelView->height(), sliderScale->value());
}

void frmPrintPanels::sliderScale_MouseUp() { drawpanels(); }

void frmPrintPanels::PanelView_MouseDown(int button, int, double x, double y) {
  const int node = SheetMouseDown(P.design, Mouse, Checks(), button, x, y);
  // Only an index that names a stored node selects it; 0 or anything out of range leaves the tree
  // as it is.
  if (node >= 1 && node < static_cast<int>(Nodes.size())) TreeView1->setCurrentItem(Nodes[node]);
}

void frmPrintPanels::PanelView_MouseMove(int button, int, double x, double y) {
  // The sheet is redrawn only when the handler reports a change.
  if (SheetMouseMove(P.design, Mouse, button, x, y)) drawpanels();
}

void frmPrintPanels::PanelView_MouseUp(int, int, double, double) {
  if (SheetMouseUp(P.design, Mouse)) drawpanels();
}

void frmPrintPanels::Command1_Click() {
  // The Render Blueprints window is made at its first showing and lives as
  // long as this window.
  if (!RenderControl) RenderControl = new frmRenderControl(P, this);
  RenderControl->show();
  RenderControl->raise();
  RenderControl->activateWindow();
}

namespace {

// The export windows are made at their first showing and then only shown
// again, not modal.
void ShowExportWindow(QWidget& w) {
  w.show();
  w.raise();
  w.activateWindow();
}

}  // namespace

void frmPrintPanels::Command2_Click() { ShowExportWindow(P.panelDXF()); }
void frmPrintPanels::Command3_Click() { ShowExportWindow(P.offsets()); }
void frmPrintPanels::cmdSVG_Click() { ShowExportWindow(P.exportPanelSVG()); }

void frmPrintPanels::Form_Unload() {
  // A second call, such as one after a failed load has already closed the window, returns at once.
  if (unloaded_) return;
  unloaded_ = true;
  Design& d = P.design;
  Form1& f = P.form1();
  d.NumStations = d.SavedNumStations;
  // The next opening starts from low quality unless the flag is set again before Form_Load.
  d.IsHighQuality = 0;
  f.Render3D->setEnabled(true);
  // The info window is re-enabled only when it is loaded.
  if (P.IsInfoLoaded()) P.info().setEnabled(true);
  f.setEnabled(true);
  f.raise();
  d.CurrentStation = 0;
  // The main window's sections are rebuilt with makesections, not the WITHVERTICES variant used at
  // load, and all three views are redrawn.
  f.makesections();
  f.drawRIGHTVIEWscreen();
  f.drawTOPVIEWSCREEN();
  f.drawBOTTOMVIEWSCREEN();
  f.GetCalculations();
  P.working().hide();
  // The export windows write what this window shows and read its boxes:
  // none stays up without it.
  if (P.IsPanelDXFLoaded()) P.panelDXF().hide();
  if (P.IsOffsetsLoaded()) P.offsets().hide();
  if (P.IsExportPanelSVGLoaded()) P.exportPanelSVG().hide();
}

void frmPrintPanels::closeEvent(QCloseEvent* e) {
  Form_Unload();
  QWidget::closeEvent(e);
}

}  // namespace plankora
