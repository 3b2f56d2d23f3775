// The Panels window: develops every panel of the open design, lists panels
// and plates in a tree and shows the plans sheet, where the mouse drags the
// parts by their handles, the middle button pans, the scroll bars scroll and
// the slider zooms. The main window stays disabled while it is open; every
// way of closing it (the load failing included) gives back the station
// count and the main window.
//
// The window is unloaded when it closes, so each opening loads it afresh.
#pragma once

#include <QWidget>
#include <vector>

#include "plans/sheet.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;

namespace plankora {

class PictureBox;
class Program;
class frmRenderControl;

class frmPrintPanels : public QWidget {
  Q_OBJECT
 public:
  explicit frmPrintPanels(Program& program);

  // The load: sections, sheet window, tiles, development, tree, first
  // drawing. False when the panels could not be developed; the window has
  // then closed again.
  bool Form_Load();

  // Redraws the whole sheet from the model (true when every block drew).
  bool drawpanels();
  void RedrawPanels() { drawpanels(); }
  void ToggleRotateMode() { Mouse.IsRotateMode = Mouse.IsRotateMode != 0 ? 0 : -1; }

  // The check boxes as the drawer and the mouse handlers read them.
  SheetChecks Checks() const;

  // Handlers.
  void Command4_Click();
  void Command1_Click();
  void Command2_Click();  // "Export Dxf"
  void Command3_Click();  // "Panel Offsets"
  void cmdSVG_Click();    // "Export SVG"
  void sliderScale_Scroll();
  void sliderScale_MouseUp();
  void PanelView_MouseDown(int button, int shift, double x, double y);
  void PanelView_MouseMove(int button, int shift, double x, double y);
  void PanelView_MouseUp(int button, int shift, double x, double y);
  void Form_Resize();
  void Form_Unload();

  // Controls.
  QTreeWidget* TreeView1 = nullptr;
  QCheckBox* chkDeck = nullptr;
  QCheckBox* chkHull = nullptr;
  QFrame* Line1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Command4 = nullptr;
  QCheckBox* chkDeckPlates = nullptr;
  QCheckBox* chkMirrorDeckPlates = nullptr;
  QCheckBox* chkHullPlates = nullptr;
  QCheckBox* chkMirrorHullPlates = nullptr;
  QFrame* Line3 = nullptr;
  QCheckBox* chkBulkheads = nullptr;
  QCheckBox* chkTransoms = nullptr;
  QFrame* Line2 = nullptr;
  QCheckBox* chkSideView = nullptr;
  QCheckBox* chkTopView = nullptr;
  QCheckBox* chkBottomView = nullptr;
  QCheckBox* chkWaterLine = nullptr;
  QCheckBox* chkCenterLineProfile = nullptr;
  QFrame* Line4 = nullptr;
  QCheckBox* chkRenderGrid = nullptr;
  QPushButton* Command1 = nullptr;  // "Render"
  QPushButton* Command2 = nullptr;  // "Export Dxf"
  QPushButton* Command3 = nullptr;  // "Panel Offsets"
  QPushButton* cmdSVG = nullptr;    // "Export SVG"
  QLabel* Label1 = nullptr;         // "Zoom"
  QSlider* sliderScale = nullptr;
  QLabel* lblLowQualityWarning = nullptr;
  PictureBox* PanelView = nullptr;
  // The Render Blueprints window, once "Render" has shown it.
  frmRenderControl* RenderControl = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QScrollBar* VScroll1 = nullptr;

  // The mouse state of the sheet (pan, rotate mode).
  SheetMouseState Mouse;
  // Tree nodes by their index: 1 the root, 1 + p panel p, 1 + NumPanels + i
  // plate i.
  std::vector<QTreeWidgetItem*> Nodes;
  // How many times the sheet was drawn (for tests).
  int DrawCount = 0;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void BuildTree();
  void FitTreeToTexts();
  void FitColumnWidth(int width);
  void FitBottomRow();
  void LayoutControls();
  Program& P;
  bool loaded_ = false;
  bool unloaded_ = false;
  bool zoomDragged_ = false;  // the zoom changed while its handle was held
};

}  // namespace plankora
