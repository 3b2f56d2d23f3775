// The resistance curves: residual (wave-making) resistance from a polynomial
// in the speed-length ratio, frictional resistance from the wetted surface,
// and their total, in pounds against speed in knots.
#pragma once

#include <vector>

namespace plankora {

struct ResistanceSample {
  double Speed = 0;       // knots
  double Residual = 0;    // pounds
  double Frictional = 0;  // pounds
  double Total = 0;       // Residual + Frictional
};

// Residual resistance at the speed-length ratio x (knots over the root of the
// water-line length in feet).
double ResidualResistance(double x);

// Frictional resistance at v knots for a water line of lwlFeet and a wetted
// surface of wettedSquareFeet.
double FrictionalResistance(double v, double lwlFeet, double wettedSquareFeet);

// Most samples a curve gets (100 knots in 0.005-knot steps).
inline constexpr int kMaxResistanceSamples = 20000;

// The curve samples for a water line of lwlInches, a wetted surface of
// wettedSquareInches and a top speed in knots: v = 0, 0.005, ... (repeated
// addition) while v <= topSpeed; above kMaxResistanceSamples steps,
// kMaxResistanceSamples + 1 even steps from 0 to topSpeed. Empty when there is no usable graph: a
// water line of 0 or less, or a top speed not above 1.5 knots (the left edge
// of the graph).
std::vector<ResistanceSample> ResistanceCurves(double lwlInches, double wettedSquareInches, double topSpeed);

}  // namespace plankora
