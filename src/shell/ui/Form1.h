// The main window: a strip of caption and menus across the top of the
// screen. It carries every command of the program and the public procedures
// the rest of the program calls (recompute, sections, view drawers, save).
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <string>

#include "model/records.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;

namespace plankora {

class PictureBox;
class Program;

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(Program& program);

  // The strip's height: caption and menu bar.
  static constexpr int kHeightTwips = 690;
  // How long after the load the layout is applied once more (frames known).
  static constexpr int kFramePlacementDelayMs = 300;

  // --- public procedures ------------------------------------------------------
  // Hydrostatics: figures into the Data window and the volume graph.
  void GetCalculations();
  // Geometry: the station sections, and the same with a station at every anchor.
  void makesections();
  void makesectionsWITHVERTICES();
  // View drawers.
  void drawTOPVIEWSCREEN();
  void drawRIGHTVIEWscreen();
  void drawBOTTOMVIEWSCREEN();
  void drawSECTIONscreens();
  // Called after a change whenever View > Water Line is checked; does nothing.
  void DrawWaterline();
  // View > Data, and the procedure that brings the Data window in step.
  void ViewData_Click();
  // Saves the open design (as File > Save); true when the design was written.
  bool SaveClick();
  // Hull features kept in place.
  void FloaterSegmentIDs();
  void PositionFloaters();
  void RepositionTransomVertices();
  void PositionCockpits();
  // Asks for one full recompute and redraw 10 ms later (Timer1's one run).
  void StartTimer1();
  void StartTimer2();
  void StartTimer3();

  // The combined drawer: every view into the main window's own panes and
  // the stations window's pictures in one pass (views/ui/drawscreens.cpp).
  // Returns at once while the window is short, which the strip always is.
  void drawscreens();
  // Places the panes, the lower row, the stepper and the scroll bars by the
  // window state and PaneMode (views/ui/Form1_panes.cpp).
  void ArrangeViewPanes();
  // Pane commands that no menu reaches: all panes, the pane zoom, the Data
  // and panel preview windows (views/ui/Form1_panes.cpp).
  void ShowAllViews();
  void Zoom50();
  void Zoom75();
  void Zoom100();
  void Zoom200();
  void Zoom400();
  void ShowDataWindow();
  void ShowPanelsWindow();
  // The hidden View > Layout items: each toggles its view window.
  void SideOnly_Click();
  void TopOnly_Click();
  void BottomOnly_Click();
  void mnuStationsView_Click();
  void mnuVolDistView_Click();

  // The load step: runs once, when Main first shows the window.
  void Form_Load();

  // Lets the menu's shortcuts (Ctrl+S, Ctrl+W, ...) reach their commands
  // while `window`, one of this window's tool windows (a view window or the
  // Data window), is the active one. They do nothing there while the strip
  // is disabled (New, the wizard, the Panels and 3D windows) or a modal box
  // is up, and keys that a window's own control takes (the arrows, a text
  // box's editing keys) stay with it.
  void ShareShortcutsWith(QWidget& window);

  // "Do you wish to save your work?" (Yes, No, Cancel) when the open design
  // has unsaved changes, asked before a command sets the design aside (Exit,
  // Open, New, the wizard's Finish). True when the command may go on: at
  // once without unsaved changes, after No, and after Yes once the save
  // wrote the file (through Save As for a design without a file name).
  // False after Cancel or a cancelled or failed save: the design stays.
  // `replaced` names the file the command is about to write, when it writes
  // one: a save there would be written over, so Yes saves a design whose own
  // file that is (or that has none) through Save As, which refuses that file.
  bool SaveWorkFirst(const std::string& replaced = {});
  // The ending (File > Exit and closing the window): the save question, then
  // EndProgram. False when the program stays open (Cancel, or a failed save).
  bool AskToEnd();

  // --- menu commands -------------------------------------------------------
  void New_Click();
  void Wizard_Click();
  void Open_Click();
  void Save_Click();
  void SaveAs_Click();
  void Exit_Click();
  void Undo_Click();
  void Redo_Click();
  void AddBulkhead_Click();
  void RemoveBulkhead_Click();
  void mPuzzleJoints_Click();
  void preferences_Click();
  void ViewWaterLine_Click();
  void Buttocks_Click();
  void ShowPanelNumbers_Click();
  void ViewDragCurves_Click();
  void Render3D_Click();
  void Save_Current_Layout_Click();
  void Load_Layout_Click();
  void Restore_Default_Click();
  void Wireframe_Click();
  void Solid_Click();
  void PreviewPanels_Click();
  void PrintPanels_Click();
  void About_Click();
  void mnuWebsite_Click();

  // Timer handlers.
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();

  // The selection reset of File > New and the wizard: no vertex marked,
  // nothing selected, the Data window's vertex fields emptied and disabled.
  void ResetSelection();

  // --- menus ------------------------------------------------------------------
  QMenu* mnuFile = nullptr;
  QMenu* mnuEdit = nullptr;
  QMenu* mnuBulkheads = nullptr;
  QMenu* mnuView = nullptr;
  QMenu* mnuLayout = nullptr;
  QMenu* mnuDrawMode = nullptr;
  QMenu* mnuPlans = nullptr;
  QMenu* mnuHelp = nullptr;
  QMenu* Veiwports = nullptr;  // an empty menu that never shows

  QAction* New = nullptr;
  QAction* Wizard = nullptr;
  QAction* Open = nullptr;
  QAction* Import = nullptr;   // never shows
  QAction* Save = nullptr;
  QAction* SaveAs = nullptr;
  QAction* Exit = nullptr;
  QAction* Undo = nullptr;
  QAction* Redo = nullptr;
  QAction* AddBulkhead = nullptr;
  QAction* RemoveBulkhead = nullptr;
  QAction* mPuzzleJoints = nullptr;
  QAction* preferences = nullptr;
  QAction* ViewData = nullptr;
  QAction* ViewWaterLine = nullptr;
  QAction* Buttocks = nullptr;
  QAction* ShowPanelNumbers = nullptr;
  QAction* ViewDragCurves = nullptr;
  QAction* Render3D = nullptr;
  QAction* Save_Current_Layout = nullptr;
  QAction* Load_Layout = nullptr;
  QAction* Restore_Default = nullptr;
  QAction* SideOnly = nullptr;        // the Layout entries of single views never show
  QAction* TopOnly = nullptr;
  QAction* BottomOnly = nullptr;
  QAction* mnuStationsView = nullptr;
  QAction* mnuVolDistView = nullptr;
  QAction* Wireframe = nullptr;
  QAction* Solid = nullptr;
  QAction* PreviewPanels = nullptr;
  QAction* PrintPanels = nullptr;
  QAction* About = nullptr;
  QAction* mnuWebsite = nullptr;

  // --- timers (all off at start) ---------------------------------------------
  QTimer* Timer1 = nullptr;  // 10 ms, one run per switch-on
  QTimer* Timer2 = nullptr;  // 100 ms
  QTimer* Timer3 = nullptr;  // 100 ms

  // --- the station stepper (hidden until a design is first loaded) -----------
  QPushButton* Command1 = nullptr;  // ">"
  QPushButton* Command2 = nullptr;  // "<"
  QLineEdit* Text1 = nullptr;

  // --- the window's own panes (never seen: the strip is too short) -------
  PictureBox* RightView = nullptr;
  PictureBox* TopView = nullptr;
  PictureBox* BottomView = nullptr;
  PictureBox* FrontView = nullptr;
  PictureBox* SectionEdit = nullptr;
  PictureBox* picVolumeDistributionGraph = nullptr;
  QScrollBar* RightViewVScroll = nullptr;
  QScrollBar* RightViewHScroll = nullptr;
  QScrollBar* TopViewVScroll = nullptr;
  QScrollBar* TopViewHScroll = nullptr;
  QScrollBar* BottomViewVScroll = nullptr;
  QScrollBar* BottomViewHScroll = nullptr;
  int PaneMargin = 0;
  // Scroll-bar events: Change on every new value, Scroll while the thumb moves.
  void TopViewScroll_Change();
  void TopViewScroll_Scroll();
  void BottomViewScroll_Change();
  void RightViewScroll_Change();
  // The lower row's mouse handlers and the main window's own: a press records
  // the pane pressed last, a move over the front or section pane reads the
  // cursor out in the Data window, one over the main window clears it.
  void FrontView_MouseDown();
  void FrontView_MouseMove(double x, double y);
  void SectionEdit_MouseDown();
  void SectionEdit_MouseMove(double x, double y);
  void picVolumeDistributionGraph_MouseDown();
  void Form1_MouseMove();
  // The side, top and bottom panes' editing: the view windows' editing path
  // under the panes' rules (views/ui/Form1_paneediting.cpp). Button and shift
  // are not read: every button picks and drags.
  void RightView_MouseDown(int button, int shift, double x, double y);
  void RightView_MouseMove(int button, int shift, double x, double y);
  void RightView_MouseUp(int button, int shift, double x, double y);
  void TopView_MouseDown(int button, int shift, double x, double y);
  void TopView_MouseMove(int button, int shift, double x, double y);
  void TopView_MouseUp(int button, int shift, double x, double y);
  void BottomView_MouseDown(int button, int shift, double x, double y);
  void BottomView_MouseMove(int button, int shift, double x, double y);
  void BottomView_MouseUp(int button, int shift, double x, double y);
  void RightView_KeyDown(int keyCode, int shift);
  void RightView_KeyUp(int keyCode, int shift);
  void TopView_KeyDown(int keyCode, int shift);
  void TopView_KeyUp(int keyCode, int shift);
  void BottomView_KeyDown(int keyCode, int shift);
  void BottomView_KeyUp(int keyCode, int shift);
  // The side pane's vertex at its pick, then the probe of a floater's slide.
  Point3D PanePickPoint;

  // --- values the load step sets ---------------------------------------------
  int PaneMode = 0;
  double ZoomFactor = 1.0;
  bool IsMainWindowShort = true;
  std::array<QString, 2> VertexKindNames;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void BuildMenus();
  bool HasDesign() const;
  void SyncViewOptions();
  void BuildPanes(QWidget* holder);
  void FitPaneScrollBars();
  void SetSidePaneScrollBars();
  void ZoomPanes(double factor, bool fitBars);
  void PaneMouseDown(int view, double x, double y);
  void PaneMouseMove(int view, double x, double y);
  void PaneMouseUp(int view);
  void ToggleViewItem(QAction* item, QWidget& window, int viewId, bool needsDesign);

  Program& P;
  QObject* shortcutGate_ = nullptr;  // holds the menu's shortcuts while the strip is disabled
};

}  // namespace plankora
