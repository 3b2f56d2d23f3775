// View layouts: where the five view windows stand (as fractions of the free
// screen area below the main window), whether the Data window is part of the
// layout, and the order in which the views were last activated. Layout files
// hold 31 lines.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plankora {

// The view numbers.
enum ViewId : int {
  kSideView = 1,
  kTopView = 2,
  kBottomView = 3,
  kStationsView = 4,
  kVolDistView = 5,
};

struct ViewPlace {
  bool Visible = false;
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

struct ViewLayout {
  bool DataVisible = false;
  std::array<ViewPlace, 6> Views{};  // by ViewId 1..5, element 0 unused
  std::array<int, 6> ViewOrder{};    // elements 1..5: ViewIds, most recent first
};

inline constexpr const char* kDefaultLayoutFileName = "defaultLayout.txt";
inline constexpr int kLayoutLines = 31;

ViewLayout BuiltInLayout();

// The 31 lines of a layout file, CR LF ended.
std::string LayoutText(const ViewLayout& l);

// Reads the first 31 lines; nullopt when fewer are there or a value cannot
// be converted (Booleans: True/False in any case, or a number; fractions:
// numbers; view numbers: numbers rounded half to even into 16 bits).
std::optional<ViewLayout> ParseLayout(const std::vector<std::string>& lines);

// The layout read from `path`. The path "default" names the folder's
// defaultLayout.txt and is replaced by that full path. When the file cannot
// be read, the built-in layout is returned; defaultLayout.txt is rewritten
// with it only when the unreadable file was defaultLayout.txt itself, and
// never when `keep` (when given) says the file must be left alone (the open
// design saved under that name).
struct LoadedLayout {
  ViewLayout Layout;
  bool UsedBuiltIn = false;
  bool RewroteDefault = false;
};
LoadedLayout LoadLayoutFile(const std::filesystem::path& folder, std::string& path,
                            const std::function<bool(const std::string&)>& keep = {});

// Writes the layout to the file, replacing it; false when it cannot be
// written (`why`, when given, then gets the system's text, as
// WriteFileAtomic gives it).
bool SaveLayoutFile(const std::filesystem::path& path, const ViewLayout& l, std::string* why = nullptr);

// Makes `view` the most recently activated in ViewOrder.
void MoveToFrontOfOrder(ViewLayout& l, int view);
// Exchanges the places of two views and their positions in ViewOrder.
void SwapViewPlaces(ViewLayout& l, int first, int second);

}  // namespace plankora
