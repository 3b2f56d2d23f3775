/*
 * Lets the user pick a panel or joint in a tree and place a joint's top and bottom ends with two
 * sliders, repainting the main window's three views after changes. Every event handler runs
 * through a few shared steps. RangeSetup sets the slider limits for a panel, Centre puts both
 * sliders mid-range, PendingUpdate copies both slider values into the design's pending joint, and
 * Redraw repaints. The tree, the sliders and the buttons all read and write the same state in
 * P.design: SelectedJointPanel, SelectedJoint and the pending joint. Each slider's two signals are
 * combined so that only the user's own actions reach the Scroll handlers, which move the selected
 * joint.
 */
#include "plans/ui/frmPuzzleJointsAR.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>
#include <cmath>
#include <memory>

#include "geometry/utilities.h"
#include "plans/joints.h"
#include "plans/ui/JointTree.h"
#include "plans/ui/frmPuzzleJointsEDIT.h"
#include "platform/MessageBox.h"
#include "platform/twips.h"
#include "platform/System.h"
#include "runtime/numbers.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {

namespace {

using jointtree::Numbered;

// Sets a child's geometry from twips, converting each of the four numbers to pixels.
void Place(QWidget* w, int left, int top, int width, int height) {
  using platform::TwipsToPixels;
  w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace

// P is held by reference for the window's lifetime. The constructor ends with Form_Initialize, so
// panel 1 is selected and the slider ranges are set before the first Form_Load.
frmPuzzleJointsAR::frmPuzzleJointsAR(Program& program) : QWidget(nullptr), P(program) {
  setObjectName("frmPuzzleJointsAR");
  setWindowTitle(QStringLiteral("Puzzle Joints - Add/Remove"));
  platform::SetWindowFrame(this, {.Caption = true, .CloseBox = true, .InTaskBar = false});
  platform::KeepOnScreen(this);
  // Once a close is accepted, Qt deletes this widget. Command2_Click only hides the window, so the
  // object survives that path.
  setAttribute(Qt::WA_DeleteOnClose);
  setGeometry(platform::TwipsToPixels(5355), platform::TwipsToPixels(7200), platform::TwipsToPixels(11970),
              platform::TwipsToPixels(2715));

  TreeView1 = new QTreeWidget(this);
  TreeView1->setObjectName("TreeView1");
  TreeView1->setHeaderHidden(true);
  Place(TreeView1, 0, 0, 2175, 2175);

  Frame2 = new QGroupBox(QStringLiteral("Add Joint"), this);
  Frame2->setObjectName("Frame2");
  Place(Frame2, 2280, 120, 9615, 2055);
  // Labels and sliders are parented to Frame2, so their twip coordinates are measured from the
  // group box, not from the window.
  auto label = [&](const char* name, const char* caption, int l, int t, int w, int h) {
    auto* lab = new QLabel(QString::fromLatin1(caption), Frame2);
    lab->setObjectName(QString::fromLatin1(name));
    Place(lab, l, t, w, h);
    return lab;
  };
  auto slider = [&](const char* name, int l, int t, int w, int h) {
    auto* s = new QSlider(Qt::Horizontal, Frame2);
    s->setObjectName(QString::fromLatin1(name));
    s->setTickPosition(QSlider::TicksBelow);
    Place(s, l, t, w, h);
    return s;
  };
  Label70 = label("Label70", "Longitudinal positions of joint along length of boat. ", 120, 240, 6015, 255);
  Label68 = label("Label68", "Position at top of panel", 240, 480, 2655, 255);
  SliderTopX = slider("SliderTopX", 120, 720, 9375, 495);
  Label67 = label("Label67", "Position at bottom of panel", 240, 1200, 2415, 375);
  SliderBottomX = slider("SliderBottomX", 120, 1440, 9375, 495);

  // Buttons sit on the window itself in one row at 2280 twips, each 1215 by 375.
  auto button = [&](const char* name, const char* caption, int l) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    Place(b, l, 2280, 1215, 375);
    return b;
  };
  Command3 = button("Command3", "Remove Joint", 0);
  Command24 = button("Command24", "Add Joint", 1320);
  Command2 = button("Command2", "Close", 10680);

  connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n, int) { TreeView1_NodeClick(n); });
  // Change runs for every new value; Scroll only for the user's own actions
  // (the action is reported before the value is set from it).
  for (QSlider* s : {SliderTopX, SliderBottomX}) {
    // Chooses which pair of Change and Scroll handlers this slider's lambdas call.
    const bool top = s == SliderTopX;
    auto scroll = [this, top] { top ? SliderTopX_Scroll() : SliderBottomX_Scroll(); };
    // One flag per slider, shared by its two lambdas. make_shared gives both captures the same
    // bool, and it lives as long as the connections do.
    auto userMove = std::make_shared<bool>(false);
    connect(s, &QAbstractSlider::actionTriggered, this, [s, scroll, userMove](int) {
      // When actionTriggered fires, sliderPosition already holds the action's result but value
      // does not. If the two are equal, no valueChanged will follow, so Scroll is called here.
      // Otherwise the flag defers Scroll until after the Change handler.
      if (s->sliderPosition() == s->value())
        scroll();  // a click that leaves the value as it was
      else
        *userMove = true;
    });
    // The Change handler always runs first, so the pending joint is updated before
    // MoveSelectedJoint reads the sliders. A setValue made by code leaves the flag false, so only
    // Change runs.
    connect(s, &QAbstractSlider::valueChanged, this, [this, top, scroll, userMove](int) {
      top ? SliderTopX_Change() : SliderBottomX_Change();
      if (*userMove) {
        *userMove = false;
        scroll();
      }
    });
  }
  connect(Command24, &QPushButton::clicked, this, &frmPuzzleJointsAR::Command24_Click);
  connect(Command3, &QPushButton::clicked, this, &frmPuzzleJointsAR::Command3_Click);
  connect(Command2, &QPushButton::clicked, this, &frmPuzzleJointsAR::Command2_Click);

  Form_Initialize();
}

// Form_Load runs only on the first showing, because loaded_ stays true afterwards. Form_Activate
// runs on every showing.
void frmPuzzleJointsAR::ShowWindow() {
  if (!loaded_) Form_Load();
  show();
  raise();
  activateWindow();
  Form_Activate();
}

// --- shared steps -------------------------------------------------------------------

QTreeWidgetItem* frmPuzzleJointsAR::NodeByKey(const QString& key) const {
  return jointtree::NodeByKey(TreeView1, key);
}

// Each setter clamps the slider's value into the new range, so the Change handlers can fire during
// this call. With Min ≤ Max the final range is [Min, Max]. With Min 50 and Max 40 it ends as [50,
// 50].
void frmPuzzleJointsAR::RangeSetup(int panel) {
  const JointSliderRange r = JointSliderRangeFor(P.design, panel);
  for (QSlider* s : {SliderTopX, SliderBottomX}) {
    s->setMinimum(0);
    s->setMaximum(r.Max);
    s->setMinimum(r.Min);
  }
}

void frmPuzzleJointsAR::Centre() {
  // Each slider is centred from its own limits. setValue triggers the Change handlers but never
  // Scroll, so no joint moves.
  for (QSlider* s : {SliderTopX, SliderBottomX})
    s->setValue(CentredSliderValue({s->minimum(), s->maximum()}));
}

void frmPuzzleJointsAR::SetSliderTip(QSlider* s) {
  // The tip is the slider value multiplied by the design's LengthFactor preference and formatted
  // by FormatGeneral.
  s->setToolTip(QString::fromStdString(FormatGeneral(s->value() * P.design.Prefs.LengthFactor)));
}

void frmPuzzleJointsAR::PendingUpdate() { UpdatePendingJoint(P.design, SliderTopX->value(), SliderBottomX->value()); }

void frmPuzzleJointsAR::Redraw() {
  // Nothing is drawn while no design is open or after the program has ended.
  if (P.design.DesignOpen == 0 || P.Ended()) return;
  Form1& f = P.form1();
  f.drawTOPVIEWSCREEN();
  f.drawRIGHTVIEWscreen();
  f.drawBOTTOMVIEWSCREEN();
}

bool frmPuzzleJointsAR::CheckJoints() {
  if (JointsValid(P.design)) return true;
  platform::MsgBox(QStringLiteral("Joints cannot overlap or touch."), platform::MsgButtons::OK,
                   platform::MsgIcon::None, this);
  return false;
}

// Read again at each activation and before each Add or Remove, because the Panels window can open
// while this window is showing.
void frmPuzzleJointsAR::SyncCommands() {
  const bool panelsOpen = PanelsWindowOpen(P);
  Command24->setEnabled(!panelsOpen);
  Command3->setEnabled(!panelsOpen);
}

// --- events -----------------------------------------------------------------------------

void frmPuzzleJointsAR::Form_Initialize() {
  P.design.SelectedJointPanel = 1;
  RangeSetup(1);
  Redraw();
}

// Centre updates the pending joint through Change only when a value actually moves. The explicit
// PendingUpdate covers sliders that were already centred.
void frmPuzzleJointsAR::Form_Load() {
  loaded_ = true;
  TreeView1->clear();
  jointtree::AddRootAndPanels(TreeView1, P.design);
  TreeView1->topLevelItem(0)->setExpanded(true);
  if (QTreeWidgetItem* n = NodeByKey(Numbered("TreeView_Panel", 1))) jointtree::SetBold(n, true);
  P.design.SelectedJointPanel = 1;
  jointtree::AddJointNodes(TreeView1, P.design);
  P.design.SelectedJoint = 0;
  RangeSetup(1);
  Centre();
  PendingUpdate();
  Redraw();
}

// Runs on every activation and rebuilds the tree with every node expanded. It selects panel 1 with
// no joint, so any earlier selection is dropped when the user returns to the window.
void frmPuzzleJointsAR::Form_Activate() {
  SyncCommands();
  TreeView1->clear();
  jointtree::AddRootAndPanels(TreeView1, P.design);
  jointtree::ExpandAllPlain(TreeView1);
  if (QTreeWidgetItem* n = NodeByKey(Numbered("TreeView_Panel", 1))) jointtree::SetBold(n, true);
  P.design.SelectedJointPanel = 1;
  jointtree::AddJointNodes(TreeView1, P.design);
  P.design.SelectedJoint = 0;
  RangeSetup(1);
  Centre();
  Redraw();
}

// Clears both selections before the last Redraw.
void frmPuzzleJointsAR::Form_Unload() {
  P.design.SelectedJointPanel = 0;
  P.design.SelectedJoint = 0;
  // The main window is left as it is: this window never disabled it, and
  // the Panels window may have.
  Redraw();
}

// A node's kind and number come from its visible text: "Panel n" selects a panel, and "Joint n"
// selects that joint and its panel.
void frmPuzzleJointsAR::TreeView1_NodeClick(QTreeWidgetItem* node) {
  if (!node) return;
  if (QTreeWidgetItem* root = TreeView1->topLevelItem(0)) root->setExpanded(true);
  jointtree::ExpandAllPlain(TreeView1);
  Design& d = P.design;
  const QString text = node->text(0);
  if (text.contains("Panel ")) {
    jointtree::SetBold(node, true);
    d.SelectedJointPanel = jointtree::NumberInText(text);
    d.SelectedJoint = 0;
    RangeSetup(d.SelectedJointPanel);
    Centre();
    PendingUpdate();
    Redraw();
  } else if (text.contains("Joint ")) {
    jointtree::SetBold(node, true);
    const int j = jointtree::NumberInText(text);
    // An out-of-range joint number returns before the selection or the sliders change.
    if (j < 1 || j > d.NumJoints) return;
    d.SelectedJoint = j;
    d.SelectedJointPanel = d.PuzzleJoints[j].Panel;
    RangeSetup(d.SelectedJointPanel);
    // setValue from code updates only the pending joint, not the stored one. static_cast truncates
    // toward zero, so 12.7 becomes 12.
    SliderTopX->setValue(static_cast<int>(d.PuzzleJoints[j].TopX));
    SliderBottomX->setValue(static_cast<int>(d.PuzzleJoints[j].BottomX));
    PendingUpdate();
    Redraw();
  }
}

void frmPuzzleJointsAR::SliderTopX_Change() {
  SetSliderTip(SliderTopX);
  PendingUpdate();
}

// Unlike the top slider's handler, this one also repaints the views.
void frmPuzzleJointsAR::SliderBottomX_Change() {
  SetSliderTip(SliderBottomX);
  PendingUpdate();
  Redraw();
}

// The pending joint is refreshed before the selected joint is moved to both current slider values.
void frmPuzzleJointsAR::SliderTopX_Scroll() {
  SetSliderTip(SliderTopX);
  PendingUpdate();
  MoveSelectedJoint(P.design, SliderTopX->value(), SliderBottomX->value());
  Redraw();
}

void frmPuzzleJointsAR::SliderBottomX_Scroll() {
  SetSliderTip(SliderBottomX);
  PendingUpdate();
  MoveSelectedJoint(P.design, SliderTopX->value(), SliderBottomX->value());
  Redraw();
}

// SyncCommands is checked again so that a button enabled before the Panels window opened adds
// nothing. AddJoint returns 0 when nothing was added, and otherwise the new joint's number, which
// names the new node under the pending joint's panel.
void frmPuzzleJointsAR::Command24_Click() {
  SyncCommands();
  if (!Command24->isEnabled()) return;
  Design& d = P.design;
  const int j = AddJoint(d, SliderTopX->value(), SliderBottomX->value());
  if (j == 0) return;
  if (QTreeWidgetItem* panel = NodeByKey(Numbered("TreeView_Panel", d.PendingJoint.Panel)))
    jointtree::AddNode(TreeView1, panel, Numbered("TreeView_Joint", j), Numbered("Joint", j));
  jointtree::MarkJoint(TreeView1, P.design.SelectedJoint);
}

// After a removal the whole tree is rebuilt rather than one node deleted, so every joint node's
// number is read afresh from the design.
void frmPuzzleJointsAR::Command3_Click() {
  SyncCommands();
  if (!Command3->isEnabled()) return;
  Design& d = P.design;
  if (RemoveSelectedJoint(d)) {
    TreeView1->clear();
    jointtree::AddRootAndPanels(TreeView1, P.design);
    jointtree::AddJointNodes(TreeView1, P.design);
    jointtree::MarkJoint(TreeView1, P.design.SelectedJoint);
    // The sliders show the newly selected joint on its own panel; setting
    // them moves nothing.
    if (d.SelectedJoint != 0) {
      RangeSetup(d.SelectedJointPanel);
      SliderTopX->setValue(static_cast<int>(d.PuzzleJoints[d.SelectedJoint].TopX));
      SliderBottomX->setValue(static_cast<int>(d.PuzzleJoints[d.SelectedJoint].BottomX));
      PendingUpdate();
    }
  }
  // Repaints even when RemoveSelectedJoint removed nothing.
  Redraw();
}

// Hiding does not trigger closeEvent, so the widget is not deleted. loaded_ stays true for the
// next ShowWindow.
void frmPuzzleJointsAR::Command2_Click() {
  if (!CheckJoints()) return;
  P.design.SelectedJointPanel = 0;
  Redraw();
  hide();
  Form_Unload();
}

// After the program has ended, the close is accepted with no check and no unload.
void frmPuzzleJointsAR::closeEvent(QCloseEvent* e) {
  if (P.Ended()) {
    e->accept();
    return;
  }
  // The close box checks the joints as the Close button does: crossing
  // joints would break the plate cutter.
  if (!CheckJoints()) {
    // Ignoring the event keeps the window open and undeleted.
    e->ignore();
    return;
  }
  Form_Unload();
  e->accept();
}

void frmPuzzleJointsAR::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Gaining activation while visible rebuilds the tree and selection through Form_Activate.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) Form_Activate();
}

}  // namespace plankora
