// A template design as the New dialog reads it (both of its forms: one
// cockpit and two), from a file as it would lie in the program folder, and
// File > New built from it with the dialog's own entries: New may refuse the
// template, but a design it builds must be one that a Save can store, whose
// cockpits can be placed over its centre of buoyancy, and that stays
// storable when they are, also with sizes and weights that would carry them
// beyond any hull.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "../tests/scratch_dir.h"
#include "fuzz_checks.h"
#include "geometry/cockpits.h"
#include "hydrostatics/calculations.h"
#include "model/designfile.h"
#include "model/newdesign.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plankora;
  // libFuzzer ends its run through exit(), which removes the folder.
  static const testing::ScratchFolder folder("plankora_template_fuzz");
  static const std::filesystem::path path = folder / "template";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  for (bool two : {false, true}) {
    Design d;
    std::string error;
    if (ReadTemplateDesign(path, two, d, &error)) TracedBeam(d);
    NewDesignEntries entries;
    entries.TwoCockpits = two;
    Design built;
    if (!BuildNewDesignFromTemplate(built, entries, path).Built) continue;
    if (!CheckStorable(built, SaveFormFor(built)).ok()) fuzzcheck::Breach("New built a design that cannot be stored");
    if (!CockpitPlacementFits(built)) fuzzcheck::Breach("New built a design whose cockpits cannot be placed");
    // Placed as a ticked "Auto Position Cockpits" and the cockpit Sets place
    // them: as built, and with each value the placement reads made hostile.
    CalculationOptions autoPosition;
    autoPosition.AutoPositionCockpit = true;
    const auto hostile = {+[](Design&) {}, +[](Design& h) { h.Cockpits[1].AftToCG = 1e6; },
                          +[](Design& h) { h.Cockpits[1].Length = -1e6; },
                          +[](Design& h) { h.Cockpits[1].DistanceBetweenCockpits = 1e6; },
                          +[](Design& h) { h.PaddlerWeights[2] = 0.01 - h.PaddlerWeights[1]; }};
    for (void (*make)(Design&) : hostile) {
      Design placed = built;
      make(placed);
      const bool storable = CheckStorable(placed, SaveFormFor(placed)).ok();
      for (int pass = 0; pass < 2; ++pass) {
        PositionCockpits(placed);
        GetCalculations(placed, autoPosition);
      }
      if (storable && !CheckStorable(placed, SaveFormFor(placed)).ok())
        fuzzcheck::Breach("placing the cockpits made a design that cannot be stored");
    }
  }
  return 0;
}
