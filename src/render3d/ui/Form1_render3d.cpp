// View > 3D Rendering: the 3D window over the sections with a station at
// every anchor vertex.
#include <QTimer>

#include "hydrostatics/ui/frmInfo.h"
#include "render3d/ui/frmRender.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {

void Form1::Render3D_Click() {
  if (!HasDesign()) return;
  Design& d = P.design;
  if (P.IsInfoLoaded() && P.info().isVisible()) P.info().setEnabled(false);
  // A recompute still pending (an edit or File > Open just before) would run
  // while the window sets up and put the plain stations back under its mesh:
  // it runs now, before the window's stations are made.
  if (Timer1->isActive()) Timer1_Timer();
  d.SavedNumStations = d.NumStations;
  makesectionsWITHVERTICES();
  P.UnloadRender();
  P.render().Form_Load();
}

}  // namespace plankora
