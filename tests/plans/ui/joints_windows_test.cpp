// The puzzle-joint windows on an opened design: placing joints with the
// placement window, the joint editor's opening, its shape operations, shape
// files and mouse editing, and the hand-over to the Panels window.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

#include "../../hydrostatics/ui/program_fixture.h"
#include "geometry/bezier.h"
#include "geometry/chines.h"
#include "model/designfile.h"
#include "model/storablechange.h"
#include "plans/development.h"
#include "plans/joints.h"
#include "plans/ui/JointTree.h"
#include "plans/ui/frmPrintPanels.h"
#include "plans/ui/frmPuzzleJointsAR.h"
#include "plans/ui/frmPuzzleJointsEDIT.h"
#include "platform/PictureBox.h"
#include "platform/Script.h"
#include "runtime/textfile.h"
#include "shell/ui/Form1.h"

namespace plankora::testing {
namespace {

using platform::Script;
// The fixture design without its own joints.
void ClearJoints(Design& d) {
  d.NumJoints = 0;
  d.PuzzleJoints.assign(1, PuzzleJoint{});
}

class JointWindows : public ProgramTest {
 protected:
  Program& StartClean() {
    Program& p = StartWith("full.pko");
    ClearJoints(p.design);
    return p;
  }
};

// The whole file, byte for byte.
std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

QStringList MessagesShown() {
  QStringList out;
  for (const auto& m : Script::Messages()) out << m.Text;
  return out;
}

frmPuzzleJointsAR& OpenPlacement(Program& p) {
  p.form1().mPuzzleJoints_Click();
  EXPECT_TRUE(p.IsJointsARLoaded());
  return p.jointsAR();
}

void ChoosePanel(frmPuzzleJointsAR& w, int panel) {
  w.TreeView1_NodeClick(w.NodeByKey(jointtree::Numbered("TreeView_Panel", panel)));
}

// Adds a joint on a panel at the given slider positions, as the user would.
void AddAt(frmPuzzleJointsAR& w, int panel, int top, int bottom) {
  ChoosePanel(w, panel);
  w.SliderTopX->setValue(top);
  w.SliderBottomX->setValue(bottom);
  w.Command24_Click();
}

TEST_F(JointWindows, PlacementWindowAddsJointsOnTheChosenPanel) {
  Program& q = Start();
  q.form1().mPuzzleJoints_Click();
  EXPECT_FALSE(q.IsJointsARLoaded()) << "no design open";
  ASSERT_TRUE(Open(Fixture("full.pko")));
  ClearJoints(q.design);
  Design& d = q.design;
  frmPuzzleJointsAR& w = OpenPlacement(q);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), "Puzzle Joints - Add/Remove");
  EXPECT_TRUE(q.form1().isEnabled());
  QTreeWidgetItem* root = w.TreeView1->topLevelItem(0);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->text(0), "Panels");
  EXPECT_EQ(root->childCount(), d.NumPanels);
  EXPECT_TRUE(root->child(0)->font(0).bold());
  EXPECT_EQ(d.SelectedJointPanel, 1);
  EXPECT_EQ(d.SelectedJoint, 0);
  const JointSliderRange r = JointSliderRangeFor(d, 1);
  EXPECT_EQ(w.SliderTopX->minimum(), r.Min);
  EXPECT_EQ(w.SliderTopX->value(), CentredSliderValue(r));
  EXPECT_EQ(w.SliderBottomX->toolTip(), QString::number(w.SliderBottomX->value()));

  d.DesignModified = 0;
  AddAt(w, 2, r.Min + 30, r.Min + 35);
  ASSERT_EQ(d.NumJoints, 1);
  EXPECT_EQ(d.PuzzleJoints[1].Panel, 2);
  EXPECT_EQ(d.PuzzleJoints[1].TopX, r.Min + 30);
  EXPECT_EQ(d.DesignModified, -1);
  QTreeWidgetItem* joint = w.NodeByKey("TreeView_Joint 1");
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->parent()->text(0), "Panel 2");
  EXPECT_TRUE(joint->font(0).bold());
  // The pending joint lies on panel 2's chines.
  const Point3D top = IntersectChineAtX(d, d.Chines[d.Panels[2].TopChine], (r.Min + 30) / d.LengthScale);
  EXPECT_NEAR(d.PendingJoint.TopPoint.Y, top.Y * d.LengthScale, 1e-9);
}

TEST_F(JointWindows, OnlyTheUsersSliderActionsMoveTheSelectedJoint) {
  Program& p = StartClean();
  Design& d = p.design;
  frmPuzzleJointsAR& w = OpenPlacement(p);
  AddAt(w, 3, 40, 42);  // panel 3 runs from 1 to 202 inches
  d.DesignModified = 0;
  d.PuzzleJoints[1].Repositioned = 0;
  // Setting the sliders from code (as choosing a joint does) moves nothing.
  w.SliderTopX->setValue(60);
  EXPECT_EQ(d.PuzzleJoints[1].TopX, 40);
  EXPECT_EQ(d.DesignModified, 0);
  EXPECT_EQ(d.PendingJoint.TopX, 60);
  // A user's step does.
  w.SliderTopX->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(d.PuzzleJoints[1].TopX, 61);
  EXPECT_EQ(d.PuzzleJoints[1].BottomX, 42);
  EXPECT_EQ(d.PuzzleJoints[1].Repositioned, -1);
  EXPECT_EQ(d.DesignModified, -1);
  EXPECT_EQ(w.SliderTopX->toolTip(), "61");
  // A click that leaves the value as it was still places the joint.
  d.PuzzleJoints[1].Repositioned = 0;
  w.SliderBottomX->setValue(w.SliderBottomX->maximum());
  w.SliderBottomX->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(d.PuzzleJoints[1].BottomX, w.SliderBottomX->maximum());
  EXPECT_EQ(d.PuzzleJoints[1].Repositioned, -1);
}

TEST_F(JointWindows, RemoveSelectsTheJointBeforeOnItsOwnPanel) {
  Program& p = StartClean();
  Design& d = p.design;
  frmPuzzleJointsAR& w = OpenPlacement(p);
  const JointSliderRange r2 = JointSliderRangeFor(d, 2);
  AddAt(w, 3, 30, 31);
  AddAt(w, 2, r2.Min + 50, r2.Min + 52);
  w.TreeView1_NodeClick(w.NodeByKey("TreeView_Joint 2"));
  EXPECT_EQ(d.SelectedJointPanel, 2);
  EXPECT_EQ(w.SliderTopX->value(), r2.Min + 50);
  w.Command3_Click();
  EXPECT_EQ(d.NumJoints, 1);
  EXPECT_EQ(d.SelectedJoint, 1);
  EXPECT_EQ(d.SelectedJointPanel, 3);
  EXPECT_EQ(w.SliderTopX->value(), 30);
  EXPECT_EQ(w.SliderBottomX->value(), 31);
  EXPECT_EQ(d.PuzzleJoints[1].TopX, 30) << "showing the joint does not move it";
  EXPECT_TRUE(w.NodeByKey("TreeView_Joint 1")->font(0).bold());
  EXPECT_EQ(w.NodeByKey("TreeView_Joint 2"), nullptr);
  // Moving it now keeps it on panel 3's chines.
  w.SliderTopX->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  const Point3D top = IntersectChineAtX(d, d.Chines[d.Panels[3].TopChine], 31 / d.LengthScale);
  EXPECT_NEAR(d.PuzzleJoints[1].TopPoint.Z, top.Z * d.LengthScale, 1e-9);
}

TEST_F(JointWindows, CrossingJointsKeepThePlacementWindowOpenByEitherWayOfClosing) {
  Program& p = StartClean();
  Design& d = p.design;
  frmPuzzleJointsAR& w = OpenPlacement(p);
  AddAt(w, 3, 30, 40);
  AddAt(w, 3, 35, 35);  // crosses joint 1
  AddAt(w, 2, JointSliderRangeFor(d, 2).Min + 1, JointSliderRangeFor(d, 2).Min + 1);
  p.form1().setEnabled(false);  // as the Panels window leaves it
  w.Command2_Click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.close()) << "the close box is refused too";
  EXPECT_TRUE(p.IsJointsARLoaded());
  EXPECT_EQ(MessagesShown(), QStringList({"Joints cannot overlap or touch.", "Joints cannot overlap or touch."}));
  d.PuzzleJoints[2].TopX = 20;
  d.PuzzleJoints[2].BottomX = 25;
  w.Command2_Click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(p.IsJointsARLoaded()) << "Close hides, the window stays loaded";
  EXPECT_EQ(d.SelectedJoint, 0);
  EXPECT_EQ(d.SelectedJointPanel, 0);
  EXPECT_FALSE(p.form1().isEnabled()) << "left as the Panels window set it";
  p.form1().setEnabled(true);

  // Unloaded by its close box, then created afresh while a joint is
  // selected (as while the editor is open): no joint moves.
  EXPECT_TRUE(w.close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(p.IsJointsARLoaded());
  d.SelectedJoint = 3;
  const PuzzleJoint before = d.PuzzleJoints[3];
  OpenPlacement(p);
  EXPECT_EQ(d.PuzzleJoints[3].Panel, before.Panel);
  EXPECT_EQ(d.PuzzleJoints[3].TopX, before.TopX);
  EXPECT_EQ(d.SelectedJoint, 0);
}

TEST_F(JointWindows, AddAndRemoveWaitWhileThePanelsWindowIsOpen) {
  Program& p = StartClean();
  Design& d = p.design;
  p.form1().PreviewPanels_Click();
  ASSERT_TRUE(PanelsWindowOpen(p));
  frmPuzzleJointsAR& w = OpenPlacement(p);
  EXPECT_FALSE(w.Command24->isEnabled());
  EXPECT_FALSE(w.Command3->isEnabled());
  w.Command24_Click();
  EXPECT_EQ(d.NumJoints, 0);
  p.printPanels().close();
  w.Form_Activate();
  EXPECT_TRUE(w.Command24->isEnabled());
  w.Command24_Click();
  EXPECT_EQ(d.NumJoints, 1);
}

// --- the joint editor -------------------------------------------------------------------

// full.pko with two joints on panel 3, and the Panels window open on it.
struct Sheet {
  Program& p;
  int Redraws() const { return p.printPanels().DrawCount; }
};

void WithTwoJoints(Program& p, Sheet& sheet) {
  Design& d = p.design;
  frmPuzzleJointsAR& w = OpenPlacement(p);
  AddAt(w, 3, 40, 44);
  AddAt(w, 3, 90, 85);
  w.Command2_Click();
  p.form1().PreviewPanels_Click();
  ASSERT_TRUE(PanelsWindowOpen(p));
  ASSERT_EQ(d.PanelJointCounts[3], 2);
}

// The editor opened over the Panels window on the two joints of WithTwoJoints.
frmPuzzleJointsEDIT& EditorOnTwoJoints(Program& p, Sheet& sheet) {
  WithTwoJoints(p, sheet);
  ShowPuzzleJointEditor(p);
  return p.jointsEDIT();
}

TEST_F(JointWindows, EditorOpensOnJointOneWithNewJointsLaidOutStraight) {
  Program& p = StartClean();
  Design& d = p.design;
  ShowPuzzleJointEditor(p);
  EXPECT_FALSE(p.IsJointsEDITLoaded());
  EXPECT_EQ(MessagesShown(), QStringList({"Use 'Edit\\Puzzle Joints' to add joints."}));
  Sheet sheet{p};
  WithTwoJoints(p, sheet);
  const int opened = sheet.Redraws();
  p.printPanels().Command4_Click();
  frmPuzzleJointsEDIT& e = p.jointsEDIT();
  EXPECT_TRUE(e.isVisible());
  EXPECT_EQ(e.windowTitle(), "Edit Puzzle Joints");
  EXPECT_EQ(d.SelectedJoint, 1);
  EXPECT_EQ(d.SelectedJointPanel, 3);
  for (int j = 1; j <= 2; ++j) {
    const PuzzleJoint& J = d.PuzzleJoints[j];
    const DevelopedPanel& dp = d.DevelopedPanels[3];
    EXPECT_EQ(J.Flag, 0) << j;
    EXPECT_EQ(J.Segments[1].P0.X, dp.TopLine[J.TopIndex].X) << j;
    EXPECT_EQ(J.Segments[1].P3.Y, dp.BottomLine[J.BottomIndex].Y) << j;
    EXPECT_NEAR(J.Segments[1].P2.X, J.Segments[1].P0.X + 0.66 * (J.Segments[1].P3.X - J.Segments[1].P0.X), 1e-9);
  }
  EXPECT_EQ(e.Label3->text(), "1/ 128\",  .0078125\" ( .1984375mm) ");
  EXPECT_EQ(e.Slider1->value(), 6);
  EXPECT_EQ(e.HScroll1->value(), 50);
  EXPECT_EQ(e.HScroll1->pageStep(), 6);
  EXPECT_EQ(sheet.Redraws(), opened + 1) << "the gap slider took the preferences' value";
  // The joint is drawn: red gap edges at the middle of its base line.
  const JointSegment& s = d.PuzzleJoints[1].Segments[1];
  const Point3D mid = BezierPoint(s.P0, s.P1, s.P2, s.P3, 0.5);
  const QPoint px = e.Picture1->ToPixel(mid.X, mid.Y);
  bool red = false;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) red |= e.Picture1->PixelColor(px.x() + dx, px.y() + dy) == RGB(255, 0, 0);
  EXPECT_TRUE(red);
  EXPECT_GT(e.S.EditorViewWidth, 0);

  // Closing and opening again: joint 1, zoom 6, bars at 50.
  e.Slider1->setValue(9);
  e.HScroll1->setValue(10);
  e.TreeView1_NodeClick(jointtree::NodeByKey(e.TreeView1, "TreeView_Joint 2"));
  EXPECT_EQ(d.SelectedJoint, 2);
  e.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(p.IsJointsEDITLoaded());
  EXPECT_EQ(d.SelectedJoint, 0);
  ShowPuzzleJointEditor(p);
  EXPECT_EQ(p.jointsEDIT().Slider1->value(), 6);
  EXPECT_EQ(p.jointsEDIT().HScroll1->value(), 50);
  EXPECT_EQ(d.SelectedJoint, 1);
}

TEST_F(JointWindows, EditsMarkTheDesignAndHandOverToThePanelsWindow) {
  Program& p = StartClean();
  Design& d = p.design;
  Sheet sheet{p};
  frmPuzzleJointsEDIT& e = EditorOnTwoJoints(p, sheet);
  const int start = sheet.Redraws();
  d.DesignModified = 0;
  e.Command1_Click();
  EXPECT_EQ(d.DesignModified, -1);
  EXPECT_EQ(sheet.Redraws(), start + 1);
  d.DesignModified = 0;
  e.Command2_Click();
  EXPECT_EQ(d.DesignModified, -1);
  EXPECT_EQ(sheet.Redraws(), start + 2);

  // A handle dragged with the mouse: marks, and hands over at the release.
  d.DesignModified = 0;
  const Point3D h = d.PuzzleJoints[1].Segments[1].P1;
  e.Picture1_MouseDown(1, 0, h.X, h.Y);
  EXPECT_EQ(e.S.DragCode, 5);
  e.Picture1_MouseMove(1, 0, h.X + 1, h.Y + 2);
  EXPECT_EQ(d.PuzzleJoints[1].Segments[1].P1.X, h.X + 1);
  EXPECT_EQ(d.DesignModified, -1);
  EXPECT_EQ(sheet.Redraws(), start + 2);
  e.Picture1_MouseUp(1, 0, h.X + 1, h.Y + 2);
  EXPECT_EQ(sheet.Redraws(), start + 3);
  EXPECT_EQ(e.Text1->text(), "0");

  // With no joint chosen the commands do nothing.
  e.TreeView1_NodeClick(jointtree::NodeByKey(e.TreeView1, "TreeView_Panel 3"));
  EXPECT_EQ(d.SelectedJoint, 0);
  d.DesignModified = 0;
  e.Command1_Click();
  e.Picture1_MouseDown(1, 0, h.X + 1, h.Y + 2);
  EXPECT_EQ(e.S.DragCode, 0);
  EXPECT_EQ(d.DesignModified, 0);

  // The editor closes with the Panels window, and hands nothing to it after.
  p.printPanels().close();
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(d.SelectedJoint, 0);
}

TEST_F(JointWindows, ToolButtonsSwitchTheMouseModes) {
  Program& p = StartClean();
  Sheet sheet{p};
  WithTwoJoints(p, sheet);
  ShowPuzzleJointEditor(p);
  frmPuzzleJointsEDIT& e = p.jointsEDIT();
  EXPECT_EQ(e.cmdAdd->toolTip(), "Add Vertex");
  EXPECT_EQ(e.cmdRemove->toolTip(), "Remove Vertex");
  e.cmdAdd_Click();
  EXPECT_EQ(e.S.AddVertexMode, -1);
  EXPECT_TRUE(e.AddShowsPressed());
  EXPECT_EQ(e.Picture1->cursor().shape(), Qt::CrossCursor);
  e.cmdRemove_Click();
  EXPECT_EQ(e.S.AddVertexMode, 0);
  EXPECT_EQ(e.S.RemoveVertexMode, -1);
  EXPECT_FALSE(e.AddShowsPressed());
  EXPECT_TRUE(e.RemoveShowsPressed());
  EXPECT_EQ(e.Picture1->cursor().shape(), Qt::ArrowCursor);
  e.cmdRemove_Click();
  EXPECT_EQ(e.S.RemoveVertexMode, 0);
  EXPECT_FALSE(e.RemoveShowsPressed());
}

TEST_F(JointWindows, ShapesSaveAndLoadThroughTheFileMenu) {
  Program& p = StartClean();
  Design& d = p.design;
  Sheet sheet{p};
  WithTwoJoints(p, sheet);
  ShowPuzzleJointEditor(p);
  frmPuzzleJointsEDIT& e = p.jointsEDIT();
  // Joint 1 bent into two pieces, then saved.
  JointSegment& s = d.PuzzleJoints[1].Segments[1];
  s.P1.X += 2;
  ASSERT_TRUE(SplitJointSegment(d.PuzzleJoints[1], 1, 0.5));
  const std::string file = Path("SHAPE.TXT");
  d.DesignModified = 0;
  Script::QueueDialogAnswer({true, QString::fromStdString(file), 1, false});
  e.SavePuzzleJoint->trigger();
  EXPECT_EQ(MessagesShown(), QStringList({"Done..."}));
  ASSERT_FALSE(Script::Dialogs().empty());
  EXPECT_EQ(Script::Dialogs().back().Kind, platform::DialogKind::Save);
  EXPECT_EQ(Script::Dialogs().back().DefaultExt, "TXT");
  EXPECT_EQ(d.DesignModified, 0) << "saving a shape changes nothing";
  const auto lines = ReadLines(file);
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 15u);
  EXPECT_EQ((*lines)[0], " 7 ");

  // Loaded onto joint 2, which keeps its ends.
  e.TreeView1_NodeClick(jointtree::NodeByKey(e.TreeView1, "TreeView_Joint 2"));
  const PuzzleJoint before = d.PuzzleJoints[2];
  const int redraws = sheet.Redraws();
  Script::QueueDialogAnswer({true, QString::fromStdString(file), 1, false});
  e.LoadPuzzleJoint->trigger();
  const PuzzleJoint& J = d.PuzzleJoints[2];
  EXPECT_EQ(J.NumSegments, 2);
  EXPECT_EQ(J.Segments[1].P0.X, before.Segments[1].P0.X);
  EXPECT_NEAR(J.Segments[2].P3.X, before.Segments[1].P3.X, 1e-6);
  EXPECT_NEAR(J.Segments[2].P3.Y, before.Segments[1].P3.Y, 1e-6);
  EXPECT_EQ(d.DesignModified, -1);
  EXPECT_EQ(sheet.Redraws(), redraws + 1);

  // A damaged file: a message, the shape kept.
  {
    std::ofstream(Path("BAD.TXT"), std::ios::binary) << " 7 \r\n 0 \r\n 0 \r\n .1 \r\n";
  }
  Script::Reset();
  const PuzzleJoint loaded = d.PuzzleJoints[2];
  Script::QueueDialogAnswer({true, QString::fromStdString(Path("BAD.TXT")), 1, false});
  e.LoadPuzzleJoint->trigger();
  ASSERT_EQ(MessagesShown().size(), 1);
  EXPECT_TRUE(MessagesShown()[0].startsWith("The file does not hold a puzzle joint shape"));
  EXPECT_EQ(d.PuzzleJoints[2].NumSegments, 2);
  EXPECT_EQ(d.PuzzleJoints[2].Segments[2].P1.X, loaded.Segments[2].P1.X);
  // A shape whose handle ratio puts a point far off the joint's panel (the
  // saved shape with one number changed): a message, the shape kept.
  {
    std::vector<std::string> far = *lines;
    far[4] = " 32768 ";
    std::ofstream out(Path("FAR.TXT"), std::ios::binary);
    for (const std::string& l : far) out << l << "\r\n";
  }
  Script::Reset();
  Script::QueueDialogAnswer({true, QString::fromStdString(Path("FAR.TXT")), 1, false});
  e.LoadPuzzleJoint->trigger();
  ASSERT_EQ(MessagesShown().size(), 1);
  EXPECT_TRUE(MessagesShown()[0].startsWith("The shape in the file does not fit on the joint's panel"))
      << MessagesShown()[0].toStdString();
  EXPECT_EQ(d.PuzzleJoints[2].NumSegments, 2);
  EXPECT_EQ(d.PuzzleJoints[2].Segments[1].P1.X, loaded.Segments[1].P1.X);
  // Cancelled dialogs do nothing.
  e.LoadPuzzleJoint->trigger();
  e.SavePuzzleJoint->trigger();
  EXPECT_EQ(MessagesShown().size(), 1);
}

TEST_F(JointWindows, AJointAddedWhileThePanelsWindowIsOpenIsNotLaidOutFromUnsetIndices) {
  Program& p = StartClean();
  Design& d = p.design;
  Sheet sheet{p};
  WithTwoJoints(p, sheet);
  // Added behind the open Panels window's back: not yet developed.
  d.SelectedJointPanel = 2;
  ASSERT_EQ(AddJoint(d, 60, 60), 3);
  ShowPuzzleJointEditor(p);
  EXPECT_EQ(d.PuzzleJoints[3].Flag, -1);
  EXPECT_EQ(d.PuzzleJoints[3].Segments[1].P3.X, 0);
  frmPuzzleJointsEDIT& e = p.jointsEDIT();
  e.TreeView1_NodeClick(jointtree::NodeByKey(e.TreeView1, "TreeView_Joint 3"));
  EXPECT_EQ(d.SelectedJoint, 3);  // drawn blank, no failure
  e.Picture1_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(e.S.DragCode, 0);
}

// A design with joints opened with File > Open and saved with File > Save,
// with no edit between, is the same file; the Panels window then finds the
// same joint lists and keeps the stored plates.
TEST_F(JointWindows, AnOpenedDesignWithJointsSavesUnchanged) {
  Program& p = StartWith("joints.pko");
  Design& d = p.design;
  ASSERT_EQ(d.NumJoints, 3);
  const std::vector<std::string> lists = d.PanelJointLists;
  EXPECT_EQ(lists[2], " 1 3");
  ASSERT_TRUE(SaveDesign(p));
  EXPECT_EQ(ReadFileBytes(Path("opened.pko")), ReadFileBytes(Fixture("joints.pko")));
  const int plates = d.NumPlates;
  p.form1().PreviewPanels_Click();
  ASSERT_TRUE(PanelsWindowOpen(p));
  EXPECT_EQ(d.PanelJointLists, lists);
  EXPECT_EQ(d.NumPlates, plates);
}

// A handle dragged off the panel stops at the last place a design file can
// hold (the editor refuses every move beyond it) and stays there when the
// mouse goes farther still. Flip and Reverse turn the joint's points about
// its base line: when that would carry such a handle where no file can hold
// it, the editor says so and the joint stays as it was.
TEST_F(JointWindows, JointPointsStayWhereADesignFileCanHoldThem) {
  struct Case {
    const char* what;
    void (frmPuzzleJointsEDIT::*button)();
    bool (*turn)(Design&);
    const char* message;
  };
  const Case cases[] = {
      {"Flip", &frmPuzzleJointsEDIT::Command1_Click, &FlipSelectedJoint,
       "The flipped joint does not fit on its panel: a control point would lie too far off the panel to be "
       "stored."},
      {"Reverse", &frmPuzzleJointsEDIT::Command2_Click, &ReverseSelectedJoint,
       "The reversed joint does not fit on its panel: a control point would lie too far off the panel to be "
       "stored."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    program_.reset();  // one program at a time holds the single-copy lock
    Script::Reset();
    Program& p = StartClean();
    Design& d = p.design;
    Sheet sheet{p};
    frmPuzzleJointsEDIT& e = EditorOnTwoJoints(p, sheet);
    ASSERT_TRUE(Storable(d));
    auto handle = [&]() -> Point3D& { return d.PuzzleJoints[1].Segments[1].P1; };
    const PuzzleJoint& J = d.PuzzleJoints[1];
    const Point3D S = J.Segments[1].P0, E = J.Segments[static_cast<size_t>(J.NumSegments)].P3;
    // The direction in which the turn carries the handle farther out: away
    // from the reflection of Reverse (through the middle of S and E), or
    // across the base line, on the far side from the origin, for Flip.
    Point3D u;
    if (c.turn == &ReverseSelectedJoint) {
      const bool alongX = std::fabs(S.X + E.X) >= std::fabs(S.Y + E.Y);
      (alongX ? u.X : u.Y) = (alongX ? S.X + E.X : S.Y + E.Y) > 0 ? -1 : 1;
    } else {
      const double l = std::hypot(E.X - S.X, E.Y - S.Y);
      u.X = -(E.Y - S.Y) / l;
      u.Y = (E.X - S.X) / l;
      const bool alongX = std::fabs(u.X) >= std::fabs(u.Y);
      if ((alongX ? u.X * S.X : u.Y * S.Y) > 0) u = Point3D{-u.X, -u.Y, 0};
    }
    const Point3D h = handle();
    e.Picture1_MouseDown(1, 0, h.X, h.Y);
    ASSERT_EQ(e.S.DragCode, 5);
    auto moveTo = [&](double t) {
      e.Picture1_MouseMove(1, 0, h.X + t * u.X, h.Y + t * u.Y);
      return handle().X == h.X + t * u.X && handle().Y == h.Y + t * u.Y;
    };
    ASSERT_TRUE(moveTo(1)) << "an ordinary move";
    double lo = 1, hi = 1e12;
    for (int i = 0; i < 200 && lo < hi; ++i) {
      const double t = (lo + hi) / 2;
      if (t == lo || t == hi) break;
      (moveTo(t) ? lo : hi) = t;
    }
    ASSERT_TRUE(moveTo(lo));
    const Point3D limit = handle();
    EXPECT_FALSE(moveTo(1e12));
    EXPECT_EQ(handle().X, limit.X);
    EXPECT_EQ(handle().Y, limit.Y);
    EXPECT_TRUE(Storable(d)) << CheckStorable(d, SaveFormFor(d)).Reason;
    e.Picture1_MouseUp(1, 0, 0, 0);
    EXPECT_LT(std::hypot(limit.X - h.X, limit.Y - h.Y), 1e12) << "the drag stopped short";

    Design turned = d;
    ASSERT_TRUE(c.turn(turned));
    ASSERT_FALSE(Storable(turned)) << "the turn would carry the handle beyond the file's bound";
    const std::vector<JointSegment> before = d.PuzzleJoints[1].Segments;
    Script::Reset();
    d.DesignModified = 0;
    const int redraws = sheet.Redraws();
    (e.*c.button)();
    EXPECT_EQ(MessagesShown(), QStringList({c.message}));
    for (size_t k = 1; k < before.size(); ++k) {
      EXPECT_EQ(d.PuzzleJoints[1].Segments[k].P1.X, before[k].P1.X);
      EXPECT_EQ(d.PuzzleJoints[1].Segments[k].P2.Y, before[k].P2.Y);
    }
    EXPECT_EQ(d.DesignModified, 0);
    EXPECT_EQ(sheet.Redraws(), redraws);
    EXPECT_TRUE(Storable(d));
  }
}

}  // namespace
}  // namespace plankora::testing
