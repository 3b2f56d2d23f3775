// The preferences file "prf": seven lines in the program folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plankora {

struct Design;

struct PrefValues {
  int NumStations = 100;
  int NumPrintStations = 1000;
  double StitchLength = 4;
  double StitchMarkLength = 0.25;
  int NumButtocks = 3;
  int UnitCode = 1;  // 1 English, any other value metric
  int PuzzleJointGapExponent = 7;
};

inline constexpr const char* kPrefFileName = "prf";

// The ranges a prf line must lie in to be taken. The station counts and
// the gap exponents (1/32, 1/64 and 1/128 inch) are those the Preferences
// window stores (the print default 1000 included); a value outside them, a
// negative length or an absurd buttock count makes the whole file count as
// unreadable.
inline constexpr int kMinStations = 11, kMaxStations = 102;
inline constexpr int kMinPrintStations = 1000, kMaxPrintStations = 2001;
inline constexpr int kMaxButtocks = 100;
inline constexpr int kMinGapExponent = 5, kMaxGapExponent = 7;

// The seven values of a prf's lines (lines after the seventh ignored), or
// nullopt when fewer than seven lines are there, a line is not a number, an
// integer line falls outside 16 bits or a value outside the ranges above.
std::optional<PrefValues> ParsePreferences(const std::vector<std::string>& lines);

// The file's bytes: seven lines with CR LF.
std::string PreferencesText(const PrefValues& v);

// Whether a prf written with `v` is taken back whole at the next start (a
// length printed so large that it no longer reads as a number is not).
bool PreferencesReadBack(const PrefValues& v);

// Reads prf from the folder; on any failure writes the defaults there and
// returns them. `rewrote` tells whether the file was (re)written.
PrefValues ReadPreferencesFile(const std::filesystem::path& folder, bool* rewrote = nullptr);
// Replaces prf in the folder; false when it could not be written (`why`,
// when given, then gets the system's text, as WriteFileAtomic gives it).
bool WritePreferencesFile(const std::filesystem::path& folder, const PrefValues& v, std::string* why = nullptr);

// The preference values a design runs with, and back. NumStations and
// StitchLength live in the design itself (a design file replaces them);
// Settings keeps a copy of every prf value.
void ApplyPreferences(Design& d, const PrefValues& v);
PrefValues CurrentPreferences(const Design& d);

}  // namespace plankora
