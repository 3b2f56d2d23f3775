#include "shell/ui/Form1.h"

#include "shell/layout.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "hydrostatics/ui/frmInfo.h"
#include "model/designfile.h"
#include "model/ui/filecommands.h"
#include "model/ui/frmNew.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "platform/mCommonDialog.h"
#include "platform/twips.h"
#include "runtime/textfile.h"
#include "shell/ui/Program.h"
#include "shell/ui/Startup.h"
#include "shell/ui/ViewLayouts.h"
#include "shell/ui/frmAbout.h"
#include "shell/ui/frmPreferences.h"
#include "views/ui/frmStationsView.h"
#include "wizard/ui/frmWizard.h"

namespace plankora {

namespace {

// A menu shortcut pressed in a tool window reaches its command only while
// the strip itself is enabled, as a click on the menu would.
class StripShortcutGate : public QObject {
 public:
  explicit StripShortcutGate(QWidget* strip) : QObject(strip), strip_(strip) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Shortcut && !strip_->isEnabled()) return true;
    return QObject::eventFilter(o, e);
  }

 private:
  QWidget* strip_;
};

}  // namespace

Form1::Form1(Program& program) : QMainWindow(nullptr), P(program) {
  setObjectName("Form1");
  setWindowTitle(QStringLiteral(" Plankora"));
  // Fixed single border without minimise and maximise buttons; the close box stays.
  platform::SetWindowFrame(this, {.Caption = true, .CloseBox = true});
  BuildMenus();

  auto timer = [this](const char* name, int ms) {
    auto* t = new QTimer(this);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(ms);
    return t;
  };
  Timer1 = timer("Timer1", 10);
  Timer1->setSingleShot(true);
  Timer2 = timer("Timer2", 100);
  Timer3 = timer("Timer3", 100);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
  connect(Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });

  // The station stepper stays hidden until a design is first loaded.
  auto* holder = new QWidget(this);
  holder->setObjectName("StepperHolder");
  Command1 = new QPushButton(QStringLiteral(">"), holder);
  Command1->setObjectName("Command1");
  Command2 = new QPushButton(QStringLiteral("<"), holder);
  Command2->setObjectName("Command2");
  Text1 = new QLineEdit(holder);
  Text1->setObjectName("Text1");
  Command1->hide();
  Command2->hide();
  Text1->hide();
  setCentralWidget(holder);
  BuildPanes(holder);
  // The stations window carries the stepper people use; this one keeps its
  // state for the procedures that write it but is never seen, even where no
  // window manager keeps the main window down to its menus.
  holder->hide();
}

void Form1::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setNativeMenuBar(false);
  auto menu = [](QMenu* parent, QMenuBar* b, const char* name, const char* caption) {
    QMenu* m = parent ? parent->addMenu(QString::fromUtf8(caption))
                      : b->addMenu(QString::fromUtf8(caption));
    m->setObjectName(QString::fromLatin1(name));
    return m;
  };
  // Each item's handler; a checkable item keeps the mark its handler sets
  // (Qt's own toggle on a click is undone first).
  auto item = [this](QMenu* m, const char* name, const char* caption, const char* shortcut,
                     void (Form1::*handler)(), bool checkable = false) {
    QAction* a = m->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    if (checkable) a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, a, handler, checkable] {
      if (checkable) a->setChecked(!a->isChecked());
      (this->*handler)();
    });
    return a;
  };

  mnuFile = menu(nullptr, bar, "mnuFile", "&File");
  New = item(mnuFile, "New", "New", "Ctrl+N", &Form1::New_Click);
  Wizard = item(mnuFile, "Wizard", "New - Row Boat Wizard", "Ctrl+W", &Form1::Wizard_Click);
  mnuFile->addSeparator();
  Open = item(mnuFile, "Open", "Open", "Ctrl+O", &Form1::Open_Click);
  Import = mnuFile->addAction(QStringLiteral("Import"));
  Import->setObjectName("Import");
  Import->setEnabled(false);
  Import->setVisible(false);
  mnuFile->addSeparator();
  Save = item(mnuFile, "Save", "Save", "Ctrl+S", &Form1::Save_Click);
  SaveAs = item(mnuFile, "SaveAs", "Save As", nullptr, &Form1::SaveAs_Click);
  mnuFile->addSeparator();
  Exit = item(mnuFile, "Exit", "Exit", "Ctrl+Q", &Form1::Exit_Click);

  mnuEdit = menu(nullptr, bar, "mnuEdit", "&Edit");
  Undo = item(mnuEdit, "Undo", "Undo", "Ctrl+Z", &Form1::Undo_Click);
  Redo = item(mnuEdit, "Redo", "Redo", "Ctrl+Y", &Form1::Redo_Click);
  Undo->setEnabled(false);
  Redo->setEnabled(false);
  // Ctrl+Z and Ctrl+Y also reach the menu from the view windows, where the edits are made.
  Undo->setShortcutContext(Qt::ApplicationShortcut);
  Redo->setShortcutContext(Qt::ApplicationShortcut);
  mnuEdit->addSeparator();
  mnuBulkheads = menu(mnuEdit, nullptr, "mnuBulkheads", "Bulkheads");
  AddBulkhead = item(mnuBulkheads, "AddBulkhead", "Add Bulkhead", "Ctrl+A", &Form1::AddBulkhead_Click);
  RemoveBulkhead = item(mnuBulkheads, "RemoveBulkhead", "Remove Bulkhead", "Ctrl+R",
                        &Form1::RemoveBulkhead_Click);
  mPuzzleJoints = item(mnuEdit, "mPuzzleJoints", "Puzzle Joints", nullptr, &Form1::mPuzzleJoints_Click);
  mnuEdit->addSeparator();
  preferences = item(mnuEdit, "preferences", "Preferences", nullptr, &Form1::preferences_Click);

  mnuView = menu(nullptr, bar, "mnuView", "&View");
  ViewData = item(mnuView, "ViewData", "Data", nullptr, &Form1::ViewData_Click, true);
  mnuView->addSeparator();
  ViewWaterLine = item(mnuView, "ViewWaterLine", "Water Line", nullptr, &Form1::ViewWaterLine_Click, true);
  Buttocks = item(mnuView, "Buttocks", "Buttocks", "Ctrl+B", &Form1::Buttocks_Click, true);
  ShowPanelNumbers = item(mnuView, "ShowPanelNumbers", "Panel Numbers", nullptr,
                          &Form1::ShowPanelNumbers_Click, true);
  mnuView->addSeparator();
  ViewDragCurves = item(mnuView, "ViewDragCurves", "Drag Curves", nullptr, &Form1::ViewDragCurves_Click);
  Render3D = item(mnuView, "Render3D", "3D Rendering", nullptr, &Form1::Render3D_Click);
  mnuView->addSeparator();
  mnuLayout = menu(mnuView, nullptr, "mnuLayout", "Layout");
  Save_Current_Layout = item(mnuLayout, "Save_Current_Layout", "Save Current Layout", nullptr,
                             &Form1::Save_Current_Layout_Click);
  Load_Layout = item(mnuLayout, "Load_Layout", "Load Layout", nullptr, &Form1::Load_Layout_Click);
  // The single-view items never show; each is disabled and starts ticked.
  auto hiddenEntry = [this](const char* name, const char* caption, void (Form1::*handler)()) {
    QAction* a = mnuLayout->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setChecked(true);
    a->setEnabled(false);
    a->setVisible(false);
    connect(a, &QAction::triggered, this, [this, a, handler] {
      a->setChecked(!a->isChecked());  // the handler flips the mark itself
      (this->*handler)();
    });
    return a;
  };
  SideOnly = hiddenEntry("SideOnly", "Side View", &Form1::SideOnly_Click);
  TopOnly = hiddenEntry("TopOnly", "Top View", &Form1::TopOnly_Click);
  BottomOnly = hiddenEntry("BottomOnly", "Bottom View", &Form1::BottomOnly_Click);
  mnuStationsView = hiddenEntry("mnuStationsView", "Stations View", &Form1::mnuStationsView_Click);
  mnuVolDistView = hiddenEntry("mnuVolDistView", "Volume Distribution View", &Form1::mnuVolDistView_Click);
  mnuLayout->addSeparator();
  Restore_Default = item(mnuLayout, "Restore_Default", "Restore Default", "Ctrl+D",
                         &Form1::Restore_Default_Click);
  mnuDrawMode = menu(mnuView, nullptr, "mnuDrawMode", "Draw Mode");
  Wireframe = item(mnuDrawMode, "Wireframe", "Wireframe", nullptr, &Form1::Wireframe_Click, true);
  Solid = item(mnuDrawMode, "Solid", "Solid", nullptr, &Form1::Solid_Click, true);
  Solid->setChecked(true);
  Veiwports = menu(mnuView, nullptr, "Veiwports", "Viewports");
  Veiwports->menuAction()->setVisible(false);

  mnuPlans = menu(nullptr, bar, "mnuPlans", "&Plans");
  PreviewPanels = item(mnuPlans, "PreviewPanels", "Quick Preview Panels", nullptr, &Form1::PreviewPanels_Click);
  PrintPanels = item(mnuPlans, "PrintPanels", "High Quality Panels", nullptr, &Form1::PrintPanels_Click);

  mnuHelp = menu(nullptr, bar, "mnuHelp", "&Help");
  About = item(mnuHelp, "About", "About Plankora", nullptr, &Form1::About_Click);
  mnuWebsite = item(mnuHelp, "mnuWebsite", "Plankora Website", nullptr, &Form1::mnuWebsite_Click);
}

void Form1::ShareShortcutsWith(QWidget& window) {
  if (!shortcutGate_) shortcutGate_ = new StripShortcutGate(this);
  QObject* gate = shortcutGate_;
  for (QAction* a : findChildren<QAction*>()) {
    if (a->shortcut().isEmpty()) continue;
    a->removeEventFilter(gate);
    a->installEventFilter(gate);
    window.addAction(a);
  }
}

bool Form1::HasDesign() const { return P.design.DesignOpen != 0; }

void Form1::SyncViewOptions() {
  P.design.ShowWaterline = ViewWaterLine->isChecked();
  P.design.ShowButtocks = Buttocks->isChecked();
  P.design.ShowPanelNumbers = ShowPanelNumbers->isChecked();
  P.design.Wireframe = Wireframe->isChecked();
}

void Form1::StartTimer1() {
  if (!Timer1->isActive()) Timer1->start();
}
void Form1::StartTimer2() {
  if (!Timer2->isActive()) Timer2->start();
}
void Form1::StartTimer3() {
  if (!Timer3->isActive()) Timer3->start();
}

void Form1::DrawWaterline() {}

void Form1::Form_Load() {
  platform::SetWindowRectTwips(this, {0, 0, platform::ScreenWidthTwips(), kHeightTwips});
  // A fixed strip: neither the user nor the window manager (maximise) changes
  // its size; only the layout places it anew.
  setFixedSize(size());
  PaneMode = 0;
  ZoomFactor = 1.0;
  Wireframe->setChecked(false);
  Solid->setChecked(true);
  P.design.IsKeyNudging = 0;
  SyncViewOptions();
  VertexKindNames = {QStringLiteral("Parent vertex"), QStringLiteral("Child vertex")};
  P.design.PuzzleJoints.assign(1, PuzzleJoint{});
  P.design.CurrentStation = 0;
  Text1->setText(QStringLiteral("0") + QString::fromStdString(P.design.Prefs.LengthUnit));
  P.design.Hydro.EntryMeasuredFrom = 36.0;
  P.design.Hydro.ExitMeasuredFrom = 36.0;
  // The stations window exists (hidden) before the layout places it.
  P.stationsView();
  const ViewLayout loaded = P.Layout;
  ApplyViewLayout(P);
  // A window manager frames the windows only once they are shown, and the
  // views record their places while it does. The layout as loaded is applied
  // again once the frames are known, so that outer frames (not client areas)
  // stand where the layout says.
  QTimer::singleShot(kFramePlacementDelayMs, this, [this, loaded] {
    if (P.Ended() || P.IsApplyingLayout) return;
    P.Layout = loaded;
    ApplyViewLayout(P);
  });
}

void Form1::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // The strip never reaches the height at which its own panes would show.
  IsMainWindowShort = platform::PixelsToTwips(frameGeometry().height()) < 3000;
  if (!IsMainWindowShort && HasDesign()) {
    ArrangeViewPanes();
    platform::DoEvents();
    StartTimer1();
  }
}

void Form1::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && !P.Ended()) {
    platform::DoEvents();
    if (HasDesign()) StartTimer1();
  }
}

void Form1::closeEvent(QCloseEvent* e) {
  if (P.Ended() || AskToEnd()) {
    e->accept();
  } else {
    e->ignore();
  }
}

bool Form1::SaveWorkFirst(const std::string& replaced) {
  // Without a design there is nothing to save, and Save would refuse.
  if (!P.design.DesignModified || !P.design.DesignOpen) return true;
  platform::MsgResult r = platform::MsgBox(QStringLiteral("Do you wish to save your work?"),
                                           platform::MsgButtons::YesNoCancel, platform::MsgIcon::None, this);
  if (r == platform::MsgResult::Cancel) return false;
  if (r != platform::MsgResult::Yes) return true;
  // The work is set aside only once it is safe: a cancelled or failed save
  // keeps the design. Saved into the file the command then writes, it would
  // not be: a design without a file of its own, or whose file that is, goes
  // through Save As, which refuses that file.
  if (replaced.empty() || (!P.design.CurrentFileName.empty() && !IsOpenDesignFile(P.design, replaced)))
    return SaveClick();
  return SaveDesignAs(P, replaced);
}

bool Form1::AskToEnd() {
  if (!SaveWorkFirst()) return false;
  EndProgram(P);
  return true;
}

void Form1::Exit_Click() { AskToEnd(); }

void Form1::ResetSelection() {
  Design& d = P.design;
  for (int i = 1; i <= d.NumVertices && i < static_cast<int>(d.Vertices.size()); ++i) {
    d.Vertices[i].Position.Flag = 0;
    d.Vertices[i].Marked = 0;
  }
  d.SelectedVertex = -1;
  d.DraggedVertex = -1;
  d.SelectedBulkhead = -1;
  frmInfo& info = P.info();
  info.lblID->setText(QString());
  info.lblType->setText(QString());
  for (QLineEdit* t : {info.txtSelectedVertexX, info.txtSelectedVertexY, info.txtSelectedVertexZ}) {
    t->setText(QString());
    t->setEnabled(false);
  }
  for (QPushButton* b : {info.cmdSelectedVertexX, info.cmdSelectedVertexY, info.cmdSelectedVertexZ})
    b->setEnabled(false);
}

void Form1::New_Click() {
  // A new design would replace unsaved work without a word.
  if (!SaveWorkFirst()) return;
  ResetSelection();
  P.newDialog().ShowForNew();
  setEnabled(false);
}

void Form1::Wizard_Click() {
  ResetSelection();
  P.wizard().ShowFromMenu();
  setEnabled(false);
}

void Form1::preferences_Click() {
  if (!HasDesign()) return;
  frmPreferences& f = P.preferences();
  f.show();
  f.raise();
  f.activateWindow();
}

void Form1::ViewData_Click() {
  if (!HasDesign()) return;
  frmInfo& info = P.info();
  if (info.isVisible()) {
    info.hide();
    P.Layout.DataVisible = false;
    ViewData->setChecked(false);
  } else {
    // The place is given before the window is shown, so that the window
    // manager maps it there instead of choosing a free spot of its own; it is
    // given again once shown, when the frame's size is known.
    const int width = platform::WindowRectTwips(&info).Width;
    platform::SetWindowRectTwips(&info, {0, 0, width, platform::ScreenHeightTwips()});
    info.show();
    // Shown as the active window, so that its activation refresh runs.
    info.activateWindow();
    ViewData->setChecked(true);
    P.Layout.DataVisible = true;
    platform::SetWindowRectTwips(&info, {0, 0, platform::WindowRectTwips(&info).Width,
                                         platform::ScreenHeightTwips()});
  }
  ApplyViewLayout(P);
  GetCalculations();
  if (ViewWaterLine->isChecked()) DrawWaterline();
  StartTimer1();
}

void Form1::ViewWaterLine_Click() {
  if (!HasDesign()) return;
  ViewWaterLine->setChecked(!ViewWaterLine->isChecked());
  SyncViewOptions();
  if (ViewWaterLine->isChecked()) DrawWaterline();
  StartTimer1();
}

void Form1::Buttocks_Click() {
  if (!HasDesign()) return;
  Buttocks->setChecked(!Buttocks->isChecked());
  SyncViewOptions();
  makesections();
  drawTOPVIEWSCREEN();
  drawRIGHTVIEWscreen();
  drawBOTTOMVIEWSCREEN();
  drawSECTIONscreens();
}

void Form1::ShowPanelNumbers_Click() {
  if (!HasDesign()) return;
  ShowPanelNumbers->setChecked(!ShowPanelNumbers->isChecked());
  SyncViewOptions();
  platform::DoEvents();
  makesections();
  drawRIGHTVIEWscreen();
  drawTOPVIEWSCREEN();
  drawBOTTOMVIEWSCREEN();
  drawSECTIONscreens();
}

void Form1::Wireframe_Click() {
  if (!HasDesign()) return;
  Wireframe->setChecked(true);
  Solid->setChecked(false);
  SyncViewOptions();
  StartTimer1();
}

void Form1::Solid_Click() {
  if (!HasDesign()) return;
  Wireframe->setChecked(false);
  Solid->setChecked(true);
  SyncViewOptions();
  StartTimer1();
}

void Form1::Save_Current_Layout_Click() {
  if (!HasDesign()) return;
  std::string fileName, fileTitle, filter = "TXT Files (*.TXT)|*.TXT|All Files (*.*)|*.*";
  int filterIndex = 1, flags = 0;
  if (!mCommonDialog::ShowSave(fileName, fileTitle, true, filter, filterIndex, "", "", "TXT", this,
                               flags))
    return;
  if (RefuseOpenDesignFile(P, fileName, this)) return;
  if (std::string why; !SaveLayout(P, fileName, &why)) {
    platform::MsgBox(QString::fromStdString(FailedToSaveText(fileName, CannotWriteReason(why))),
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation, this);
  }
}

void Form1::Load_Layout_Click() {
  if (!HasDesign()) return;
  std::string fileName, fileTitle, filter = "Txt Files (*.TXT)|*.TXT|All Files (*.*)|*.*";
  int filterIndex = 1, flags = 0;
  bool readOnly = false;
  if (!mCommonDialog::ShowOpen(fileName, fileTitle, true, false, readOnly, false, filter,
                               filterIndex, "", "", "TXT", this, flags))
    return;
  LoadLayout(P, fileName);
  ApplyViewLayout(P);
}

void Form1::Restore_Default_Click() {
  if (!HasDesign()) return;
  std::string path = "default";
  LoadLayout(P, path);
  ApplyViewLayout(P);
}

void Form1::About_Click() { P.about().ShowAbout(); }

void Form1::mnuWebsite_Click() { platform::ShellOpen(P.WebsiteUrl); }

}  // namespace plankora
