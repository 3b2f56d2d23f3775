// A design file with puzzle joints as Open reads it, then "High Quality
// Panels": the sections at the print station count, the development and the
// plates; then the panel exports of the whole sheet (the panels DXF with
// every box ticked, the older 2D DXF, the SVG and the offsets table), written
// the way the export windows write them. The cut stays within its bounds,
// the developed design can still be saved, and every export is either
// refused (a number that is not finite) or written as a file whose every
// number is finite.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "../tests/scratch_dir.h"
#include "export/offsets.h"
#include "export/panelexports.h"
#include "fuzz_checks.h"
#include "plans/development.h"
#include "plans/plates.h"
#include "runtime/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plankora;
  // libFuzzer ends its run through exit(), which removes the folder.
  static const testing::ScratchFolder folder("plankora_jointdesign_fuzz");
  Design d;
  if (!fuzzcheck::OpenForPanels(std::string_view(reinterpret_cast<const char*>(data), size), d)) return 0;
  if (!DevelopPanels(d).Ok) return 0;
  fuzzcheck::CheckPlates(d, false);
  // Whatever opens can be saved, after the development too.
  if (!CheckStorable(d, SaveFormFor(d)).ok()) fuzzcheck::Breach("a developed design that cannot be saved");

  if (!PanelExportProblem(d).empty()) return 0;
  d.TileAreaCorner1 = {-1000, -1000, 0};
  d.TileAreaCorner2 = {1000, 1000, 0};
  SheetChecks all;
  all.DeckPlates = all.HullPlates = all.MirrorDeckPlates = all.MirrorHullPlates = true;
  all.Bulkheads = all.Transoms = all.CenterLineProfile = true;
  const std::function<std::string()> exports[] = {
      [&] { return ExportPanelDXFText(d, all); }, [&] { return Export2DDXFText(d); },
      [&] { return ExportPanelSVGText(d, all, SvgOptions{}); },
      [&] { return ExportOffsetsText(d, OffsetUnits::Decimals); }};
  const std::filesystem::path path = folder / "export";
  for (const auto& make : exports) {
    std::filesystem::remove(path);
    // A refusal is the program's answer to a number that is not finite.
    if (!WriteExportText(path, make).empty()) continue;
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (fuzzcheck::HoldsNonFinite(written)) fuzzcheck::Breach("a written export with a number that is not finite");
  }
  return 0;
}
