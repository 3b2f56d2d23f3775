// Entry and exit half angles: the angle between the centre line and the line
// from an end of the water line to the water line's half-breadth a set
// distance inside that end.
#pragma once

#include <string>

#include "model/design.h"

namespace plankora {

// The water line's half-breadth (inches) of the section at x (design units)
// with the water at WaterLevel: 0 when the water is at or above the top chine
// or under the keel; otherwise interpolated on the last pair of chines that
// brackets the water level.
double WaterlineHalfBreadthAt(const Design& d, double x);

// Sets Hydro.EntryHalfWidth and Hydro.ExitHalfWidth from the sections
// EntryMeasuredFrom inside WaterlineStart and ExitMeasuredFrom inside
// WaterlineEnd.
void gethalfwidths(Design& d);

// The texts of txtEntryHalfAngle and txtExitHalfAngle.
struct HalfAngleTexts {
  std::string Entry, Exit;
};

// Sets Hydro.EntryHalfAngle and Hydro.ExitHalfAngle (degrees) and returns
// them rounded to 3 decimals. A measuring distance of 0 gives the angle 0.
HalfAngleTexts gethalfangles(Design& d);

// arctangent(halfWidth / distance) in degrees, with the divisor 6.283185 for
// a full turn; 0 when the distance is 0.
double HalfAngle(double halfWidth, double distance);

}  // namespace plankora
