// The preferences file and a view layout file: both are read at every start,
// from a folder anyone may have edited.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/design.h"
#include "runtime/textfile.h"
#include "shell/layout.h"
#include "shell/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plankora;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto lines = SplitLines(text);
  if (auto p = ParsePreferences(lines)) {
    Design d;
    ApplyPreferences(d, *p);
    PreferencesText(CurrentPreferences(d));
  }
  if (auto l = ParseLayout(lines)) LayoutText(*l);
  return 0;
}
