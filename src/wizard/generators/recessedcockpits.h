// The recessed cockpits (codes 701, 801, 1601, 1701) and the plain kayak
// cockpit on a transom stern (codes 16 and 17), one recipe with three
// switches: a transom stern, deck lines hung from the sheer, and the plain
// cockpit (no recess: the deck line itself bounds the opening).
#pragma once

#include <cstdint>
#include <vector>

#include "wizard/generators/hullgenerators.h"

namespace plankora {

// Both ends pointed: deck lines from the centreline (701) or the sheer (801).
GeneratorOutcome DoBothStandardRecessed2Center(const WizardState& s);
GeneratorOutcome DoBothStandardRecessed2Edges(const WizardState& s);
// Transom stern: deck lines from the centreline (1601) or the sheer (1701).
GeneratorOutcome DoStandardTransomRecessed2Center(const WizardState& s);
GeneratorOutcome DoStandardTransomRecessed2Edges(const WizardState& s);
// The plain kayak cockpit on a transom stern (16, 17): the boats of 1601 and
// 1701 without the recess, written in the "1.3.1" form.
GeneratorOutcome DoStandardTransomRecessedCenter(const WizardState& s);
GeneratorOutcome DoStandardTransomRecessedEdges(const WizardState& s);

namespace gen {

// The last position from 1 up to the list's last index that holds `value`,
// or -1. Position 0 is never read: the transom lists fill from 1.
int PositionInArray(const std::vector<std::int16_t>& list, std::int16_t value);

}  // namespace gen

}  // namespace plankora
