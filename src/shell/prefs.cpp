/*
 * Reads, checks, writes and applies the seven-line prf file. ParsePreferences takes one value from
 * each line, in the same order PreferencesText writes them, and rejects the whole file if any
 * value fails. ReadPreferencesFile falls back to the PrefValues defaults and writes them to the
 * file. ApplyPreferences and CurrentPreferences copy the values into a Design and back out.
 */
#include "shell/prefs.h"

#include <cmath>

#include "model/design.h"
#include "runtime/numbers.h"
#include "runtime/textfile.h"

namespace plankora {
namespace {

// A line counts only as a number that RoundToInt16 fits into 16 bits; nullopt when it is not a
// number or does not fit.
std::optional<int> Int16Line(const std::string& line) {
  std::optional<double> v = ParseNumber(line);
  if (!v) return std::nullopt;
  std::optional<int16_t> r = RoundToInt16(*v);
  if (!r) return std::nullopt;
  return *r;
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

std::optional<PrefValues> ParsePreferences(const std::vector<std::string>& lines) {
  // Lines after the seventh are ignored.
  if (lines.size() < 7) return std::nullopt;
  PrefValues v;
  std::optional<int> stations = Int16Line(lines[0]);
  std::optional<int> prints = Int16Line(lines[1]);
  std::optional<double> stitch = ParseNumber(lines[2]);
  std::optional<double> mark = ParseNumber(lines[3]);
  std::optional<int> buttocks = Int16Line(lines[4]);
  // The unit code has no range check; any 16-bit value is accepted.
  std::optional<int> units = Int16Line(lines[5]);
  std::optional<int> gap = Int16Line(lines[6]);
  // All seven lines are parsed before any range is checked, so one bad line rejects the whole
  // file.
  if (!stations || !prints || !stitch || !mark || !buttocks || !units || !gap) return std::nullopt;
  if (!InRange(*stations, kMinStations, kMaxStations)) return std::nullopt;
  if (!InRange(*prints, kMinPrintStations, kMaxPrintStations)) return std::nullopt;
  // isfinite rejects infinities and NaN; a length of zero is accepted.
  if (!std::isfinite(*stitch) || *stitch < 0) return std::nullopt;
  if (!std::isfinite(*mark) || *mark < 0) return std::nullopt;
  if (!InRange(*buttocks, 0, kMaxButtocks)) return std::nullopt;
  if (!InRange(*gap, kMinGapExponent, kMaxGapExponent)) return std::nullopt;
  v.NumStations = *stations;
  v.NumPrintStations = *prints;
  v.StitchLength = *stitch;
  v.StitchMarkLength = *mark;
  v.NumButtocks = *buttocks;
  v.UnitCode = *units;
  v.PuzzleJointGapExponent = *gap;
  return v;
}

std::string PreferencesText(const PrefValues& v) {
  LineWriter w;
  w.Int(v.NumStations);
  w.Int(v.NumPrintStations);
  w.Double(v.StitchLength);
  w.Double(v.StitchMarkLength);
  w.Int(v.NumButtocks);
  w.Int(v.UnitCode);
  w.Int(v.PuzzleJointGapExponent);
  return w.Text();
}

// Writes the text and parses it back. False when a printed value would fail ParsePreferences, for
// example a length that no longer reads as a number.
bool PreferencesReadBack(const PrefValues& v) { return ParsePreferences(SplitLines(PreferencesText(v))).has_value(); }

PrefValues ReadPreferencesFile(const std::filesystem::path& folder, bool* rewrote) {
  std::filesystem::path file = folder / kPrefFileName;
  if (rewrote) *rewrote = false;
  if (auto lines = ReadLines(file)) {
    if (auto v = ParsePreferences(*lines)) return *v;
  }
  PrefValues defaults;
  // Reached both for a missing file and for one that exists but fails to parse; a bad file is
  // overwritten with the defaults.
  bool written = WritePreferencesFile(folder, defaults);
  if (rewrote) *rewrote = written;
  return defaults;
}

bool WritePreferencesFile(const std::filesystem::path& folder, const PrefValues& v, std::string* why) {
  return WriteFileAtomic(folder / kPrefFileName, PreferencesText(v), why);
}

void ApplyPreferences(Design& d, const PrefValues& v) {
  // The stations and stitch length are set both on the design and in its Settings copy. UnitCode
  // is not applied here.
  d.NumStations = v.NumStations;
  d.StitchLength = v.StitchLength;
  Settings& s = d.Prefs;
  s.NumStations = v.NumStations;
  s.NumPrintStations = v.NumPrintStations;
  s.StitchLength = v.StitchLength;
  s.StitchMarkLength = v.StitchMarkLength;
  s.NumButtocks = v.NumButtocks;
  s.PuzzleJointGapExponent = v.PuzzleJointGapExponent;
}

PrefValues CurrentPreferences(const Design& d) {
  PrefValues v;
  v.NumStations = d.NumStations;
  v.NumPrintStations = d.Prefs.NumPrintStations;
  v.StitchLength = d.StitchLength;
  v.StitchMarkLength = d.Prefs.StitchMarkLength;
  v.NumButtocks = d.Prefs.NumButtocks;
  // Only a LengthFactor of exactly 1.0 gives code 1. Any other factor gives 2.
  v.UnitCode = d.Prefs.LengthFactor == 1.0 ? 1 : 2;
  v.PuzzleJointGapExponent = d.Prefs.PuzzleJointGapExponent;
  return v;
}

}  // namespace plankora
