// A design file as Open reads it, then what every open runs on it: the
// station sections and the hydrostatic calculation.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "geometry/chines.h"
#include "geometry/sections.h"
#include "hydrostatics/calculations.h"
#include "model/designfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plankora;
  Design d;
  DesignReadOptions options;
  options.ChinePointAtX = [](const Design& dd, const Chine& c, double x) { return IntersectChineAtX(dd, c, x); };
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!ReadDesignText(text, d, options).ok()) return 0;
  makesections(d);
  GetCalculations(d);
  makesectionsWITHVERTICES(d);
  return 0;
}
