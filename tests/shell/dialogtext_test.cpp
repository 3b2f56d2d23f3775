/*
 * Checks the helpers that turn a "|"-separated filter string into a NUL-separated dialog list,
 * pick pairs from that list, build name filters and patterns that ignore case, set dialog flag
 * bits, and finish file names. Each test compares fixed inputs with literal results, and the "s"
 * suffix keeps embedded NULs in the expected strings.
 */
#include "shell/dialogtext.h"

#include <gtest/gtest.h>

namespace plankora {
namespace {

using namespace std::string_literals;

TEST(DialogFilters, ConvertedToTheSystemList) {
  EXPECT_EQ(ConvertFilter("TXT Files (*.TXT)|*.TXT|All Files (*.*)|*.*"),
            "TXT Files (*.TXT)\0*.TXT\0All Files (*.*)\0*.*\0\0"s);
  // A colon splits like "|".
  EXPECT_EQ(ConvertFilter("a:b|c"), "a\0b\0c\0\0"s);
  // An empty filter still gets the two closing NULs, so the result is never an empty string.
  EXPECT_EQ(ConvertFilter(""), "\0\0"s);
}

TEST(DialogFilters, FilterEntryPicksOnePair) {
  // Indexes count from 1. Each entry is a description and its pattern with the single NUL between
  // them kept, so index 3 on a two-pair list lands on the closing NUL.
  const std::string list = ConvertFilter("TXT Files (*.TXT)|*.TXT|All Files (*.*)|*.*");
  struct Case { int index; std::string want; };
  const Case cases[] = {
      {1, "TXT Files (*.TXT)\0*.TXT"s},
      {2, "All Files (*.*)\0*.*"s},
      // Past the last pair the scan runs to the end of the list: the last NUL.
      {3, "\0"s},
      {4, ""},
      {0, ""},
      {-1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FilterEntry(list, c.index), c.want) << c.index;
  EXPECT_EQ(FilterEntry("", 1), "");
  // A list without its closing NULs: the last pair runs to the end.
  EXPECT_EQ(FilterEntry("a\0b\0c\0d"s, 2), "c\0d"s);
  // With no NUL no pair can be found, so even index 1 gives nothing.
  EXPECT_EQ(FilterEntry("no nul at all", 1), "");
}

TEST(DialogFilters, TrimAtNull) {
  // Everything from the first NUL on is dropped, and a string without one comes back whole.
  EXPECT_EQ(TrimAtNull("C:/x.pko\0\0\0junk"s), "C:/x.pko");
  EXPECT_EQ(TrimAtNull("no nul"), "no nul");
  EXPECT_EQ(TrimAtNull(""), "");
}

TEST(DialogFilters, PairsAndQtFormMatchEitherCase) {
  std::vector<FilterPair> pairs = FilterPairs(ConvertFilter("PKO Files (*.PKO)|*.PKO|All Files (*.*)|*.*"));
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].Description, "PKO Files (*.PKO)");
  EXPECT_EQ(pairs[0].Pattern, "*.PKO");
  // Each letter of the pattern becomes a two-letter bracket class, so "PKO" gives "[pP][kK][oO]".
  // A ";" becomes a blank and digits stay as they are.
  EXPECT_EQ(QtNameFilter(pairs[0]), "PKO Files (*.PKO) (*.[pP][kK][oO])");
  // "*.*" means every file, also names without a dot.
  EXPECT_EQ(QtNameFilter(pairs[1]), "All Files (*.*) (*)");
  EXPECT_EQ(QtNameFilter({"Two", "*.a;*.b2"}), "Two (*.[aA] *.[bB]2)");
}

TEST(DialogFilters, PatternsMatchWithoutRegardToCase) {
  struct Case { const char* name; const char* patterns; bool match; };
  // A match must cover the whole name, so "hull.pko.bak" fails. "?" stands for one character and
  // ";" separates alternatives.
  const Case cases[] = {
      {"Design 1.pko", "*.PKO", true},
      {"HULL.PKO", "*.PKO", true},
      {"hull.Pko", "*.pko", true},
      {"hull.pko.bak", "*.PKO", false},
      {"hull.txt", "*.PKO", false},
      {"layout", "*.*", true},
      {"a.csv", "*.TXT;*.CSV", true},
      {"a1.txt", "a?.TXT", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesFilterPattern(c.name, c.patterns), c.match) << c.name << " " << c.patterns;
}

TEST(DialogFlags, RecordFlags) {
  // Hook and template bits are always cleared.
  EXPECT_EQ(OpenDialogFlags(0x60 | 0x8, true, false, false, false), 0x1000 | 0x8);
  EXPECT_EQ(OpenDialogFlags(0, true, true, true, true), 0x1000 | 0x200 | 0x1 | 0x4);
  // Save flags keep 0x4 in both calls, add 0x2 only when the flag is true, and drop the input bit
  // 0x20.
  EXPECT_EQ(SaveDialogFlags(0, true), 0x2 | 0x4);
  EXPECT_EQ(SaveDialogFlags(0x20, false), 0x4);
}

TEST(DialogNames, DefaultExtensionAndTitle) {
  EXPECT_EQ(AddDefaultExtension("/home/u/mine", "TXT"), "/home/u/mine.TXT");
  EXPECT_EQ(AddDefaultExtension("/home/u/mine.txt", "TXT"), "/home/u/mine.txt");
  // The extension is added only when the last path component has no dot. The dot in the folder
  // "u.d" does not count, and an empty extension adds nothing.
  EXPECT_EQ(AddDefaultExtension("/home/u.d/mine", "PKO"), "/home/u.d/mine.PKO");
  EXPECT_EQ(AddDefaultExtension("/home/u/mine", ""), "/home/u/mine");
  EXPECT_EQ(FileTitleOf("/home/u/Design 1.pko"), "Design 1.pko");
  // The title is what follows the last separator, whether "/" or "\\".
  EXPECT_EQ(FileTitleOf("C:\\boats\\k.PKO"), "k.PKO");
}

}  // namespace
}  // namespace plankora
