// The main window's station rebuilds: the core procedures on the open
// design. The Data window fills its own boxes from the results.
#include <QPlainTextEdit>

#include "geometry/sections.h"
#include "geometry/ui/CurrentStationTexts.h"
#include "hydrostatics/ui/frmInfo.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {

// Every rebuild empties the Data window's shear-clamp report (loading the
// window, hidden, when it is not loaded yet).
static void ClearShearClampReport(Program& p) { p.info().txtShearclamps->clear(); }

void Form1::makesections() {
  // Runs without letting events in: a timer or repaint in the middle would draw half-built stations.
  ClearShearClampReport(P);
  plankora::makesections(P.design);
  ShowCurrentStationTexts(P);
}

void Form1::makesectionsWITHVERTICES() {
  ClearShearClampReport(P);
  plankora::makesectionsWITHVERTICES(P.design);
  ShowCurrentStationTexts(P);
}

}  // namespace plankora
