// The drawing steps of one plans-image tile on a hand-made design: one tile
// from x = -1 to 5 and y = 5 down to -1 inches at 72 pixels per inch, so
// sheet (x, y) is pixel ((x + 1) x 72, (5 - y) x 72).
#include <gtest/gtest.h>

#include <cmath>

#include "../../pixel_probe.h"
#include "export/ui/PlansImageDrawing.h"
#include "platform/PictureBox.h"

namespace plankora {
namespace {

struct Canvas {
  PictureBox pic;
  Canvas() {
    pic.TextDpi = 96;
    pic.TextAntialias = false;
    pic.resize(432, 432);
    pic.Scale(-1, 5, 5, -1);
  }
  // Black at sheet (x, y) or a pixel next to it, so that a line's rounding
  // to its pixels cannot decide.
  bool Black(double x, double y) { return testing::Near(pic, x, y, RGB(0, 0, 0)); }
  // Rows between sheet heights y0 > y1 with black in the column of sheet x or
  // a column next to it.
  int BlackInColumn(double x, double y0, double y1) {
    const int px = static_cast<int>(std::lround((x + 1) * 72));
    int n = 0;
    for (int py = static_cast<int>(std::lround((5 - y0) * 72)); py <= std::lround((5 - y1) * 72); ++py) {
      bool black = false;
      for (int dx = -1; dx <= 1; ++dx) black = black || pic.PixelColor(px + dx, py) == RGB(0, 0, 0);
      n += black;
    }
    return n;
  }
  // Black pixels within 6 pixels of sheet (x, y).
  int BlackAround(double x, double y) {
    const int cx = static_cast<int>(std::lround((x + 1) * 72)), cy = static_cast<int>(std::lround((5 - y) * 72));
    int n = 0;
    for (int py = cy - 6; py <= cy + 6; ++py)
      for (int px = cx - 6; px <= cx + 6; ++px) n += pic.PixelColor(px, py) == RGB(0, 0, 0);
    return n;
  }
  int BlackPixels() {
    const QImage& img = pic.Image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += qBlue(img.pixel(x, y)) == 0;
    return n;
  }
};

PlansSheetFrame Sheet() {
  PlansSheetFrame f;
  f.TileAreaCorner1 = {-1, 5, 0};
  f.TileAreaCorner2 = {5, -1, 0};
  f.SheetViewLeft = -10;
  f.SheetViewRight = 20;
  f.SheetViewTop = 20;
  f.SheetViewBottom = -10;
  return f;
}

Design SmallDesign() {
  Design d;
  d.LengthScale = 6;
  d.NumChines = 2;
  d.NumPanels = 1;
  d.Chines.resize(3);
  d.NumBulkheads = 1;
  Station s;
  s.X = 0.5;
  s.Points.resize(3);
  s.Points[1] = {0.5, 0.3, 0.1};
  s.Points[2] = {0.5, -0.1, 0.05};
  d.Bulkheads = {Station{}, s};
  d.BulkheadSheetPositions = {Point2D{}, Point2D{1, 1, 0}};
  d.ProfileSheetPos = {0, 2, 0};
  d.Hydro.NumWaterlineSamples = 1000;
  d.Hydro.TopWaterline.assign(1001, 1.0);
  d.Hydro.BottomWaterline.assign(1001, 0.0);
  d.WaterlineSheetPos = {0, 2, 0};
  return d;
}

TEST(PlansImageDrawing, RulersAlwaysGridOnlyWhenTicked) {
  Design d = SmallDesign();
  for (bool grid : {false, true}) {
    Canvas c;
    PlansImageChoices ch;
    ch.RenderGrid = grid;
    DrawTileGrid(c.pic, PlansTile{d, ch, Sheet(), {-1, 5, 5, -1}, "", nullptr});
    EXPECT_TRUE(c.Black(1, 0.5)) << grid;   // an inch tick, 1 inch long
    EXPECT_FALSE(c.Black(1, 1.5)) << grid;
    EXPECT_TRUE(c.Black(0, 1.5)) << grid;   // the long tick at 0, 2 inches
    EXPECT_TRUE(c.Black(0.5, 1)) << grid;   // the vertical ruler's tick at y = 1
    // The dotted grid line at x = 0 runs the whole shown height only when ticked.
    const int dots = c.BlackInColumn(0, 4.9, 2.2);
    if (grid) {
      EXPECT_GT(dots, 40);
      EXPECT_LT(dots, 120);  // dotted, not solid
    } else {
      EXPECT_EQ(dots, 2);  // only where the ticks at y = 3 and 4 start
    }
  }
}

TEST(PlansImageDrawing, BulkheadLinesOfTheProfileDrawWithoutTheBulkheadBox) {
  Design d = SmallDesign();
  for (bool bulkheads : {false, true}) {
    Canvas c;
    PlansImageChoices ch;
    ch.CenterLineProfile = true;
    ch.Bulkheads = bulkheads;
    PlansTile t{d, ch, Sheet(), {-1, 5, 5, -1}, "", nullptr};
    DrawTileBulkheads(c.pic, t);
    DrawTileProfile(c.pic, t);
    // The profile's bulkhead line at x = 0 + 6 x 0.5, from y = 2 + 1.8 to 2 - 0.6.
    EXPECT_GE(c.BlackInColumn(3, 3.7, 1.5), 140) << bulkheads;
    EXPECT_TRUE(c.Black(4, 2)) << bulkheads;  // the profile's waterline
    // The bulkhead's centre mark and outline at (1, 1) only with its box.
    EXPECT_EQ(c.Black(1, 1.4), bulkheads);
    EXPECT_EQ(c.Black(1 + 0.45, 1 + 0.6), bulkheads);  // outline from (1.6, 2.8) to (1.3, 0.4)
    EXPECT_EQ(c.pic.FillStyle, PictureBox::FillTransparent);
  }
}

// The waterline lies at x = W.X + LengthScale x i / 1000 whatever the end
// vertices' X, as on the sheet and in the top view.
TEST(PlansImageDrawing, WaterlineIsPlacedByTheHullLengthNotTheEndVertices) {
  Design d = SmallDesign();
  d.NumVertices = 2;
  d.Vertices.resize(3);
  d.Vertices[1].Position.X = 0.25;
  d.Vertices[2].Position.X = 0.75;
  d.EndVertices = {0, 1, 2};
  Canvas c;
  PlansImageChoices ch;
  ch.WaterLine = true;
  DrawTileWaterline(c.pic, PlansTile{d, ch, Sheet(), {-1, 5, 5, -1}, "", nullptr});
  EXPECT_TRUE(c.Black(4.5, 3));
  EXPECT_TRUE(c.Black(4.5, 1));
  EXPECT_TRUE(c.Black(0.5, 3));
  EXPECT_FALSE(c.Black(-0.2, 3));  // sample 1 is at x = .006 and nothing lies before it
  EXPECT_FALSE(c.Black(4.5, 2));

  // A waterline of zeros draws nothing; an unticked box draws nothing.
  Canvas empty;
  d.Hydro.TopWaterline.assign(1001, 0.0);
  DrawTileWaterline(empty.pic, PlansTile{d, ch, Sheet(), {-1, 5, 5, -1}, "", nullptr});
  EXPECT_EQ(empty.BlackPixels(), 0);
}

TEST(PlansImageDrawing, TransomsLieOnTheirSideAndCloseOnlyAtPointZero) {
  Design d = SmallDesign();
  d.HasBowTransom = 1;
  d.BowTransomShape = {Point2D{0.1, 0, 0}, Point2D{0.1, 0.3, 0}};
  d.BowTransomSheetPos = {3, 2, 0};
  Canvas c;
  PlansImageChoices ch;
  ch.Transoms = true;
  DrawTileTransoms(c.pic, PlansTile{d, ch, Sheet(), {-1, 5, 5, -1}, "", nullptr});
  EXPECT_TRUE(c.Black(3, 2));     // the closing line from (3, 2.6) to (3, 1.4)
  EXPECT_TRUE(c.Black(2, 2.6));   // upper half toward smaller x
  EXPECT_TRUE(c.Black(2, 1.4));   // its mirror image
  EXPECT_FALSE(c.Black(1.2, 2));  // point n is not joined across

  // No stern transom drawn without its flag, and none with the box unticked.
  Canvas none;
  d.HasBowTransom = 0;
  d.SternTransomShape = d.BowTransomShape;
  DrawTileTransoms(none.pic, PlansTile{d, ch, Sheet(), {-1, 5, 5, -1}, "", nullptr});
  d.HasBowTransom = 1;
  ch.Transoms = false;
  DrawTileTransoms(none.pic, PlansTile{d, ch, Sheet(), {-1, 5, 5, -1}, "", nullptr});
  EXPECT_EQ(none.BlackPixels(), 0);
}

TEST(PlansImageDrawing, CreditLineHangsFromFiveInchesRightOfTheCorner) {
  Design d = SmallDesign();
  Canvas c;
  PlansSheetFrame f = Sheet();
  f.TileAreaCorner1 = {-4, 4, 0};
  DrawCreditLine(c.pic, PlansTile{d, {}, f, {-1, 5, 5, -1}, "Plankora kayak", nullptr});
  EXPECT_EQ(c.pic.FontSize, 6);
  int below = 0, above = 0;
  for (double x = 1; x < 2.5; x += 1.0 / 72) {
    below += c.BlackInColumn(x, 4, 3.85);
    above += c.BlackInColumn(x, 4.5, 4.03);
  }
  EXPECT_GT(below, 20);
  EXPECT_EQ(above, 0);
}

Point3D Pt(double x, double y, int flag = 0) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Flag = flag;
  return p;
}

// Marks go on inner flagged points only, the top edge's on its left and the
// bottom edge's on its right; a mirrored plate swaps the sides.
TEST(PlansImageDrawing, StitchMarksOfPanelsAndPlates) {
  // Element 0 is no point of a developed edge.
  const std::vector<Point3D> top = {Pt(9, 9), Pt(0, 1, -1), Pt(2, 1, -1), Pt(4, 1, -1)};
  const std::vector<Point3D> bottom = {Pt(9, 9), Pt(0, 3, -1), Pt(2, 3, -1), Pt(4, 3, -1)};
  Canvas panel;
  DrawPanelEdges(panel.pic, top, 3, bottom, 3, 0, 0, 0.5);
  EXPECT_GT(panel.BlackAround(2, 1.5), 8);   // above the top edge
  EXPECT_EQ(panel.BlackAround(2, 0.5), 0);
  EXPECT_FALSE(panel.Black(2, 1.5));         // the circle is not filled
  EXPECT_GT(panel.BlackAround(2, 2.5), 8);   // below the bottom edge
  EXPECT_EQ(panel.BlackAround(0, 1.5), 0);   // no mark on a first point
  EXPECT_EQ(panel.BlackAround(4, 1.5), 0);   // nor on a last one
  EXPECT_TRUE(panel.Black(3, 1));
  EXPECT_FALSE(panel.Black(-0.5, 2));        // no line joins the edges' ends

  // The same lines as a plate's (from element 0) and as its mirror image.
  const std::vector<Point3D> ptop(top.begin() + 1, top.end()), pbottom(bottom.begin() + 1, bottom.end());
  const std::vector<Point3D> endCut = {Pt(4, 1), Pt(4, 3)}, startCut = {Pt(0, 3), Pt(0, 1, -1)};
  Plate plate;
  plate.Position = {0.5, 0.5, 0};
  plate.TopLine = ptop;
  plate.NumTopPoints = 3;
  plate.EndCut = endCut;
  plate.NumEndCutPoints = 2;
  plate.BottomLine = pbottom;
  plate.NumBottomPoints = 3;
  plate.StartCut = startCut;
  plate.NumStartCutPoints = 2;
  Design d;
  d.Prefs.StitchMarkLength = 0.5;
  for (bool mirrored : {false, true}) {
    Canvas c;
    PlotPlate(c.pic, d, plate, mirrored, PlateStyle{true, 0.05});
    EXPECT_EQ(c.BlackAround(2.5, 2) > 8, !mirrored) << mirrored;  // top line's mark
    EXPECT_EQ(c.BlackAround(2.5, 1) > 8, mirrored) << mirrored;
    EXPECT_EQ(c.BlackAround(2.5, 3) > 8, !mirrored) << mirrored;  // bottom line's mark
    EXPECT_EQ(c.BlackAround(2.5, 4) > 8, mirrored) << mirrored;
    EXPECT_TRUE(c.Black(4.5, 2.5));   // end cut
    EXPECT_TRUE(c.Black(0.5, 2.5));   // start cut, whose flag draws nothing
    EXPECT_EQ(c.BlackAround(0, 1.5), 0);
  }

  // Two coincident points, the second flagged: the mark sits on the point.
  const std::vector<Point3D> same = {Pt(0, 0), Pt(1, 1), Pt(1, 1, -1), Pt(3, 1)};
  Canvas c;
  DrawPanelEdges(c.pic, same, 3, {}, 0, 0, 0, 0.5);
  EXPECT_GT(c.BlackAround(1, 1), 8);
  EXPECT_EQ(c.BlackAround(1, 1.5), 0);

  // A line of two points: one segment, no mark; of one point: nothing.
  Canvas two;
  const std::vector<Point3D> pair = {Pt(0, 0), Pt(0, 2, -1), Pt(3, 2, -1)};
  DrawPanelEdges(two.pic, pair, 2, pair, 1, 0, 0, 0.5);
  EXPECT_TRUE(two.Black(1.5, 2));
  EXPECT_EQ(two.BlackAround(0, 2.5) + two.BlackAround(3, 2.5), 0);
}


// Which plates a tile draws: each of the four boxes acts alone on its kind,
// plate w and its mirror image in turn; a plate whose box lies in another
// row and another column of tiles is skipped, one in the same row is drawn;
// a panel kind other than hull or deck draws no plate.
TEST(PlansImageDrawing, TilePlatesByTheirBoxesAndTheTileTest) {
  Design d;
  d.NumPanels = 3;
  d.Panels.resize(4);
  d.Panels[1].IsHull = 1;
  d.Panels[2].IsHull = 0;
  d.Panels[3].IsHull = 2;
  d.NumPlates = 4;
  auto plate = [](int panel, double x, double y) {
    Plate p;
    p.PanelNo = panel;
    p.Position = {x, y, 0};
    p.Min = {0, 0, 0};
    p.Max = {1, 1, 0};
    return p;
  };
  // Plate 4 lies right of the tile (same row), its mirror image right of and
  // below it (another row and column).
  d.Plates = {Plate{}, plate(1, 0, 0), plate(2, 1, 1), plate(3, 2, 2), plate(1, 9, 2)};
  d.MirrorPlates = {Plate{}, plate(1, 3, 0), plate(2, 3, 1), plate(3, 3, 2), plate(1, 9, -9)};
  struct Row {
    const char* What;
    bool Hull, Deck, MirrorHull, MirrorDeck;
    std::vector<std::pair<int, bool>> Drawn;  // plate, mirrored
  };
  const std::vector<Row> rows = {
      {"nothing ticked", false, false, false, false, {}},
      {"hull plates", true, false, false, false, {{1, false}, {4, false}}},
      {"deck plates", false, true, false, false, {{2, false}}},
      {"mirrored hull plates alone", false, false, true, false, {{1, true}}},
      {"mirrored deck plates", false, false, false, true, {{2, true}}},
      {"all", true, true, true, true, {{1, false}, {1, true}, {2, false}, {2, true}, {4, false}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.What);
    std::vector<std::pair<int, bool>> drawn;
    SheetPlotters plot;
    plot.PlotPlate = [&](PictureBox&, const Design& dd, const Plate& pl, bool mirrored, const PlateStyle& style) {
      const auto& list = mirrored ? dd.MirrorPlates : dd.Plates;
      drawn.emplace_back(static_cast<int>(&pl - list.data()), mirrored);
      EXPECT_TRUE(style.CutsAsLines);
      EXPECT_EQ(style.MarkRadius, 0.05);
    };
    PlansImageChoices choices;
    choices.HullPlates = r.Hull;
    choices.DeckPlates = r.Deck;
    choices.MirrorHullPlates = r.MirrorHull;
    choices.MirrorDeckPlates = r.MirrorDeck;
    PlansTile t{d, choices, Sheet(), {-1, 5, 5, -1}, "", &plot};
    Canvas c;
    DrawTilePlates(c.pic, t);
    EXPECT_EQ(drawn, r.Drawn);
  }
}

}  // namespace
}  // namespace plankora
