// The text side of the open and save dialogs: filter lists, buffers cut at
// their first NUL, the flags of the dialog record and the default extension.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plankora {

// "TXT Files (*.TXT)|*.TXT|All Files (*.*)|*.*" as the system's filter list:
// every "|" and every ":" becomes a NUL, and two NULs are appended.
std::string ConvertFilter(std::string_view filter);

// The text up to its first NUL, or the whole text when it holds none.
std::string TrimAtNull(std::string_view text);

// The index-th pair (1 = first) of a NUL-separated filter list as its
// description, a NUL and its pattern; empty for an empty list or an index
// below 1. Past the last pair the scan returns what is left of the list
// (the closing NUL) or the empty text.
std::string FilterEntry(std::string_view list, int index);

struct FilterPair {
  std::string Description;
  std::string Pattern;  // one or more patterns separated by ";"
};
// The pairs of a NUL-separated filter list, in order; a trailing description
// without a pattern is dropped.
std::vector<FilterPair> FilterPairs(std::string_view list);

// True when the file name matches one of the ";"-separated patterns, letters
// compared without regard to case; "*.*" and "*" match every name.
bool MatchesFilterPattern(std::string_view fileName, std::string_view patterns);

// The Qt form of a pair: "TXT Files (*.TXT) (*.[tT][xX][tT])", whose last
// parenthesis holds the patterns in a form that matches either letter case.
std::string QtNameFilter(const FilterPair& pair);

// Flag bits of the dialog record.
inline constexpr int kOfnReadOnly = 0x1;
inline constexpr int kOfnOverwritePrompt = 0x2;
inline constexpr int kOfnHideReadOnly = 0x4;
inline constexpr int kOfnEnableHook = 0x20;
inline constexpr int kOfnEnableTemplate = 0x40;
inline constexpr int kOfnAllowMultiSelect = 0x200;
inline constexpr int kOfnFileMustExist = 0x1000;

int OpenDialogFlags(int callerFlags, bool fileMustExist, bool multiSelect, bool readOnly,
                    bool hideReadOnly);
int SaveDialogFlags(int callerFlags, bool overwritePrompt);

// The path with "." and the default extension added when its file name has
// no extension (and a default extension is given).
std::string AddDefaultExtension(std::string path, std::string_view defaultExt);

// The file name of a path without its folder ("/" or "\" separated).
std::string FileTitleOf(std::string_view path);

}  // namespace plankora
