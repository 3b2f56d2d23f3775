// A design file with puzzle joints as Open reads it, then "High Quality
// Panels": the sections at the print station count, the development and the
// plates; then the panel exports of the whole sheet (the panels DXF with
// every box ticked, the older 2D DXF, the SVG and the offsets table), written
// to memory. The cut stays within its bounds, and no export that the model
// lets through holds a number that is not finite.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "export/offsets.h"
#include "export/panelexports.h"
#include "fuzz_checks.h"
#include "plans/development.h"
#include "plans/plates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plankora;
  Design d;
  if (!fuzzcheck::OpenForPanels(std::string_view(reinterpret_cast<const char*>(data), size), d)) return 0;
  if (!DevelopPanels(d).Ok) return 0;
  fuzzcheck::CheckPlates(d, false);

  if (!PanelExportProblem(d).empty()) return 0;
  d.TileAreaCorner1 = {-1000, -1000, 0};
  d.TileAreaCorner2 = {1000, 1000, 0};
  SheetChecks all;
  all.DeckPlates = all.HullPlates = all.MirrorDeckPlates = all.MirrorHullPlates = true;
  all.Bulkheads = all.Transoms = all.CenterLineProfile = true;
  const std::string exports[] = {ExportPanelDXFText(d, all), Export2DDXFText(d),
                                 ExportPanelSVGText(d, all, SvgOptions{}),
                                 ExportOffsetsText(d, OffsetUnits::Decimals)};
  for (const std::string& out : exports)
    if (fuzzcheck::HoldsNonFinite(out)) fuzzcheck::Breach("an export with a number that is not finite");
  return 0;
}
