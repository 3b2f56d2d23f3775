/*
 * Checks the view layout: its 31-line text form, the lenient and strict rules of ParseLayout, how
 * LoadLayoutFile falls back to the default file and rewrites it, and how activating or swapping
 * views changes the order. File tests run in a scratch folder of their own. The parse tests split
 * kBuiltInBytes into lines and replace one line at a time.
 */
#include "shell/layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/textfile.h"
#include "../scratch_dir.h"

namespace plankora {
namespace {

namespace fs = std::filesystem;

// The built-in layout as written is one Boolean, then five blocks of a visible flag and four
// fractions, then five view numbers. Numbers are padded with blanks and lose their leading zero.
// Line index 2, the first block's first fraction, reads back as Views[kSideView].Left.
const std::string kBuiltInBytes =
    "False\r\n"
    "True\r\n 0 \r\n 0 \r\n 1 \r\n .25 \r\n"
    "True\r\n 0 \r\n .25 \r\n 1 \r\n .25 \r\n"
    "True\r\n 0 \r\n .5 \r\n 1 \r\n .25 \r\n"
    "True\r\n 0 \r\n .75 \r\n .666666666666667 \r\n .23 \r\n"
    "True\r\n .666666666666667 \r\n .75 \r\n .333333333333333 \r\n .23 \r\n"
    " 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n";

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

class LayoutFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name in the folder name keeps this fixture's tests out of each other's folders, and
    // ScratchDir adds the process id.
    dir_ = plankora::testing::ScratchDir(std::string("plankora_layout_") +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST(LayoutText, BuiltInLayoutByteForByte) { EXPECT_EQ(LayoutText(BuiltInLayout()), kBuiltInBytes); }

// The text rounds 2/3 to 15 digits, but the built-in layout holds the exact quotients; these
// compare doubles with EXPECT_EQ on purpose.
TEST(LayoutText, BuiltInFractionsAreTheExactQuotients) {
  ViewLayout l = BuiltInLayout();
  EXPECT_EQ(l.Views[kStationsView].Width, 2.0 / 3.0);
  EXPECT_EQ(l.Views[kVolDistView].Left, 2.0 / 3.0);
  EXPECT_EQ(l.Views[kVolDistView].Width, 1.0 / 3.0);
}

TEST(LayoutParse, LenientValues) {
  std::vector<std::string> lines = SplitLines(kBuiltInBytes);
  struct Case { const char* what; int line; std::string text; bool dataVisible; };
  const Case cases[] = {
      {"small letters", 0, "true", true},
      {"mixed case, blanks", 0, "  fAlSe ", false},
      {"minus one", 0, "-1", true},
      {"zero", 0, " 0 ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case copies the lines and changes only one, so a failure points at that line alone.
    std::vector<std::string> l = lines;
    l[c.line] = c.text;
    std::optional<ViewLayout> v = ParseLayout(l);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->DataVisible, c.dataVisible);
  }
  // Indexes 26 to 30 hold ViewOrder elements 1 to 5, and element 0 has no line. Rounding is half
  // to even, so 2.5 gives 2 and 3.5 gives 4.
  std::vector<std::string> l = lines;
  l[26] = " 2.5 ";   // ViewOrder element 1, half to even
  l[27] = " 3.5 ";
  l[28] = "9";       // kept, skipped when applied
  l[2] = "1.75";     // fractions outside 0..1 are kept
  std::optional<ViewLayout> v = ParseLayout(l);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->ViewOrder[1], 2);
  EXPECT_EQ(v->ViewOrder[2], 4);
  EXPECT_EQ(v->ViewOrder[3], 9);
  EXPECT_EQ(v->Views[kSideView].Left, 1.75);
}

TEST(LayoutParse, DamagedFilesAreRefused) {
  std::vector<std::string> lines = SplitLines(kBuiltInBytes);
  struct Case { const char* what; int line; std::string text; };
  const Case cases[] = {
      {"Boolean word misspelt", 0, "Yes"},
      {"visible flag empty", 6, ""},
      {"fraction not a number", 3, "a quarter"},
      {"view number outside 16 bits", 30, "70000"},
  };
  // One bad line refuses the whole file: a word that is neither true nor false nor a number, an
  // empty flag, a fraction that is no number, or a view number beyond 16 bits.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> l = lines;
    l[c.line] = c.text;
    EXPECT_FALSE(ParseLayout(l));
  }
  // Dropping the last line leaves 30, which is refused as well.
  lines.pop_back();
  EXPECT_FALSE(ParseLayout(lines)) << "30 lines";
}

TEST_F(LayoutFolder, MissingDefaultIsWrittenWithTheBuiltInLayout) {
  // "default" names defaultLayout.txt in the folder. LoadLayoutFile replaces the path argument
  // with that full name and creates the missing file with the built-in bytes.
  std::string path = "default";
  LoadedLayout l = LoadLayoutFile(dir_, path);
  EXPECT_EQ(path, (dir_ / "defaultLayout.txt").string());
  EXPECT_TRUE(l.UsedBuiltIn);
  EXPECT_TRUE(l.RewroteDefault);
  EXPECT_EQ(ReadAll(dir_ / "defaultLayout.txt"), kBuiltInBytes);
}

TEST_F(LayoutFolder, IntactDefaultIsReadNotRewritten) {
  // A layout with a hidden, moved view and a changed order shows that the loaded values come from
  // the file and that the file's bytes stay as they were.
  ViewLayout mine = BuiltInLayout();
  mine.DataVisible = true;
  mine.Views[kTopView].Visible = false;
  mine.Views[kTopView].Left = 0.125;
  mine.ViewOrder = {0, 3, 1, 2, 4, 5};
  ASSERT_TRUE(SaveLayoutFile(dir_ / "defaultLayout.txt", mine));
  std::string before = ReadAll(dir_ / "defaultLayout.txt");
  std::string path = "default";
  LoadedLayout l = LoadLayoutFile(dir_, path);
  EXPECT_FALSE(l.UsedBuiltIn);
  EXPECT_TRUE(l.Layout.DataVisible);
  // A hidden view keeps its fractions across a save and a load.
  EXPECT_FALSE(l.Layout.Views[kTopView].Visible);
  EXPECT_EQ(l.Layout.Views[kTopView].Left, 0.125);
  EXPECT_EQ(l.Layout.ViewOrder[1], 3);
  EXPECT_EQ(ReadAll(dir_ / "defaultLayout.txt"), before);
}

TEST_F(LayoutFolder, ShortDefaultIsRewritten) {
  std::vector<std::string> lines = SplitLines(kBuiltInBytes);
  std::string thirty;
  for (size_t i = 0; i + 1 < lines.size(); ++i) thirty += lines[i] + "\r\n";
  // The file is one line short and its first line is spoiled. The load takes the whole built-in
  // layout and writes it back over the file.
  thirty[0] = 'T';  // "Talse": anything read before the damage is dropped too
  WriteAll(dir_ / "defaultLayout.txt", thirty);
  std::string path = "default";
  LoadedLayout l = LoadLayoutFile(dir_, path);
  EXPECT_TRUE(l.UsedBuiltIn);
  EXPECT_TRUE(l.RewroteDefault);
  EXPECT_EQ(ReadAll(dir_ / "defaultLayout.txt"), kBuiltInBytes);
}

TEST_F(LayoutFolder, DamagedUserFileLeavesTheDefaultFileAlone) {
  ViewLayout mine = BuiltInLayout();
  mine.DataVisible = true;
  ASSERT_TRUE(SaveLayoutFile(dir_ / "defaultLayout.txt", mine));
  std::string before = ReadAll(dir_ / "defaultLayout.txt");
  // A damaged file the user chose gives the built-in layout, with DataVisible false. Neither that
  // file nor the default file is written.
  WriteAll(dir_ / "mine.txt", "True\r\nTrue\r\n");
  std::string path = (dir_ / "mine.txt").string();
  LoadedLayout l = LoadLayoutFile(dir_, path);
  EXPECT_TRUE(l.UsedBuiltIn);
  EXPECT_FALSE(l.RewroteDefault);
  EXPECT_FALSE(l.Layout.DataVisible);
  EXPECT_EQ(ReadAll(dir_ / "defaultLayout.txt"), before);
  EXPECT_EQ(ReadAll(dir_ / "mine.txt"), "True\r\nTrue\r\n");
  // The default file chosen by its full path is the default file.
  WriteAll(dir_ / "defaultLayout.txt", "broken");
  // The "." makes this spelling differ from the default path, yet it counts as the default file,
  // so the broken default is rewritten.
  std::string full = (dir_ / "." / "defaultLayout.txt").string();
  EXPECT_TRUE(LoadLayoutFile(dir_, full).RewroteDefault);
  EXPECT_EQ(ReadAll(dir_ / "defaultLayout.txt"), kBuiltInBytes);
}

// Element 0 stays put. The view is taken from its last place and put at element 1, and the entries
// between shift right by one, so view 4 in {0,3,1,2,4,5} gives {0,4,3,1,2,5}.
TEST(LayoutOrder, ActivatingMovesAViewToTheFront) {
  struct Case { std::array<int, 6> before; int view; std::array<int, 6> after; };
  const Case cases[] = {
      {{0, 3, 1, 2, 4, 5}, 4, {0, 4, 3, 1, 2, 5}},
      {{0, 1, 2, 3, 4, 5}, 1, {0, 1, 2, 3, 4, 5}},
      {{0, 1, 2, 3, 4, 5}, 5, {0, 5, 1, 2, 3, 4}},
      // A view missing from the order replaces the former first entry.
      {{0, 1, 2, 3, 4, 9}, 5, {0, 5, 2, 3, 4, 9}},
      // The last of two equal entries counts.
      {{0, 2, 1, 2, 4, 5}, 2, {0, 2, 2, 1, 4, 5}},
  };
  for (const Case& c : cases) {
    ViewLayout l;
    l.ViewOrder = c.before;
    MoveToFrontOfOrder(l, c.view);
    EXPECT_EQ(l.ViewOrder, c.after) << "view " << c.view;
  }
}

TEST(LayoutOrder, SwappingExchangesPlacesAndOrder) {
  ViewLayout l = BuiltInLayout();
  // A swap exchanges the whole place records, visible flag included, and the two entries in
  // ViewOrder, so {0,1,2,3,4,5} becomes {0,3,2,1,4,5}.
  SwapViewPlaces(l, kSideView, kBottomView);
  EXPECT_EQ(l.Views[kBottomView].Top, 0);
  EXPECT_EQ(l.Views[kSideView].Top, 0.5);
  EXPECT_EQ(l.Views[kSideView].Height, 0.25);
  EXPECT_EQ(l.ViewOrder, (std::array<int, 6>{0, 3, 2, 1, 4, 5}));
  l.Views[kTopView].Visible = false;
  l.Views[kTopView].Left = 0.3;
  // After the first swap kSideView holds the lower place, so this swap gives kTopView Top 0.5 and
  // passes the hidden flag and Left 0.3 to kSideView.
  SwapViewPlaces(l, kTopView, kSideView);
  EXPECT_FALSE(l.Views[kSideView].Visible);
  EXPECT_EQ(l.Views[kSideView].Left, 0.3);
  EXPECT_TRUE(l.Views[kTopView].Visible);
  EXPECT_EQ(l.Views[kTopView].Top, 0.5);
}

}  // namespace
}  // namespace plankora
