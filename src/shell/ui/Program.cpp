/*
 * Keeps the program's windows in QPointer slots and creates each one the first time it is asked
 * for. A window that is destroyed leaves its slot null, so the next request builds a new one. Tool
 * windows are linked to the main window's menu shortcuts whichever of the two is created later.
 * Yak messages pass through a hook on the design, and a set of texts already shown, emptied for
 * each new design, keeps repeats from showing. The destructor deletes the remaining windows in a
 * fixed order, with the main window last.
 */
#include "shell/ui/Program.h"

#include <QLockFile>

#include "export/ui/frmExportPanelSVG.h"
#include "export/ui/frmOffsets.h"
#include "export/ui/frmPanelDXF.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/ui/frmNew.h"
#include "plans/ui/frmPuzzleJointsAR.h"
#include "plans/ui/frmPuzzleJointsEDIT.h"
#include "render3d/ui/frmRender.h"
#include "plans/ui/frmPanels.h"
#include "plans/ui/frmPrintPanels.h"
#include "plans/ui/frmWorking.h"
#include "platform/MessageBox.h"
#include "shell/ui/Form1.h"
#include "shell/ui/frmAbout.h"
#include "shell/ui/frmPreferences.h"
#include "views/ui/UndoRedo.h"
#include "views/ui/frmBottomView.h"
#include "views/ui/frmRightView.h"
#include "views/ui/frmStationsView.h"
#include "views/ui/frmTopView.h"
#include "views/ui/frmVolDistView.h"
#include "wizard/ui/frmWizard.h"

namespace plankora {

// Installs the design's message hook from the start, so the first computation already reports
// through ShowYakMessage.
Program::Program(std::filesystem::path programFolder) : folder_(std::move(programFolder)) {
  DesignOpenedOrBuilt();
}

// data() is null for a window that is already gone, and deleting null does nothing, so windows
// closed and freed earlier are simply skipped.
Program::~Program() {
  // Windows that another window may still refer to go last.
  delete jointsEDIT_.data();
  delete jointsAR_.data();
  delete render_.data();
  delete panelDXF_.data();
  delete offsets_.data();
  delete exportPanelSVG_.data();
  delete printPanels_.data();
  delete panelsPreview_.data();
  delete working_.data();
  delete about_.data();
  delete preferences_.data();
  delete wizard_.data();
  delete new_.data();
  delete right_.data();
  delete top_.data();
  delete bottom_.data();
  delete stations_.data();
  delete volDist_.data();
  delete info_.data();
  delete form1_.data();
}

void Program::ShowYakMessage(const std::string& text) {
  // Noted before the box shows: its wait lets other events compute again.
  if (!yakMessagesShown_.insert(text).second) return;
  platform::MsgBox(QString::fromStdString(text), platform::MsgButtons::OK, platform::MsgIcon::None, form1_.data());
}

void Program::DesignOpenedOrBuilt() {
  // Emptying the set lets each text show once more for the new design.
  yakMessagesShown_.clear();
  // Set again here, as the design's value may have come from elsewhere.
  design.YakMessage = [this](const Design& d, const std::string& text) {
    // Any Design holding this hook calls it, but only the Program's own design object passes the
    // address check, so other Design objects report nothing.
    if (&d == &design) ShowYakMessage(text);
  };
}

QString Program::ProgramFolderText() const { return QString::fromStdString(folder_.string()); }

template <typename W>
static W& Load(QPointer<W>& slot, Program& p) {
  // Creates W only while the slot is null. A slot nulled by the window's destruction therefore
  // yields a fresh window on the next access.
  if (slot.isNull()) slot = new W(p);
  return *slot;
}

// The main window's tool windows: its menu shortcuts work in them too.
template <typename W>
static W& LoadToolWindow(QPointer<W>& slot, Program& p, QPointer<Form1>& strip) {
  // Read before Load, which fills the slot. Sharing happens only when the window is new, so one
  // window is not registered twice with the same main window.
  const bool fresh = slot.isNull();
  W& w = Load(slot, p);
  // If the main window does not exist yet, form1() links this window when it is created.
  if (fresh && !strip.isNull()) strip->ShareShortcutsWith(w);
  return w;
}

Form1& Program::form1() {
  // The early return keeps the sharing loop to the moment the main window is created.
  if (!form1_.isNull()) return *form1_;
  Form1& f = Load(form1_, *this);
  // Links tool windows that were loaded before the main window; null slots are skipped.
  for (QWidget* w : std::initializer_list<QWidget*>{info_, right_, top_, bottom_, stations_, volDist_})
    if (w) f.ShareShortcutsWith(*w);
  return f;
}
frmInfo& Program::info() {
  const bool fresh = info_.isNull();
  frmInfo& w = LoadToolWindow(info_, *this, form1_);
  // The undo ring is connected only to a newly created Data window, so its connections are not
  // doubled.
  if (fresh) ConnectUndoRing(*this, w);
  return w;
}
frmNew& Program::newDialog() { return Load(new_, *this); }
frmWizard& Program::wizard() {
  // A wizard loaded again after its close box converts its unit-bearing boxes
  // as start-up does for the first one.
  const bool reload = wizard_.isNull() && wizardLoaded_;
  frmWizard& w = Load(wizard_, *this);
  wizardLoaded_ = true;
  if (reload) w.ConvertUnitsAsStartUp();
  return w;
}
frmAbout& Program::about() { return Load(about_, *this); }
frmPreferences& Program::preferences() { return Load(preferences_, *this); }
frmRightView& Program::rightView() { return LoadToolWindow(right_, *this, form1_); }
frmTopView& Program::topView() { return LoadToolWindow(top_, *this, form1_); }
frmBottomView& Program::bottomView() { return LoadToolWindow(bottom_, *this, form1_); }
frmStationsView& Program::stationsView() { return LoadToolWindow(stations_, *this, form1_); }
frmVolDistView& Program::volDistView() { return LoadToolWindow(volDist_, *this, form1_); }
frmPuzzleJointsAR& Program::jointsAR() { return Load(jointsAR_, *this); }
frmPuzzleJointsEDIT& Program::jointsEDIT() { return Load(jointsEDIT_, *this); }
frmRender& Program::render() { return Load(render_, *this); }
// Deleting nulls render_, so IsRenderLoaded turns false and the next render() builds a new window.
void Program::UnloadRender() { delete render_.data(); }
frmPrintPanels& Program::printPanels() { return Load(printPanels_, *this); }
frmWorking& Program::working() { return Load(working_, *this); }
frmPanels& Program::panelsPreview() { return Load(panelsPreview_, *this); }
frmPanelDXF& Program::panelDXF() { return Load(panelDXF_, *this); }
frmOffsets& Program::offsets() { return Load(offsets_, *this); }
frmExportPanelSVG& Program::exportPanelSVG() { return Load(exportPanelSVG_, *this); }

// Asking for a view window loads it hidden if it is absent, including its shortcut link.
QWidget* Program::viewWindow(int viewId) {
  switch (viewId) {
    case kSideView: return &rightView();
    case kTopView: return &topView();
    case kBottomView: return &bottomView();
    case kStationsView: return &stationsView();
    case kVolDistView: return &volDistView();
    default: return nullptr;
  }
}

// The lock stays held until ReleaseLock or the Program's destruction, since destroying the
// QLockFile releases it.
void Program::HoldLock(std::unique_ptr<QLockFile> lock) { lock_ = std::move(lock); }

void Program::ReleaseLock() { lock_.reset(); }

}  // namespace plankora
