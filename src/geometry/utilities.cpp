#include "geometry/utilities.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "runtime/numbers.h"

namespace plankora {

namespace {
long long Gcd(long long a, long long b) {
  while (b != 0) {
    const long long r = a % b;
    a = b;
    b = r;
  }
  return a;
}
}  // namespace

std::string FormatFraction(double value, int den, bool dash) {
  if (!std::isfinite(value)) return "";
  const double truncated = std::trunc(value);
  if (truncated > std::numeric_limits<int32_t>::max() || truncated < std::numeric_limits<int32_t>::min())
    return "";
  const long long whole = static_cast<long long>(truncated);
  const double t = std::fabs(value - static_cast<double>(whole)) * den;
  long long num = static_cast<long long>(std::round(t));  // halves away from zero
  long long d = den;
  // A value between -1 and 0 has the whole part 0; keep its sign in front.
  const std::string wholeText = (value < 0 && whole == 0) ? "-0" : std::to_string(whole);
  if (num == 0) return std::to_string(whole);
  const long long g = Gcd(num, d);
  num /= g;
  d /= g;
  if (num == 1 && d == 1) return std::to_string(value >= 0 ? whole + 1 : whole - 1);
  return wholeText + (dash ? "-" : "  ") + std::to_string(num) + "/" + std::to_string(d);
}

std::string FormatFraction(std::string_view value, int den, bool dash) {
  const std::optional<double> v = ParseNumber(value);
  if (!v) return "";
  return FormatFraction(*v, den, dash);
}

bool JointsValid(const Design& d) {
  const int n = std::min<int>(d.NumJoints, static_cast<int>(d.PuzzleJoints.size()) - 1);
  if (n < 2) return true;
  bool valid = true;
  for (int i = 1; i <= n - 1; ++i) {
    const PuzzleJoint& a = d.PuzzleJoints[i];
    for (int j = i + 1; j <= n; ++j) {
      const PuzzleJoint& b = d.PuzzleJoints[j];
      if (a.Panel != b.Panel) continue;
      if ((a.TopX >= b.TopX && a.BottomX <= b.BottomX) || (a.TopX <= b.TopX && a.BottomX >= b.BottomX))
        valid = false;
    }
  }
  return valid;
}

std::string PanelIndexList(int n, int m) {
  if (n < 1) return "";
  const int size = 2 * n + 2;  // a(0 .. 2n + 1)
  std::vector<long long> a(size, 0);
  for (int k = 0; k <= n - 1; ++k) a[k] = 4LL * k + 4;
  a[n] = 4LL * n + 1;
  for (int i = 0; i <= n - 2; ++i) a[2 * n - 1 - i] = 4LL * i + 7;
  for (int j = 0; j <= m - 1; ++j) {
    const int mirror = 2 * n - 1 - j;
    if (j < size) a[j] -= 1;
    if (mirror >= 0 && mirror < size) a[mirror] -= 1;
  }
  std::string text;
  for (int k = 0; k <= 2 * n - 1; ++k) {
    if (a[k] != 0) text += std::to_string(a[k]) + ",";
    if (k == 2 * n - m) text += std::to_string(m == n ? 4LL * m + 1 : 4LL * m + 3) + ",";
  }
  return text;
}

}  // namespace plankora
