/*
 * Runs the open and save file dialogs. ShowOpen and ShowSave pack their arguments into a Request.
 * Run converts the caller's filter to Qt name filters and then either shows a non-native
 * QFileDialog, or, under scripting, records the request and takes the next scripted answer. Its
 * Outcome is copied back into the caller's reference arguments, and the chosen 1-based filter
 * index is turned back into a filter entry.
 */
#include "platform/mCommonDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "platform/Script.h"

namespace plankora::mCommonDialog {
namespace {

// ShowOpen and ShowSave fill the members up to Flags with a brace initialiser in declaration order
// and set the three option flags afterwards, so reordering members changes what those initialisers
// mean.
struct Request {
  platform::DialogKind Kind;
  std::string FileName;
  std::string Filter;       // the caller's "|" form
  int FilterIndex;
  std::string InitDir, DialogTitle, DefaultExt;
  int Flags;                // the flags of the dialog record
  bool FileMustExist = false, MultiSelect = false, OverwritePrompt = false;
};

// A default Outcome (Ok false) is what Run returns for Cancel, a missing scripted answer or an
// empty selection.
struct Outcome {
  bool Ok = false;
  std::string Path;
  int FilterIndex = 0;      // 1-based
  bool ReadOnlyTicked = false;
};

QStringList QtFilters(const std::vector<FilterPair>& pairs) {
  QStringList out;
  for (const FilterPair& p : pairs) out << QString::fromStdString(QtNameFilter(p));
  return out;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

Outcome Run(const Request& r, QWidget* owner) {
  std::vector<FilterPair> pairs = FilterPairs(ConvertFilter(r.Filter));
  QStringList filters = QtFilters(pairs);
  // Under scripting no dialog appears. A missing answer, or one not marked Ok, counts as Cancel,
  // and an answer's filter index of 0 or less keeps the requested index.
  if (platform::Script::Enabled()) {
    platform::Script::RecordDialog({r.Kind, filters, r.FilterIndex, Q(r.FileName), Q(r.InitDir),
                                    Q(r.DialogTitle), Q(r.DefaultExt), r.Flags});
    std::optional<platform::DialogAnswer> a = platform::Script::NextDialogAnswer();
    if (!a || !a->Ok) return {};
    Outcome o;
    o.Ok = true;
    o.Path = AddDefaultExtension(a->Path.toStdString(), r.DefaultExt);
    o.FilterIndex = a->FilterIndex > 0 ? a->FilterIndex : r.FilterIndex;
    o.ReadOnlyTicked = a->ReadOnlyTicked;
    return o;
  }

  QFileDialog dlg(owner);
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  dlg.setOption(QFileDialog::HideNameFilterDetails, true);
  if (!r.DialogTitle.empty()) dlg.setWindowTitle(Q(r.DialogTitle));
  if (r.Kind == platform::DialogKind::Save) {
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !r.OverwritePrompt);
  } else {
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(r.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // MultiSelect overrides the mode chosen from FileMustExist, but only the first selected file
    // is returned.
    if (r.MultiSelect) dlg.setFileMode(QFileDialog::ExistingFiles);
  }
  if (!r.DefaultExt.empty()) dlg.setDefaultSuffix(Q(r.DefaultExt));
  if (!filters.isEmpty()) {
    dlg.setNameFilters(filters);
    // An index outside 1..count selects the first filter; for example, FilterIndex 3 with two
    // filters selects filters[0].
    int i = r.FilterIndex >= 1 && r.FilterIndex <= filters.size() ? r.FilterIndex - 1 : 0;
    dlg.selectNameFilter(filters[i]);
  }
  if (!r.InitDir.empty()) dlg.setDirectory(Q(r.InitDir));
  if (!r.FileName.empty()) dlg.selectFile(Q(r.FileName));
  if (dlg.exec() != QDialog::Accepted) return {};
  QStringList chosen = dlg.selectedFiles();
  if (chosen.isEmpty()) return {};
  Outcome o;
  o.Ok = true;
  o.Path = chosen.front().toStdString();
  // indexOf gives -1 when the selected filter is not in the list; that becomes 0 here and falls
  // back to the requested index.
  o.FilterIndex = static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1;
  if (o.FilterIndex < 1) o.FilterIndex = r.FilterIndex;
  return o;
}

}  // namespace

bool ShowOpen(std::string& FileName, std::string& FileTitle, bool FileMustExist,
              bool MultiSelect, bool& ReadOnly, bool HideReadOnly, std::string& Filter,
              int& FilterIndex, const std::string& InitDir, const std::string& DialogTitle,
              const std::string& DefaultExt, QWidget* Owner, int& Flags) {
  Request r{platform::DialogKind::Open, FileName, Filter, FilterIndex, InitDir, DialogTitle,
            DefaultExt, OpenDialogFlags(Flags, FileMustExist, MultiSelect, ReadOnly, HideReadOnly)};
  r.FileMustExist = FileMustExist;
  r.MultiSelect = MultiSelect;
  Outcome o = Run(r, Owner);
  if (!o.Ok) {
    FileName.clear();
    FileTitle.clear();
    Flags = 0;
    Filter.clear();
    FilterIndex = -1;
    return false;
  }
  // The returned flags start from those OpenDialogFlags built for the request. ReadOnly is only
  // ever set to true below, never cleared.
  int returned = r.Flags;
  if (o.ReadOnlyTicked) returned |= kOfnReadOnly;
  FileName = o.Path;
  FileTitle = FileTitleOf(o.Path);
  Flags = returned;
  FilterIndex = o.FilterIndex;
  Filter = FilterEntry(ConvertFilter(r.Filter), FilterIndex);
  if (returned & kOfnReadOnly) ReadOnly = true;
  return true;
}

bool ShowSave(std::string& FileName, std::string& FileTitle, bool OverwritePrompt,
              std::string& Filter, int& FilterIndex, const std::string& InitDir,
              const std::string& DialogTitle, const std::string& DefaultExt, QWidget* Owner,
              int& Flags) {
  Request r{platform::DialogKind::Save, FileName, Filter, FilterIndex, InitDir, DialogTitle,
            DefaultExt, SaveDialogFlags(Flags, OverwritePrompt)};
  r.OverwritePrompt = OverwritePrompt;
  Outcome o = Run(r, Owner);
  if (!o.Ok) {
    FileName.clear();
    FileTitle.clear();
    Flags = 0;
    Filter.clear();
    FilterIndex = 0;
    return false;
  }
  FileName = o.Path;
  FileTitle = FileTitleOf(o.Path);
  Flags = r.Flags;
  FilterIndex = o.FilterIndex;
  Filter = FilterEntry(ConvertFilter(r.Filter), FilterIndex);
  return true;
}

}  // namespace plankora::mCommonDialog
