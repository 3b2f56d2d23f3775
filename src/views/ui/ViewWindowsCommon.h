// What the view windows and the main window's drawing procedures share: the
// display switches as the menus and the Data window hold them, the Data
// window's cursor read-out, the station position text and the current
// section.
#pragma once

#include <QString>

#include "model/design.h"
#include "views/ui/ViewDrawers.h"

namespace plankora {

class Program;

// The View menu's items and the Data window's check boxes, read now.
ViewSwitches CurrentViewSwitches(Program& p);

// The Data window's txtX and txtY: the position in display units, rounded to
// two decimals, and the unit. The point is kept, so that a unit switch can
// write it again.
void ShowCursorReadout(Program& p, double x, double y);
// Both read-out captions emptied.
void ClearCursorReadout(Program& p);
// The kept point written again in the current units (after a unit switch);
// nothing when the read-out is empty.
void RefreshCursorReadout(Program& p);

// A length in inches as the read-outs show it: times LengthFactor, rounded
// to two decimals (halves to even), in the general format, then the unit.
QString DisplayLength(const Settings& prefs, double inches);

// The current station's position along the hull, as the stepper shows it.
QString StationPositionText(const Design& d);

// Rebuilds the current station section at x.
void MakeCurrentSection(Program& p, double x);

// The selected-vertex read-out of a coordinate in design units: LengthScale
// x value x LengthFactor in the general number format.
QString SelectionReadout(const Design& d, double designUnits);

// The Data window's selection fields: emptied and disabled; filled for
// vertex v (id, kind, coordinates, each box enabled as the vertex allows);
// the three coordinates of v alone; bulkhead b (id, "Bulkhead", its X).
void ClearSelectionReadout(Program& p);
void ShowVertexReadout(Program& p, int v);
void ShowVertexCoordinates(Program& p, int v);
void ShowBulkheadReadout(Program& p, int b);

// The screen's twips per pixel.
double TwipsPerPixelX();
double TwipsPerPixelY();

}  // namespace plankora
