// The automatic water level: walks WaterLevel with shrinking steps until the
// design displacement agrees with the target displacement to two decimals.
#pragma once

#include <functional>
#include <string>

#include "hydrostatics/calculations.h"

namespace plankora {

struct DetectResult {
  bool Ran = false;  // false when no design is open: nothing happened at all
  int Passes = 0;    // passes run, 0 to 41
  bool Balanced = false;  // displacement and target agree to two decimals
  // Why no level can be found, for the message box; empty when the search
  // ran. Set when the weights to carry add up to no finite number, or when
  // even the whole hull under water displaces less than they weigh.
  std::string Refused;
};

// Runs the search from the figures of the last calculation. Each pass sets
// the water level, runs GetCalculations with `options` and then `afterPass`
// with that run's output (the window redraws its views there; it must not
// change the model). Marks the design modified when the level moved. A load
// the hull cannot carry runs no pass and leaves the level where it was.
DetectResult detect(Design& d, const CalculationOptions& options,
                    const std::function<void(const CalculationOutput&)>& afterPass = {});

// The search run on a copy of `d`: the message that refuses it when the level
// it finds (with what the calculations move on the way) would leave a design
// that no design file can hold while `d` could be stored, or empty. Weights
// of -1e8 lb each walk the line that far below the keel.
std::string UnstorableSearch(const Design& d, const CalculationOptions& options);

}  // namespace plankora
