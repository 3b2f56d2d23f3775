// What the plans image draws into each tile, as far as it can be said
// without a canvas: the choices of the Panels window's check boxes, the
// sheet frame the run reads, the rulers' ticks and labels, and the texts of
// the bulkhead labels and the credit line.
#pragma once

#include <string>
#include <vector>

#include "model/records.h"

namespace plankora {

// The Panels window's check boxes that the plans image reads (ticked when
// their value is not 0).
struct PlansImageChoices {
  bool RenderGrid = false, Bulkheads = false, CenterLineProfile = false;
  bool SideView = false, TopView = false, BottomView = false;
  bool Transoms = false, WaterLine = false, Deck = false, Hull = false;
  bool DeckPlates = false, HullPlates = false, MirrorDeckPlates = false, MirrorHullPlates = false;
};

// What the run reads of the Panels window's sheet, afresh for every tile:
// the tiled area, the tile size, and the part of the sheet the window shows
// (the scroll bars' values and the view edges in whole inches).
struct PlansSheetFrame {
  Point2D TileAreaCorner1, TileAreaCorner2;
  double TileWidth = 6, TileHeight = 6;
  int HScroll1 = 100, VScroll1 = 100;
  int SheetViewLeft = 0, SheetViewRight = 0, SheetViewTop = 0, SheetViewBottom = 0;
};

// The shown part of the sheet, inches: x from XMin to XMax, y from YMin to YMax.
struct ShownSheetPart {
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};
ShownSheetPart ShownPart(const PlansSheetFrame& f);

// One whole display unit k of a ruler, at Position = k / lengthFactor inches.
struct RulerMark {
  long long K = 0;
  double Position = 0;
  bool GridLine = false;  // a dotted grid line goes here (when "Render Grid" is ticked)
  bool Label = false;     // a long tick with Text
  std::string Text;
};

// The horizontal ruler walks x over the shown part, the vertical ruler y.
// Inches (lengthFactor exactly 1): grid lines at multiples of the tile size,
// labels " 12 " at every foot; centimetres: grid lines every 10, labels
// "1m" at every metre.
std::vector<RulerMark> HorizontalRulerMarks(const ShownSheetPart& part, double lengthFactor, double tileWidth);
std::vector<RulerMark> VerticalRulerMarks(const ShownSheetPart& part, double lengthFactor, double tileHeight);

// "#1 @24.46" followed by the length unit: bulkhead b at X (a fraction of
// the length) on a hull of lengthScale inches.
std::string BulkheadLabelText(int b, double x, double lengthScale, double lengthFactor,
                              const std::string& lengthUnit);

// "Plankora" and a blank, then the design file's name without its folder and
// extension.
std::string CreditLineText(const std::string& currentFileName);

// The tile test of the panels, joints and plates: an item whose sheet box is
// x0..x1 by y0..y1 is skipped only when it lies wholly left or right of the
// tile's column and also wholly above or below the tile's row.
bool PassesTileTest(double x0, double y0, double x1, double y1, double left, double right, double top,
                    double bottom);

}  // namespace plankora
