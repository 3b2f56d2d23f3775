// A Set button of the Data window as a designer clicks it, on each template
// design as File > New builds it, with the windows of a full-HD screen and
// "Auto Position Cockpits" ticked: the value tried on a copy first (whether
// Save could store the design, whether its cockpits could still be placed),
// then the Set and its chain (the cockpits placed over the centre of
// buoyancy, the calculation, the stations, the side, top and bottom views),
// and the repaint the event loop does after it.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "fullhd_layout.h"
#include "hydrostatics/ui/frmInfo.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

using namespace plankora;

namespace {

struct Session {
  QTemporaryDir dir;
  std::unique_ptr<Program> program;

  explicit Session(int templ) : program(fullhd::StartIn(dir, PLANKORA_DATA_DIR)) {
    Program& p = *program;
    fullhd::NewTemplate(p, templ);
    fullhd::ShowOnFullHd(p, false);
    p.form1().ViewData->trigger();
    p.info().chkAutoPositionCockpit->setChecked(true);
    QApplication::processEvents();
  }
};

// Sets `box` to each of two ordinary values in turn through `set`.
void SetClicks(benchmark::State& state, QLineEdit* frmInfo::*box, void (frmInfo::*set)(), const char* a,
               const char* b) {
  Session s(static_cast<int>(state.range(0)));
  if (!s.program || s.program->design.DesignOpen == 0) return state.SkipWithError("no design");
  frmInfo& w = s.program->info();
  int i = 0;
  for (auto _ : state) {
    (w.*box)->setText(QString::fromLatin1(i++ % 2 ? a : b));
    (w.*set)();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }
  state.SetLabel(fullhd::kTemplateNames[state.range(0)]);
}

void BM_SetCockpitAftToCG(benchmark::State& state) {
  SetClicks(state, &frmInfo::txtCockpitAftToCG, &frmInfo::SetCockpitAftToCG, "11", "12");
}
void BM_SetPaddlerWeight(benchmark::State& state) {
  SetClicks(state, &frmInfo::txtPaddlerWeight, &frmInfo::SetPaddlerWeight, "190", "180");
}

}  // namespace

BENCHMARK(BM_SetCockpitAftToCG)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SetPaddlerWeight)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
