// The main window's hull-feature procedures: floaters, transoms, cockpits and
// the Edit menu's bulkhead commands, run on the open design.
#include "geometry/bulkheads.h"
#include "geometry/cockpits.h"
#include "geometry/floaters.h"
#include "geometry/transoms.h"
#include "geometry/ui/CurrentStationTexts.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {

void Form1::FloaterSegmentIDs() { plankora::FloaterSegmentIDs(P.design); }

void Form1::PositionFloaters() { plankora::PositionFloaters(P.design); }

void Form1::RepositionTransomVertices() { plankora::RepositionTransomVertices(P.design); }

void Form1::PositionCockpits() { plankora::PositionCockpits(P.design); }

// Edit > Bulkheads > Add Bulkhead: the core adds the bulkhead and rebuilds
// the sections; the three hull views show it.
void Form1::AddBulkhead_Click() {
  if (!P.design.DesignOpen) return;
  AppendBulkhead(P.design);
  ShowCurrentStationTexts(P);
  drawTOPVIEWSCREEN();
  drawRIGHTVIEWscreen();
  drawBOTTOMVIEWSCREEN();
}

void Form1::RemoveBulkhead_Click() {
  if (!P.design.DesignOpen) return;
  RemoveLastBulkhead(P.design);
  ShowCurrentStationTexts(P);
  drawTOPVIEWSCREEN();
  drawRIGHTVIEWscreen();
  drawBOTTOMVIEWSCREEN();
}

}  // namespace plankora
