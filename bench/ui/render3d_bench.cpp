// One frame of the 3D window's picture at 1200 x 700 on the largest template
// kayak, every layer on (run under Xvfb with QT_QPA_PLATFORM=xcb; without
// OpenGL the benchmark says so and skips).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "geometry/sections.h"
#include "model/newdesign.h"
#include "platform/Device3D.h"
#include "render3d/frame.h"
#include "render3d/mesh.h"

namespace {

using namespace plankora;

void BM_RenderFrame1200x700(benchmark::State& state) {
  Design d;
  NewDesignEntries e;
  e.TwoCockpits = true;
  BuildNewDesign(d, e, PLANKORA_DATA_DIR);
  makesectionsWITHVERTICES(d);
  RenderMesh m;
  InitKayakVerts(d, MeshSettings{}, m);
  LayerSettings all;
  all.Water = true;
  platform::Device3D picture;
  picture.resize(1200, 700);
  picture.show();
  if (!picture.Create()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  picture.FrameSource = [&](FrameList& out) { BuildFrame(d, m, all, out); };
  picture.SetProjection(WindowProjection(1200, 700));
  OrbitCamera camera;
  for (int warm = 0; warm < 3; ++warm) {
    picture.repaint();
    QCoreApplication::processEvents();
  }
  int step = 0;
  for (auto _ : state) {
    camera.Azimuth += 0.01 * (++step);
    picture.SetView(camera.Pass(125, d.Hydro.HullHeight, d.LengthScale));
    picture.repaint();
    QCoreApplication::processEvents();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderFrame1200x700)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
