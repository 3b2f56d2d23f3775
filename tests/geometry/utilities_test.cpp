/*
 * Table tests for the helpers of geometry/utilities.h. FormatFraction writes a value as a whole
 * part truncated toward zero plus a fraction rounded to the given denominator and reduced, joined
 * by two spaces or a dash; it gives an empty string for unparsable text or a whole part outside
 * int range. JointsValid requires the puzzle joints of each panel to keep the same strict order at
 * top and bottom. PanelIndexList and DivideDoubleBezier are checked on worked cases, the latter
 * both by length and by parameter.
 */
#include "geometry/utilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <tuple>

namespace plankora {
namespace {

struct FractionRow {
  double value;
  int den;
  bool dash;
  const char* expected;
};

TEST(FormatFraction, WholeAndReducedFraction) {
  // Worked: 12.5 leaves 0.5, times 16 is 8 sixteenths, reduced to 1/2; a fraction that rounds up
  // to the full denominator adds one to the whole part and drops the fraction.
  const FractionRow rows[] = {
      {12.5, 16, false, "12  1/2"},
      {3.0625, 16, false, "3  1/16"},
      {7.97, 16, false, "8"},       // 15.52 sixteenths round to 16: carries into the whole
      {4, 16, false, "4"},
      {2.5, 16, true, "2-1/2"},
      {2.5, 16, false, "2  1/2"},
      {0.03, 16, false, "0"},       // 0.48 rounds to 0
      {5.99, 16, false, "6"},       // 15.84 rounds to 16
      {2.75, 0, false, "2"},        // denominator 0: whole part alone
      {-2.25, 16, false, "-2  1/4"},  // whole part truncated toward zero
      {1.375, 8, false, "1  3/8"},
      {0.5, 16, false, "0  1/2"},
      {1.03125, 16, false, "1  1/16"},  // half a sixteenth rounds away from zero
      {6.75, 4, true, "6-3/4"},
  };
  for (const FractionRow& r : rows)
    EXPECT_EQ(FormatFraction(r.value, r.den, r.dash), r.expected) << r.value << " / " << r.den;
}

TEST(FormatFraction, NegativeValuesKeepTheirSign) {
  // The minus sign is written even when the whole part truncates to 0.
  EXPECT_EQ(FormatFraction(-0.5, 16, false), "-0  1/2");
  EXPECT_EQ(FormatFraction(-5.99, 16, false), "-6");
  EXPECT_EQ(FormatFraction(-0.99, 16, true), "-1");
}

TEST(FormatFraction, TextValues) {
  // Text is trimmed of spaces and parsed; empty or non-numeric text gives an empty string.
  EXPECT_EQ(FormatFraction(std::string_view(""), 16, false), "");
  EXPECT_EQ(FormatFraction(std::string_view("abc"), 16, false), "");
  EXPECT_EQ(FormatFraction(std::string_view("12.5"), 16, false), "12  1/2");
  EXPECT_EQ(FormatFraction(std::string_view(" 3.0625 "), 16, true), "3-1/16");
}

TEST(FormatFraction, ValuesBeyondTheWholeRangeGiveNothing) {
  // 3e9 is past the largest int and NaN has no whole part, so both give nothing; 2147483647.5
  // still fits and keeps its half.
  EXPECT_EQ(FormatFraction(3e9, 16, false), "");
  EXPECT_EQ(FormatFraction(std::numeric_limits<double>::quiet_NaN(), 16, false), "");
  EXPECT_EQ(FormatFraction(2147483647.5, 16, false), "2147483647  1/2");
}

// Builds a design holding only the given joints as (panel, top X, bottom X), with NumJoints set to
// their count.
Design WithJoints(std::initializer_list<std::tuple<int, double, double>> joints) {
  Design d;
  for (const auto& [panel, top, bottom] : joints) {
    PuzzleJoint j;
    j.Panel = panel;
    j.TopX = top;
    j.BottomX = bottom;
    d.PuzzleJoints.push_back(j);
  }
  d.NumJoints = static_cast<int>(joints.size());
  return d;
}

TEST(JointsValid, JointsOfOnePanelMustNotCrossOrTouch) {
  // Two joints of one panel pass only when the one with the smaller top X also has the smaller
  // bottom X; equal tops or bottoms count as touching. Joints on different panels are never
  // compared, and array order does not matter, so a crossing pair is found even with another
  // panel's joint between them.
  struct Row {
    Design design;
    bool valid;
    const char* what;
  } rows[] = {
      {WithJoints({}), true, "no joints"},
      {WithJoints({{1, 10, 18}}), true, "one joint"},
      {WithJoints({{1, 10, 12}, {1, 20, 18}}), true, "apart"},
      {WithJoints({{1, 10, 18}, {1, 20, 12}}), false, "crossing"},
      {WithJoints({{1, 10, 12}, {1, 10, 18}}), false, "equal tops"},
      {WithJoints({{1, 10, 18}, {1, 20, 18}}), false, "equal bottoms"},
      {WithJoints({{1, 10, 18}, {2, 20, 12}}), true, "crossing numbers on two panels"},
      {WithJoints({{1, 30, 32}, {1, 10, 12}, {1, 20, 22}}), true, "three apart, unsorted"},
      {WithJoints({{1, 10, 12}, {2, 5, 5}, {1, 20, 8}}), false, "bad pair not adjacent"},
  };
  for (const Row& r : rows) EXPECT_EQ(JointsValid(r.design), r.valid) << r.what;
}

TEST(JointsValid, CountBeyondTheArrayIsNotRead) {
  Design d = WithJoints({{1, 10, 12}, {1, 20, 22}});
  d.NumJoints = 40;
  EXPECT_TRUE(JointsValid(d));
}

TEST(PanelIndexList, Rows) {
  struct Row {
    int n, m;
    const char* expected;
  } rows[] = {
      {4, 2, "3,7,12,16,17,15,10,11,6,"},
      {4, 4, "3,7,11,15,16,17,14,10,6,"},
      {1, 1, "3,4,5,"},
      {2, 1, "3,8,9,6,7,"},
      {3, 3, "3,7,11,12,13,10,6,"},
  };
  // Each number in the expected strings is followed by a comma, the last one included.
  for (const Row& r : rows) EXPECT_EQ(PanelIndexList(r.n, r.m), r.expected) << r.n << "," << r.m;
}

TEST(PanelIndexList, HoldsTwoNPlusOneNumbers) {
  // For every 1 <= m <= n up to 8 the list ends with a comma and holds 2n + 1 numbers, e.g. 9 for
  // n = 4.
  for (int n = 1; n <= 8; ++n) {
    for (int m = 1; m <= n; ++m) {
      const std::string text = PanelIndexList(n, m);
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(text.back(), ',');
      EXPECT_EQ(std::count(text.begin(), text.end(), ','), 2 * n + 1) << n << "," << m;
    }
  }
}

}  // namespace
}  // namespace plankora

namespace plankora {
namespace {

// A point on the X axis unless Y or Z is given; the DivideDoubleBezier tests lay their straight
// curves along X.
Point3D At(double x, double y = 0, double z = 0) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

TEST(DivideDoubleBezier, EqualCurvesShareTheStepsByLength) {
  // Two straight unit curves along X, handles at thirds.
  std::vector<double> params(6, -1);
  std::vector<Point3D> points(6);
  Point3D q3 = At(2, 0, 0);
  q3.Flag = -1;  // copied whole
  // Arguments: the first curve P0..P3, the second from P3 through two handles to q3, the step
  // count n, the output params and points, and the division mode (1, by length, here).
  const DoubleBezierDivision r = DivideDoubleBezier(At(0), At(1.0 / 3), At(2.0 / 3), At(1), At(4.0 / 3),
                                                    At(5.0 / 3), q3, 5, params, points, 1);
  EXPECT_NEAR(r.Length1, 0.999, 1e-9);
  EXPECT_NEAR(r.Length2, 0.999, 1e-9);
  EXPECT_NEAR(r.Total, 1.998, 1e-9);
  // Each curve measures 0.999 of the 1.998 total, so the first gets floor(5 * 0.999 / 1.998) =
  // floor(2.5) = 2 steps and the second the remaining 3.
  EXPECT_EQ(r.Steps1, 2);
  EXPECT_EQ(r.Steps2, 3);
  EXPECT_EQ(r.TotalSteps, 5);
  // n + 1 points are written, the first at P0 and the last at q3.
  EXPECT_EQ(points[0].X, 0);
  EXPECT_EQ(points[5].X, 2);
  EXPECT_EQ(points[5].Flag, -1);
  EXPECT_EQ(params[0], 0);
  EXPECT_EQ(params[1], -1) << "only parameter 0 is written by length";
  // Points step about 0.4 along the joined line (on the 0.01 grid, one step
  // past the closest).
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(points[i].X, 0.4 * i, 0.02) << i;
  for (int i = 1; i <= 4; ++i) EXPECT_GT(points[i].X, points[i - 1].X) << i;
}

TEST(DivideDoubleBezier, ByParameterEachCurveEvenly) {
  std::vector<double> params;
  std::vector<Point3D> points;
  // The first curve is a third of the total length: m = floor(4 / 3) = 1.
  const DoubleBezierDivision r = DivideDoubleBezier(At(0), At(1.0 / 3), At(2.0 / 3), At(1), At(5.0 / 3),
                                                    At(7.0 / 3), At(3), 4, params, points, 0);
  ASSERT_EQ(r.Steps1, 1);
  // Starting from empty vectors, the call grows both to n + 1 entries.
  ASSERT_EQ(params.size(), 5u);
  // The second curve, X = 1 + 2t, gets the other 3 steps, at X 5/3, 7/3 and 3.
  const double xs[] = {0, 1, 5.0 / 3, 7.0 / 3, 3};
  const double ts[] = {0, 0.25, 0.25, 0.5, 0.75};
  for (int i = 0; i <= 4; ++i) {
    EXPECT_NEAR(points[i].X, xs[i], 1e-12) << i;
    EXPECT_NEAR(params[i], ts[i], 1e-12) << i;
  }
}

TEST(DivideDoubleBezier, ShortFirstCurveGetsOneParameterStep) {
  std::vector<double> params;
  std::vector<Point3D> points;
  // First curve of no length: by length m = 0, by parameter m becomes 1.
  EXPECT_EQ(DivideDoubleBezier(At(0), At(0), At(0), At(0), At(1), At(2), At(3), 3, params, points, 1).Steps1, 0);
  const DoubleBezierDivision r = DivideDoubleBezier(At(0), At(0), At(0), At(0), At(1), At(2), At(3), 3, params, points, 2);
  EXPECT_EQ(r.Steps1, 1);
  EXPECT_EQ(r.Steps2, 2);
  EXPECT_NEAR(points[3].X, 3, 1e-12);
}

TEST(DivideDoubleBezier, NothingToDivide) {
  std::vector<double> params(3, 7);
  std::vector<Point3D> points(3);
  const DoubleBezierDivision r = DivideDoubleBezier(At(1), At(1), At(1), At(1), At(1), At(1), At(1), 2, params, points, 1);
  // Seven equal points have no length, so nothing is divided and params keeps its 7; a step count
  // of 0 leaves it untouched as well.
  EXPECT_EQ(r.Total, 0);
  EXPECT_EQ(r.TotalSteps, 0);
  EXPECT_EQ(params[0], 7);
  DivideDoubleBezier(At(0), At(1), At(2), At(3), At(4), At(5), At(6), 0, params, points, 1);
  EXPECT_EQ(params[0], 7);
}

}  // namespace
}  // namespace plankora
