// View > 3D Rendering: the 3D window over the sections with a station at
// every anchor vertex.
#include "hydrostatics/ui/frmInfo.h"
#include "render3d/ui/frmRender.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {

void Form1::Render3D_Click() {
  if (!HasDesign()) return;
  Design& d = P.design;
  if (P.IsInfoLoaded() && P.info().isVisible()) P.info().setEnabled(false);
  d.SavedNumStations = d.NumStations;
  makesectionsWITHVERTICES();
  P.UnloadRender();
  P.render().Form_Load();
}

}  // namespace plankora
