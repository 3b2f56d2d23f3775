// The main window's station rebuilds: the core procedures on the open
// design. The Data window fills its own boxes from the results.
#include "geometry/sections.h"
#include "geometry/ui/CurrentStationTexts.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {

void Form1::makesections() {
  plankora::makesections(P.design);
  ShowCurrentStationTexts(P);
}

void Form1::makesectionsWITHVERTICES() {
  plankora::makesectionsWITHVERTICES(P.design);
  ShowCurrentStationTexts(P);
}

}  // namespace plankora
