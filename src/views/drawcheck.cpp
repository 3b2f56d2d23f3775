/*
 * Carries out the checked helpers: each turns an overflow, a zero divisor or a value that is not
 * finite into a DrawFailure thrown through DrawFail, which the drawer's catch then ends.
 */
#include "views/drawcheck.h"

#include <climits>
#include <cmath>

#include "runtime/numbers.h"

namespace plankora {

void DrawFail(const char* what) { throw DrawFailure(what); }

int Nearest16(double v) {
  const auto r = RoundToInt16(v);
  if (!r) DrawFail("overflow");
  return *r;
}

int Nearest32(double v) {
  const auto r = RoundHalfEven(v);
  // The rounded value is checked against the int range before it is narrowed.
  if (!r || *r < INT_MIN || *r > INT_MAX) DrawFail("overflow");
  return static_cast<int>(*r);
}

double Div(double a, double b) {
  if (b == 0) DrawFail("division by zero");
  // A finite numerator over a tiny divisor can still overflow to infinity, so the quotient is
  // checked as well.
  return Finite(a / b);
}

double Finite(double v) {
  if (!std::isfinite(v)) DrawFail("overflow");
  return v;
}

}  // namespace plankora
