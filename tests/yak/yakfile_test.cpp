#include "yak/yakfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "model/yakload.h"
#include "yak_fixtures.h"

namespace plankora {
namespace {

TEST(YakFilePasses, LiteralTextNormalisedThenStripped) {
  // A value with a blank, an empty element, a tag with an attribute and a
  // closing tag at the left margin.
  const std::string source = "<a>\n    <n>Two Words</n>\n    <e></e>\n    <t k=\"v\">5</t>\n</a>\n";
  const std::string pass1 = NormaliseYakTags(source.substr(0));
  EXPECT_EQ(pass1, "<a>\r\n<n>\r\nTwoWords\r\n</n>\r\n<e>\r\n</e>\r\n<t k=\"v\">\r\n5\r\n</t>\r\n</a>\r\n");
  EXPECT_EQ(StripYakTags(pass1), " 0\r\n 0\r\n 0\r\na\r\nn\r\nTwoWords\r\ne\r\nt k=\"v\"\r\n5\r\n\r\n");
}

TEST(YakFilePasses, OneLineElementsAndDeeperIndentation) {
  struct Case {
    const char* source;
    const char* pass1;
  } cases[] = {
      // One line: start tag, value and end tag become three lines.
      {"<root><v>12</v></root>", "<root>\r\n<v>\r\n12\r\n</v>\r\n</root>\r\n"},
      // A one-character value is split off the same way.
      {"<root><v>x</v></root>", "<root>\r\n<v>\r\nx\r\n</v>\r\n</root>\r\n"},
      // Eight blanks keep four after the join; outside tags they go.
      {"<root>\n        <v>1</v></root>", "<root>\r\n<v>\r\n1\r\n</v>\r\n</root>\r\n"},
      // An end tag right at the start finds no ">" before the output begins.
      {"x</v>", "x</v>\r\n"},
      {"abcde</v>", "abcde\r\n</v>\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(NormaliseYakTags(c.source), c.pass1) << c.source;
}

TEST(YakFilePasses, CountsOfIntegersSectionsAndLayouts) {
  struct Case {
    const char* source;
    const char* counts;
  } cases[] = {
      {"<s><integer-set><integer>1</integer><integer>2</integer></integer-set><integer>3</integer></s>",
       " 2\r\n 0\r\n 0\r\n"},
      // A slash in the opening tag's line does not start the set.
      {"<s><integer-set k=\"a/b\"><integer>1</integer></integer-set></s>", " 0\r\n 0\r\n 0\r\n"},
      {"<s><section-control>1</section-control><section-control></section-control>"
       "<form-layout/><form-layout></form-layout></s>",
       " 0\r\n 2\r\n 1\r\n"},
  };
  for (const Case& c : cases) {
    std::string pass2 = StripYakTags(NormaliseYakTags(c.source));
    EXPECT_EQ(pass2.substr(0, std::string(c.counts).size()), c.counts) << c.source;
  }
}

TEST(YakFileReader, FixtureKayakReadByPosition) {
  YakBlock previous;
  previous.YakMaxBeam = 77;  // the preview's result is not the reader's
  YakFileResult r = ReadYakText(yakfix::SmallYak(), previous);
  ASSERT_TRUE(r.Ok) << r.Reason;
  const YakBlock& y = r.Kayak;
  EXPECT_EQ(y.NumYakIntegers, 2);
  EXPECT_EQ(y.YakIntegers[1], 7);
  EXPECT_EQ(y.YakIntegers[2], -8);
  EXPECT_EQ(y.NumSectionControls, 3);
  EXPECT_EQ(y.NumYakLayoutPoints, 2);
  EXPECT_EQ(y.YakLayoutPoints.size(), 3u);
  EXPECT_EQ(y.YakText1, "TestKayak");
  EXPECT_EQ(y.YakText2, "Plankora");
  EXPECT_EQ(y.YakText3, "synthetic");
  EXPECT_EQ(y.YakHeaderNumber, 1);
  EXPECT_EQ(y.YakLengthMM, 5200);
  EXPECT_EQ(y.YakLength, 5200 / 25.4);
  EXPECT_EQ(y.YakWaterline, 100);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(y.YakHeaderIntegers[i], i + 2);
  EXPECT_EQ(y.YakDoubles[0], 0.35);
  EXPECT_EQ(y.YakDoubles[1], 1.5);
  EXPECT_EQ(y.YakDoubles[2], -2);
  EXPECT_EQ(y.SectionControls[2].Position, 50);
  EXPECT_EQ(y.SectionControls[2].Control1.X, 7500);
  EXPECT_EQ(y.SectionControls[2].Control3.Y, -6500);
  EXPECT_EQ(y.YakProfile1[2].Y, 170);
  EXPECT_EQ(y.YakProfile2[1].X, 600);
  EXPECT_EQ(y.YakProfile3[3].Y, 80);
  EXPECT_EQ(y.NumYakSpans, 2);
  EXPECT_EQ(y.YakSpans[1].Kind, 1);
  EXPECT_EQ(y.YakSpans[1].Label, "A");
  EXPECT_EQ(y.YakSpans[2].Label, "B");
  EXPECT_EQ(y.YakSpans[3].Kind, 0);
  EXPECT_EQ(y.YakSpans[2].Integers[4], 4);
  EXPECT_EQ(y.YakSpans[2].End.X, 3700);
  EXPECT_EQ(y.YakSpans[1].End.Y, -150);
  EXPECT_EQ(y.YakDeckCurve2[1].Tag2, 5);
  EXPECT_EQ(y.YakDeckCurve2[1].Tag3, 6);
  EXPECT_EQ(y.YakDeckCurve2[4].X, 1300);
  EXPECT_EQ(y.YakDeckCurve[4].Tag2, 3);
  EXPECT_EQ(y.YakDeckCurve[4].Tag3, 4);
  EXPECT_EQ(y.YakSheerCurve[4].X, 1733);  // the sheer in plan
  EXPECT_EQ(y.YakSheerCurve[10].X, 5200);
  EXPECT_EQ(y.YakHullCurve[7].Y, 185);
  EXPECT_EQ(y.YakHullCurve[13].X, 5200);
  EXPECT_EQ(y.YakSheerZCurve[1].Y, -60);  // the sheer's heights
  EXPECT_EQ(y.YakSheerZCurve[7].X, 5200);
  // The extents: the lowest deck Y, the deepest keel point, the widest sheer.
  EXPECT_EQ(y.YakDeckTop, -150);
  EXPECT_EQ(y.YakHullBottom, 185);
  EXPECT_EQ(y.YakMaxHalfBreadth, 290);
  EXPECT_EQ(y.YakMaxBeam, 77);
  // The table and the handle lengths are rebuilt.
  EXPECT_EQ(y.NumYakTableRows, 13);
  EXPECT_DOUBLE_EQ(y.YakDeck2HandleLength, std::hypot(400.0, 10.0));
  EXPECT_DOUBLE_EQ(y.YakDeckHandleLength, std::hypot(500.0, 15.0));
  EXPECT_DOUBLE_EQ(y.YakSpanHandle1, std::hypot(700.0, 10.0) / 3.01);
  EXPECT_DOUBLE_EQ(y.YakSpanHandle2, std::hypot(700.0, 20.0) / 3.01);
}

TEST(YakFileReader, CrLfFileReadsAsTheLfFile) {
  std::string lf = yakfix::SmallYak();
  std::string crlf;
  for (char c : lf) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  YakFileResult a = ReadYakText(lf, YakBlock{});
  YakFileResult b = ReadYakText(crlf, YakBlock{});
  ASSERT_TRUE(b.Ok) << b.Reason;
  EXPECT_EQ(a.Pass2, b.Pass2);
}

TEST(YakFileReader, DamagedFilesRefusedWithTheirReasonKeepingTheKayak) {
  struct Case {
    const char* from;
    const char* to;
    const char* reason;
  } cases[] = {
      {"<r2>1.5</r2>", "<r2>1,5</r2>", "comma (line 28)"},
      {"<r2>1.5</r2>", "<r2>1.5\r</r2>", "carriage return stands inside a line of the file (line 28)"},
      {"<length>5200</length>", "<length>long</length>", "a number is missing for the length (line 16"},
      {"<length>5200</length>", "<length>0</length>", "length is not above 0"},
      {"<units>1</units>", "<units>40000</units>", "a head value lies outside -32768 to 32767"},
      {"<integer>7</integer>", "<integer>-32769</integer>", "outside -32768 to 32767"},
      {"<count>2</count>", "<count>4</count>", "count of deck lines must lie between 1 and 3"},
      {"<count>2</count>", "<count>0</count>", "count of deck lines must lie between 1 and 3"},
      {"<breadth>7500</breadth>", "<breadth></breadth>", "a number is missing for a section's breadth"},
      {"<waterline>100</waterline>", "<waterline>1e999</waterline>", "a number is missing for the water line"},
      // The hull line's ends at one X.
      {"<x>5200</x>\n                <y>-60</y>\n            </point>\n        </keel>",
       "<x>0</x>\n                <y>-60</y>\n            </point>\n        </keel>", "hull line of the imported kayak has no length"},
      // The first section at the bow with the bow's own shape: the end span has no length.
      {"<position>20</position>\n            <pair>\n                <breadth>7000</breadth>\n                "
       "<height>0</height>\n            </pair>\n            <pair>\n                <breadth>0</breadth>\n"
       "                <height>6000</height>\n            </pair>\n            <pair>\n                "
       "<breadth>0</breadth>\n                <height>-6000</height>\n            </pair>\n            <pair>\n"
       "                <breadth>7000</breadth>",
       "<position>0</position>\n            <pair>\n                <breadth>10000</breadth>\n                "
       "<height>0</height>\n            </pair>\n            <pair>\n                <breadth>0</breadth>\n"
       "                <height>10000</height>\n            </pair>\n            <pair>\n                "
       "<breadth>0</breadth>\n                <height>-10000</height>\n            </pair>\n            <pair>\n"
       "                <breadth>10000</breadth>",
       "a section of the imported kayak lies at its end"},
  };
  YakBlock previous;
  previous.YakText1 = "the kayak before";
  previous.NumSectionControls = 1;
  for (const Case& c : cases) {
    std::string text = yakfix::SmallYak();
    size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    YakFileResult r = ReadYakText(text, previous);
    EXPECT_FALSE(r.Ok) << c.to;
    EXPECT_NE(r.Reason.find(c.reason), std::string::npos) << r.Reason;
    EXPECT_EQ(r.Kayak.YakText1, "the kayak before");
    EXPECT_EQ(r.Kayak.NumSectionControls, 1);
  }
}

TEST(YakFileReader, ShortAndEmptyFilesAndCountsOutOfRange) {
  std::string full = yakfix::SmallYak();
  // Cut inside the sheer's height, after the hull line.
  std::string cut = full.substr(0, full.find("<side>"));
  std::string many = "<k>";
  for (int i = 0; i < 10922; ++i) many += "<section-control></section-control>";
  many += "</k>";
  struct Case {
    std::string text;
    const char* reason;
  } cases[] = {
      {cut, "the file ends early"},
      {"", "count of section controls must lie between 1 and 10921"},
      {"<k>\n    <v>1</v>\n</k>\n", "count of section controls must lie between 1 and 10921"},
      {many, "count of section controls must lie between 1 and 10921"},
  };
  for (const Case& c : cases) {
    YakFileResult r = ReadYakText(c.text, YakBlock{});
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Reason.find(c.reason), std::string::npos) << r.Reason;
  }
}

// Three copies of one section at one place: the middle one coincides with
// both neighbours and its handles have no direction. The file is refused
// with that reason and the kayak before it kept.
TEST(YakFileReader, ASectionCoincidingWithBothNeighboursIsRefused) {
  std::string text = yakfix::SmallYak();
  const std::string open = "<section-control>", close = "</section-control>";
  const size_t first = text.find(open);
  const size_t firstEnd = text.find(close, first) + close.size();
  const size_t lastEnd = text.rfind(close) + close.size();
  ASSERT_NE(first, std::string::npos);
  const std::string one = text.substr(first, firstEnd - first);
  text.replace(first, lastEnd - first, one + "\n        " + one + "\n        " + one);
  YakBlock previous;
  previous.YakText1 = "the kayak before";
  YakFileResult r = ReadYakText(text, previous);
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Reason.find("two sections of the imported kayak coincide"), std::string::npos) << r.Reason;
  EXPECT_EQ(r.Kayak.YakText1, "the kayak before");
}

// The extents of a kayak whose block came without them (a design file keeps
// none): the same as the reader found, and each from its own curves only.
TEST(YakExtents, FromTheKayaksOwnCurves) {
  const YakFileResult read = ReadYakText(yakfix::SmallYak(), YakBlock{});
  ASSERT_TRUE(read.Ok) << read.Reason;
  struct Case {
    const char* what;
    void (*change)(YakBlock&);
    double deckTop, hullBottom, maxHalfBreadth;
  } cases[] = {
      {"as read", [](YakBlock&) {}, -150, 185, 290},
      {"a third deck line's end", [](YakBlock& y) { y.YakSpans[3].End.Y = -400; }, -400, 185, 290},
      {"the aft deck curve", [](YakBlock& y) { y.YakDeckCurve[2].Y = -500; }, -500, 185, 290},
      {"the hull line", [](YakBlock& y) { y.YakHullCurve[7].Y = 900; }, -150, 900, 290},
      {"the plan sheer's last point", [](YakBlock& y) { y.YakSheerCurve[10].Y = 1000; }, -150, 185, 1000},
      {"the sheer's heights count for none", [](YakBlock& y) { y.YakSheerZCurve[1].Y = -9999; }, -150, 185, 290},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    YakBlock y = read.Kayak;
    y.YakDeckTop = y.YakHullBottom = y.YakMaxHalfBreadth = 0;
    c.change(y);
    SetYakExtents(y);
    EXPECT_EQ(y.YakDeckTop, c.deckTop);
    EXPECT_EQ(y.YakHullBottom, c.hullBottom);
    EXPECT_EQ(y.YakMaxHalfBreadth, c.maxHalfBreadth);
  }
}

}  // namespace
}  // namespace plankora
