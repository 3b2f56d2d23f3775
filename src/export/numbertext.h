// Numbers as the export files and the export windows' labels print them.
#pragma once

#include <string>

namespace plankora {

// A blank for zero and positive values or "-" for negative ones, then the
// magnitude to 15 significant digits: fixed notation for decimal exponents
// -4 to 14 (no trailing zeros, no 0 before the point), else exponent
// notation. 12.5 gives " 12.5", 0.25 " .25", -0.5 "-.5", 0.00001 " 1E-05".
std::string NumberText(double v);

}  // namespace plankora
