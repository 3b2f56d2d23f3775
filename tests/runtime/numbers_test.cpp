/*
 * Tests pin down the text form numbers take in design files: how FormatFileDouble, FormatFileInt
 * and FormatFileFlag write values, how ParseNumber and LeadingNumber read them back, how
 * RoundToInt16 rounds, and how SplitLines and LineWriter break and join lines.
 */
#include "runtime/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/textfile.h"

namespace plankora {
namespace {

// A value that is not negative takes a leading space where a negative takes its minus, and every
// number ends in a space. A zero before the point is dropped. Exponent form starts at 1E+15 and
// below .0001, and 0.1 + 0.2 prints as .3 at 15 significant digits.
TEST(FileNumbers, WrittenAsTheFilesHoldThem) {
  struct Row { double v; const char* text; };
  const Row rows[] = {
      {12, " 12 "},
      {-3, "-3 "},
      {0.25, " .25 "},
      {-0.25, "-.25 "},
      {16.5, " 16.5 "},
      {0, " 0 "},
      {2.0 / 3.0, " .666666666666667 "},
      {100, " 100 "},
      {1000, " 1000 "},
      {0.0001, " .0001 "},
      {1e-7, " 1E-07 "},
      {123456789012345.0, " 123456789012345 "},
      {1e15, " 1E+15 "},
      {1.5e20, " 1.5E+20 "},
      {0.1 + 0.2, " .3 "},
      {86.1825503, " 86.1825503 "},
  };
  for (const auto& r : rows) EXPECT_EQ(FormatFileDouble(r.v), r.text) << r.v;
  EXPECT_EQ(FormatFileInt(12), " 12 ");
  EXPECT_EQ(FormatFileInt(-1), "-1 ");
  EXPECT_EQ(FormatFileFlag(true), "-1 ");
  EXPECT_EQ(FormatFileFlag(false), " 0 ");
}

// Unlike the file form, nothing is padded and the leading zero stays; 518.16 / 2.54 still prints
// as 204.
TEST(FileNumbers, GeneralFormat) {
  struct Row { double v; const char* text; };
  const Row rows[] = {
      {36 * 2.54, "91.44"}, {518.16 / 2.54, "204"}, {0.25, "0.25"}, {-3, "-3"}, {0, "0"},
      {200 * 0.45359237, "90.718474"},
  };
  for (const auto& r : rows) EXPECT_EQ(FormatGeneral(r.v), r.text) << r.v;
}

// ParseNumber takes only a whole number, with surrounding spaces allowed. LeadingNumber reads any
// leading number and gives 0 when there is none, so "1e" gives 1.
TEST(FileNumbers, StrictAndLeadingReads) {
  struct Row { const char* text; bool ok; double strict; double leading; };
  const Row rows[] = {
      {" 12 ", true, 12, 12},
      {"-3 ", true, -3, -3},
      {" .25 ", true, 0.25, 0.25},
      {"0.25", true, 0.25, 0.25},
      {"1E-07", true, 1e-7, 1e-7},
      {" 1.5e+20", true, 1.5e20, 1.5e20},
      {"", false, 0, 0},
      {"abc", false, 0, 0},
      {"12abc", false, 0, 12},
      {"  36 in", false, 0, 36},
      {"1 2", false, 0, 1},
      {"-", false, 0, 0},
      {".", false, 0, 0},
      {"1e", false, 0, 1},
  };
  for (const auto& r : rows) {
    auto v = ParseNumber(r.text);
    EXPECT_EQ(v.has_value(), r.ok) << r.text;
    if (v) { EXPECT_DOUBLE_EQ(*v, r.strict) << r.text; }
    EXPECT_DOUBLE_EQ(LeadingNumber(r.text), r.leading) << r.text;
  }
}

// Halves round to even, so 2.5 gives 2 and -1.5 gives -2. NaN, or a result outside -32768..32767,
// gives no value.
TEST(FileNumbers, RoundingIntoSixteenBits) {
  struct Row { double v; bool ok; int r; };
  const Row rows[] = {
      {0.5, true, 0}, {1.5, true, 2}, {2.5, true, 2}, {-0.5, true, 0}, {-1.5, true, -2},
      {2.4999, true, 2}, {32767, true, 32767}, {32767.5, false, 0}, {-32768, true, -32768},
      {-32768.6, false, 0}, {NAN, false, 0},
  };
  for (const auto& r : rows) {
    auto v = RoundToInt16(r.v);
    EXPECT_EQ(v.has_value(), r.ok) << r.v;
    if (v) { EXPECT_EQ(*v, r.r) << r.v; }
  }
}

// The written text keeps 15 significant digits, so reading it back gives RoundTo15(v), not v.
TEST(FileNumbers, WrittenValuesReadBackTo15Digits) {
  for (double v : {1.0 / 3.0, -2.0 / 7.0, 123.456789012345678, 1e-9, 6.02e23}) {
    std::string s = FormatFileDouble(v);
    auto back = ParseNumber(s);
    ASSERT_TRUE(back) << s;
    EXPECT_EQ(*back, RoundTo15(v)) << s;
  }
}

// Empty lines between breaks are kept, but a final CRLF adds no empty line. LineWriter ends each
// number with CRLF.
TEST(TextFiles, LinesSplitOnCrLfAndLf) {
  auto lines = SplitLines("a\r\nb\nc\r\n\r\nlast");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "a");
  EXPECT_EQ(lines[1], "b");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "last");
  EXPECT_TRUE(SplitLines("").empty());
  LineWriter w;
  w.Int(100);
  w.Double(0.25);
  EXPECT_EQ(w.Text(), " 100 \r\n .25 \r\n");
}

}  // namespace
}  // namespace plankora
