// The hydrostatic calculation with the sections on each template kayak, and
// the automatic water level from a level 2 inches off.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "geometry/sections.h"
#include "hydrostatics/calculations.h"
#include "hydrostatics/detect.h"
#include "model/newdesign.h"

namespace {

using namespace plankora;

Design Template(bool two, int panels) {
  Design d;
  NewDesignEntries e;
  e.TwoCockpits = two;
  e.HullPanels = panels;
  BuildNewDesign(d, e, PLANKORA_DATA_DIR);
  return d;
}

void BM_CalculationsAndSections(benchmark::State& state) {
  Design d = Template(state.range(0) == 0, state.range(0) == 0 ? 6 : static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CalculationOutput out = GetCalculations(d);
    makesections(d);
    benchmark::DoNotOptimize(out.Readouts.txtDisplacement);
  }
}
// 4, 6 and 8 hull panels; 0 is the two-cockpit kayak.
BENCHMARK(BM_CalculationsAndSections)->Arg(4)->Arg(6)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_DetectFromTwoInchesOff(benchmark::State& state) {
  Design balanced = Template(false, 6);
  detect(balanced, {});
  for (auto _ : state) {
    state.PauseTiming();
    Design d = balanced;
    d.WaterLevel += 2;
    GetCalculations(d);
    state.ResumeTiming();
    DetectResult r = detect(d, {});
    benchmark::DoNotOptimize(r.Passes);
  }
}
BENCHMARK(BM_DetectFromTwoInchesOff)->Unit(benchmark::kMillisecond);

}  // namespace
