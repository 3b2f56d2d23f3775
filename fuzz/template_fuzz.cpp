// A template design as the New dialog reads it (both of its forms: one
// cockpit and two), from a file as it would lie in the program folder, and
// File > New built from it with the dialog's own entries: New may refuse the
// template, but a design it builds must be one that a Save can store.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "../tests/scratch_dir.h"
#include "fuzz_checks.h"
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
    if (BuildNewDesignFromTemplate(built, entries, path).Built && !CheckStorable(built, SaveFormFor(built)).ok())
      fuzzcheck::Breach("New built a design that cannot be stored");
  }
  return 0;
}
