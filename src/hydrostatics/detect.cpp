#include "hydrostatics/detect.h"

#include <cmath>

#include "hydrostatics/display.h"

namespace plankora {

namespace {

bool Agree(const Design& d) {
  return RoundDecimals(d.Hydro.Displacement, 2) == RoundDecimals(d.Hydro.TargetDisplacement, 2);
}

}  // namespace

DetectResult detect(Design& d, const CalculationOptions& options,
                    const std::function<void(const CalculationOutput&)>& afterPass) {
  DetectResult result;
  const auto& h = d.Hydro;
  double step = 0;
  int direction = 0;
  if (h.Displacement > h.TargetDisplacement) {
    step = -std::fabs(h.Displacement - h.TargetDisplacement) / 100;
    direction = -1;
  } else {
    step = std::fabs(h.Displacement - h.TargetDisplacement) / 100;
    direction = 1;
  }
  if (!d.DesignOpen) return result;
  result.Ran = true;
  if (!std::isfinite(step)) step = 0;

  const double startLevel = d.WaterLevel;
  int pass = 0;
  while (!(pass > 40 || Agree(d))) {
    d.WaterLevel = d.WaterLevel + step;
    ++pass;
    CalculationOutput run = GetCalculations(d, options);
    if (afterPass) afterPass(run);
    if (h.Displacement > h.TargetDisplacement && direction == 1) {
      step = step / -10;
      direction = -1;
    } else if (h.Displacement <= h.TargetDisplacement && direction == -1) {
      step = step / -10;
      direction = 1;
    }
  }
  result.Passes = pass;
  result.Balanced = Agree(d);
  if (d.WaterLevel != startLevel) d.DesignModified = -1;
  return result;
}

}  // namespace plankora
