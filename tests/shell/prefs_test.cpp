/*
 * Checks the seven-value preferences file prf: its text form, and how ReadPreferencesFile creates
 * a missing file, replaces a damaged one with defaults and leaves a readable one alone. It also
 * checks how values move between a Design and PrefValues. File tests run in a scratch folder per
 * test and read and write prf there directly.
 */
#include "shell/prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/design.h"
#include "runtime/textfile.h"
#include "../scratch_dir.h"

namespace plankora {
namespace {

namespace fs = std::filesystem;

// The defaults in order are stations 100, print stations 1000, stitch length 4, stitch mark .25,
// buttocks 3, unit code 1 and gap exponent 7. Each is padded with blanks and ends with CR LF.
const std::string kDefaultBytes = " 100 \r\n 1000 \r\n 4 \r\n .25 \r\n 3 \r\n 1 \r\n 7 \r\n";

class PrefsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = plankora::testing::ScratchDir(std::string("plankora_prefs_") +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Binary mode writes the bytes unchanged, so CR LF endings and missing final lines reach the
  // file exactly as given.
  void Write(const std::string& bytes) { std::ofstream(dir_ / "prf", std::ios::binary) << bytes; }
  std::string Read() {
    std::ifstream in(dir_ / "prf", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

TEST(PrefsText, DefaultsAreWrittenAsTheFileHoldsThem) {
  EXPECT_EQ(PreferencesText(PrefValues{}), kDefaultBytes);
}

TEST_F(PrefsFolder, MissingFileIsCreatedWithDefaults) {
  bool rewrote = false;
  // The flag reports that the file was written; here it was missing, so it is created.
  PrefValues v = ReadPreferencesFile(dir_, &rewrote);
  EXPECT_TRUE(rewrote);
  EXPECT_EQ(Read(), kDefaultBytes);
  EXPECT_EQ(v.NumStations, 100);
  EXPECT_EQ(v.UnitCode, 1);
}

// Every damaged file gives all seven defaults (values read before the damage
// included) and is rewritten with the default lines.
TEST_F(PrefsFolder, UnreadableFilesFallBackToDefaultsAndAreRewritten) {
  struct Case { const char* what; std::string bytes; };
  // Values out of range count as damage just as unreadable text does: stations of 0 or less, 5000
  // print stations, a negative stitch or buttock count, 30000 buttocks, and gap exponents 0, 4, 8
  // or -3000. The readable cases below accept exponents 5, 6 and 7.
  const Case cases[] = {
      {"six lines", " 50 \r\n 1500 \r\n 2 \r\n .5 \r\n 5 \r\n 2 \r\n"},
      {"empty", ""},
      {"not a number", " 50 \r\n 1500 \r\n 2 \r\n abc \r\n 5 \r\n 2 \r\n 6 \r\n"},
      {"two numbers on a line", " 50 \r\n 1500 \r\n 2 3 \r\n .5 \r\n 5 \r\n 2 \r\n 6 \r\n"},
      {"outside 16 bits", " 50 \r\n 1500 \r\n 2 \r\n .5 \r\n 5 \r\n 40000 \r\n 6 \r\n"},
      {"no stations", " 0 \r\n 1500 \r\n 2 \r\n .5 \r\n 5 \r\n 2 \r\n 6 \r\n"},
      {"negative stations", "-20 \r\n 1500 \r\n 2 \r\n .5 \r\n 5 \r\n 2 \r\n 6 \r\n"},
      {"too many print stations", " 50 \r\n 5000 \r\n 2 \r\n .5 \r\n 5 \r\n 2 \r\n 6 \r\n"},
      {"negative stitch", " 50 \r\n 1500 \r\n-2 \r\n .5 \r\n 5 \r\n 2 \r\n 6 \r\n"},
      {"huge buttock count", " 50 \r\n 1500 \r\n 2 \r\n .5 \r\n 30000 \r\n 2 \r\n 6 \r\n"},
      {"negative buttock count", " 50 \r\n 1500 \r\n 2 \r\n .5 \r\n-1 \r\n 2 \r\n 6 \r\n"},
      {"negative gap exponent", " 50 \r\n 1500 \r\n 2 \r\n .5 \r\n 5 \r\n 2 \r\n-3000 \r\n"},
      {"a gap of one inch", " 50 \r\n 1500 \r\n 2 \r\n .5 \r\n 5 \r\n 2 \r\n 0 \r\n"},
      {"a gap of 1/16 inch", " 50 \r\n 1500 \r\n 2 \r\n .5 \r\n 5 \r\n 2 \r\n 4 \r\n"},
      {"a gap of 1/256 inch", " 50 \r\n 1500 \r\n 2 \r\n .5 \r\n 5 \r\n 2 \r\n 8 \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.bytes);
    bool rewrote = false;
    PrefValues v = ReadPreferencesFile(dir_, &rewrote);
    EXPECT_TRUE(rewrote);
    EXPECT_EQ(Read(), kDefaultBytes);
    EXPECT_EQ(v.NumStations, 100);
    EXPECT_EQ(v.NumPrintStations, 1000);
    EXPECT_EQ(v.StitchLength, 4);
    EXPECT_EQ(v.StitchMarkLength, 0.25);
    EXPECT_EQ(v.NumButtocks, 3);
    EXPECT_EQ(v.UnitCode, 1);
    EXPECT_EQ(v.PuzzleJointGapExponent, 7);
  }
}

TEST_F(PrefsFolder, ReadableFileIsTakenAndLeftAlone) {
  struct Case { const char* what; std::string bytes; PrefValues want; };
  // Lines after the seventh are ignored and LF endings are accepted. Whole-number fields round
  // half to even (50.5 to 50, 2.5 to 2), while stitch length is a fraction and keeps 2.5.
  const Case cases[] = {
      {"metric, LF ends, extra lines", "51\n1501\n2.5\n.125\n5\n2\n6\nignored\n",
       {51, 1501, 2.5, 0.125, 5, 2, 6}},
      {"blanks around, halves to even", "  50.5  \r\n 1000 \r\n 0 \r\n 0 \r\n 2.5 \r\n 0 \r\n 5 \r\n",
       {50, 1000, 0, 0, 2, 0, 5}},
      {"unit code 3 and a gap of 1/128 inch", " 11 \r\n 2001 \r\n 4 \r\n .25 \r\n 0 \r\n 3 \r\n 7 \r\n",
       {11, 2001, 4, 0.25, 0, 3, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.bytes);
    // rewrote starts true, so the test sees the reader set it to false.
    bool rewrote = true;
    PrefValues v = ReadPreferencesFile(dir_, &rewrote);
    EXPECT_FALSE(rewrote);
    EXPECT_EQ(Read(), c.bytes);
    EXPECT_EQ(v.NumStations, c.want.NumStations);
    EXPECT_EQ(v.NumPrintStations, c.want.NumPrintStations);
    EXPECT_EQ(v.StitchLength, c.want.StitchLength);
    EXPECT_EQ(v.StitchMarkLength, c.want.StitchMarkLength);
    EXPECT_EQ(v.NumButtocks, c.want.NumButtocks);
    EXPECT_EQ(v.UnitCode, c.want.UnitCode);
    EXPECT_EQ(v.PuzzleJointGapExponent, c.want.PuzzleJointGapExponent);
  }
}

TEST_F(PrefsFolder, WrittenValuesReadBack) {
  PrefValues v{42, 1801, 3.5, 0.375, 4, 2, 5};
  ASSERT_TRUE(WritePreferencesFile(dir_, v));
  // Values below one are written without a leading zero, as ".375", just like the defaults.
  EXPECT_EQ(Read(), " 42 \r\n 1801 \r\n 3.5 \r\n .375 \r\n 4 \r\n 2 \r\n 5 \r\n");
  PrefValues back = ReadPreferencesFile(dir_);
  EXPECT_EQ(back.NumStations, 42);
  EXPECT_EQ(back.StitchMarkLength, 0.375);
  EXPECT_EQ(back.UnitCode, 2);
}

TEST(PrefsDesign, StationsAndStitchesLiveInTheDesign) {
  Design d;
  // ApplyPreferences puts stations and stitch length into the design itself and print stations
  // into d.Prefs.
  ApplyPreferences(d, PrefValues{42, 1801, 3.5, 0.375, 4, 2, 5});
  EXPECT_EQ(d.NumStations, 42);
  EXPECT_EQ(d.StitchLength, 3.5);
  EXPECT_EQ(d.Prefs.NumPrintStations, 1801);
  // A design file replaces the design's own count; prf then stores that one.
  d.NumStations = 60;
  d.Prefs.LengthFactor = 2.54;
  // CurrentPreferences takes the design's own station count, and the unit code follows
  // LengthFactor: 2.54 gives 2 and 1.0 gives 1.
  PrefValues v = CurrentPreferences(d);
  EXPECT_EQ(v.NumStations, 60);
  EXPECT_EQ(v.UnitCode, 2);
  d.Prefs.LengthFactor = 1.0;
  EXPECT_EQ(CurrentPreferences(d).UnitCode, 1);
}

}  // namespace
}  // namespace plankora
