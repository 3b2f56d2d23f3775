// A drag step in the wizard's front view as the user waits for it: the mouse
// move over the picture, the handle moved, the chines divided again and the
// whole view redrawn; 20 hull panels on the widest beam, metric units.
#include <benchmark/benchmark.h>

#include <QSlider>
#include <QTemporaryDir>

#include "platform/PictureBox.h"
#include "shell/ui/Program.h"
#include "shell/units.h"
#include "wizard/ui/frmWizard.h"
#include "wizard/wizardstate.h"

using namespace plankora;

namespace {

void BM_WizardFrontViewDragStep(benchmark::State& state) {
  QTemporaryDir dir;
  Program p(std::filesystem::path(dir.path().toStdString()));
  SetUnitFactors(p.design.Prefs, true);
  frmWizard& w = p.wizard();
  w.Command6_Click();
  w.SliderBeam->setValue(120);
  w.Command2_Click();
  w.Command3_Click();
  w.SliderHullPanels->setValue(20);
  WizardState& s = p.Wizard;
  PictureBox* b = w.picWizardFrontView;
  emit b->MouseMove(0, 0, s.hp6.Z, s.hp6.Y);
  emit b->MouseDown(1, 0, 0, 0);
  if (!s.FrontGrabbed) state.SkipWithError("no handle grabbed");
  double y = s.hp6.Y;
  for (auto _ : state) {
    y = y > 20 ? 5 : y + 0.1;
    emit b->MouseMove(1, 0, s.hp6.Z, y);
  }
}
BENCHMARK(BM_WizardFrontViewDragStep)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A drag step on the deck page: CrownTop2 moved, the head, the deck lines of
// code 701 with 20 deck panels and the tail redrawn; 360 inches, metric.
void BM_WizardDeckDragStep(benchmark::State& state) {
  QTemporaryDir dir;
  Program p(std::filesystem::path(dir.path().toStdString()));
  SetUnitFactors(p.design.Prefs, true);
  frmWizard& w = p.wizard();
  w.Command6_Click();
  w.SliderLength->setValue(360);
  w.Command2_Click();
  w.Command3_Click();
  w.Command4_Click();
  w.sldrNumberOfDeckPanels->setValue(20);
  WizardState& s = p.Wizard;
  PictureBox* b = w.picWizardSideView;
  emit b->MouseMove(0, 0, s.CrownTop2.X, s.CrownTop2.Y);
  emit b->MouseDown(1, 0, 0, 0);
  if (!s.DraggingCrownTop2) state.SkipWithError("no handle grabbed");
  const double y0 = s.CrownTop2.Y;
  double y = y0;
  for (auto _ : state) {
    y = y > y0 + 5 ? y0 : y + 0.1;
    emit b->MouseMove(1, 0, s.CrownTop2.X, y);
  }
}
BENCHMARK(BM_WizardDeckDragStep)->Unit(benchmark::kMillisecond);

}  // namespace
