#include "hydrostatics/resistance.h"

#include <cmath>

namespace plankora {

double ResidualResistance(double x) {
  return 21.541 * std::pow(x, 4) - 58.373 * std::pow(x, 3) + 59.124 * x * x - 25.828 * x + 4.12;
}

double FrictionalResistance(double v, double lwlFeet, double wettedSquareFeet) {
  return std::pow(v, 1.825) * (0.053 / (lwlFeet + 8.8) + 0.00871) * wettedSquareFeet + 0.04;
}

std::vector<ResistanceSample> ResistanceCurves(double lwlInches, double wettedSquareInches, double topSpeed) {
  std::vector<ResistanceSample> out;
  if (!(lwlInches > 0) || !(topSpeed > 1.5) || !std::isfinite(topSpeed) || !std::isfinite(wettedSquareInches))
    return out;
  const double L = lwlInches / 12;
  const double Sw = wettedSquareInches * 0.00694444444;
  const double root = std::sqrt(L);
  auto sample = [&](double v) {
    const double x = v / root;
    ResistanceSample s;
    s.Speed = v;
    s.Residual = ResidualResistance(x);
    s.Frictional = FrictionalResistance(v, L, Sw);
    s.Total = s.Residual + s.Frictional;
    out.push_back(s);
  };
  if (topSpeed / 0.005 <= kMaxResistanceSamples) {
    for (double v = 0; v <= topSpeed; v += 0.005) sample(v);
  } else {
    // Past 100 knots (a hull the size of a ship, or a length no boat has)
    // the curves are sampled evenly, so that any length the reader accepts
    // draws in bounded time and memory.
    out.reserve(kMaxResistanceSamples + 1);
    for (int i = 0; i <= kMaxResistanceSamples; ++i) sample(topSpeed * i / kMaxResistanceSamples);
  }
  return out;
}

}  // namespace plankora
