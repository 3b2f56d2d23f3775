// The High Quality panel development of the largest template: what the
// Panels window's user waits for after "High Quality Panels".
#include <benchmark/benchmark.h>

#include "../tests/plans/plans_hulls.h"
#include "plans/development.h"

namespace {

using namespace plankora;

Design LargestAtPrintStations() {
  Design d;
  planshulls::BuildTemplate(planshulls::Templates()[3], d);  // ntpko, the tandem
  d.NumStations = d.Prefs.NumPrintStations;
  makesectionsWITHVERTICES(d);
  return d;
}

void BM_DevelopPanelsHighQuality(benchmark::State& state) {
  const Design base = LargestAtPrintStations();
  Design d = base;
  for (auto _ : state) {
    DevelopResult r = DevelopPanels(d);
    benchmark::DoNotOptimize(r);
  }
  state.counters["panels"] = d.NumPanels;
  state.counters["stations"] = d.NumStations;
}
BENCHMARK(BM_DevelopPanelsHighQuality)->Unit(benchmark::kMillisecond);

// The fold as it reads, every earlier point turned at every triangle: the
// cost the composed turns replace.
void BM_LiteralFoldHighQuality(benchmark::State& state) {
  Design d = LargestAtPrintStations();
  BuildPanelStrips(d);
  const auto solid = d.StripPoints;
  for (auto _ : state) {
    for (int p = 1; p <= d.NumPanels; ++p) {
      std::vector<Point3D> P = solid[p];
      const int n = d.StripPointCounts[p];
      for (int h = 4; h <= n; ++h) {
        const StripTurn t = FoldTurn(P.data(), h);
        for (int k = h - 3; k >= 1; --k) P[k] = ApplyTurn(t, P[k]);
      }
      benchmark::DoNotOptimize(P.data());
    }
  }
}
BENCHMARK(BM_LiteralFoldHighQuality)->Unit(benchmark::kMillisecond);

// The station rebuild at the print count that the window's load runs first.
void BM_SectionsAtPrintStations(benchmark::State& state) {
  Design d;
  planshulls::BuildTemplate(planshulls::Templates()[3], d);
  const int base = d.Prefs.NumPrintStations;
  for (auto _ : state) {
    d.NumStations = base;
    makesectionsWITHVERTICES(d);
    benchmark::DoNotOptimize(d.Stations.data());
  }
}
BENCHMARK(BM_SectionsAtPrintStations)->Unit(benchmark::kMillisecond);

}  // namespace
