// The cutting exports of the largest template developed in High Quality mode,
// every part selected and inside the tiled area: what the user waits for
// after "OK" in the DXF, SVG and Offsets windows (the text, then the file).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "../tests/plans/plans_hulls.h"
#include "export/offsets.h"
#include "export/panelexports.h"
#include "plans/development.h"

namespace {

using namespace plankora;

Design LargestDeveloped() {
  Design d;
  planshulls::BuildTemplate(planshulls::Templates()[3], d);  // ntpko, the tandem
  d.NumStations = d.Prefs.NumPrintStations;
  makesectionsWITHVERTICES(d);
  DevelopPanels(d);
  d.TileAreaCorner1 = {-1000, -1000, 0};
  d.TileAreaCorner2 = {1000, 1000, 0};
  return d;
}

SheetChecks Everything() {
  SheetChecks c;
  c.DeckPlates = c.HullPlates = c.MirrorDeckPlates = c.MirrorHullPlates = true;
  c.Bulkheads = c.Transoms = c.CenterLineProfile = true;
  return c;
}

std::filesystem::path Target(const char* name) {
  return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name);
}

void BM_PanelsDxfHighQuality(benchmark::State& state) {
  const Design d = LargestDeveloped();
  const auto path = Target("-bench.dxf");
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = ExportPanelDXFText(d, Everything());
    bytes = text.size();
    WriteExportFile(path, text);
  }
  std::filesystem::remove(path);
  state.counters["plates"] = d.NumPlates;
  state.counters["MB"] = bytes / 1e6;
}
BENCHMARK(BM_PanelsDxfHighQuality)->Unit(benchmark::kMillisecond);

void BM_PanelsSvgHighQuality(benchmark::State& state) {
  const Design d = LargestDeveloped();
  const auto path = Target("-bench.svg");
  for (auto _ : state) WriteExportFile(path, ExportPanelSVGText(d, Everything(), SvgOptions{}));
  std::filesystem::remove(path);
}
BENCHMARK(BM_PanelsSvgHighQuality)->Unit(benchmark::kMillisecond);

void BM_OffsetsHighQuality(benchmark::State& state) {
  const Design d = LargestDeveloped();
  const auto path = Target("-bench.csv");
  for (auto _ : state) WriteExportFile(path, ExportOffsetsText(d, OffsetUnits::Fractions));
  std::filesystem::remove(path);
}
BENCHMARK(BM_OffsetsHighQuality)->Unit(benchmark::kMillisecond);

}  // namespace
