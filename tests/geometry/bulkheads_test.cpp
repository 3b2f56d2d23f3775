/*
 * Tests for adding bulkheads to the end of an open design and removing them again, all on a hull
 * built by OpenHull. They check where each new bulkhead, its handle and its sheet position are
 * placed. They also check what is kept when bulkheads are added or removed, and that neither call
 * does anything while no design is open.
 */
#include "geometry/bulkheads.h"

#include <gtest/gtest.h>

#include "feature_hulls.h"

namespace plankora {
namespace {

using namespace plankora::testing;

// Sets the length scale with its square and cube, ten stations and a two-segment chine whose
// vertices 0 and 6 become the end vertices. DesignOpen is nonzero, which both calls require.
Design OpenHull(double L = 192) {
  Design d;
  d.DesignOpen = -1;
  d.LengthScale = L;
  d.LengthScaleSquared = L * L;
  d.LengthScaleCubed = L * L * L;
  d.NumStations = 10;
  const TwoSegmentChine c = AddTwoSegmentChine(d);
  d.EndVertices[1] = c.v[0];
  d.EndVertices[2] = c.v[6];
  return d;
}

TEST(AppendBulkhead, EachNewBulkheadTwelveInchesFurther) {
  Design d = OpenHull();
  for (int n = 1; n <= 3; ++n) {
    AppendBulkhead(d);
    ASSERT_EQ(d.NumBulkheads, n);
    // Bulkheads[n].X is a fraction of LengthScale: for n = 2 on 192, 24 / 192 = 0.125, and times
    // 192 gives 24. The handle holds the same place in inches.
    EXPECT_NEAR(d.Bulkheads[n].X * d.LengthScale, 12.0 * n, 1e-12);
    EXPECT_NEAR(d.BulkheadHandles[n].X, 12.0 * n, 1e-12);
    EXPECT_EQ(d.BulkheadHandles[n].Y, 0);
    EXPECT_EQ(d.BulkheadSheetPositions[n].X, 25.0 * n);
    EXPECT_EQ(d.BulkheadSheetPositions[n].Y, 60);
    EXPECT_EQ(d.BulkheadSheetPositions[n].Selected, 0);
  }
  EXPECT_NE(d.DesignModified, 0);
}

TEST(AppendBulkhead, EarlierBulkheadsKeepTheirPlaces) {
  Design d = OpenHull();
  AppendBulkhead(d);
  AppendBulkhead(d);
  d.Bulkheads[1].X = 0.3;
  d.BulkheadHandles[1] = Point2D{0.3 * d.LengthScale, 7, 0};
  d.BulkheadSheetPositions[2] = Point2D{140, 90, -1};
  d.SelectedBulkhead = 2;
  AppendBulkhead(d);
  EXPECT_EQ(d.Bulkheads[1].X, 0.3);
  EXPECT_EQ(d.BulkheadHandles[1].Y, 7);
  EXPECT_EQ(d.BulkheadSheetPositions[2].X, 140);
  EXPECT_EQ(d.BulkheadSheetPositions[2].Y, 90);
  // The new place comes from the count alone: the third lands at 3 × 12 = 36 even though bulkhead
  // 1 was moved to 0.3, and the selection is left as set.
  EXPECT_NEAR(d.BulkheadHandles[3].X, 36, 1e-12);
  EXPECT_EQ(d.SelectedBulkhead, 2);
}

TEST(AppendBulkhead, NoLimitOnTheirNumber) {
  // With L = 1000 the 60th place, 60 × 12 = 720, is still below the length scale.
  Design d = OpenHull(1000);
  for (int i = 0; i < 60; ++i) AppendBulkhead(d);
  ASSERT_EQ(d.NumBulkheads, 60);
  EXPECT_NEAR(d.BulkheadHandles[60].X, 720, 1e-9);
  EXPECT_NEAR(d.BulkheadHandles[51].X, 612, 1e-9);
  EXPECT_EQ(d.BulkheadSheetPositions[55].X, 25.0 * 55);
}

TEST(AppendBulkhead, OutlineIsBuiltAtOnce) {
  Design d = OpenHull();
  AppendBulkhead(d);
  AppendBulkhead(d);
  ASSERT_GE(d.Bulkheads[2].Points.size(), 2u);
  EXPECT_NEAR(d.Bulkheads[2].Points[1].X, d.Bulkheads[2].X, 1e-9);
  EXPECT_GT(d.Bulkheads[2].Points[1].Y, 0);
}

TEST(RemoveLastBulkhead, DropsTheHighestAndAddPlacesAFreshOne) {
  Design d = OpenHull();
  for (int i = 0; i < 3; ++i) AppendBulkhead(d);
  d.Bulkheads[3].X = 0.6;
  d.SelectedBulkhead = 1;
  d.DesignModified = 0;
  RemoveLastBulkhead(d);
  EXPECT_EQ(d.NumBulkheads, 2);
  EXPECT_NE(d.DesignModified, 0);
  EXPECT_EQ(d.SelectedBulkhead, 1);
  EXPECT_GE(d.Bulkheads.size(), 4u) << "the arrays keep their length";
  AppendBulkhead(d);
  EXPECT_EQ(d.NumBulkheads, 3);
  // The re-added third goes to 3 × 12 = 36, not to the dropped one's 0.6 × 192.
  EXPECT_NEAR(d.BulkheadHandles[3].X, 36, 1e-12) << "not the dropped one";
  EXPECT_NEAR(d.Bulkheads[3].X * d.LengthScale, 36, 1e-12);
}

TEST(RemoveLastBulkhead, NoneLeftStaysAtZero) {
  Design d = OpenHull();
  RemoveLastBulkhead(d);
  EXPECT_EQ(d.NumBulkheads, 0);
  EXPECT_EQ(d.DesignModified, 0);
  // Even with no bulkhead to drop, Stations is filled: NumStations + 1 = 11 entries.
  EXPECT_EQ(static_cast<int>(d.Stations.size()), d.NumStations + 1) << "the sections were rebuilt";
}

TEST(Bulkheads, NothingWithoutAnOpenDesign) {
  Design d = OpenHull();
  d.DesignOpen = 0;
  AppendBulkhead(d);
  EXPECT_EQ(d.NumBulkheads, 0);
  d.NumBulkheads = 1;
  RemoveLastBulkhead(d);
  EXPECT_EQ(d.NumBulkheads, 1);
  EXPECT_EQ(d.DesignModified, 0);
  EXPECT_TRUE(d.Stations.empty());
}

TEST(AppendBulkhead, CountBeyondTheArraysIsRepaired) {
  Design d = OpenHull();
  // The arrays grow to NumBulkheads + 1 = 6, slots 1 to 4 stay zero, and the new sheet X is 25 × 5
  // = 125.
  d.NumBulkheads = 4;  // arrays hold only element 0
  AppendBulkhead(d);
  EXPECT_EQ(d.NumBulkheads, 5);
  ASSERT_EQ(d.Bulkheads.size(), 6u);
  EXPECT_EQ(d.BulkheadSheetPositions[5].X, 125);
  EXPECT_EQ(d.Bulkheads[2].X, 0);
}

}  // namespace
}  // namespace plankora
