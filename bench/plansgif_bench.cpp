// The plans image's GIF coder against giflib's encoder on one image of the
// size a 17-ft kayak's sheet has at 72 pixels per inch (24 x 14 tiles of
// 432 pixels, about 63 million pixels): black lines on white, as a drawing is.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "export/plansgif.h"

namespace {

using namespace plankora;

constexpr int kCols = 24, kRows = 14, kTile = 432;
constexpr int kWidth = kCols * kTile, kHeight = kRows * kTile;

// A white sheet with a line pattern: long near-horizontal curves, a dotted
// grid every tile, and short strokes like text.
uint8_t SheetPixel(int x, int y) {
  if (x % kTile == 0 && y % 2 == 0) return 0;
  if (y % kTile == 0 && x % 2 == 0) return 0;
  int curve = (y + (x / 37) % 400) % 173;
  if (curve == 0) return 0;
  if ((x / 5) % 97 == 3 && (y / 9) % 61 == 7 && ((x ^ y) & 3) == 0) return 0;
  return 255;
}

const std::vector<std::vector<uint8_t>>& SheetTiles() {
  static std::vector<std::vector<uint8_t>> tiles = [] {
    std::vector<std::vector<uint8_t>> t;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) {
        std::vector<uint8_t> bits(static_cast<size_t>(kTile) * kTile);
        for (int y = 0; y < kTile; ++y)
          for (int x = 0; x < kTile; ++x) bits[static_cast<size_t>(y) * kTile + x] = SheetPixel(c * kTile + x, r * kTile + y);
        t.push_back(std::move(bits));
      }
    return t;
  }();
  return tiles;
}

PlansImage SheetImage() {
  PlansImage im;
  im.ImageWidth = kWidth;
  im.ImageHeight = kHeight;
  im.TilePixelWidth = kTile;
  im.TilePixelHeight = kTile;
  im.BytesPerPixel = 1;
  im.TileBits = &SheetTiles();
  return im;
}

void BM_PlansGif_Ours(benchmark::State& state) {
  PlansImage im = SheetImage();
  std::string out;
  for (auto _ : state) {
    auto r = EncodePlansGif(im, out, [](int) { return true; });
    if (!r.Ok) state.SkipWithError("encode failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
  state.counters["Mpixels"] = kWidth * static_cast<double>(kHeight) / 1e6;
}
BENCHMARK(BM_PlansGif_Ours)->Unit(benchmark::kMillisecond);

int ToMemory(GifFileType* gif, const GifByteType* data, int n) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<size_t>(n));
  return n;
}

// giflib gets the same tiles, gathered row by row into colour indices as our
// coder does, and writes into memory too.
void BM_PlansGif_Giflib(benchmark::State& state) {
  const auto& tiles = SheetTiles();
  std::string out;
  std::vector<GifPixelType> row(kWidth);
  GifColorType colours[4] = {{0, 0, 0}, {255, 255, 255}, {155, 155, 155}, {55, 55, 55}};
  for (auto _ : state) {
    out.clear();
    int err = 0;
    GifFileType* gif = EGifOpen(&out, ToMemory, &err);
    ColorMapObject* map = GifMakeMapObject(4, colours);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, kWidth, kHeight, 2, 0, map);
    EGifPutImageDesc(gif, 0, 0, kWidth, kHeight, false, nullptr);
    for (int y = 0; y < kHeight; ++y) {
      int tr = y / kTile, ty = y % kTile;
      for (int c = 0; c < kCols; ++c) {
        const uint8_t* src = tiles[static_cast<size_t>(tr * kCols + c)].data() + static_cast<size_t>(ty) * kTile;
        for (int x = 0; x < kTile; ++x) row[static_cast<size_t>(c * kTile + x)] = src[x] != 0;
      }
      if (EGifPutLine(gif, row.data(), kWidth) != GIF_OK) state.SkipWithError("giflib failed");
    }
    EGifCloseFile(gif, &err);
    GifFreeMapObject(map);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_PlansGif_Giflib)->Unit(benchmark::kMillisecond);

}  // namespace
