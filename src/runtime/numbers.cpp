/*
 * Turns doubles into the text the program's files and displays hold, and text back into numbers.
 * Decompose gives 15 rounded significant digits and a decimal exponent, FormatDigits places the
 * point or writes an exponent, and the file and general formats add the sign and blanks around
 * that. Each value that is not finite bumps the count of every NonFiniteWatch chained on the
 * calling thread through outer_. ParseNumber and LeadingNumber share ScanNumber's grammar, which
 * also takes D as an exponent letter, and Convert's strtod.
 */
#include "runtime/numbers.h"

#include <cctype>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace plankora {

namespace {

// Mantissa digits (without point, trailing zeros removed) and decimal
// exponent of |v| rounded to 15 significant digits.
void Decompose(double v, std::string& digits, int& exponent) {
  // The same correctly rounded digits as printf's "%.14e", without the
  // locale and several times faster (the export files print many numbers).
  char buf[64];
  // Precision 14 gives one digit before the point and 14 after, so 15 significant digits: 1234.5
  // gives 1.23450000000000e+03, trimmed to digits 12345 and exponent 3.
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  // buf: d.dddddddddddddde[+-]xx
  const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
  const size_t e = s.find('e');
  digits.clear();
  for (size_t i = 0; i < e; ++i)
    if (std::isdigit(static_cast<unsigned char>(s[i]))) digits.push_back(s[i]);
  exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

bool IsZero(double v) { return v == 0.0; }

// The innermost watch alive on this thread.
thread_local NonFiniteWatch* innermostWatch = nullptr;

}  // namespace

// Pushes this watch onto the thread's chain and the destructor pops it, so watches must end in the
// reverse order of their creation, as scoped objects do.
NonFiniteWatch::NonFiniteWatch() : outer_(innermostWatch) { innermostWatch = this; }

NonFiniteWatch::~NonFiniteWatch() { innermostWatch = outer_; }

std::string FormatDigits(double v) {
  if (!std::isfinite(v)) {
    // Every watch in the chain counts the value, so an outer watch also sees values formatted
    // inside a nested one.
    for (NonFiniteWatch* w = innermostWatch; w; w = w->outer_) ++w->count_;
    return std::isnan(v) ? "NaN" : "Infinity";
  }
  if (IsZero(v)) return "0";
  std::string digits;
  int exponent = 0;
  Decompose(v, digits, exponent);
  if (digits == "0") return "0";
  // 1.5e20 has digits 15 and exponent 20 and prints as 1.5E+20; 1e-7 prints as 1E-07.
  if (exponent < -5 || exponent >= 15) {
    std::string out(1, digits[0]);
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    char ebuf[16];
    std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + ebuf;
  }
  std::string out;
  // 0.0025 has exponent -3, so the point and two zeros go before the digits 25: .0025.
  if (exponent < 0) {
    out = ".";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    // 16.5 has exponent 1, so intLen is 2 and digits 165 split as 16.5; 1200 has digits 12 and is
    // padded with zeros to 1200.
    size_t intLen = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= intLen) {
      out = digits;
      out.append(intLen - digits.size(), '0');
    } else {
      out = digits.substr(0, intLen) + "." + digits.substr(intLen);
    }
  }
  return out;
}

std::string FormatFileDouble(double v) {
  std::string d = FormatDigits(v);
  // The sign comes from v because the digits carry none; a negative zero gets the blank, not a
  // minus.
  bool negative = std::signbit(v) && !IsZero(v) && d != "0";
  return (negative ? "-" : " ") + d + " ";
}

std::string FormatFileInt(long long v) {
  // The magnitude is taken in unsigned arithmetic, so the smallest long long negates without
  // overflow.
  return (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -(unsigned long long)v : (unsigned long long)v) + " ";
}

std::string FormatFileFlag(bool v) { return FormatFileInt(v ? -1 : 0); }

std::string FormatGeneral(double v) {
  std::string d = FormatDigits(v);
  // Unlike the file format, a value below 1 gets its leading 0: .25 becomes 0.25.
  if (!d.empty() && d[0] == '.') d = "0" + d;
  bool negative = std::signbit(v) && !IsZero(v) && d != "0";
  return negative ? "-" + d : d;
}

namespace {

// Scans a number at s[pos]: optional sign, digits with an optional point,
// optional exponent. Returns the end position, or pos when there is none.
size_t ScanNumber(std::string_view s, size_t pos) {
  size_t i = pos;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t mantStart = i;
  bool anyDigit = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; anyDigit = true; }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; anyDigit = true; }
  }
  if (!anyDigit) return pos;
  (void)mantStart;
  // An exponent letter with no digits after it is not taken, so in 1E the number ends before the
  // E.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = j;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
    if (j > expDigits) i = j;
  }
  return i;
}

double Convert(std::string_view s) {
  std::string t(s);
  // strtod does not know D as an exponent letter, so it is rewritten as E: 1.5D3 reads as 1500.
  for (char& c : t)
    if (c == 'd' || c == 'D') c = 'E';
  errno = 0;
  return std::strtod(t.c_str(), nullptr);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  std::string_view s = text.substr(b, e - b);
  if (s.empty()) return std::nullopt;
  size_t end = ScanNumber(s, 0);
  // The scan must cover the whole trimmed text: 12abc or 1 2 fail here.
  if (end == 0 || end != s.size()) return std::nullopt;
  double v = Convert(s);
  // An overflowing value such as 1E999 comes back infinite from strtod and is refused.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

double LeadingNumber(std::string_view text) {
  size_t b = 0;
  while (b < text.size() && IsBlank(text[b])) ++b;
  size_t end = ScanNumber(text, b);
  if (end == b) return 0.0;
  double v = Convert(text.substr(b, end - b));
  return std::isfinite(v) ? v : 0.0;
}

std::optional<long long> RoundHalfEven(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  if (std::fabs(v) > 9.0e18) return std::nullopt;
  double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
  // nearbyint honours the current rounding mode; make ties-to-even explicit.
  double fl = std::floor(v);
  // 2.5 has floor 2, which is even, so it stays 2; 3.5 gives 4; -2.5 has floor -3, which is odd,
  // so it gives -2.
  double diff = v - fl;
  if (diff > 0.5) r = fl + 1;
  else if (diff < 0.5) r = fl;
  else r = (std::fmod(fl, 2.0) == 0.0) ? fl : fl + 1;
  return static_cast<long long>(r);
}

std::optional<int16_t> RoundToInt16(double v) {
  auto r = RoundHalfEven(v);
  // The range is checked after rounding: 32767.5 rounds to 32768 and is refused.
  if (!r || *r < std::numeric_limits<int16_t>::min() || *r > std::numeric_limits<int16_t>::max())
    return std::nullopt;
  return static_cast<int16_t>(*r);
}

double RoundTo15(double v) {
  // Other values go through 15-digit text and back, so 0.1+0.2 becomes the double nearest 0.3.
  if (!std::isfinite(v) || v == 0.0) return v;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", v);
  return std::strtod(buf, nullptr);
}

}  // namespace plankora
