/*
 * Checks the geometry and text helpers of the plans image with no drawing. ShownPart turns scroll
 * positions and view edges into sheet bounds, the ruler mark builders give one mark per inch or
 * centimetre with flags for labels and grid lines, and the label helpers format bulkhead positions
 * and the credit line. PassesTileTest decides which shapes a tile draws.
 */
#include "export/plansimage.h"

#include <gtest/gtest.h>

namespace plankora {
namespace {

// Collects K of each mark whose flag, picked by member pointer, is set, keeping mark order.
std::vector<long long> Ks(const std::vector<RulerMark>& marks, bool RulerMark::*what) {
  std::vector<long long> ks;
  for (const auto& m : marks)
    if (m.*what) ks.push_back(m.K);
  return ks;
}

TEST(PlansImageRulers, ShownPartFollowsTheScrollBars) {
  PlansSheetFrame f;
  f.HScroll1 = 110;
  f.VScroll1 = 95;
  f.SheetViewLeft = -3;
  f.SheetViewRight = 60;
  f.SheetViewTop = 50;
  f.SheetViewBottom = -2;
  // The expected bounds are the view edges shifted by 10 in x and 5 in y for these scroll values.
  ShownSheetPart p = ShownPart(f);
  EXPECT_EQ(p.XMin, 7);
  EXPECT_EQ(p.XMax, 70);
  EXPECT_EQ(p.YMin, 3);
  EXPECT_EQ(p.YMax, 55);
}

TEST(PlansImageRulers, InchesTickEveryInchLabelEveryFootGridEveryTile) {
  auto h = HorizontalRulerMarks({-13, 25.5, 0, 0}, 1.0, 6);
  ASSERT_EQ(h.size(), 39u);  // -13 .. 25
  EXPECT_EQ(h.front().K, -13);
  EXPECT_EQ(h.back().K, 25);
  EXPECT_EQ(Ks(h, &RulerMark::Label), (std::vector<long long>{-12, 0, 12, 24}));
  EXPECT_EQ(Ks(h, &RulerMark::GridLine), (std::vector<long long>{-12, -6, 0, 6, 12, 18, 24}));
  // Index i holds K = i - 13, so h[1], h[13] and h[25] are the marks at -12, 0 and 12.
  EXPECT_EQ(h[1].Text, "-12 ");
  EXPECT_EQ(h[13].Text, " 0 ");
  EXPECT_EQ(h[25].Text, " 12 ");
  EXPECT_TRUE(h[2].Text.empty());

  // A tile height of 7.5: horizontal grid lines where y / 7.5 is whole.
  auto v = VerticalRulerMarks({0, 0, 0, 46}, 1.0, 7.5);
  EXPECT_EQ(Ks(v, &RulerMark::GridLine), (std::vector<long long>{0, 15, 30, 45}));
  EXPECT_EQ(Ks(v, &RulerMark::Label), (std::vector<long long>{0, 12, 24, 36}));
}

TEST(PlansImageRulers, CentimetresTickEveryCentimetreLabelEveryMetre) {
  // 0 to 100 inches is 0 to 254 cm.
  auto h = HorizontalRulerMarks({0, 100, 0, 0}, 2.54, 6);
  // One mark per centimetre from 0 to 254 inclusive.
  ASSERT_EQ(h.size(), 255u);
  // Position stays in inches: 127 cm is 127 / 2.54.
  EXPECT_DOUBLE_EQ(h[127].Position, 127 / 2.54);
  EXPECT_EQ(Ks(h, &RulerMark::Label), (std::vector<long long>{0, 100, 200}));
  EXPECT_EQ(h[0].Text, "0m");
  EXPECT_EQ(h[100].Text, "1m");
  EXPECT_EQ(h[200].Text, "2m");
  EXPECT_EQ(Ks(h, &RulerMark::GridLine).size(), 26u);  // every 10 cm
  auto v = VerticalRulerMarks({0, 0, -10, 10}, 2.54, 6);
  // -10 to 10 inches spans -25.4 to 25.4 cm, so the 10 cm grid lines are -20 through 20.
  EXPECT_EQ(Ks(v, &RulerMark::GridLine), (std::vector<long long>{-20, -10, 0, 10, 20}));
}

TEST(PlansImageLabels, BulkheadLabelAndCreditLine) {
  // 24.456 / 204 x 204 rounds to 24.46; in centimetres 24.456 x 2.54 = 62.118 gives 62.12.
  EXPECT_EQ(BulkheadLabelText(1, 24.456 / 204, 204, 1.0, "\""), "#1 @24.46\"");
  EXPECT_EQ(BulkheadLabelText(1, 24.456 / 204, 204, 2.54, " cm"), "#1 @62.12 cm");
  EXPECT_EQ(BulkheadLabelText(3, 0.5, 100, 1.0, "\""), "#3 @50\"");
  // The folder and only the last extension are dropped, for either path separator.
  EXPECT_EQ(CreditLineText("/home/me/boats/kayak.pko"), "Plankora kayak");
  EXPECT_EQ(CreditLineText("C:\\boats\\sea.kayak.pko"), "Plankora sea.kayak");
  EXPECT_EQ(CreditLineText(""), "Plankora ");
}

TEST(PlansImageTileTest, SkippedOnlyWhenOutsideBothColumnAndRow) {
  // Tile x 6..12, y 12..6.
  struct Case {
    double x0, y0, x1, y1;
    bool drawn;
  };
  const Case cases[] = {
      {7, 7, 8, 8, true},      // inside
      {20, 8, 30, 9, true},    // same row, another column: drawn and clipped
      {7, 30, 8, 40, true},    // same column, another row
      {20, 30, 30, 40, false}, // another row and another column
      {0, 0, 6, 6, true},      // touching the corner
      {12.5, 12.5, 20, 20, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PassesTileTest(c.x0, c.y0, c.x1, c.y1, 6, 12, 12, 6), c.drawn) << c.x0 << "," << c.y0;
}

}  // namespace
}  // namespace plankora
