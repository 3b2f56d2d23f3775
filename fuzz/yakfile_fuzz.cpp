// A kayak curve file as the wizard's import reads it, then what is built on
// an accepted kayak: the preview's sweep and the kayak 3D DXF, in memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "yak/yakdxf.h"
#include "yak/yakfile.h"
#include "yak/yakstations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plankora;
  YakFileResult r = ReadYakText(std::string_view(reinterpret_cast<const char*>(data), size), YakBlock{});
  if (!r.Ok) return 0;
  YakPreviewResult p = ComputeYakPreview(r.Kayak, {});
  StoreYakPreview(r.Kayak, p);
  KayakDxfText(r.Kayak, 20, 1, 1);
  return 0;
}
