// File > Open, Save and Save As of the main window.
//
// Open reads the whole file into a copy of the design before anything of the
// open design changes: a file that cannot be read, of an unknown version or
// damaged, is refused and the open design stays as it was. Save writes
// through a temporary file renamed over the target; only a written file
// clears the modified flag and names the design.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "geometry/chines.h"
#include "geometry/floaters.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/designfile.h"
#include "model/ui/filecommands.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "platform/mCommonDialog.h"
#include "runtime/textfile.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {

namespace {

const char* const kDesignFilter = "PKO Files (*.PKO)|*.PKO|All Files (*.*)|*.*";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Saving and opening drop the editing history.
void EmptyUndoRing(Program& p) {
  p.UndoCurrent = 0;
  p.UndoHead = 0;
  p.UndoTail = 0;
  Form1& f = p.form1();
  f.Undo->setEnabled(false);
  f.Redo->setEnabled(false);
}

// The message names the file and, after it, why it was not written.
void ShowSaveFailure(Program& p, const std::string& path, const std::string& reason) {
  platform::MsgBox(Q(FailedToSaveText(path, reason)), platform::MsgButtons::OK, platform::MsgIcon::Exclamation, &p.form1());
}

// Writes the design to `path` in the form that keeps it whole. True when the
// file was written; the design is then saved under that name.
bool WriteTo(Program& p, const std::string& path) {
  Design& d = p.design;
  std::string reason;
  if (!WriteDesignFile(std::filesystem::u8path(path), d, SaveFormFor(d), &reason)) {
    ShowSaveFailure(p, path, reason);
    return false;
  }
  d.DesignModified = 0;
  d.CurrentFileName = path;
  Form1& f = p.form1();
  f.setWindowTitle(QStringLiteral("Plankora - ") + Q(path));
  // The cleared selection disappears from the views.
  f.drawRIGHTVIEWscreen();
  f.drawTOPVIEWSCREEN();
  f.drawBOTTOMVIEWSCREEN();
  return true;
}

// Asks for a file; empty when the dialog was cancelled. A cancel is the
// user's choice, not a failed save: nothing is written and nothing is said.
std::string AskForFile(Program& p) {
  std::string fileName, fileTitle, filter = kDesignFilter;
  int filterIndex = 1, flags = 0;
  if (!mCommonDialog::ShowSave(fileName, fileTitle, true, filter, filterIndex, "", "", "PKO", &p.form1(),
                               flags))
    return {};
  return fileName;
}

}  // namespace

void DropEditingState(Program& p) {
  EmptyUndoRing(p);
  p.form1().ResetSelection();
}

bool SaveDesign(Program& p) {
  if (!p.design.DesignOpen) return false;
  DropEditingState(p);
  std::string path = p.design.CurrentFileName;
  if (path.empty()) path = AskForFile(p);
  if (path.empty()) return false;
  return WriteTo(p, path);
}

bool SaveDesignAs(Program& p, const std::string& replaced) {
  if (!p.design.DesignOpen) return false;
  DropEditingState(p);
  std::string path = AskForFile(p);
  if (path.empty()) return false;
  if (!replaced.empty() && SameFile(std::filesystem::u8path(path), std::filesystem::u8path(replaced))) {
    platform::MsgBox(QStringLiteral("Your work was not saved: '") + Q(path) +
                         QStringLiteral("' is about to be replaced. Save it under another name."),
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation, &p.form1());
    return false;
  }
  return WriteTo(p, path);
}

bool RefuseOpenDesignFile(Program& p, const std::string& path, QWidget* owner) {
  if (!IsOpenDesignFile(p.design, path)) return false;
  platform::MsgBox(Q(OpenDesignFileText(path)), platform::MsgButtons::OK, platform::MsgIcon::Exclamation, owner);
  return true;
}

bool ReadDesignForOpen(const Design& current, const std::string& path, Design& out,
                       const std::vector<std::string>& versions, std::string* damage) {
  out = current;
  // What every Open sets before the file's items: the reader overwrites what
  // its version holds.
  out.Yak = YakBlock{};
  out.Yak.YakXScale = 1.0;
  out.NumSeats = 0;
  out.Seats.assign(1, Fitting{});
  out.CurrentSeat = 0;
  out.BowCompartment = Fitting{};
  out.SternCompartment = Fitting{};
  out.HasBowCompartment = 0;
  out.HasSternCompartment = 0;
  out.NumJoints = 0;
  out.PuzzleJoints.assign(1, PuzzleJoint{});
  DesignReadOptions options;
  options.ChinePointAtX = [](const Design& d, const Chine& c, double x) { return IntersectChineAtX(d, c, x); };
  options.Versions = versions;
  DesignReadResult r = ReadDesign(std::filesystem::u8path(path), out, options);
  if (damage) *damage = r.Status == DesignReadStatus::Damaged ? r.Reason : std::string();
  if (!r.ok()) return false;
  // Open moves a bow transom's vertices and the floaters before anything is
  // computed; a design those moves carry beyond what a design file can hold
  // could never be saved, so it is refused here, on a copy.
  Design placed = out;
  PlaceOpenedDesign(placed);
  const DesignReadResult s = CheckStorable(placed, SaveFormFor(placed));
  if (s.ok()) return true;
  // The value is no line of the file: what holds it is told ("vertex 12's Y holds ...").
  if (damage)
    *damage = "placed as it opens, " + (s.Element.empty() ? "the design cannot be stored: " : std::string()) + s.Reason;
  return false;
}

bool OpenDesign(Program& p) {
  Design& d = p.design;
  Form1& f = p.form1();
  // The design read would replace unsaved work without a word.
  if (!f.SaveWorkFirst()) return false;
  d.Yak.YakXScale = 1.0;
  if (f.ViewData->isChecked()) {
    f.ViewData->setChecked(false);
    f.ViewData_Click();
  }
  std::string fileName = d.CurrentFileName, fileTitle, filter = kDesignFilter;
  int filterIndex = 1, flags = 0;
  bool readOnly = false;
  if (!mCommonDialog::ShowOpen(fileName, fileTitle, true, false, readOnly, false, filter, filterIndex, "", "",
                               "PKO", &f, flags))
    return false;  // the design keeps its file: Save writes it, and no other writer may

  Design read;
  std::string damage;
  if (!ReadDesignForOpen(d, fileName, read, {}, &damage)) {
    // A damaged file says what is wrong and where, so that it can be mended.
    const QString why = damage.empty() ? QString() : QStringLiteral(" (") + Q(damage) + QStringLiteral(")");
    platform::MsgBox(QStringLiteral("Error opening file - File is corrupt") + why, platform::MsgButtons::OK,
                     platform::MsgIcon::None, &f);
    return false;
  }

  // The file is good: it replaces the open design.
  d = std::move(read);
  p.DesignOpenedOrBuilt();
  d.DesignOpen = -1;
  d.DesignModified = 0;
  d.CurrentFileName = fileName;
  d.CurveStep = 0.1;
  EmptyUndoRing(p);
  f.ZoomFactor = 1.0;
  f.ViewWaterLine->setChecked(false);
  d.ShowWaterline = false;
  d.CurrentStation = 0;
  f.Text1->setText(QStringLiteral("0") + Q(d.Prefs.LengthUnit));
  f.setWindowTitle(QStringLiteral("Plankora - ") + Q(fileName));

  f.ResetSelection();
  if (d.NumStations > 101) d.NumStations = 102;
  PlaceOpenedDesign(d);
  f.GetCalculations();
  f.makesections();
  f.drawBOTTOMVIEWSCREEN();
  f.drawTOPVIEWSCREEN();
  f.drawRIGHTVIEWscreen();
  platform::DoEvents();
  f.GetCalculations();
  f.drawBOTTOMVIEWSCREEN();
  f.drawTOPVIEWSCREEN();
  f.drawRIGHTVIEWscreen();
  f.StartTimer1();
  f.Command1->setVisible(true);
  f.Command2->setVisible(true);
  f.Text1->setVisible(true);
  return true;
}

bool Form1::SaveClick() { return SaveDesign(P); }
void Form1::Save_Click() { SaveDesign(P); }
void Form1::SaveAs_Click() { SaveDesignAs(P); }
void Form1::Open_Click() { OpenDesign(P); }

}  // namespace plankora
