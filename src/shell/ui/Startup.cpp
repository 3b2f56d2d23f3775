/*
 * Starts and ends the program. DefaultStartOptions picks the program folder and the lock file
 * path. Main then takes a single-copy lock, prepares the folder, builds the Program, reads
 * preferences, and loads the unit-bearing windows hidden so their text boxes can be converted.
 * Last it clears the selection, loads the default layout and runs the main window's load.
 * UnitFields lists each unit-bearing text box with its quantity, how it is read and when it
 * converts, and ConvertUnitFields applies that list for start-up or for a unit switch.
 */
#include "shell/ui/Startup.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QStandardPaths>
#include <functional>
#include <vector>

#include "hydrostatics/ui/frmInfo.h"
#include "model/ui/frmNew.h"
#include "platform/System.h"
#include "shell/prefs.h"
#include "shell/programfolder.h"
#include "shell/units.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "shell/ui/ViewLayouts.h"
#include "shell/ui/frmPreferences.h"
#include "wizard/ui/frmWizard.h"

namespace plankora {

StartOptions DefaultStartOptions() {
  StartOptions o;
  // A non-empty PLANKORA_HOME overrides the per-user application data folder.
  QByteArray home = qgetenv("PLANKORA_HOME");
  if (!home.isEmpty()) {
    o.ProgramFolder = std::filesystem::path(home.toStdString());
  } else {
    o.ProgramFolder = std::filesystem::path(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
  }
#ifdef PLANKORA_DATA_DIR
  o.ShippedData = std::filesystem::path(PLANKORA_DATA_DIR);
#endif
  QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  // The runtime location can be empty, so the lock falls back to the temp folder.
  if (runtime.isEmpty()) runtime = QDir::tempPath();
  o.LockFile = QDir(runtime).filePath(QStringLiteral("plankora.lock"));
  return o;
}

std::unique_ptr<Program> Main(const StartOptions& options) {
  // 1. One copy per user: a second one ends at once and touches nothing.
  auto lock = std::make_unique<QLockFile>(options.LockFile);
  // A stale time of 0 keeps the lock's age from ever making another copy's lock count as stale;
  // tryLock(0) returns at once instead of waiting.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;

  platform::UseInterfaceFont();
  // The folder is prepared before anything reads preferences or layouts from it.
  PrepareProgramFolder(options.ProgramFolder, options.ShippedData);
  auto p = std::make_unique<Program>(options.ProgramFolder);
  // Moving the lock into the Program keeps it held for the program's whole run.
  p->HoldLock(std::move(lock));

  // 2. The design-file version Save writes.
  p->design.ProgramVersion = "1.4.1";
  // 3, 4. Preferences and the unit system.
  ReadPreferences(*p);
  // 5. The windows whose fields carry units, loaded hidden, converted once.
  p->info();
  p->newDialog();
  p->wizard();
  // A length factor other than 1.0 is treated as metric, which relabels the weight units to match
  // the preferences just read.
  SetUnitSystem(*p, p->design.Prefs.LengthFactor != 1.0);
  // At start-up only the fields marked AtStartUp convert, so the vertex, stitch and second-cockpit
  // boxes are left alone.
  ConvertUnitFields(*p, ConvertOccasion::StartUp, true);
  // 6. Nothing selected.
  p->design.SelectedVertex = -1;
  p->design.DraggedVertex = -1;
  p->design.SelectedBulkhead = -1;
  // 7. The default layout.
  std::string layout = "default";
  LoadLayout(*p, layout);
  // 8. The main window; its load places the view windows.
  p->form1().Form_Load();
  return p;
}

void EndProgram(Program& p) {
  // Pending events run before the ended mark; once it is set, window close handling no longer
  // runs.
  platform::DoEvents();
  p.MarkEnded();
  QCoreApplication::exit(0);
}

bool PrepareQuickEnd(Program& p) {
  if (p.IsRenderLoaded()) p.UnloadRender();
  p.ReleaseLock();
  // True when the clipboard is not held by this program.
  return !QGuiApplication::clipboard()->ownsClipboard();
}

void ReadPreferences(Program& p) {
  PrefValues v = ReadPreferencesFile(p.ProgramFolder());
  ApplyPreferences(p.design, v);
  // A unit code of 1 selects the non-metric factors; any other code selects metric.
  SetUnitFactors(p.design.Prefs, v.UnitCode != 1);
}

bool WritePreferences(Program& p, std::string* why) {
  return WritePreferencesFile(p.ProgramFolder(), CurrentPreferences(p.design), why);
}

// Sets the factors, then relabels weight units only in the Data and wizard windows if they are
// loaded; it never loads them.
void SetUnitSystem(Program& p, bool metric) {
  Settings& s = p.design.Prefs;
  SetUnitFactors(s, metric);
  QString weight = QString::fromStdString(s.WeightUnit);
  if (p.IsInfoLoaded()) {
    frmInfo& f = p.info();
    for (QLabel* l : {f.lblWeight1, f.lblWeight2, f.lblWeight3, f.lblWeight4, f.lblWeight5,
                      f.lblWeight6})
      l->setText(weight);
    f.lblPPSQFT_TO_KGPSQM->setText(QString::fromStdString(s.ArealWeightUnit));
  }
  if (p.IsWizardLoaded()) {
    frmWizard& w = p.wizard();
    for (QLabel* l : {w.lblWeight1, w.lblWeight2, w.lblWeight3}) l->setText(weight);
  }
}

namespace {

// How tells ConvertFieldText how to read the box, either as a plain number or from a leading
// number. AtStartUp decides start-up conversion, and OnSwitch decides conversion on a unit switch.
struct UnitField {
  QLineEdit* Field;
  Quantity Kind;
  ReadAs How;
  bool AtStartUp;
  std::function<bool()> OnSwitch;  // whether a unit switch converts it
};

std::vector<UnitField> UnitFields(Program& p) {
  auto always = [] { return true; };
  const Design& d = p.design;
  // The lambdas capture the design by reference, so they test the selection at conversion time,
  // not when the list is built.
  auto selected = [&d] { return d.SelectedVertex != -1; };
  // A picked bulkhead shows its X in the X box, which its Set reads in the
  // current units as well.
  auto selectedX = [&d] { return d.SelectedVertex != -1 || d.SelectedBulkhead != -1; };
  // The second cockpit's boxes convert on a switch only when the design has more than one cockpit.
  auto twoCockpits = [&d] { return d.NumCockpits > 1; };
  const auto L = Quantity::Length, W = Quantity::Weight, A = Quantity::ArealWeight;
  const auto N = ReadAs::Number, LN = ReadAs::LeadingNumber;
  std::vector<UnitField> f;
  frmInfo& i = p.info();
  f.push_back({i.txtStartMeasuredFrom, L, N, true, always});
  f.push_back({i.txtEndMeasuredFrom, L, N, true, always});
  f.push_back({i.txtPaddlerWeight, W, N, true, always});
  f.push_back({i.TxtPaddler2Weight, W, N, true, always});
  f.push_back({i.txtCargoWeight, W, N, true, always});
  f.push_back({i.txtMaterialWeightPerSquareFoot, A, N, true, always});
  f.push_back({i.txtSelectedVertexX, L, LN, false, selectedX});
  f.push_back({i.txtSelectedVertexY, L, LN, false, selected});
  f.push_back({i.txtSelectedVertexZ, L, LN, false, selected});
  // The preferences window is listed only if it is loaded; building the list loads the Data, New
  // and wizard windows if they are absent.
  if (p.IsPreferencesLoaded()) {
    frmPreferences& pr = p.preferences();
    f.push_back({pr.txtStitchMarkLength, L, N, false, always});
    f.push_back({pr.txtStitchLength, L, N, false, always});
  }
  frmNew& n = p.newDialog();
  f.push_back({n.txtPaddlerWeight, W, N, true, always});
  for (QLineEdit* e : {n.txtCockpitLength, n.txtCockpitWidth, n.txtCockpitAftToCG, n.txtBeam,
                       n.txtLength, n.txtDistanceBetweenCockpits})
    f.push_back({e, L, N, true, always});
  f.push_back({n.txtPaddler1Weight, W, N, true, always});
  for (QLineEdit* e : {n.txtCockpit1Length, n.txtCockpit1Width, n.txtCockpit1AftTocenterofgravity})
    f.push_back({e, L, N, true, always});
  f.push_back({n.txtPaddler2Weight, W, N, true, always});
  for (QLineEdit* e : {n.txtCockpit2Length, n.txtCockpit2Width, n.txtCockpit2Afttocenterofgravity})
    f.push_back({e, L, N, true, always});
  frmWizard& w = p.wizard();
  for (QLineEdit* e : {w.txtPaddlerWeight, w.TxtPaddler2Weight, w.txtCargoWeight})
    f.push_back({e, W, LN, true, always});
  for (QLineEdit* e : {w.txtCockpitLength, w.txtCockpitWidth, w.txtCockpitAftToCG})
    f.push_back({e, L, LN, true, always});
  for (QLineEdit* e : {i.txtCockpitLength, i.txtCockpitWidth, i.txtCockpitAftToCG})
    f.push_back({e, L, N, true, always});
  for (QLineEdit* e : {i.txtDistanceBetweenCockpits, i.txtCockpit2Length, i.txtCockpit2Width,
                       i.txtCockpit2AfttoCG})
    f.push_back({e, L, N, false, twoCockpits});
  return f;
}

}  // namespace

void ConvertUnitFields(Program& p, ConvertOccasion occasion, bool multiply) {
  const Settings& s = p.design.Prefs;
  for (const UnitField& u : UnitFields(p)) {
    // Start-up reads the fixed flag; every other occasion asks the field's predicate.
    bool applies = occasion == ConvertOccasion::StartUp ? u.AtStartUp : u.OnSwitch();
    if (!applies) continue;
    std::optional<std::string> t =
        ConvertFieldText(u.Field->text().toStdString(), u.How, FactorOf(s, u.Kind), multiply);
    // An empty result from ConvertFieldText leaves the box's text unchanged.
    if (t) u.Field->setText(QString::fromStdString(*t));
  }
}

}  // namespace plankora
