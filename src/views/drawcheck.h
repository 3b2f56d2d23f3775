// Checked arithmetic and array access for the view drawers. A drawing that
// meets a damaged design (an id outside its array, a division by zero, a
// value outside the range its field holds) stops where it failed: these
// helpers throw DrawFailure, and each drawer catches it for its whole body.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace plankora {

struct DrawFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void DrawFail(const char* what);

template <class T>
T& At(std::vector<T>& v, long long i) {
  if (i < 0 || i >= static_cast<long long>(v.size())) DrawFail("index out of range");
  return v[static_cast<std::size_t>(i)];
}

template <class T>
const T& At(const std::vector<T>& v, long long i) {
  if (i < 0 || i >= static_cast<long long>(v.size())) DrawFail("index out of range");
  return v[static_cast<std::size_t>(i)];
}

template <class T, std::size_t N>
const T& At(const std::array<T, N>& v, long long i) {
  if (i < 0 || i >= static_cast<long long>(N)) DrawFail("index out of range");
  return v[static_cast<std::size_t>(i)];
}

// The nearest whole number, halves to even, in a 16-bit or 32-bit field.
int Nearest16(double v);
int Nearest32(double v);
// A quotient; a zero divisor or a result that is not finite fails.
double Div(double a, double b);
// The value itself; fails when it is not finite.
double Finite(double v);

}  // namespace plankora
