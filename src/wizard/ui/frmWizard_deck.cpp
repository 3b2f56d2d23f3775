// The deck-line screens' entries of the wizard: where the deck page places
// its starting deck points and draws its two views. The deck-line screens
// fill them in; until then entering the deck page places and draws nothing,
// and the chine points stay as the front view divided them.
#include "wizard/ui/frmWizard.h"

namespace plankora {

void frmWizard::WizardDeckScreensInit() {}

void frmWizard::DrawWizardDeckScreens() {}

}  // namespace plankora
