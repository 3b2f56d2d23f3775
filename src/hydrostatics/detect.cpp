#include "hydrostatics/detect.h"

#include <algorithm>
#include <cmath>

#include "hydrostatics/display.h"
#include "model/storablechange.h"

namespace plankora {

namespace {

bool Agree(const Design& d) {
  return RoundDecimals(d.Hydro.Displacement, 2) == RoundDecimals(d.Hydro.TargetDisplacement, 2);
}

// What the whole hull displaces with the water at its highest point or
// above: every station's section is then wholly under water.
double FullDisplacement(const Design& d) { return d.Hydro.TotalVolume * 0.000578703704 * 64; }

// The weights the calculation adds into the target displacement, summed
// without its guard against overflow, which would count an endless load as 0.
bool LoadIsFinite(const Design& d) {
  const double second = d.NumCockpits != 1 ? d.PaddlerWeights[2] : 0;
  return std::isfinite(d.PaddlerWeights[1] + second + d.CargoWeight + d.Hydro.BoatWeight) &&
         std::isfinite(d.Hydro.TargetDisplacement);
}

// Why no water level can float the load, or empty when one may.
std::string LoadProblem(const Design& d) {
  const auto weight = [&d](double pounds) {
    return FormatRounded(pounds * d.Prefs.WeightFactor, 2) + d.Prefs.WeightUnit;
  };
  if (!LoadIsFinite(d))
    return "The weights to carry add up to more than can be computed. The water level is left where it was.";
  const double target = d.Hydro.TargetDisplacement, full = FullDisplacement(d);
  if (RoundDecimals(full, 2) < RoundDecimals(target, 2))
    return "The hull cannot carry this load: even with the water at the top of the hull it displaces " +
           weight(full) + ", and it must carry " + weight(target) + ". The water level is left where it was.";
  return {};
}

// Passes the halving may add after the walk: the hull is at most a few feet
// deep, and each pass halves the span, well past two decimals of a pound.
constexpr int kMaxHalvings = 80;

// Called at the end of a walk that did not settle. The last calculation
// gives the hull's lowest and highest points: below the lowest point nothing
// is wet, above the highest the whole hull is. The current level is kept as
// one end of the span when it lies inside the hull. A load outside what the
// hull can displace leaves the level where the walk stopped.
int Bisect(Design& d, const CalculationOptions& options,
           const std::function<void(const CalculationOutput&)>& afterPass, int pass) {
  const auto& h = d.Hydro;
  const double bottom = h.HullBottom, top = h.HullTop;
  if (!std::isfinite(bottom) || !std::isfinite(top) || !(bottom < top)) return pass;
  const double target = h.TargetDisplacement;
  if (!std::isfinite(target) || target < 0) return pass;
  double lo = bottom, hi = top;
  if (h.Displacement > target) {
    hi = std::min(d.WaterLevel, top);
  } else {
    // With the line at or over the highest point the whole hull is under
    // and still displaces no more than the load.
    if (d.WaterLevel >= top) return pass;
    lo = std::max(d.WaterLevel, bottom);
  }
  // The whole hull under water: the load must be below what it displaces.
  if (!(FullDisplacement(d) > target)) return pass;
  for (int i = 0; i < kMaxHalvings && !Agree(d); ++i) {
    const double mid = lo + (hi - lo) / 2;
    if (!(mid > lo && mid < hi)) break;
    d.WaterLevel = mid;
    ++pass;
    CalculationOutput run = GetCalculations(d, options);
    if (afterPass) afterPass(run);
    if (h.Displacement > target)
      hi = mid;
    else
      lo = mid;
  }
  return pass;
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
  result.Refused = LoadProblem(d);
  if (!result.Refused.empty()) return result;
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
  // The walk's first step comes from the weight difference, so a start far
  // below the keel or far above the sheer can use up all 41 passes before
  // the line reaches the crossing. When the hull can carry the load, halve
  // the span between a level known to sink too little and one known to sink
  // too much until the figures agree.
  if (!Agree(d) && pass > 40) pass = Bisect(d, options, afterPass, pass);
  result.Passes = pass;
  result.Balanced = Agree(d);
  if (d.WaterLevel != startLevel) d.DesignModified = -1;
  return result;
}

std::string UnstorableSearch(const Design& d, const CalculationOptions& options) {
  Design trial = d;
  detect(trial, options);
  if (!LosesStorability(d, trial)) return {};
  return "The water level that floats this load lies beyond what a design can hold. The water level is left where "
         "it was.";
}

}  // namespace plankora
