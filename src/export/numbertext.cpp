#include "export/numbertext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/numbers.h"

namespace plankora {

std::string NumberText(double v) {
  std::string digits = FormatDigits(v);
  bool negative = std::signbit(v) && digits != "0";
  // The file format turns to exponent notation one decade earlier than the
  // runtime's own digits (below 1E-4 rather than below 1E-5).
  if (digits.rfind(".0000", 0) == 0) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14E", std::fabs(v));
    std::string s(buf);
    size_t e = s.find('E');
    std::string mant = s.substr(0, e), expo = s.substr(e + 1);
    while (!mant.empty() && mant.back() == '0') mant.pop_back();
    if (!mant.empty() && mant.back() == '.') mant.pop_back();
    int ex = std::atoi(expo.c_str());
    std::snprintf(buf, sizeof buf, "E%c%02d", ex < 0 ? '-' : '+', std::abs(ex));
    digits = mant + buf;
  }
  return (negative ? "-" : " ") + digits;
}

}  // namespace plankora
