// Small routines other parts of the program call: lengths written as a whole
// number and a reduced fraction, the check that puzzle joints do not cross,
// and the vertex list of the covered-deck transom generator.
#pragma once

#include <string>
#include <string_view>

#include "model/design.h"

namespace plankora {

// value as "whole  num/den" (or "whole-num/den" with dash), the fraction
// rounded to the nearest 1/den (halves away from zero) and reduced; just the
// whole number when the fraction rounds to 0 or to a whole unit. A value
// beyond the 32-bit integer range, or not finite, gives the empty text.
std::string FormatFraction(double value, int den, bool dash);
// The same for a value held as text; a text that is not a number (also the
// empty text) gives the empty text.
std::string FormatFraction(std::string_view value, int den, bool dash);

// False when two joints of one panel cross or touch: their order along the top
// edge is the opposite of, or ties with, their order along the bottom edge.
bool JointsValid(const Design& d);

// The comma-separated list of 2n + 1 vertex numbers for n deck panels of which
// m reach the outer edge; it always ends with a comma.
std::string PanelIndexList(int n, int m);

}  // namespace plankora
