// Station rebuilds on the three-chine test hull.
#include <benchmark/benchmark.h>

#include "../tests/geometry/test_hulls.h"
#include "geometry/sections.h"

namespace {

using namespace plankora;

void BM_makesections100(benchmark::State& state) {
  Design d = testhulls::SimpleHull();
  // The station count and buttock setting are fixed once, before the timed loop, so every
  // repetition rebuilds the same 100 stations.
  d.NumStations = 100;
  d.ShowButtocks = true;
  for (auto _ : state) {
    makesections(d);
    // Marking the stations' storage as used keeps the compiler from dropping the rebuild as dead
    // work.
    benchmark::DoNotOptimize(d.Stations.data());
  }
}
BENCHMARK(BM_makesections100);

void BM_makesectionsWITHVERTICES1000(benchmark::State& state) {
  Design d = testhulls::SimpleHull();
  for (auto _ : state) {
    // The count is set before every rebuild, so each repetition starts from 1000 whatever the
    // previous call left in the design.
    d.NumStations = 1000;
    makesectionsWITHVERTICES(d);
    benchmark::DoNotOptimize(d.Stations.data());
  }
}
BENCHMARK(BM_makesectionsWITHVERTICES1000);

}  // namespace
