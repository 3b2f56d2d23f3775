// The High Quality panel development of the largest template: what the
// Panels window's user waits for after "High Quality Panels".
#include <benchmark/benchmark.h>

#include "../tests/plans/plans_hulls.h"
#include "plans/development.h"
#include "plans/plates.h"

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

// The first development after the design is opened, what "High Quality
// Panels" makes the user wait for: the plates are created rather than
// refreshed and every array of the development is allocated anew. Each
// repetition opens the design afresh (a copy of the template as New built
// it) outside the timed part.
void BM_DevelopPanelsHighQualityFirst(benchmark::State& state) {
  const Design base = LargestAtPrintStations();
  for (auto _ : state) {
    state.PauseTiming();
    {
      Design fresh = base;
      state.ResumeTiming();
      DevelopResult r = DevelopPanels(fresh);
      benchmark::DoNotOptimize(r);
      state.PauseTiming();
    }  // the design is freed outside the timed part too
    state.ResumeTiming();
  }
  state.counters["panels"] = base.NumPanels;
  state.counters["stations"] = base.NumStations;
}
BENCHMARK(BM_DevelopPanelsHighQualityFirst)->Unit(benchmark::kMillisecond);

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

namespace {

// The plate refresh that every joint edit runs: the largest template at the
// print station count with two straight joints on every panel.
void BM_updatePlateMeshesTwoJointsPerPanel(benchmark::State& state) {
  Design d = LargestAtPrintStations();
  d.PuzzleJoints.assign(1, PuzzleJoint{});
  const double L = d.LengthScale;
  for (int p = 1; p <= d.NumPanels; ++p)
    for (int k : {1, 2}) {
      const Station& s = d.Stations[d.NumStations * k / 3];
      PuzzleJoint j;
      j.Flag = -1;
      j.Panel = p;
      j.TopPoint = s.Points[p];
      j.BottomPoint = s.Points[p + 1];
      for (Point3D* q : {&j.TopPoint, &j.BottomPoint}) q->X *= L, q->Y *= L, q->Z *= L;
      j.NumSegments = 1;
      j.Segments.resize(2);
      d.PuzzleJoints.push_back(j);
    }
  d.NumJoints = static_cast<int>(d.PuzzleJoints.size()) - 1;
  d.RebuildPlates = -1;
  DevelopPanels(d);
  for (auto _ : state) {
    PlateBuild b = updatePlateMeshes(d);
    benchmark::DoNotOptimize(b);
  }
  state.counters["plates"] = d.NumPlates;
}
BENCHMARK(BM_updatePlateMeshesTwoJointsPerPanel)->Unit(benchmark::kMillisecond);

}  // namespace
