// The picture box draws offscreen; these tests probe its pixels.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/PictureBox.h"
#include "platform/PictureBoxMapping.h"

#include <stdexcept>
#include <vector>

using plankora::PictureBox;
using plankora::PointL;
using plankora::RGB;

namespace {

const int kWhite = RGB(255, 255, 255);
const int kRed = RGB(255, 0, 0);
const int kBlue = RGB(0, 0, 255);
const int kGreen = RGB(0, 200, 0);

// A 200 x 100 picture with the user window (-10, 60)-(190, -40): one unit a
// pixel, Y upward, the origin at pixel (10, 60).
struct Fixture {
  PictureBox pic;
  Fixture() {
    pic.resize(200, 100);
    pic.Cls();
    pic.Scale(-10, 60, 190, -40);
  }
  int At(double x, double y) {
    const QPoint p = pic.ToPixel(x, y);
    return pic.PixelColor(p.x(), p.y());
  }
};

}  // namespace

TEST(PictureBox, UserScaleGrowsUpwardAndDrawsWithoutShowing) {
  Fixture f;
  ASSERT_FALSE(f.pic.isVisible());
  EXPECT_EQ(f.pic.ToPixel(0, 0), QPoint(10, 60));
  EXPECT_EQ(f.pic.ToPixel(10, 20), QPoint(20, 40));  // up is toward row 0
  f.pic.PSet(10, 20, kRed);
  EXPECT_EQ(f.pic.PixelColor(20, 40), kRed);
  EXPECT_EQ(f.pic.PixelColor(20, 80), kWhite);
  // Pixel back to user units.
  const QPointF u = f.pic.FromPixel(20, 40);
  EXPECT_DOUBLE_EQ(u.x(), 10);
  EXPECT_DOUBLE_EQ(u.y(), 20);
}

TEST(PictureBox, BoxesLinesAndForeColour) {
  Fixture f;
  // Sky and water split at y = 0, as the side view paints them.
  f.pic.LineBoxFilled(-10, 0, 190, 60, RGB(200, 200, 255));
  f.pic.LineBoxFilled(-10, 0, 190, -40, RGB(150, 150, 255));
  EXPECT_EQ(f.At(50, 30), RGB(200, 200, 255));
  EXPECT_EQ(f.At(50, -30), RGB(150, 150, 255));
  f.pic.ForeColor = kBlue;
  f.pic.Line(0, 10, 100, 10);  // no colour: ForeColor
  EXPECT_EQ(f.At(50, 10), kBlue);
  f.pic.LineBox(20, -20, 40, -10, kRed);  // outline only
  EXPECT_EQ(f.At(20, -15), kRed);
  EXPECT_EQ(f.At(30, -15), RGB(150, 150, 255));
}

TEST(PictureBox, CircleIsRoundInPixelsWithItsRadiusInHorizontalUnits) {
  PictureBox pic;
  pic.resize(200, 100);
  pic.Cls();
  pic.Scale(0, 100, 100, 0);  // 2 pixels a unit across, 1 down
  pic.FillStyle = PictureBox::FillSolid;
  pic.FillColor = kGreen;
  pic.Circle(50, 50, 10, kRed);  // 20 pixels in both directions
  const QPoint c = pic.ToPixel(50, 50);
  EXPECT_EQ(pic.PixelColor(c.x(), c.y()), kGreen);
  EXPECT_EQ(pic.PixelColor(c.x() + 20, c.y()), kRed);
  EXPECT_EQ(pic.PixelColor(c.x(), c.y() - 20), kRed);
  EXPECT_EQ(pic.PixelColor(c.x(), c.y() - 23), kWhite);
  // Transparent fill style: outline only.
  pic.FillStyle = PictureBox::FillTransparent;
  pic.Circle(20, 50, 5, kBlue);
  const QPoint d = pic.ToPixel(20, 50);
  EXPECT_EQ(pic.PixelColor(d.x(), d.y()), kWhite);
  EXPECT_EQ(pic.PixelColor(d.x() + 10, d.y()), kBlue);
}

TEST(PictureBox, ArcRunsCounterClockwiseOnTheScreen) {
  Fixture f;
  f.pic.Arc(50, 0, 20, kRed, M_PI / 2, 3 * M_PI / 2);  // the left half
  EXPECT_EQ(f.At(30, 0), kRed);
  EXPECT_EQ(f.At(70, 0), kWhite);
  f.pic.Arc(120, 0, 20, kBlue, 3 * M_PI / 2, M_PI / 2);  // the right half
  EXPECT_EQ(f.At(140, 0), kBlue);
  EXPECT_EQ(f.At(100, 0), kWhite);
}

TEST(PictureBox, DottedPenLeavesGapsAndWidthTwoIsThicker) {
  Fixture f;
  f.pic.DrawStyle = PictureBox::DrawDot;
  f.pic.Line(0, 0, 100, 0, kRed);
  int on = 0;
  for (int x = 0; x <= 100; ++x) on += f.At(x, 0) == kRed;
  EXPECT_GT(on, 20);
  EXPECT_LT(on, 80);
  f.pic.DrawStyle = PictureBox::DrawSolid;
  f.pic.DrawWidth = 2;
  f.pic.Line(0, 20, 100, 20, kBlue);
  const QPoint p = f.pic.ToPixel(50, 20);
  const int rows = (f.pic.PixelColor(p.x(), p.y() - 1) == kBlue) + (f.pic.PixelColor(p.x(), p.y()) == kBlue) +
                   (f.pic.PixelColor(p.x(), p.y() + 1) == kBlue);
  EXPECT_GE(rows, 2);
}

TEST(PictureBox, PrintPutsTheTopLeftCornerAtTheCurrentPosition) {
  Fixture f;
  f.pic.ForeColor = RGB(0, 0, 0);
  f.pic.FontSize = 16;
  f.pic.FontBold = true;
  f.pic.CurrentX = 20;
  f.pic.CurrentY = 30;
  const double th = f.pic.TextHeight("88");
  const double tw = f.pic.TextWidth("88");
  EXPECT_GT(th, 5);  // positive although the scale grows upward
  EXPECT_GT(tw, 5);
  f.pic.Print(" 88 ");
  // Ink lies below and right of the position, nothing above it.
  const QPoint c = f.pic.ToPixel(20, 30);
  int below = 0, above = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = c.x(); x < c.x() + 40 && x < 200; ++x) {
      if (f.pic.PixelColor(x, y) != RGB(0, 0, 0)) continue;
      (y >= c.y() ? below : above)++;
    }
  EXPECT_GT(below, 10);
  EXPECT_EQ(above, 0);
  // The next line starts at the left edge, one text height lower.
  EXPECT_DOUBLE_EQ(f.pic.CurrentX, -10);
  EXPECT_NEAR(f.pic.CurrentY, 30 - th, 1.01);
}

TEST(PictureBox, SetMapModeAndOriginsReturnThePreviousValues) {
  PictureBox pic;
  pic.resize(100, 100);
  EXPECT_EQ(pic.SetMapMode(PictureBox::MM_ANISOTROPIC), PictureBox::MM_TEXT);
  EXPECT_EQ(pic.SetWindowOrgEx(-5, 7), QPoint(0, 0));
  EXPECT_EQ(pic.SetWindowExtEx(400, -300), QPoint(1, 1));
  EXPECT_EQ(pic.SetViewportExtEx(100, 100), QPoint(1, 1));
  EXPECT_EQ(pic.SetWindowOrgEx(0, 0), QPoint(-5, 7));
  EXPECT_EQ(pic.SetWindowExtEx(10, 10), QPoint(400, -300));
  // Back to text mode: extents reset and are ignored.
  EXPECT_EQ(pic.SetMapMode(PictureBox::MM_TEXT), PictureBox::MM_ANISOTROPIC);
  EXPECT_EQ(pic.WindowExt(), QPoint(1, 1));
  pic.SetWindowExtEx(50, 50);
  EXPECT_EQ(pic.WindowExt(), QPoint(1, 1));
  EXPECT_EQ(pic.LogicalToDevice(12, 34), QPointF(12, 34));
  const plankora::RectL r = pic.GetClientRect();
  EXPECT_EQ(r.Right, 100);
  EXPECT_EQ(r.Bottom, 100);
}

// The panel painters map the user window times 20 onto the client area; a
// mapped path must land on the pixels of the same line drawn in user units.
TEST(PictureBox, MappedDrawingLandsOnTheUserScalePixels) {
  Fixture a, b;
  a.pic.Line(0, 0, 80, 30, kRed);
  a.pic.Line(80, 30, 150, -20, kRed);
  b.pic.SetMapMode(PictureBox::MM_ANISOTROPIC);
  b.pic.SetWindowOrgEx(-10 * 20, 60 * 20);
  b.pic.SetWindowExtEx(200 * 20, -100 * 20);
  b.pic.SetViewportOrgEx(0, 0);
  b.pic.SetViewportExtEx(200, 100);
  b.pic.ForeColor = kRed;
  b.pic.MoveToEx(0, 0);
  b.pic.BeginPath();
  b.pic.MoveToEx(0, 0);
  b.pic.LineTo(80 * 20, 30 * 20);
  b.pic.LineTo(150 * 20, -20 * 20);
  b.pic.EndPath();
  b.pic.StrokePath();
  EXPECT_EQ(b.pic.LogicalToDevice(0, 0), QPointF(10, 60));
  EXPECT_EQ(a.pic.Image(), b.pic.Image());
}

TEST(PictureBox, StrokePathLeavesFiguresOpenAndStrokeAndFillClosesThem) {
  for (bool fill : {false, true}) {
    SCOPED_TRACE(fill);
    PictureBox pic;
    pic.resize(100, 100);
    pic.Cls();
    pic.FillStyle = PictureBox::FillSolid;
    pic.FillColor = kGreen;
    pic.ForeColor = kRed;
    pic.BeginPath();
    pic.MoveToEx(10, 10);
    pic.LineTo(90, 10);
    pic.LineTo(90, 90);
    pic.LineTo(10, 90);  // no line back to (10, 10)
    pic.EndPath();
    EXPECT_FALSE(pic.InPath());
    if (fill)
      pic.StrokeAndFillPath();
    else
      pic.StrokePath();
    EXPECT_EQ(pic.PixelColor(90, 50), kRed);
    EXPECT_EQ(pic.PixelColor(10, 50), fill ? kRed : kWhite);
    EXPECT_EQ(pic.PixelColor(50, 50), fill ? kGreen : kWhite);
  }
}

TEST(PictureBox, FillUsesTheOddEvenRule) {
  PictureBox pic;
  pic.resize(100, 100);
  pic.Cls();
  pic.FillStyle = PictureBox::FillSolid;
  pic.FillColor = kGreen;
  pic.ForeColor = kRed;
  // Two nested squares, both figures of one path, both clockwise: the inner
  // one is a hole.
  pic.BeginPath();
  pic.MoveToEx(10, 10);
  pic.LineTo(90, 10);
  pic.LineTo(90, 90);
  pic.LineTo(10, 90);
  pic.MoveToEx(30, 30);
  pic.LineTo(70, 30);
  pic.LineTo(70, 70);
  pic.LineTo(30, 70);
  pic.EndPath();
  pic.StrokeAndFillPath();
  EXPECT_EQ(pic.PixelColor(20, 50), kGreen);
  EXPECT_EQ(pic.PixelColor(50, 50), kWhite);
  // A polygon: filled and outlined with the same rule.
  std::vector<PointL> tri = {{0, 0}, {40, 0}, {0, 40}, {99, 99}};
  pic.Cls();
  pic.Polygon(tri, 3);  // the fourth point is ignored
  EXPECT_EQ(pic.PixelColor(10, 10), kGreen);
  EXPECT_EQ(pic.PixelColor(60, 60), kWhite);
}

TEST(PictureBox, LineToOutsideAPathDrawsAtOnceAndBoxesKeepTheirDrawingOnResize) {
  PictureBox pic;
  pic.resize(50, 50);
  pic.Cls();
  pic.ForeColor = kBlue;
  pic.MoveToEx(0, 25);
  pic.LineTo(49, 25);
  EXPECT_EQ(pic.PixelColor(30, 25), kBlue);
  pic.resize(80, 60);
  EXPECT_EQ(pic.Image().size(), QSize(80, 60));
  EXPECT_EQ(pic.PixelColor(30, 25), kBlue);  // kept
  EXPECT_EQ(pic.PixelColor(70, 55), kWhite);
  pic.Cls();
  EXPECT_EQ(pic.PixelColor(30, 25), kWhite);
}

TEST(PictureBoxMapping, SetMappingReturnsThePreviousMappingAndRestoresIt) {
  PictureBox pic;
  pic.resize(400, 300);
  const plankora::ViewMapping m =
      plankora::MakeMapping(plankora::ViewRect{0, 0, 400, 300}, plankora::ViewRect{-100, -50, 1100, 450}, false);
  const plankora::ViewMapping before = plankora::SetMapping(pic, m);
  EXPECT_EQ(before.MapMode, PictureBox::MM_TEXT);
  EXPECT_EQ(pic.GetMapMode(), PictureBox::MM_ANISOTROPIC);
  EXPECT_EQ(pic.WindowOrg(), QPoint(-100, -50));
  EXPECT_EQ(pic.WindowExt(), QPoint(1200, 500));
  EXPECT_EQ(pic.LogicalToDevice(1100, 450), QPointF(400, 300));
  const plankora::ViewMapping applied = plankora::SetMapping(pic, before);
  EXPECT_EQ(applied.MapMode, PictureBox::MM_ANISOTROPIC);
  EXPECT_EQ(applied.WindowOrgX, -100);
  EXPECT_EQ(pic.GetMapMode(), PictureBox::MM_TEXT);
  EXPECT_EQ(pic.WindowOrg(), QPoint(0, 0));
  EXPECT_EQ(pic.LogicalToDevice(12, 34), QPointF(12, 34));
}

TEST(PictureBoxMapping, ScopedMappingIsRestoredWhenTheDrawingFails) {
  PictureBox pic;
  pic.resize(100, 100);
  const plankora::ViewMapping m =
      plankora::MakeMapping(plankora::ViewRect{0, 0, 100, 100}, plankora::ViewRect{0, 2000, 2000, 0}, false);
  try {
    plankora::ScopedMapping scope(pic, m);
    pic.BeginPath();
    pic.MoveToEx(0, 0);
    throw std::runtime_error("failed inside");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(pic.GetMapMode(), PictureBox::MM_TEXT);
  EXPECT_FALSE(pic.InPath());
}

TEST(PictureBoxMapping, CursorUnitsAreTwoPerTwipsPerPixel) {
  struct Case {
    int x, y;
    double tpp;
    int ux, uy;
  };
  const Case cases[] = {{150, 75, 15, 20, 10}, {0, 0, 15, 0, 0}, {-150, 30, 15, -20, 4}, {45, 15, 12, 8, 2}};
  for (const Case& c : cases) {
    const plankora::CursorPoint p = plankora::CursorUnits(c.x, c.y, c.tpp, c.tpp);
    EXPECT_EQ(p.X, c.ux) << c.x;
    EXPECT_EQ(p.Y, c.uy) << c.y;
  }
}

// Upright and level solid 1-pixel lines are written into the image directly:
// every such line, inside, across and far beyond the picture and of no length,
// drawn by Line, Lines and LineTo, between a box and a slanted line the
// painter draws, leaves the pixels the painter's own line leaves.
TEST(PictureBox, DirectLinesLeaveThePaintersPixels) {
  std::vector<int> ends;
  for (int v = -3; v <= 19; ++v) ends.push_back(v);
  for (int v : {-10000000, -40000, 40000, 10000000}) ends.push_back(v);
  auto draw = [&](bool direct, int across, int a, int b, bool upright, int how) {
    PictureBox pic;
    pic.resize(9, 16);
    pic.Cls();
    pic.DirectLines = direct;
    pic.LineBoxFilled(2, 3, 6, 12, kGreen);
    const double x1 = upright ? across : a, y1 = upright ? a : across;
    const double x2 = upright ? across : b, y2 = upright ? b : across;
    if (how == 0) {
      pic.Line(x1, y1, x2, y2, kRed);
    } else if (how == 1) {
      pic.Lines({{x1, y1, x2, y2}, {0, 0, 8, 15}, {x2, y1, x2, y2}}, kRed);
    } else {
      pic.ForeColor = kRed;
      pic.MoveToEx(static_cast<int>(x1), static_cast<int>(y1));
      pic.LineTo(static_cast<int>(x2), static_cast<int>(y2));
    }
    pic.Line(8, 0, 0, 11, kBlue);
    return pic.Image().copy();
  };
  int compared = 0;
  for (int how = 0; how < 3; ++how)
    for (bool upright : {true, false})
      for (int across : {-1, 0, 4, 8, 15, 16})
        for (int a : ends)
          for (int b : ends) {
            ASSERT_TRUE(draw(true, across, a, b, upright, how) == draw(false, across, a, b, upright, how))
                << "how " << how << (upright ? " upright at " : " level at ") << across << " from " << a << " to " << b;
            ++compared;
          }
  EXPECT_GT(compared, 10000);
}

// Dotted, dashed and wide lines keep the painter's pattern and width.
TEST(PictureBox, PatternedAndWideLinesStayWithThePainter) {
  for (int style : {PictureBox::DrawDot, PictureBox::DrawDash}) {
    Fixture f;
    f.pic.DrawStyle = style;
    f.pic.Line(0, 0, 100, 0, kRed);
    int red = 0;
    for (int x = 0; x <= 100; ++x) red += f.At(x, 0) == kRed;
    EXPECT_GT(red, 10) << style;
    EXPECT_LT(red, 90) << style;
  }
  Fixture f;
  f.pic.DrawWidth = 3;
  f.pic.Line(0, 0, 100, 0, kRed);
  EXPECT_EQ(f.At(50, 1), kRed);
  EXPECT_EQ(f.At(50, -1), kRed);
}
