// The running program: the one design with its settings, the program folder,
// the view layout, the undo ring's indices and every window. main() creates
// one Program; windows and procedures reach what they need through it.
// Tests construct a Program against a temporary folder; nothing is shown
// until a test (or Main) shows it.
#pragma once

#include <QPointer>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "model/design.h"
#include "shell/layout.h"
#include "views/undoredo.h"
#include "wizard/wizardstate.h"

class QLockFile;
class QWidget;

namespace plankora {

class Form1;
class frmInfo;
class frmNew;
class frmWizard;
class frmAbout;
class frmPreferences;
class frmRightView;
class frmTopView;
class frmBottomView;
class frmStationsView;
class frmVolDistView;
class frmPuzzleJointsAR;
class frmPuzzleJointsEDIT;
class frmRender;
class frmPrintPanels;
class frmWorking;
class frmPanels;
class frmPanelDXF;
class frmOffsets;
class frmExportPanelSVG;

// The maker's addresses (one place for each).
inline constexpr const char* kWebsiteUrl = "https://plankora.example.org/";
inline constexpr const char* kTermsUrl = "https://plankora.example.org/terms.txt";

class Program {
 public:
  explicit Program(std::filesystem::path programFolder);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The one design and the settings it is computed with (design.Prefs).
  Design design;

  // The imported kayak's messages ("fall thru on deck", ...): a station
  // outside one of its curves reports one, and the computation goes on with
  // 0. Each distinct text shows once in the program's message box for the
  // open design, however many stations and redraws report it. Only the
  // computation of `design` itself shows them: a copy (Open's check of a
  // file, a build on a copy) stays silent.
  void ShowYakMessage(const std::string& text);
  // A design has been opened or built into `design`: each message may show
  // once again.
  void DesignOpenedOrBuilt();

  // The folder of prf, defaultLayout.txt, the templates and the wizard's files.
  const std::filesystem::path& ProgramFolder() const { return folder_; }
  QString ProgramFolderText() const;

  // The boat wizard's state; it outlives the wizard window's close box.
  WizardState Wizard;

  // What Render Blueprints keeps for the program's run, though its window
  // goes with the Panels window that made it: the scale slider's value and
  // the image's path, with the design file that path was made for.
  struct RenderBlueprintsSettings {
    int Scale = 0;
    std::string FileName;
    std::optional<std::string> FileNameFor;  // none before the first showing
  };
  RenderBlueprintsSettings RenderBlueprints;

  // The undo ring (views/undoredo.h); its three indices are also reachable
  // by their own names (all three 0: the ring is empty).
  UndoRing Ring;
  int& UndoCurrent = Ring.UndoCurrent;
  int& UndoHead = Ring.UndoHead;
  int& UndoTail = Ring.UndoTail;

  // The view layout in force, and whether ApplyViewLayout is running.
  ViewLayout Layout = BuiltInLayout();
  bool IsApplyingLayout = false;

  // Addresses the About box and the website command use (tests point them
  // at a local server).
  QString TermsUrl = QString::fromLatin1(kTermsUrl);
  QString WebsiteUrl = QString::fromLatin1(kWebsiteUrl);
  int TermsTimeoutMs = 5000;

  // The windows. Each is created ("loaded") hidden on first access.
  Form1& form1();
  frmInfo& info();
  frmNew& newDialog();
  frmWizard& wizard();
  frmAbout& about();
  frmPreferences& preferences();
  frmRightView& rightView();
  frmTopView& topView();
  frmBottomView& bottomView();
  frmStationsView& stationsView();
  frmVolDistView& volDistView();
  // The 3D window: loaded afresh by View > 3D Rendering (UnloadRender first).
  frmRender& render();
  bool IsRenderLoaded() const { return !render_.isNull(); }
  void UnloadRender();
  // The view window of a ViewId (1 side, 2 top, 3 bottom, 4 stations,
  // 5 volume distribution); nullptr for any other number.
  QWidget* viewWindow(int viewId);

  // The puzzle-joint windows: placement (Edit > Puzzle Joints) and editor
  // (the Panels window's "Edit Puzzle Joints"). Closing either unloads it.
  frmPuzzleJointsAR& jointsAR();
  frmPuzzleJointsEDIT& jointsEDIT();
  bool IsJointsARLoaded() const { return !jointsAR_.isNull(); }
  bool IsJointsEDITLoaded() const { return !jointsEDIT_.isNull(); }

  bool IsInfoLoaded() const { return !info_.isNull(); }
  bool IsNewDialogLoaded() const { return !new_.isNull(); }
  bool IsWizardLoaded() const { return !wizard_.isNull(); }
  bool IsAboutLoaded() const { return !about_.isNull(); }
  bool IsPreferencesLoaded() const { return !preferences_.isNull(); }
  // The plans windows: the Panels window (unloaded when it closes), its
  // progress window, and the Panel Preview window.
  frmPrintPanels& printPanels();
  frmWorking& working();
  frmPanels& panelsPreview();
  bool IsPrintPanelsLoaded() const { return !printPanels_.isNull(); }
  // The Panels window's export windows; its closing hides them. The DXF and SVG
  // windows' close boxes unload them; the offsets window only hides.
  frmPanelDXF& panelDXF();
  frmOffsets& offsets();
  frmExportPanelSVG& exportPanelSVG();
  bool IsPanelDXFLoaded() const { return !panelDXF_.isNull(); }
  bool IsExportPanelSVGLoaded() const { return !exportPanelSVG_.isNull(); }
  bool IsOffsetsLoaded() const { return !offsets_.isNull(); }

  // The single-copy lock, held for the program's life once Main has taken it.
  void HoldLock(std::unique_ptr<QLockFile> lock);
  // Lets another copy start (the program is ending).
  void ReleaseLock();

  // Set by EndProgram: from then on no window's close handling runs.
  bool Ended() const { return ended_; }
  void MarkEnded() { ended_ = true; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<QLockFile> lock_;
  bool ended_ = false;
  bool wizardLoaded_ = false;  // the wizard window was loaded before
  std::set<std::string> yakMessagesShown_;  // for the open design
  QPointer<Form1> form1_;
  QPointer<frmInfo> info_;
  QPointer<frmNew> new_;
  QPointer<frmWizard> wizard_;
  QPointer<frmAbout> about_;
  QPointer<frmPreferences> preferences_;
  QPointer<frmRightView> right_;
  QPointer<frmTopView> top_;
  QPointer<frmBottomView> bottom_;
  QPointer<frmStationsView> stations_;
  QPointer<frmVolDistView> volDist_;
  QPointer<frmPuzzleJointsAR> jointsAR_;
  QPointer<frmPuzzleJointsEDIT> jointsEDIT_;
  QPointer<frmRender> render_;
  QPointer<frmPrintPanels> printPanels_;
  QPointer<frmWorking> working_;
  QPointer<frmPanels> panelsPreview_;
  QPointer<frmPanelDXF> panelDXF_;
  QPointer<frmOffsets> offsets_;
  QPointer<frmExportPanelSVG> exportPanelSVG_;
};

}  // namespace plankora
