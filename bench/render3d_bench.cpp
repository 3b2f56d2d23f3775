// The 3D window's work on the largest template kayak (the two-cockpit
// "ntpko") over the vertex stations the window opens with: the mesh rebuild
// that each slider step runs, the strips of one frame, and the STL export.
#include <benchmark/benchmark.h>

#include "export/dxf3d.h"
#include "export/stl.h"
#include "geometry/sections.h"
#include "model/newdesign.h"
#include "render3d/frame.h"
#include "render3d/mesh.h"

namespace {

using namespace plankora;

Design LargestTemplate() {
  Design d;
  NewDesignEntries e;
  e.TwoCockpits = true;
  BuildNewDesign(d, e, PLANKORA_DATA_DIR);
  d.SavedNumStations = d.NumStations;
  makesectionsWITHVERTICES(d);
  return d;
}

void BM_InitKayakVerts(benchmark::State& state) {
  Design d = LargestTemplate();
  RenderMesh m;
  MeshSettings s;
  s.StressAnalysis = state.range(0) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(InitKayakVerts(d, s, m));
  }
  state.counters["stations"] = d.NumStations;
}
BENCHMARK(BM_InitKayakVerts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BuildFrame(benchmark::State& state) {
  Design d = LargestTemplate();
  RenderMesh m;
  InitKayakVerts(d, MeshSettings{}, m);
  FrameList f;
  LayerSettings all;
  all.Water = true;
  for (auto _ : state) {
    BuildFrame(d, m, all, f);
    benchmark::DoNotOptimize(f.Vertices.data());
  }
}
BENCHMARK(BM_BuildFrame)->Unit(benchmark::kMillisecond);

void BM_ExportSTL(benchmark::State& state) {
  Design d = LargestTemplate();
  RenderMesh m;
  InitKayakVerts(d, MeshSettings{}, m);
  for (auto _ : state) {
    std::string text = WriteSTLText(d, m);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ExportSTL)->Unit(benchmark::kMillisecond);

void BM_ExportModelDXF(benchmark::State& state) {
  Design d = LargestTemplate();
  RenderMesh m;
  InitKayakVerts(d, MeshSettings{}, m);
  for (auto _ : state) {
    std::string text = WriteModelDXFText(d, m);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ExportModelDXF)->Unit(benchmark::kMillisecond);

}  // namespace
