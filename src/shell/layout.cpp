/*
 * Builds, writes, reads and edits view layouts. LayoutText writes the Data flag, then five lines
 * for each view (visible, left, top, width, height), then the five ViewOrder entries: 1 + 25 + 5 =
 * 31 lines, in the order ParseLayout reads them back. LoadLayoutFile reads a file through
 * ParseLayout and falls back to BuiltInLayout, rewriting the default file only in the case it
 * allows. MoveToFrontOfOrder and SwapViewPlaces change a layout in place and keep ViewOrder
 * entries 1..5 in step with the views.
 */
#include "shell/layout.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "runtime/numbers.h"
#include "runtime/textfile.h"

namespace plankora {

ViewLayout BuiltInLayout() {
  ViewLayout l;
  l.DataVisible = false;
  l.Views[kSideView] = {true, 0, 0, 1, 0.25};
  l.Views[kTopView] = {true, 0, 0.25, 1, 0.25};
  l.Views[kBottomView] = {true, 0, 0.5, 1, 0.25};
  // The stations and volume distribution views share the bottom row at two thirds and one third of
  // the width, and are 0.23 high where the rows above are 0.25.
  l.Views[kStationsView] = {true, 0, 0.75, 2.0 / 3.0, 0.23};
  l.Views[kVolDistView] = {true, 2.0 / 3.0, 0.75, 1.0 / 3.0, 0.23};
  // Element 0 is never written to a file. Elements 1..5 start as the view numbers in order.
  l.ViewOrder = {0, 1, 2, 3, 4, 5};
  return l;
}

std::string LayoutText(const ViewLayout& l) {
  LineWriter w;
  auto boolean = [&](bool b) { w.Line(b ? "True" : "False"); };
  boolean(l.DataVisible);
  for (int v = 1; v <= 5; ++v) {
    const ViewPlace& p = l.Views[v];
    boolean(p.Visible);
    w.Double(p.Left);
    w.Double(p.Top);
    w.Double(p.Width);
    w.Double(p.Height);
  }
  // Only entries 1..5 are written; element 0 stays out of the file.
  for (int i = 1; i <= 5; ++i) w.Int(l.ViewOrder[i]);
  return w.Text();
}

namespace {

// Matches "true" or "false" after lowercasing and trimming spaces and tabs, so " TRUE " gives
// true. Any other text must be a number, and any nonzero number counts as true: "0" gives false,
// "-1" gives true.
std::optional<bool> ReadBoolean(const std::string& line) {
  std::string t;
  for (char c : line) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  size_t b = t.find_first_not_of(" \t");
  size_t e = t.find_last_not_of(" \t");
  t = b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
  if (t == "true") return true;
  if (t == "false") return false;
  std::optional<double> n = ParseNumber(line);
  if (!n) return std::nullopt;
  return *n != 0;
}

}  // namespace

std::optional<ViewLayout> ParseLayout(const std::vector<std::string>& lines) {
  // At least 31 lines guarantee that k, which ends at 31, never indexes past the vector. Lines
  // after the 31st are ignored.
  if (lines.size() < static_cast<size_t>(kLayoutLines)) return std::nullopt;
  ViewLayout l;
  size_t k = 0;
  std::optional<bool> data = ReadBoolean(lines[k++]);
  if (!data) return std::nullopt;
  l.DataVisible = *data;
  for (int v = 1; v <= 5; ++v) {
    std::optional<bool> vis = ReadBoolean(lines[k++]);
    if (!vis) return std::nullopt;
    double f[4];
    for (double& x : f) {
      std::optional<double> n = ParseNumber(lines[k++]);
      if (!n) return std::nullopt;
      x = *n;
    }
    l.Views[v] = {*vis, f[0], f[1], f[2], f[3]};
  }
  for (int i = 1; i <= 5; ++i) {
    std::optional<double> n = ParseNumber(lines[k++]);
    if (!n) return std::nullopt;
    // Rounded into 16 bits; the result is not checked to be a view number from 1 to 5.
    std::optional<int16_t> r = RoundToInt16(*n);
    if (!r) return std::nullopt;
    l.ViewOrder[i] = *r;
  }
  return l;
}

LoadedLayout LoadLayoutFile(const std::filesystem::path& folder, std::string& path,
                            const std::function<bool(const std::string&)>& keep) {
  std::filesystem::path defaultFile = folder / kDefaultLayoutFileName;
  // The caller's path is replaced here, so it learns the full name of the file that was used.
  if (path == "default") path = defaultFile.string();
  LoadedLayout out;
  if (auto lines = ReadLines(path)) {
    if (auto l = ParseLayout(*lines)) {
      out.Layout = *l;
      return out;
    }
  }
  // Reached both when the file cannot be read and when its lines do not parse.
  out.Layout = BuiltInLayout();
  out.UsedBuiltIn = true;
  // Only a failing default file is rewritten, and only when keep is absent or returns false.
  // RewroteDefault holds whether the write succeeded.
  if (SameFile(path, defaultFile) && !(keep && keep(defaultFile.string())))
    out.RewroteDefault = SaveLayoutFile(defaultFile, out.Layout);
  return out;
}

bool SaveLayoutFile(const std::filesystem::path& path, const ViewLayout& l, std::string* why) {
  return WriteFileAtomic(path, LayoutText(l), why);
}

// The view's position p is found, entries 1..p-1 move down one place and the view goes first. For
// example, with order 3,1,4,2,5, moving 4 gives p = 3 and the order becomes 4,3,1,2,5.
void MoveToFrontOfOrder(ViewLayout& l, int view) {
  int p = 0;
  for (int i = 1; i <= 5; ++i) {
    if (l.ViewOrder[i] == view) p = i;
  }
  for (int i = p; i >= 2; --i) l.ViewOrder[i] = l.ViewOrder[i - 1];
  l.ViewOrder[1] = view;
}

void SwapViewPlaces(ViewLayout& l, int first, int second) {
  // Ids outside 1..5 leave the layout unchanged.
  if (first < 1 || first > 5 || second < 1 || second > 5) return;
  std::swap(l.Views[first], l.Views[second]);
  int i = 0, j = 0;
  for (int k = 1; k <= 5; ++k) {
    if (l.ViewOrder[k] == first) i = k;
    if (l.ViewOrder[k] == second) j = k;
  }
  // Element 0 is not part of the layout; a missing view writes there.
  l.ViewOrder[i] = second;
  l.ViewOrder[j] = first;
}

}  // namespace plankora
