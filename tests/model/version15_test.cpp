// Version "1.5" design files: the imported kayak's bindings and block.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/designfile.h"
#include "model_fixtures.h"
#include "runtime/textfile.h"

namespace plankora {
namespace {

using namespace modeltest;

// The kayak block is the file's tail: 167 lines, one per kayak integer and
// nine per section control.
size_t BlockStart(const std::vector<std::string>& lines, int integers, int sections) {
  return lines.size() - static_cast<size_t>(167 + integers + 9 * sections);
}

TEST(Version15, BindingsAndBlockAreRead) {
  Design d;
  ASSERT_TRUE(ReadDesign(Fixture("model/full-1.5-kayak.pko"), d).ok());
  EXPECT_EQ(d.FileVersion, "1.5");
  const YakBlock& y = d.Yak;
  EXPECT_EQ(y.IsYakBased, -1);
  EXPECT_EQ(y.NumYakIntegers, 2);
  EXPECT_EQ(y.NumSectionControls, 3);
  EXPECT_EQ(y.NumYakLayoutPoints, 4);
  EXPECT_EQ(y.YakLayoutPoints.size(), 5u);
  EXPECT_EQ(y.YakText2, "Sea kayak");
  EXPECT_EQ(y.YakHeaderNumber, 12);
  EXPECT_DOUBLE_EQ(y.YakLength, 205);
  EXPECT_DOUBLE_EQ(y.YakWaterline, -115);
  EXPECT_EQ(y.YakHeaderIntegers[13], 14);
  EXPECT_EQ(y.YakIntegers[2], 7);
  EXPECT_DOUBLE_EQ(y.YakDoubles[3], -2);
  EXPECT_DOUBLE_EQ(y.SectionControls[2].Position, 50);
  EXPECT_DOUBLE_EQ(y.SectionControls[3].Control4.Y, 7900);
  EXPECT_EQ(y.NumYakSpans, 2);
  EXPECT_EQ(y.YakSpans[3].Label, "C");
  EXPECT_EQ(y.YakDeckCurve2[1].Tag3, 3);
  EXPECT_EQ(y.YakDeckCurve[4].Tag2, 4);
  EXPECT_DOUBLE_EQ(y.YakHullCurve[13].X, 5200);
  for (const Point3D& p : y.YakSheerCurve) {
    EXPECT_EQ(p.Z, 0);
    EXPECT_EQ(p.Flag, 0);
  }
  // Derived on loading.
  EXPECT_EQ(y.NumYakTableRows, 13);
  EXPECT_DOUBLE_EQ(y.YakSpanHandle1, 100);  // a span of 301 over 3.01
  EXPECT_DOUBLE_EQ(y.YakDeckHandleLength, 5);

  // Bound vertices and segments.
  int boundVertices = 0;
  for (int v = 1; v <= d.NumVertices; ++v) boundVertices += d.Vertices[v].YakCurve != 0;
  EXPECT_EQ(boundVertices, 2);
  EXPECT_EQ(d.Segments[1].YakCurve, 1);
  // The keel's stern half: its list runs down the bow transom, along its two
  // halves and up the stern transom.
  const Chine& keel = d.Chines[d.NumChines];
  ASSERT_EQ(keel.NumProfileSegments, 10);
  EXPECT_EQ(d.Segments[keel.ProfileSegments[6]].YakCurve, 2);
}

TEST(Version15, WrittenInItsOwnFormReadsBackWhole) {
  for (const char* name : {"model/full-1.5-kayak.pko", "model/full-1.5-plain.pko"}) {
    SCOPED_TRACE(name);
    Design d;
    ASSERT_TRUE(ReadDesign(Fixture(name), d, AsStored()).ok());
    EXPECT_EQ(SaveFormFor(d), DesignFileForm::V15);
    std::string text = WriteDesignText(d, DesignFileForm::V15);
    EXPECT_EQ(text, Slurp(Fixture(name)));
    Design again;
    ASSERT_TRUE(ReadDesignText(text, again, AsStored()).ok());
    EXPECT_EQ(WriteDesignText(again, DesignFileForm::V15), text);
    EXPECT_EQ(again.Yak.NumYakTableRows, d.Yak.NumYakTableRows);
  }
}

TEST(Version15, WrittenAsCurrentVersionLosesOnlyTheKayak) {
  Design d;
  ASSERT_TRUE(ReadDesign(Fixture("model/full-1.5-kayak.pko"), d, AsStored()).ok());
  // The fixture is the full design with bindings and a block added.
  EXPECT_EQ(WriteDesignText(d, DesignFileForm::V141), Slurp(Fixture("full.pko")));
}

TEST(Version15, PlainFileKeepsTheKayakInMemory) {
  Design d;
  d.Yak.YakLength = 123;  // an earlier design's imported kayak
  ASSERT_TRUE(ReadDesign(Fixture("model/full-1.5-plain.pko"), d).ok());
  EXPECT_EQ(d.Yak.IsYakBased, 0);
  EXPECT_DOUBLE_EQ(d.Yak.YakLength, 123);
}

TEST(Version15, SpanHandlesBeyondTheSpanCountKeepTheirValues) {
  Design d;
  d.Yak.YakSpanHandle2 = 1.5;
  d.Yak.YakSpanHandle3 = 7.5;
  ASSERT_TRUE(ReadDesign(Fixture("model/full-1.5-kayak.pko"), d).ok());
  EXPECT_NE(d.Yak.YakSpanHandle2, 1.5);  // two spans: the second is computed
  EXPECT_DOUBLE_EQ(d.Yak.YakSpanHandle3, 7.5);
}

TEST(Version15, WholeNumberLinesRoundHalfToEven) {
  const std::vector<std::string> good = *ReadLines(Fixture("model/full-1.5-kayak.pko"));
  const size_t start = BlockStart(good, 2, 3);
  ASSERT_EQ(good[start], " 1 ");
  struct Case {
    const char* line;
    double waterline;
  } cases[] = {{"12.5", 12}, {"13.5", 14}, {"-2.5", -2}, {" -1.15E2 ", -115}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = good;
    lines[start + 10] = c.line;  // line 20.11, the water line
    Design d;
    ASSERT_TRUE(ReadDesignLines(lines, d).ok());
    EXPECT_DOUBLE_EQ(d.Yak.YakWaterline, c.waterline);
  }
}

// The lengths keep their fractions: a 5200 mm kayak is 204.724409448819 inches.
TEST(Version15, LengthLinesReadAsDoubles) {
  const std::vector<std::string> good = *ReadLines(Fixture("model/full-1.5-kayak.pko"));
  const size_t start = BlockStart(good, 2, 3);
  struct Case {
    const char* line;
    double length;
  } cases[] = {{"203.9", 203.9}, {" 204.724409448819 ", 204.724409448819}, {" 2.05E2 ", 205}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = good;
    lines[start + 8] = c.line;  // line 20.9, the length in millimetres
    lines[start + 9] = c.line;  // line 20.10, the length in inches
    Design d;
    ASSERT_TRUE(ReadDesignLines(lines, d).ok());
    EXPECT_EQ(d.Yak.YakLengthMM, c.length);
    EXPECT_EQ(d.Yak.YakLength, c.length);
  }
}

TEST(Version15, FlagLineReadsItsLeadingNumber) {
  const std::vector<std::string> good = *ReadLines(Fixture("model/full-1.5-kayak.pko"));
  const size_t start = BlockStart(good, 2, 3);
  struct Case {
    const char* line;
    bool based;
  } cases[] = {{"1", true}, {"-1", true}, {"2", true}, {"0", false}, {"yes", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = good;
    lines[start] = c.line;
    if (!c.based) lines.resize(start + 1);  // the block is that one line
    Design d;
    DesignReadResult r = ReadDesignLines(lines, d);
    ASSERT_TRUE(r.ok()) << r.Reason;
    EXPECT_EQ(d.Yak.IsYakBased != 0, c.based);
  }
}

TEST(Version15, DamagedBlockIsRefused) {
  const std::vector<std::string> good = *ReadLines(Fixture("model/full-1.5-kayak.pko"));
  const size_t start = BlockStart(good, 2, 3);
  struct Case {
    const char* what;
    size_t line;  // from the block's first line
    const char* value;
  };
  ASSERT_EQ(good[start + 82], " 2 ");
  const Case cases[] = {
      {"no section controls", 2, "0"},
      {"negative kayak integers", 1, "-4"},
      {"more sections than lines", 2, "900"},
      {"negative layout points", 3, "-1"},
      {"four spans", 82, "4"},  // line 20.19, the span count
      {"no spans", 82, "0"},
      {"letters for a section value", 35, "wide"},
      {"letters for a double", 28, "half"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = good;
    lines[start + c.line] = c.value;
    Design d;
    EXPECT_EQ(ReadDesignLines(lines, d).Status, DesignReadStatus::Damaged);
  }
  std::vector<std::string> cut(good.begin(), good.end() - 5);
  Design d;
  EXPECT_EQ(ReadDesignLines(cut, d).Status, DesignReadStatus::Damaged);
  // A refused block leaves no kayak half read in the design given.
  EXPECT_EQ(d.Yak.IsYakBased, 0);
}

}  // namespace
}  // namespace plankora
