// Read-out formatting of the Data window: a value rounded to a fixed number
// of decimals (halves to even) and written in the general number format.
#pragma once

#include <string>

namespace plankora {

// v rounded to `decimals` places, halves to the even neighbour. A value that
// is not finite gives 0, so nothing but numbers reaches a read-out.
double RoundDecimals(double v, int decimals);

// FormatGeneral(RoundDecimals(v, decimals)): "12" for 12.0, "4.764", "-0.5".
std::string FormatRounded(double v, int decimals);

// The general format without rounding (a plain number text); 0 for a value
// that is not finite.
std::string FormatPlain(double v);

}  // namespace plankora
