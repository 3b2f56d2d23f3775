// Edit > Puzzle Joints: the placement window, modeless; the main window
// stays enabled.
#include "plans/ui/frmPuzzleJointsAR.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {

void Form1::mPuzzleJoints_Click() {
  if (!HasDesign()) return;
  P.jointsAR().ShowWindow();
}

}  // namespace plankora
