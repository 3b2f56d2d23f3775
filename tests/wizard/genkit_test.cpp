// The generators' kit rules that a whole design shows only indirectly.
#include <gtest/gtest.h>

#include <vector>

#include "wizard/generators/genkit.h"

namespace plankora {
namespace {

// A profile point with its two handles, inches; chine 1 of a three-chine end.
struct Stem {
  double Point, Upper, Lower;
};

// The holding passes move an overshooting handle back to the end, its point
// and the other handle by the same amount (the tangent keeps its direction);
// the upper handle is looked at first, the lower on what that left; a
// handle exactly at the end moves nothing.
TEST(GeneratorKit, HoldingPassesMoveThePointWithItsHandles) {
  const double L = 200;
  struct Row {
    const char* What;
    bool Bow;
    Stem Before, After;
  };
  const std::vector<Row> rows = {
      {"bow upper at -2", true, {1, -2, 4}, {3, 0, 6}},
      {"bow lower at -2", true, {1, 4, -2}, {3, 6, 0}},
      {"bow both ahead, upper first", true, {1, -2, -3}, {4, 1, 0}},
      {"bow handle exactly at 0", true, {1, 0, 2}, {1, 0, 2}},
      {"stern upper 2 beyond", false, {199, L + 2, 196}, {197, L, 194}},
      {"stern lower 2 beyond", false, {199, 196, L + 2}, {197, 194, L}},
      {"stern both beyond, upper first", false, {199, L + 2, L + 3}, {196, L - 1, L}},
      {"stern handle exactly at L", false, {199, L, 198}, {199, L, 198}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.What);
    const double endX = r.Bow ? 0 : L;
    std::vector<Point3D> P = {{endX, 20, 0}, {r.Before.Point, 10, 0}, {endX, 0, 0}};
    std::vector<Point3D> upper(3), lower(3);
    upper[1] = {r.Before.Upper, 12, 0};
    lower[1] = {r.Before.Lower, 8, 0};
    if (r.Bow)
      gen::HoldBowHandlesWithin(P, upper, lower, 2);
    else
      gen::HoldSternHandlesWithin(P, upper, lower, 2, L);
    EXPECT_EQ(P[1].X, r.After.Point);
    EXPECT_EQ(upper[1].X, r.After.Upper);
    EXPECT_EQ(lower[1].X, r.After.Lower);
    EXPECT_EQ(P[0].X, endX);  // the ends are not inner points
    EXPECT_EQ(P[1].Y, 10);
  }
}

// Of equal X the later chine is the tip, at either end.
TEST(GeneratorKit, ExtremeSearchLaterIndexWinsTies) {
  const std::vector<Point3D> P = {{3, 0, 0}, {1, 0, 0}, {1, 0, 0}, {5, 0, 0}, {5, 0, 0}, {2, 0, 0}};
  EXPECT_EQ(gen::ForemostIndex(P), 2);
  EXPECT_EQ(gen::AftmostIndex(P), 4);
}

}  // namespace
}  // namespace plankora
