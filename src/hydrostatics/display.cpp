#include "hydrostatics/display.h"

#include <cmath>

#include "runtime/numbers.h"

namespace plankora {

double RoundDecimals(double v, int decimals) {
  if (!std::isfinite(v)) return 0;
  double scale = std::pow(10.0, decimals);
  double scaled = v * scale;
  if (!std::isfinite(scaled)) return v;  // too large to carry decimals anyway
  double r = std::nearbyint(scaled);     // default rounding mode: halves to even
  double out = r / scale;
  if (out == 0) out = 0;  // no "-0"
  return out;
}

std::string FormatRounded(double v, int decimals) { return FormatGeneral(RoundDecimals(v, decimals)); }

std::string FormatPlain(double v) { return FormatGeneral(std::isfinite(v) ? v : 0.0); }

}  // namespace plankora
