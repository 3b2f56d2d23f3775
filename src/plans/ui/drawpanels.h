// The plans sheet drawer: the frame (grid, rulers, tiled area) and the item
// blocks in their fixed order, each under its check box: bulkheads, the
// centre-line profile, side, top and bottom views, transoms, waterline,
// panel handles, developed panels with their stitch marks, and the puzzle
// joints on them.
//
// It only reads the model: the visible window, the tiles and every sheet
// position are set by the window and its mouse handlers, so a repaint never
// moves the sheet. A drawing that meets damaged data (an index outside its
// array, a 16-bit overflow of the view edges) stops where it failed and
// keeps what it drew.
#pragma once

#include "model/design.h"
#include "plans/sheet.h"

namespace plankora {

class PictureBox;

// Draws the sheet into PanelView with the scroll bars' values h and v
// (100 = no shift). True when every block was drawn.
bool drawpanels(PictureBox& PanelView, const Design& d, const SheetChecks& checks, int hScroll, int vScroll);

}  // namespace plankora
