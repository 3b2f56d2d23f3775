// The open and save file dialogs every command that asks for a file uses.
//
// Filters come in the "|"-separated form ("PKO Files (*.PKO)|*.PKO|All Files
// (*.*)|*.*"); their patterns match names in either letter case. Paths are
// UTF-8. On OK the outputs hold the chosen path, its bare name, the flags,
// the filter pair in force (index and "description NUL pattern"); on Cancel
// (or a failing dialog) they are emptied, FilterIndex becomes -1 (open) or
// 0 (save), and the result is false.
#pragma once

#include <string>

#include "shell/dialogtext.h"

class QWidget;

namespace plankora::mCommonDialog {

using plankora::FilterEntry;
using plankora::TrimAtNull;

bool ShowOpen(std::string& FileName, std::string& FileTitle, bool FileMustExist,
              bool MultiSelect, bool& ReadOnly, bool HideReadOnly, std::string& Filter,
              int& FilterIndex, const std::string& InitDir, const std::string& DialogTitle,
              const std::string& DefaultExt, QWidget* Owner, int& Flags);

bool ShowSave(std::string& FileName, std::string& FileTitle, bool OverwritePrompt,
              std::string& Filter, int& FilterIndex, const std::string& InitDir,
              const std::string& DialogTitle, const std::string& DefaultExt, QWidget* Owner,
              int& Flags);

}  // namespace plankora::mCommonDialog
