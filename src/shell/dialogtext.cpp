/*
 * Converts filter strings, whose descriptions and patterns are separated by |, into a
 * NUL-separated list, and reads that list back as entries and pairs. QtNameFilter turns one pair
 * into a Qt name filter that matches letters in either case, and MatchesFilterPattern tests a file
 * name against a pair's semicolon-separated patterns. The flag and path helpers shape a dialog's
 * flags and the name it returns.
 */
#include "shell/dialogtext.h"

#include <cctype>

namespace plankora {

// Text|*.txt becomes Text, NUL, *.txt, NUL, NUL.
std::string ConvertFilter(std::string_view filter) {
  std::string out(filter);
  for (char& c : out) {
    if (c == '|' || c == ':') c = '\0';
  }
  out.push_back('\0');
  out.push_back('\0');
  return out;
}

std::string TrimAtNull(std::string_view text) {
  size_t n = text.find('\0');
  return std::string(n == std::string_view::npos ? text : text.substr(0, n));
}

std::string FilterEntry(std::string_view list, int index) {
  if (list.empty() || index < 1) return {};
  size_t pos = 0;
  for (int remaining = index;; ) {
    size_t first = list.find('\0', pos);
    if (first == std::string_view::npos) return {};
    size_t second = list.find('\0', first + 1);
    size_t end = second == std::string_view::npos ? list.size() : second;
    if (--remaining == 0) return std::string(list.substr(pos, end - pos));
    if (second == std::string_view::npos) return {};
    pos = second + 1;
  }
}

std::vector<FilterPair> FilterPairs(std::string_view list) {
  std::vector<std::string> parts;
  size_t pos = 0;
  while (pos < list.size()) {
    size_t n = list.find('\0', pos);
    if (n == std::string_view::npos) n = list.size();
    parts.emplace_back(list.substr(pos, n - pos));
    pos = n + 1;
  }
  // The list ends in empty parts (the appended NULs); they are no pairs.
  while (!parts.empty() && parts.back().empty()) parts.pop_back();
  std::vector<FilterPair> pairs;
  // An odd last part, a description without a pattern, is dropped.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) pairs.push_back({parts[i], parts[i + 1]});
  return pairs;
}

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Wildcard match with "*" and "?", letters compared without regard to case.
bool WildcardMatch(std::string_view name, std::string_view pat) {
  // starP and starN remember the last star and the name position it stands for; on a mismatch the
  // star takes one more character and matching resumes after it.
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == '?' || Lower(pat[p]) == Lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pat.size() && pat[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  return p == pat.size();
}

std::vector<std::string> SplitPatterns(std::string_view patterns) {
  std::vector<std::string> out;
  size_t pos = 0;
  // Using <= lets the part after the last semicolon be read; empty parts, as in *.txt;;*.csv, are
  // skipped.
  while (pos <= patterns.size()) {
    size_t n = patterns.find(';', pos);
    if (n == std::string_view::npos) n = patterns.size();
    std::string_view p = patterns.substr(pos, n - pos);
    while (!p.empty() && p.front() == ' ') p.remove_prefix(1);
    while (!p.empty() && p.back() == ' ') p.remove_suffix(1);
    if (!p.empty()) out.emplace_back(p);
    pos = n + 1;
  }
  return out;
}

}  // namespace

bool MatchesFilterPattern(std::string_view fileName, std::string_view patterns) {
  for (const std::string& p : SplitPatterns(patterns)) {
    // Either of these matches any name, even one without a point.
    if (p == "*.*" || p == "*") return true;
    if (WildcardMatch(fileName, p)) return true;
  }
  return false;
}

std::string QtNameFilter(const FilterPair& pair) {
  std::string qtPatterns;
  for (const std::string& p : SplitPatterns(pair.Pattern)) {
    std::string one;
    if (p == "*.*" || p == "*") {
      one = "*";
    } else {
      // Each letter becomes a class of both its cases, so *.stl becomes *.[sS][tT][lL] and STL
      // names match too.
      for (char c : p) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
          one += '[';
          one += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
          one += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
          one += ']';
        } else {
          one += c;
        }
      }
    }
    if (!qtPatterns.empty()) qtPatterns += ' ';
    qtPatterns += one;
  }
  if (qtPatterns.empty()) qtPatterns = "*";
  return pair.Description + " (" + qtPatterns + ")";
}

int OpenDialogFlags(int callerFlags, bool fileMustExist, bool multiSelect, bool readOnly,
                    bool hideReadOnly) {
  int f = callerFlags & ~(kOfnEnableHook | kOfnEnableTemplate);
  if (fileMustExist) f |= kOfnFileMustExist;
  if (multiSelect) f |= kOfnAllowMultiSelect;
  if (readOnly) f |= kOfnReadOnly;
  if (hideReadOnly) f |= kOfnHideReadOnly;
  return f;
}

int SaveDialogFlags(int callerFlags, bool overwritePrompt) {
  // A save dialog always gets the hide-read-only flag, whatever the caller passed.
  int f = (callerFlags & ~(kOfnEnableHook | kOfnEnableTemplate)) | kOfnHideReadOnly;
  if (overwritePrompt) f |= kOfnOverwritePrompt;
  return f;
}

std::string FileTitleOf(std::string_view path) {
  size_t n = path.find_last_of("/\\");
  return std::string(n == std::string_view::npos ? path : path.substr(n + 1));
}

std::string AddDefaultExtension(std::string path, std::string_view defaultExt) {
  if (defaultExt.empty()) return path;
  std::string title = FileTitleOf(path);
  // The extension is added only when the file name has no point: report gains it, report.v2 and an
  // empty name are left as they are.
  if (title.empty() || title.find('.') != std::string::npos) return path;
  path += '.';
  path += defaultExt;
  return path;
}

}  // namespace plankora
