// The joint editor "Edit Puzzle Joints": a tree of panels and joints, the
// selected joint drawn magnified over its developed panel with the gap the
// cut leaves, zoom and pan, the mouse editing of its curve, Flip, Reverse,
// the Add Vertex and Remove Vertex tools, and Save and Load of joint shapes.
//
// The Panels window opens it (ShowPuzzleJointEditor) and it closes with that
// window. Every edit marks the design modified; the end of a drag, Flip,
// Reverse, a loaded shape and a change of the gap hand the joints over to
// the Panels window (HandJointEditToPanels: the plates cut again, the sheet
// redrawn). Tests drive the handlers directly; the file dialogs and message
// boxes go through the platform's scripting.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "plans/joints.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QSlider;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace plankora {

class Program;
class PictureBox;

// The Panels window's "Edit Puzzle Joints": the editor when the design has a
// joint, else the message "Use 'Edit\Puzzle Joints' to add joints.".
void ShowPuzzleJointEditor(Program& p, QWidget* owner = nullptr);
// The Panels window is loaded and shown.
bool PanelsWindowOpen(Program& p);

class frmPuzzleJointsEDIT : public QWidget {
  Q_OBJECT
 public:
  explicit frmPuzzleJointsEDIT(Program& program);

  static constexpr int kWidthTwips = 10950, kHeightTwips = 7455;

  // Shows the window, loading it first when it is not loaded.
  void ShowWindow();

  void Form_Load();
  void Form_Resize();
  void Form_Unload();
  void TreeView1_NodeClick(QTreeWidgetItem* node);
  void Slider1_Change();
  void Scroll_Change();
  void Slider2_Change();
  void chkJointGap_Click();
  void Command1_Click();  // Flip
  void Command2_Click();  // Reverse
  void cmdAdd_Click();
  void cmdRemove_Click();
  void SavePuzzleJoint_Click();
  void LoadPuzzleJoint_Click();
  void Picture1_MouseDown(int button, int shift, double x, double y);
  void Picture1_MouseMove(int button, int shift, double x, double y);
  void Picture1_MouseUp(int button, int shift, double x, double y);

  // Redraws Picture1 for SelectedJoint; a blank picture when no joint is
  // selected or its panel is not developed.
  void DrawPuzzleJoint();
  // The plates cut again and the plans sheet redrawn, while the Panels
  // window is open.
  void HandJointEditToPanels();

  // Which image each tool button shows: true for the pressed one.
  bool AddShowsPressed() const { return addPressed_; }
  bool RemoveShowsPressed() const { return removePressed_; }

  // The editor's own state (drag code, tool modes, view width).
  JointEditorState S;

  QMenuBar* Menu = nullptr;
  QMenu* FilePuzzleJoint = nullptr;
  QAction* SavePuzzleJoint = nullptr;
  QAction* LoadPuzzleJoint = nullptr;
  QWidget* Inner = nullptr;  // the area below the menu, where the controls sit
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QToolButton* cmdAdd = nullptr;
  QToolButton* cmdRemove = nullptr;
  QLabel* Label1 = nullptr;
  QSlider* Slider1 = nullptr;
  QTreeWidget* TreeView1 = nullptr;
  PictureBox* Picture1 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QCheckBox* chkJointGap = nullptr;
  QSlider* Slider2 = nullptr;
  QLineEdit* Text1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void DrawJointSegment(PictureBox& pic, const JointSegment& seg, int position);
  // Flip or Reverse, refused with a message when the design could no longer
  // be stored; true when the joint turned.
  bool TurnJointStorably(bool (*turn)(Design&), const char* turned);
  void ShowToolImages();
  void FollowPanelsWindow();

  Program& P;
  bool loaded_ = false;
  bool addPressed_ = false, removePressed_ = false;
  QPixmap addNormal_, addDown_, removeNormal_, removeDown_;
  QWidget* watchedPanels_ = nullptr;
};

}  // namespace plankora
