// A drag step in the wizard's front view without the drawing: the handle
// moved and the section and both outlines divided again, 20 hull panels on
// the widest beam, metric units.
#include <benchmark/benchmark.h>

#include "model/design.h"
#include "wizard/wizardstate.h"

using namespace plankora;

namespace {

void BM_WizardFrontViewDragStepCore(benchmark::State& state) {
  WizardState s;
  s.Controls.SliderBeam = 120;
  s.Controls.SliderHullPanels = 20;
  s.Controls.SternIndex = 1;
  s.Controls.LengthFactor = 2.54;
  ApplyWindowSteps(s);
  PlaceStartingShape(s, Design{});
  SetFrontViewScale(s, false);
  DivideFrontViewChines(s);
  s.FrontGrabbed = FrontHandle::hp6;
  double y = s.hp6.Y;
  for (auto _ : state) {
    y = y > 20 ? 5 : y + 0.1;
    FrontViewMouseMove(s, s.hp6.Z, y, false);
    DivideFrontViewChines(s);
    benchmark::DoNotOptimize(s.SectionChinePoints.data());
  }
}
BENCHMARK(BM_WizardFrontViewDragStepCore)->Unit(benchmark::kMillisecond);

}  // namespace
