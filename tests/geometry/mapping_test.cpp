/*
 * Tests the view helpers. MakeMapping copies a viewport and a window rectangle into a ViewMapping
 * of origins and extents plus a map mode picked by a flag. The rectangle helpers give size and
 * origin. PickDistance measures from a mouse position to a model point in the plane named by a
 * mode string.
 */
#include "geometry/mapping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plankora {
namespace {

// Extents are right minus left and bottom minus top: 1100 − (−100) = 1200 and 450 − (−50) = 500.
// The flag false gives map mode 8, true gives 7.
TEST(MakeMapping, TakesOriginsAndExtentsOfBothRectangles) {
  const ViewRect v{0, 0, 400, 300};
  const ViewRect w{-100, -50, 1100, 450};
  const ViewMapping m = MakeMapping(v, w, false);
  EXPECT_EQ(m.ViewportOrgX, 0);
  EXPECT_EQ(m.ViewportOrgY, 0);
  EXPECT_EQ(m.ViewportExtX, 400);
  EXPECT_EQ(m.ViewportExtY, 300);
  EXPECT_EQ(m.WindowOrgX, -100);
  EXPECT_EQ(m.WindowOrgY, -50);
  EXPECT_EQ(m.WindowExtX, 1200);
  EXPECT_EQ(m.WindowExtY, 500);
  EXPECT_EQ(m.MapMode, 8);
  EXPECT_EQ(MakeMapping(v, w, true).MapMode, 7);
}

TEST(MakeMapping, OffsetViewportAndFlippedWindow) {
  // A window rectangle whose bottom lies above its top (a y-up model) gives a
  // negative extent.
  const ViewMapping m = MakeMapping({10, 20, 110, 70}, {0, 500, 2000, -100}, false);
  // The Y extent is −100 − 500 = −600, with the origin kept at the window's top, 500.
  EXPECT_EQ(m.ViewportOrgX, 10);
  EXPECT_EQ(m.ViewportOrgY, 20);
  EXPECT_EQ(m.ViewportExtX, 100);
  EXPECT_EQ(m.ViewportExtY, 50);
  EXPECT_EQ(m.WindowOrgY, 500);
  EXPECT_EQ(m.WindowExtY, -600);
}

// ViewRect is {left, top, right, bottom}: width 7 − (−3) = 10, height 24 − 4 = 20.
TEST(Rects, SizeAndOrigin) {
  const ViewRect r{-3, 4, 7, 24};
  EXPECT_EQ(RectWidth(r), 10);
  EXPECT_EQ(RectHeight(r), 20);
  EXPECT_EQ(RectSize(r).X, 10);
  EXPECT_EQ(RectSize(r).Y, 20);
  EXPECT_EQ(RectOrigin(r).X, -3);
  EXPECT_EQ(RectOrigin(r).Y, 4);
}

TEST(PickDistance, ModesPickTheirPlane) {
  Design d;
  d.LengthScale = 100;
  Point3D p;
  p.X = 0.5;   // 50 inches
  p.Y = 0.1;   // 10 inches
  p.Z = 0.2;   // 20 inches
  struct Row {
    const char* mode;
    double mx, my, expected;
  } rows[] = {
      {"XY", 47, 14, 5},          // (50 - 47, 10 - 14)
      {"XZ", 50, 20, 0},          // Z runs along the mouse's Y
      {"XZ", 44, 28, 10},
      {"ZY", 23, 14, 5},          // (20 - 23, 10 - 14)
      {"normal", 0.5 + 3, 0.1 - 4, 5},  // unscaled
      {"xy", 1000, 1000, 0},      // modes are case-sensitive
      {"", 1000, 1000, 0},
      {"XYZ", 1000, 1000, 0},
  };
  // Scaled modes multiply the point by LengthScale 100; for example, XZ against (44, 28) gives (50
  // − 44, 20 − 28) = (6, −8), distance 10. Unknown modes give 0.
  for (const Row& r : rows)
    EXPECT_NEAR(PickDistance(d, r.mx, r.my, p, r.mode), r.expected, 1e-12) << r.mode;
}

TEST(PickDistance, NormalIgnoresLengthScale) {
  Point3D p;
  p.X = 3;
  p.Y = 4;
  Design a, b;
  a.LengthScale = 1;
  b.LengthScale = 250;
  // "normal" uses raw coordinates: (3, 4) gives 5 at any scale, while XY at scale 250 gives (750,
  // 1000) and 1250.
  EXPECT_DOUBLE_EQ(PickDistance(a, 0, 0, p, "normal"), 5);
  EXPECT_DOUBLE_EQ(PickDistance(b, 0, 0, p, "normal"), 5);
  EXPECT_DOUBLE_EQ(PickDistance(b, 0, 0, p, "XY"), 1250);
}

}  // namespace
}  // namespace plankora
