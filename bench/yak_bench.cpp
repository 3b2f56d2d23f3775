// The imported kayak's 300-station sweeps as the wizard runs them: the
// import of a kayak curve file, the preview's sweep with its rows, and the
// kayak 3D DXF into memory.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "yak/yakdxf.h"
#include "yak/yakfile.h"
#include "yak/yakstations.h"

namespace {

std::string SmallYak() {
  std::ifstream in(std::string(PLANKORA_FIXTURES) + "/yak/small.yak", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void BM_YakImport(benchmark::State& state) {
  const std::string text = SmallYak();
  for (auto _ : state) benchmark::DoNotOptimize(plankora::ReadYakText(text, plankora::YakBlock{}));
}
BENCHMARK(BM_YakImport)->Unit(benchmark::kMillisecond);

void BM_YakPreview(benchmark::State& state) {
  const plankora::YakBlock y = plankora::ReadYakText(SmallYak(), plankora::YakBlock{}).Kayak;
  for (auto _ : state) {
    size_t points = 0;
    auto r = plankora::ComputeYakPreview(y, {}, {}, [&](const plankora::YakPreviewStation& s) {
      points += s.DeckRow.Points.size() + s.HullRow.Points.size();
    });
    benchmark::DoNotOptimize(points);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_YakPreview)->Unit(benchmark::kMillisecond);

void BM_YakDxf(benchmark::State& state) {
  const plankora::YakBlock y = plankora::ReadYakText(SmallYak(), plankora::YakBlock{}).Kayak;
  for (auto _ : state) benchmark::DoNotOptimize(plankora::KayakDxfText(y, 300, 1, 1));
}
BENCHMARK(BM_YakDxf)->Unit(benchmark::kMillisecond);

}  // namespace
