// The placement window "Puzzle Joints - Add/Remove": a tree of panels and
// their joints, two sliders that place a joint's top and bottom ends along
// the hull in whole inches, and Add Joint, Remove Joint and Close. The side,
// top and bottom views show the chosen panel and the pending joint.
//
// Only the user's slider actions (a click, a drag, a key) move the selected
// joint; values set by the window itself update the pending joint alone.
// The window refuses to close, by its Close button and by its close box
// alike, while two joints of one panel cross or touch. Add Joint and Remove
// Joint are disabled while the Panels window is open, whose plates would no
// longer match the joints.
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;

namespace plankora {

class Program;

class frmPuzzleJointsAR : public QWidget {
  Q_OBJECT
 public:
  explicit frmPuzzleJointsAR(Program& program);

  // Edit > Puzzle Joints: the first showing loads the window, every showing
  // activates it.
  void ShowWindow();

  void Form_Initialize();
  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void TreeView1_NodeClick(QTreeWidgetItem* node);
  void SliderTopX_Change();
  void SliderBottomX_Change();
  // The user's click, drag or key on a slider.
  void SliderTopX_Scroll();
  void SliderBottomX_Scroll();
  void Command24_Click();  // Add Joint
  void Command3_Click();   // Remove Joint
  void Command2_Click();   // Close

  // The tree node of a key ("TreeView_Joint 3"), nullptr when there is none.
  QTreeWidgetItem* NodeByKey(const QString& key) const;

  QTreeWidget* TreeView1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QLabel* Label70 = nullptr;
  QLabel* Label68 = nullptr;
  QSlider* SliderTopX = nullptr;
  QLabel* Label67 = nullptr;
  QSlider* SliderBottomX = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command24 = nullptr;
  QPushButton* Command2 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void RangeSetup(int panel);
  void Centre();
  void SetSliderTip(QSlider* s);
  void PendingUpdate();
  void Redraw();
  // False (with the message shown) while two joints of one panel meet.
  bool CheckJoints();
  void SyncCommands();

  Program& P;
  bool loaded_ = false;
};

}  // namespace plankora
