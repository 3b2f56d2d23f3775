/*
 * Checks ExchangeSortOrder against a slow exchange procedure, requiring the same index order entry
 * for entry under both the strict and the non-strict comparison. The first test draws keys from
 * small alphabets so that ties, signed zeros and NaN are frequent. The second test builds
 * station-like lists where extra keys land on or between regular stations.
 */
#include "geometry/exchangeorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

using namespace plankora;

namespace {

// The exchange procedure the station list was always ordered with, kept here
// as the reference the fast ordering must match entry for entry.
std::vector<std::size_t> ReferenceOrder(const std::vector<double>& keys, bool swapEqual) {
  std::vector<std::pair<double, std::size_t>> v;
  for (std::size_t i = 0; i < keys.size(); ++i) v.push_back({keys[i], i});
  // Position k is compared with every later entry and swapped in place whenever the test holds.
  // With swapEqual, equal keys swap too, so the order among ties depends on the chosen test. Any
  // comparison with NaN is false, so no comparison ever swaps a NaN.
  for (std::size_t k = 0; k + 1 < v.size(); ++k)
    for (std::size_t f = k + 1; f < v.size(); ++f)
      if (swapEqual ? v[k].first >= v[f].first : v[k].first > v[f].first) std::swap(v[k], v[f]);
  std::vector<std::size_t> out;
  for (const auto& e : v) out.push_back(e.second);
  return out;
}

struct Alphabet {
  const char* name;
  std::vector<double> keys;
};

}  // namespace

TEST(ExchangeSortOrder, MatchesTheExchangeProcedureOnInputsFullOfTies) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Alphabet alphabets[] = {
      {"two keys", {0.25, 0.5}},
      {"four keys", {0.0, 0.1, 0.2, 0.3}},
      {"signed zeros", {-0.0, 0.0, 1.0, -1.0}},
      {"with NaN", {0.0, 1.0, 2.0, nan}},
      {"twelve keys", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
  };
  // A fixed seed makes every failing round reproducible.
  std::mt19937 rng(20261214);
  for (const Alphabet& a : alphabets) {
    std::uniform_int_distribution<std::size_t> pick(0, a.keys.size() - 1);
    for (int round = 0; round < 400; ++round) {
      // Rounds 0 to 299 cycle through sizes 0 to 39, covering empty and one-key inputs; the last
      // 100 rounds use 200 keys.
      const std::size_t n = round < 300 ? round % 40 : 200;
      std::vector<double> keys(n);
      for (double& k : keys) k = a.keys[pick(rng)];
      for (bool swapEqual : {false, true}) {
        const auto expected = ReferenceOrder(keys, swapEqual);
        const auto got = ExchangeSortOrder(keys, swapEqual);
        ASSERT_EQ(got, expected) << a.name << ", round " << round << (swapEqual ? ", >=" : ", >");
      }
    }
  }
}

TEST(ExchangeSortOrder, StationListShapes) {
  // Regular stations 0, 1/N, ..., 1 followed by entries that fall on them
  // and between them, as the station list is built.
  struct Case {
    const char* name;
    int stations;
    std::vector<double> extra;
  };
  const Case cases[] = {
      {"nothing added", 4, {}},
      {"all on regular stations", 4, {1.0, 0.0, 0.5, 0.5, 0.25, 1.0}},
      {"a run of one X", 2, {0.3, 0.3, 0.3, 0.3, 0.3}},
      {"descending", 3, {0.9, 0.8, 2.0 / 3, 0.5, 1.0 / 3, 0.1, 0.0}},
  };
  for (const Case& c : cases) {
    std::vector<double> keys;
    // For 4 stations this gives 0, 0.25, 0.5, 0.75, 1, so extras such as 0.5 or 1.0 tie exactly
    // with a regular station.
    for (int i = 0; i <= c.stations; ++i) keys.push_back((1.0 / c.stations) * i);
    keys.insert(keys.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(ExchangeSortOrder(keys, false), ReferenceOrder(keys, false)) << c.name;
    EXPECT_EQ(ExchangeSortOrder(keys, true), ReferenceOrder(keys, true)) << c.name;
  }
}
