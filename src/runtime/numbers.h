// Numbers as Plankora's text files and text boxes hold them.
//
// Files print numbers the way the old runtime printed them: a blank (or the
// minus sign) before the number, one blank after it, at most 15 significant
// digits, no trailing zeros, and no 0 before the point of a value between -1
// and 1 (" .25 "). The decimal separator is always a full stop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plankora {

// Digits of |v| rounded to 15 significant digits without trailing zeros, in
// plain decimal notation, or in exponent notation ("1E-07", "1.5E+20") for
// values below 1E-5 or from 1E15 on. No sign, no leading "0" before the point.
// "NaN" and "Infinity" for values that are not finite, which every watch
// below counts.
std::string FormatDigits(double v);

// Counts, while it lives, the values that are not finite (NaN, infinities)
// given to FormatDigits, and so to every number format built on it, on the
// thread that made the watch. The file writers make a file's text under one
// (FiniteText in runtime/textfile.h) and refuse a text that holds such a
// number. Watches nest: a value counts in every watch alive on the thread.
class NonFiniteWatch {
 public:
  NonFiniteWatch();
  ~NonFiniteWatch();
  NonFiniteWatch(const NonFiniteWatch&) = delete;
  NonFiniteWatch& operator=(const NonFiniteWatch&) = delete;
  long long Count() const { return count_; }

 private:
  friend std::string FormatDigits(double v);
  NonFiniteWatch* outer_;
  long long count_ = 0;
};

// " 16.5 ", " .25 ", "-3 ", " 1E-07 ": a double as a file line holds it.
std::string FormatFileDouble(double v);
// " 12 ", "-1 ": an integer as a file line holds it.
std::string FormatFileInt(long long v);
// Booleans in 16-bit fields: "-1 " for true, " 0 " for false.
std::string FormatFileFlag(bool v);

// The general display format: the shortest text of the value rounded to 15
// significant digits, no trailing zeros, a 0 before the point ("0.25",
// "-3", "91.44").
std::string FormatGeneral(double v);

// Strict read "as a number": the whole text, blanks around it allowed,
// decimal or exponent notation, a 0 before the point optional. Anything else
// (empty text, letters, two numbers) fails.
std::optional<double> ParseNumber(std::string_view text);

// The leading-number read: the number at the start of the text (after
// blanks), full stop as decimal separator; 0 when the text starts with no
// number. Never fails.
double LeadingNumber(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour, and
// checks the 16-bit signed range; nullopt outside it (or for NaN).
std::optional<int16_t> RoundToInt16(double v);
// The same rounding without the range check (nullopt only for NaN/inf or
// values beyond the range of long long).
std::optional<long long> RoundHalfEven(double v);

// Rounds a value to 15 significant digits (the precision a file keeps).
double RoundTo15(double v);

}  // namespace plankora
