// The 3D Render window: the hull as lit strips that the mouse turns, with
// zoom and explode sliders, the layer boxes, the stress colouring against the
// chosen plywood's minimum bend radius, and the STL and 3D DXF exports.
//
// Form_Load runs the opening steps and starts the render loop: a timer that
// moves the camera and asks the picture for one frame per screen refresh.
// Every handler runs between frames on the one user-interface thread. Close
// (CmdExit) gives back the station count, the main window and the Data
// window and lets the screen saver run again; an opening or a frame that
// fails runs the same steps.
#pragma once

#include <QWidget>

#include "platform/ScreenSaver.h"
#include "render3d/frame.h"
#include "render3d/mesh.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;

namespace plankora {

namespace platform {
class Device3D;
}

class Program;

class frmRender : public QWidget {
  Q_OBJECT
 public:
  explicit frmRender(Program& program);
  ~frmRender() override;

  // The strip of controls under the picture, in twips.
  static constexpr int kFrameWidthTwips = 12135;
  static constexpr int kFrameHeightTwips = 1035;
  // How often the render loop passes (about one screen refresh).
  static constexpr int kFrameIntervalMs = 16;

  // --- procedures -----------------------------------------------------------
  // The opening steps; true when the render loop runs.
  bool Form_Load();
  // Creates the device and builds the mesh; false when either fails.
  bool Initialise();
  // Rebuilds the mesh from the model, the stations and the controls.
  bool InitKayakVerts();
  // One pass of the render loop: camera, view transform, a frame asked for.
  void RenderPass();
  // The screen saver off (false) or on again (true); true when the desktop
  // took the request (having no desktop service is not an error).
  bool ToggleScreenSaverActive(bool Active);
  // The settings the controls give the mesh and the frame.
  MeshSettings CurrentMeshSettings() const;
  LayerSettings CurrentLayers() const;
  // "Minimum Bend Radius - 16\"" for the chosen entry.
  QString BendRadiusLabelText() const;

  // --- handlers -------------------------------------------------------------
  void Slider1_Scroll();
  void SliderExplode_Scroll();
  void ThicknessSlider_Scroll();
  void chkStress_Click();
  void cmbMaterialThickness_Click();
  void cmdSetCustomMinBendRadius_Click();
  void Command2_Click();
  void CmdExit_Click();
  void ExportSTL();           // cmdSTL
  void ExportModelDXF();      // Command3
  void ExportWireFrameDXF();  // Command4

  // --- state ----------------------------------------------------------------
  bool RenderRunning = false;
  double ExplodeDistance = 0.005;
  double LineThickness = 0.0005;
  OrbitCamera Camera;
  RenderMesh Mesh;
  bool IsExporting = false;
  bool IsScreenSaverOff = false;

  // --- controls -------------------------------------------------------------
  platform::Device3D* Picture1 = nullptr;
  QWidget* Frame1 = nullptr;
  QLabel* Label1 = nullptr;
  QSlider* Slider1 = nullptr;
  QLabel* Label3 = nullptr;
  QSlider* SliderExplode = nullptr;
  QCheckBox* chkDeck = nullptr;
  QCheckBox* chkHull = nullptr;
  QCheckBox* chkBulkheads = nullptr;
  QCheckBox* Check1 = nullptr;
  QCheckBox* Check2 = nullptr;
  QCheckBox* Check3 = nullptr;
  QCheckBox* chkStress = nullptr;
  QLabel* Label2 = nullptr;
  QSlider* ThicknessSlider = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* cmdSTL = nullptr;
  QPushButton* CmdExit = nullptr;
  QComboBox* cmbMaterialThickness = nullptr;
  QLabel* lblBendRadius = nullptr;
  QLineEdit* txtCustomMinBendRadius = nullptr;
  QPushButton* cmdSetCustomMinBendRadius = nullptr;
  QPushButton* Command2 = nullptr;
  QTimer* RenderTimer = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // A window manager's close button does what Close does.
  void closeEvent(QCloseEvent* e) override;

 private:
  // Close's steps: station count, main and Data windows, sections, screen
  // saver; then the loop ends and the window hides.
  void CloseSteps();
  void EndLoop();
  void PlaceControls();
  void SetExportButtonsEnabled(bool on);
  // The sections the window opened with (vertex stations), or the evenly
  // spaced ones while "Stress Analysis" is ticked.
  void RestoreWindowSections();

  Program& P;
  platform::ScreenSaverHold screenSaver_;
};

}  // namespace plankora
