// The kayak cockpit on an imported kayak (deck-style code 907): the hull's
// chines laid on the imported sections, the deck from the wizard's deck-line
// screen, written as a "1.5" design that carries the imported kayak.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/design.h"
#include "wizard/generators/hullgenerators.h"
#include "wizard/wizardstate.h"

namespace plankora {

// The hull on the imported kayak, inches (X along, Y up, Z half-breadth).
// Chines 0 (sheer) .. n (keel). The keel chine follows the imported hull
// line; every other chine is three Beziers P1..P10 whose stations follow
// the imported sheer's control points stretched to the chine's length and
// whose points 4 and 7 lie on the imported sections at parameter i / n.
struct YakHullShape {
  int n = 0;
  std::array<Point3D, 5> BowProfile{}, SternProfile{};  // 1..4
  std::vector<Point3D> BowEnds, SternEnds, BowEndHandles, SternEndHandles;
  std::vector<Point3D> ForeMidHandles, Midship, AftMidHandles;
  std::array<std::vector<Point3D>, 11> P;  // P[1..10][chine]
};

// Refuses (gen::Refusal) data it would divide by zero with: no imported
// kayak, a length of 0, a hull line of no length, a plan sheer of width 0 at
// its fourth or seventh point, or two coinciding points a handle is mirrored
// between. `design` carries the imported kayak and its message sink.
YakHullShape ComputeYakHullShape(const WizardState& s, const Design& design);

// The whole design: vertices, segments, chines, panels and the imported
// kayak's ties and block. Refuses what the hull shape refuses, the wizard's
// checks of the deck and cockpit, and split deck lines after an unsplit one.
GeneratorOutcome DoBothStandardRecessedCenterIMPYAK(const WizardState& s, const Design& design);

}  // namespace plankora
