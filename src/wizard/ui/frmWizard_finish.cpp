// The wizard's finish step and the loader of the design it generated.
//
// The finish step runs the generator of the deck-style code; the generated
// file is read into a fresh design that replaces the open one only when the
// reader accepts it, then saved once more as "1.4.1". While it runs the
// wizard takes no input, so that a second Next cannot start it again.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "hydrostatics/ui/frmInfo.h"
#include "model/designfile.h"
#include "model/ui/filecommands.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "runtime/textfile.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "wizard/generators.h"
#include "wizard/ui/frmWizard.h"
#include "wizard/wizardload.h"
#include "wizard/wizardstate.h"

namespace plankora {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void frmWizard::FinishWizard() {
  if (finishing_) return;
  finishing_ = true;
  setEnabled(false);
  struct Release {
    frmWizard* w;
    ~Release() {
      w->finishing_ = false;
      w->setEnabled(true);
    }
  } release{this};

  WizardState& s = State();
  SyncControls();
  // The front view may have narrowed the sheer since the deck-style page
  // checked the cockpit: a cockpit wider than the boat is refused here too.
  if (!CockpitFits()) return;
  // The design it generates would replace unsaved work without a word; the
  // generator that only writes a file leaves the open design alone. Work
  // saved into the file the generator writes would be lost all the same.
  const bool loads = WizardGeneratorLoads(s);
  if (loads && !P.form1().SaveWorkFirst(s.WizardOutputPath)) return;
  // One that writes its file without opening it would leave the open design
  // standing over that file, to be saved back over what it wrote: the wizard
  // stays for another name.
  if (!loads && WizardGeneratorWrites(s) && RefuseOpenDesignFile(P, s.WizardOutputPath, this)) return;
  P.design.CurrentSeat = 0;
  PrepareFinish(s);
  // The generators read the wizard's own kayak, which the hidden import may
  // have replaced; the open design keeps its own.
  const YakBlock openKayak = P.design.Yak;
  P.design.Yak = kayak_;
  const GeneratorResult r = RunWizardGenerator(s, P.design, std::filesystem::path(s.WizardOutputPath));
  P.design.Yak = openKayak;
  switch (r.Status) {
    case GeneratorStatus::NoGenerator: return;
    case GeneratorStatus::NotYetFunctional:
      platform::MsgBox(QStringLiteral("Not yet functional"), platform::MsgButtons::OK, platform::MsgIcon::None,
                       this);
      return;
    case GeneratorStatus::WriteFailed:
      platform::MsgBox(Q(FailedToSaveText(r.Path, r.Reason)), platform::MsgButtons::OK,
                       platform::MsgIcon::Exclamation, this);
      return;
    case GeneratorStatus::Refused:
      platform::MsgBox(Q(r.Reason), platform::MsgButtons::OK, platform::MsgIcon::Exclamation, this);
      return;
    case GeneratorStatus::Written: break;
  }
  if (r.OpenAfter && !OpenWizardFile()) return;
  CloseWizard();
}

void frmWizard::CloseWizard() {
  frmInfo& info = P.info();
  info.chkBowFlotationCompartment->setChecked(false);
  info.chkSternFlotationCompartment->setChecked(false);
  P.form1().setEnabled(true);
  hide();
}

bool frmWizard::OpenWizardFile() {
  Form1& f = P.form1();
  Design& d = P.design;
  const std::string path = State().WizardOutputPath;
  P.UndoCurrent = P.UndoHead = P.UndoTail = 0;
  f.Undo->setEnabled(false);
  f.Redo->setEnabled(false);
  platform::DoEvents();

  Design read;
  const std::vector<std::string> versions(std::begin(kWizardLoadVersions), std::end(kWizardLoadVersions));
  if (!ReadDesignForOpen(d, path, read, versions)) {
    platform::MsgBox(QStringLiteral("Error opening file - File is corrupt"), platform::MsgButtons::OK,
                     platform::MsgIcon::None, this);
    return false;
  }
  ApplyWizardLoadFixups(read);

  // The file is good: it replaces the open design.
  f.ZoomFactor = 1.0;
  if (f.ViewData->isChecked()) {
    f.ViewData->setChecked(false);
    f.ViewData_Click();
  }
  d = std::move(read);
  P.DesignOpenedOrBuilt();
  d.CurveStep = 0.1;
  d.CurrentFileName = path;
  d.DesignOpen = -1;
  d.CurrentStation = 0;
  f.ViewWaterLine->setChecked(false);
  d.ShowWaterline = false;
  d.Hydro.LCBPosition = 0;
  f.Text1->setText(QStringLiteral("0") + Q(d.Prefs.LengthUnit));
  f.setWindowTitle(QStringLiteral("Plankora - ") + Q(path));
  d.DesignModified = 0;

  f.GetCalculations();
  f.makesections();
  f.drawBOTTOMVIEWSCREEN();
  f.drawTOPVIEWSCREEN();
  f.drawRIGHTVIEWscreen();
  f.drawSECTIONscreens();
  platform::DoEvents();
  if (d.NumCockpits != 0) f.PositionCockpits();
  f.GetCalculations();
  f.StartTimer1();
  f.Command1->setVisible(true);
  f.Command2->setVisible(true);
  f.Text1->setVisible(true);
  f.SaveClick();
  SetLoadedDesignDefaults(d);
  d.RebuildPlates = -1;
  return true;
}

}  // namespace plankora
