// The main window's station rebuilds: the core procedures on the open
// design. The Data window fills its own boxes from the results.
#include "geometry/sections.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {

void Form1::makesections() { plankora::makesections(P.design); }

void Form1::makesectionsWITHVERTICES() { plankora::makesectionsWITHVERTICES(P.design); }

}  // namespace plankora
