// The section chains and deck handle lengths derived from an imported kayak.
#include <gtest/gtest.h>

#include <cmath>

#include "model/yakload.h"

namespace plankora {
namespace {

// Sections whose four control pairs are (100k, 200k) for chain k.
YakBlock Block(std::vector<double> positions, double hullStart = 0, double hullEnd = 1000) {
  YakBlock y;
  y.YakXScale = 1.0;
  y.NumSectionControls = static_cast<int>(positions.size());
  y.SectionControls.assign(positions.size() + 1, SectionControl{});
  for (size_t i = 0; i < positions.size(); ++i) {
    SectionControl& s = y.SectionControls[i + 1];
    s.Position = positions[i];
    Point2D* c[] = {&s.Control1, &s.Control2, &s.Control3, &s.Control4};
    for (int k = 0; k < 4; ++k) {
      c[k]->X = 100.0 * (k + 1) + 10.0 * static_cast<double>(i);
      c[k]->Y = 200.0 * (k + 1) + 20.0 * static_cast<double>(i);
    }
  }
  y.YakHullCurve[1].X = hullStart;
  y.YakHullCurve[13].X = hullEnd;
  y.NumYakSpans = 1;
  return y;
}

TEST(YakTables, OneSectionMakesTwoFlatSegments) {
  YakBlock y = Block({40});
  ASSERT_TRUE(DeriveYakTables(y));
  EXPECT_EQ(y.NumYakTableRows, 7);
  ASSERT_EQ(y.YakTableRows.size(), 8u);
  const double f = 0.033333;
  const double z[] = {0, 400 - (400 - f * 400), 400 - f * 400, 400, 400 + f * 600, 1000 - (400 + f * 600 - 400),
                      1000};
  for (int r = 0; r <= 6; ++r) {
    SCOPED_TRACE(r);
    const Point3D& p = y.YakTableRows[r].Control2Point;
    EXPECT_DOUBLE_EQ(p.X, 200);
    EXPECT_DOUBLE_EQ(p.Y, 400);
    EXPECT_NEAR(p.Z, z[r], 1e-9);
  }
  const SectionControl& unused = y.YakTableRows[7];
  EXPECT_EQ(unused.Control1Point.Z, 0);
  EXPECT_EQ(unused.Position, 0);
}

TEST(YakTables, InnerHandlesFollowTheNeighbouringSections) {
  YakBlock y = Block({25, 75});
  y.YakXScale = 2.0;
  ASSERT_TRUE(DeriveYakTables(y));
  EXPECT_EQ(y.NumYakTableRows, 10);
  // Row 4 is the handle after section 1, towards section 2, and keeps its
  // own X and Y (chain 1's X times the X scale).
  const Point3D& A = y.YakTableRows[0].Control1Point;
  const Point3D& P = y.YakTableRows[3].Control1Point;
  const Point3D& B = y.YakTableRows[6].Control1Point;
  double L = std::sqrt((B.X - A.X) * (B.X - A.X) + (B.Y - A.Y) * (B.Y - A.Y) + (B.Z - A.Z) * (B.Z - A.Z));
  double d2 = 0.033333 * std::sqrt((B.X - P.X) * (B.X - P.X) + (B.Y - P.Y) * (B.Y - P.Y) + (B.Z - P.Z) * (B.Z - P.Z));
  const Point3D& h = y.YakTableRows[4].Control1Point;
  EXPECT_NEAR(h.X, 2.0 * (P.X + d2 * (B.X - A.X) / L), 1e-9);
  EXPECT_NEAR(h.Y, P.Y + d2 * (B.Y - A.Y) / L, 1e-9);
  EXPECT_NEAR(h.Z, P.Z + d2 * (B.Z - A.Z) / L, 1e-9);
  // Chain 2 has no X scale.
  const Point3D& h2 = y.YakTableRows[4].Control2Point;
  EXPECT_LT(h2.X, 250);
  // The end segments carry the end sections' values.
  EXPECT_DOUBLE_EQ(y.YakTableRows[2].Control1Point.X, 100);
  EXPECT_DOUBLE_EQ(y.YakTableRows[8].Control1Point.Y, 220);
}

TEST(YakTables, SectionZIsMeasuredFromZero) {
  YakBlock y = Block({0, 50}, 10, 1010);
  ASSERT_TRUE(DeriveYakTables(y));
  EXPECT_DOUBLE_EQ(y.YakTableRows[3].Control1Point.Z, 0);
  EXPECT_DOUBLE_EQ(y.YakTableRows[0].Control1Point.Z, 10);
}

TEST(YakTables, DeckAndSpanHandleLengths) {
  YakBlock y = Block({50});
  y.YakDeckCurve[1] = {0, 0, 0};
  y.YakDeckCurve[2] = {3, 4, 99};  // Z plays no part
  y.YakDeckCurve2[3] = {1, 1, 0};
  y.YakDeckCurve2[4] = {7, 9, 0};
  y.YakSpans[1].End.X = 301;
  y.YakSpans[2].End.Y = 30.1;
  y.YakSpans[3].End.X = 60.2;
  y.YakSpanHandle2 = -1;
  y.YakSpanHandle3 = -1;
  for (int spans : {1, 2, 3}) {
    SCOPED_TRACE(spans);
    y.NumYakSpans = spans;
    ASSERT_TRUE(DeriveYakTables(y));
    EXPECT_DOUBLE_EQ(y.YakDeckHandleLength, 5);
    EXPECT_DOUBLE_EQ(y.YakDeck2HandleLength, 10);
    EXPECT_DOUBLE_EQ(y.YakSpanHandle1, 100);
    EXPECT_DOUBLE_EQ(y.YakSpanHandle2, spans >= 2 ? 10 : -1);
    EXPECT_DOUBLE_EQ(y.YakSpanHandle3, spans >= 3 ? 20 : -1);
  }
}

TEST(YakTables, BlocksThatLeaveAHandleUndefinedAreRefused) {
  struct Case {
    const char* what;
    YakBlock block;
  } cases[] = {
      {"no section", Block({})},
      {"a section at the hull's start", Block({0})},
      {"a section at the hull's end", Block({100})},
      {"a hull of no length", Block({50}, 0, 0)},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.block.YakDeckHandleLength = 42;
    std::string reason;
    EXPECT_FALSE(DeriveYakTables(c.block, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(c.block.YakDeckHandleLength, 42);
    EXPECT_EQ(c.block.NumYakTableRows, 0);
  }
}

// Neighbouring sections that coincide leave a section's handle without a
// direction. The curve-file variant splits the chord at d1 / (d1 + d2) and is
// stuck only when a section coincides with both neighbours; the design-file
// variant runs from the previous to the next row and is stuck when those two
// coincide, whatever lies between them.
TEST(YakTables, CoincidingNeighboursAreRefusedAsEachVariantMeetsThem) {
  auto sameAsFirst = [](YakBlock y, std::vector<size_t> sections) {
    for (size_t i : sections) y.SectionControls[i] = y.SectionControls[1];
    return y;
  };
  struct Case {
    const char* what;
    YakBlock block;
    YakTableVariant variant;
    bool refused;
  } cases[] = {
      {"three at one place, curve file", sameAsFirst(Block({50, 50, 50}), {2, 3}), YakTableVariant::CurveFile, true},
      {"three at one place, design file", sameAsFirst(Block({50, 50, 50}), {2, 3}), YakTableVariant::DesignFile,
       true},
      {"outer two at one place, curve file", sameAsFirst(Block({50, 60, 50}), {3}), YakTableVariant::CurveFile,
       false},
      {"outer two at one place, design file", sameAsFirst(Block({50, 60, 50}), {3}), YakTableVariant::DesignFile,
       true},
      {"two at one place, curve file", sameAsFirst(Block({50, 50, 70}), {2}), YakTableVariant::CurveFile, false},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.block.YakDeckHandleLength = 42;
    std::string reason;
    EXPECT_EQ(DeriveYakTables(c.block, &reason, c.variant), !c.refused);
    if (c.refused) {
      EXPECT_EQ(reason, "two sections of the imported kayak coincide");
      EXPECT_EQ(c.block.YakDeckHandleLength, 42);
      EXPECT_EQ(c.block.NumYakTableRows, 0);
    } else {
      EXPECT_EQ(c.block.NumYakTableRows, 13);
      for (const SectionControl& r : c.block.YakTableRows)
        for (const Point3D* p : {&r.Control1Point, &r.Control2Point, &r.Control3Point, &r.Control4Point})
          EXPECT_TRUE(std::isfinite(p->X) && std::isfinite(p->Y) && std::isfinite(p->Z));
    }
  }
}

}  // namespace
}  // namespace plankora
