#include "plans/plates.h"

namespace plankora {

// The plate cutting is not built yet: the plates the design file holds stay
// as they were read, and a fresh layout leaves none.
void createPlateMeshes(Design& d) {}

void updatePlateMeshes(Design& d) {}

void RotatePlate(Design& d, int i) {}

void RotateMirrorPlate(Design& d, int i) {}

}  // namespace plankora
