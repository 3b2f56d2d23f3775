// A template design as the New dialog reads it (both of its forms: one
// cockpit and two), from a file as it would lie in the program folder, and
// File > New built from it with the dialog's own entries: New may refuse the
// template, but a design it builds must be one that a Save can store, whose
// cockpits can be placed over its centre of buoyancy, and that stays
// storable when they are, also with sizes and weights that would carry them
// beyond any hull, and placed a second time, moves nothing.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "../tests/scratch_dir.h"
#include "fuzz_checks.h"
#include "geometry/cockpits.h"
#include "geometry/floaters.h"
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
    // The floaters find their places on their chines, as the dialog has them do.
    NewDesignHooks hooks;
    hooks.FloaterSegmentIDs = [&built] { FloaterSegmentIDs(built); };
    hooks.OnCopy = [](Design& copy) {
      NewDesignHooks h;
      h.FloaterSegmentIDs = [&copy] { FloaterSegmentIDs(copy); };
      return h;
    };
    if (!BuildNewDesignFromTemplate(built, entries, path, hooks).Built) continue;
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
      // Placed again with the hydrostatics it was placed with, nothing moves
      // (but for the last digits of the arithmetic).
      Design once = placed;
      PositionCockpits(once);
      Design again = once;
      PositionCockpits(again);
      for (size_t v = 1; v < again.Vertices.size(); ++v) {
        const Point3D &a = again.Vertices[v].Position, &p = once.Vertices[v].Position;
        for (auto [x, y] : {std::pair{a.X, p.X}, std::pair{a.Y, p.Y}, std::pair{a.Z, p.Z}})
          if (!(std::fabs(x - y) <= 1e-9 * std::max(1.0, std::fabs(y))) && !(std::isnan(x) && std::isnan(y)))
            fuzzcheck::Breach("a second placement of the cockpits moved a vertex");
      }
      if (storable && !CheckStorable(placed, SaveFormFor(placed)).ok())
        fuzzcheck::Breach("placing the cockpits made a design that cannot be stored");
    }
  }
  return 0;
}
