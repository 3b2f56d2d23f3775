// What the wizard's loader does to a generated design once it is read, before
// it becomes the open design: no compartments, plates to be rebuilt, the
// cockpit fronts placed by the stored cockpit length, transoms and floaters
// put in place, and the plans-sheet places and joint lists every load sets.
#pragma once

namespace plankora {

struct Design;

// The versions the wizard's loader reads.
inline constexpr const char* kWizardLoadVersions[] = {"1.3.1", "1.4", "1.4.1"};

// Steps 12 to 16, 23 and 24 of the loader on a design just read. A cockpit
// with fewer than eight rim vertices keeps its front where it is.
void ApplyWizardLoadFixups(Design& d);

}  // namespace plankora
