/*
 * Tests the GIF export of plans images and the grid, label and path helpers around it. MakeTiles
 * builds a PlansImage from tiles, together with the colour index each pixel should decode to. The
 * GIF tests encode that image to a string with EncodePlansGif or to a file with WritePlansGif,
 * then compare bytes or decode the file with giflib and Pillow. File tests work inside a TempDir
 * that is deleted when the test ends. The RenderGrid tests check how MakeRenderGrid turns two
 * corners and a 6 by 6 unit tile into columns, rows and pixels, and which grids RenderGridProblem
 * refuses.
 */
#include "export/plansgif.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "export/numbertext.h"
#include "gifdecode.h"

namespace plankora {
namespace {

namespace fs = std::filesystem;
using testing::DecodeWithGiflib;
using testing::DecodeWithPillow;

// A fresh folder under the system temp directory with a random suffix; the destructor passes an
// error_code, so a failed removal does not throw.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("plankora-gif-" + std::to_string(std::random_device{}()));
    fs::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

std::string ReadAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  // A file that cannot be opened yields an empty string.
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Tiles of cols x rows tiles of tw x th pixels; pixel(x, y) of the whole
// image gives its tested byte; the other bytes of a pixel are noise.
struct TileSet {
  // One buffer per tile, in row-major tile order: all of row 0's columns, then row 1's.
  std::vector<std::vector<uint8_t>> bits;
  // TileBits points at this set's bits, so the image does not own its tiles.
  PlansImage image;
  std::vector<uint8_t> expected;  // colour index per pixel, row by row
};

// Every tile byte starts as 0x5A, and only the first byte of each pixel is set. An encoder reading
// any other byte would therefore see noise.
TileSet MakeTiles(int cols, int rows, int tw, int th, int bpp, const std::function<uint8_t(int, int)>& pixel) {
  TileSet s;
  s.image.ImageWidth = static_cast<long long>(cols) * tw;
  s.image.ImageHeight = static_cast<long long>(rows) * th;
  s.image.TilePixelWidth = tw;
  s.image.TilePixelHeight = th;
  s.image.BytesPerPixel = bpp;
  s.expected.resize(static_cast<size_t>(s.image.ImageWidth * s.image.ImageHeight));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      std::vector<uint8_t> t(static_cast<size_t>(tw) * th * bpp, 0x5A);
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
          int gx = c * tw + x, gy = r * th + y;
          uint8_t v = pixel(gx, gy);
          t[(static_cast<size_t>(y) * tw + x) * bpp] = v;
          // The expected index is 1 for any nonzero byte and 0 for zero, so 200 and 255 both
          // expect white. It is indexed over the whole image: with 27-pixel tiles, x 3 in tile
          // column 1 is gx 30.
          s.expected[static_cast<size_t>(gy) * s.image.ImageWidth + gx] = v != 0;
        }
      s.bits.push_back(std::move(t));
    }
  s.image.TileBits = &s.bits;
  return s;
}

// Widens the bytes so that failures print numbers from 0 to 255.
std::vector<int> Bytes(const std::string& s) {
  std::vector<int> v;
  for (unsigned char c : s) v.push_back(c);
  return v;
}

// Bytes 6 and 38 are the low bytes of the screen width and the image width, which the tests
// overwrite. The twelve palette values match what the decoders report below.
const std::vector<int> kHead4x1 = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 1, 0, 0x91, 0, 0,
                                   0, 0, 0, 255, 255, 255, 155, 155, 155, 55, 55, 55,
                                   0x21, 0xF9, 4, 0, 0, 0, 0, 0,
                                   0x2C, 0, 0, 0, 0, 4, 0, 1, 0, 0, 2};

TEST(PlansGif, SmallImagesByteForByte) {
  struct Case {
    std::vector<uint8_t> pixels;
    std::vector<int> data;
  };
  const Case cases[] = {
      {{255, 255, 255, 255}, {2, 140, 83}},
      {{0, 0, 0, 0}, {2, 132, 81}},
      {{255, 0, 255, 0, 255, 0, 255, 0}, {3, 12, 140, 80}},
  };
  // Each case appends its data sub-block, a zero terminator and the 0x3B trailer. Only the low
  // width byte is patched, so widths stay under 256.
  for (const auto& c : cases) {
    int w = static_cast<int>(c.pixels.size());
    auto s = MakeTiles(1, 1, w, 1, 1, [&](int x, int) { return c.pixels[x]; });
    std::string out;
    ASSERT_TRUE(EncodePlansGif(s.image, out).Ok);
    std::vector<int> want = kHead4x1;
    want[6] = want[38] = w;
    want.insert(want.end(), c.data.begin(), c.data.end());
    want.push_back(0);
    want.push_back(0x3B);
    EXPECT_EQ(Bytes(out), want);
  }
}

TEST(PlansGif, HeadOfAFourByThreeTileImage) {
  // A 24 by 18 area in 6-unit tiles at scale 0 gives 4 by 3 tiles of 432 pixels, 1728 by 1296.
  // MakeTiles must match that size.
  auto grid = MakeRenderGrid({0, 18}, {24, 0}, 6, 6, 0);
  auto s = MakeTiles(4, 3, 432, 432, 1, [](int, int) { return uint8_t{255}; });
  ASSERT_EQ(grid.ImageWidth, s.image.ImageWidth);
  ASSERT_EQ(grid.ImageHeight, s.image.ImageHeight);
  std::string out;
  ASSERT_TRUE(EncodePlansGif(s.image, out).Ok);
  auto b = Bytes(out);
  // 1728 is 0x06C0 and 1296 is 0x0510, both written low byte first.
  EXPECT_EQ(std::vector<int>(b.begin() + 6, b.begin() + 10), (std::vector<int>{0xC0, 0x06, 0x10, 0x05}));
  EXPECT_EQ(std::vector<int>(b.begin() + 38, b.begin() + 42), (std::vector<int>{0xC0, 0x06, 0x10, 0x05}));
  // Byte 43 follows the image descriptor and matches the 2 that ends kHead4x1.
  EXPECT_EQ(b[43], 2);
  EXPECT_EQ(b[b.size() - 1], 0x3B);
  EXPECT_EQ(b[b.size() - 2], 0);
}

// Every synthetic tile set decodes, with giflib and with Pillow, to exactly
// the captured pixels.
TEST(PlansGif, IndependentDecodersGiveBackTheCapturedPixels) {
  // The fixed seed gives the same runs every time.
  std::mt19937 rng(1234);
  // 1296 by 864 is the 3 by 2 image of 432-pixel tiles that reads it.
  std::vector<uint8_t> runs(1296 * 864);
  {
    size_t i = 0;
    uint8_t colour = 255;
    while (i < runs.size()) {
      // When rng() % 4 is 0 a run is up to 3000 pixels long; otherwise it is up to 12.
      size_t len = 1 + rng() % (rng() % 4 == 0 ? 3000 : 12);
      for (size_t k = 0; k < len && i < runs.size(); ++k) runs[i++] = colour;
      colour = colour ? 0 : 255;
    }
  }
  struct Case {
    const char* name;
    int cols, rows, tile, bpp;
    std::function<uint8_t(int, int)> pixel;
  };
  const Case cases[] = {
      {"white", 3, 2, 432, 1, [](int, int) { return uint8_t{255}; }},
      {"black", 3, 2, 432, 1, [](int, int) { return uint8_t{0}; }},
      {"checkerboard", 2, 3, 216, 1, [](int x, int y) { return uint8_t((x + y) % 2 ? 255 : 0); }},
      // Long random runs: the table fills and restarts many times.
      {"random runs", 3, 2, 432, 1, [&](int x, int y) { return runs[static_cast<size_t>(y) * 1296 + x]; }},
      // Four bytes a pixel, blue first: any colour with blue 0 is black.
      {"32-bit pixels", 2, 2, 27, 4, [](int x, int y) { return uint8_t((x * 7 + y * 3) % 5 ? 200 : 0); }},
      {"one pixel", 1, 1, 1, 1, [](int, int) { return uint8_t{0}; }},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = MakeTiles(c.cols, c.rows, c.tile, c.tile, c.bpp, c.pixel);
    fs::path file = dir.path / "image.gif";
    auto r = WritePlansGif(s.image, file);
    ASSERT_TRUE(r.Ok) << r.Message;
    // Both decoders read the same file, and each must report the size, the four-colour palette and
    // every pixel's 0/1 index.
    for (auto decoded : {DecodeWithGiflib(file.string()), DecodeWithPillow(file.string())}) {
      ASSERT_TRUE(decoded.Ok) << decoded.Error;
      EXPECT_EQ(decoded.Width, s.image.ImageWidth);
      EXPECT_EQ(decoded.Height, s.image.ImageHeight);
      EXPECT_EQ(decoded.Palette, (std::vector<int>{0, 0, 0, 255, 255, 255, 155, 155, 155, 55, 55, 55}));
      EXPECT_TRUE(decoded.Indices == s.expected);
    }
  }
}

TEST(PlansGif, ProgressRunsPerRowAndCanStopTheWrite) {
  // 2 by 2 tiles of 27 pixels make 54 rows, so the callback runs 54 times: 50 on row 0, 75 on row
  // 27 and 99 on row 53.
  auto s = MakeTiles(2, 2, 27, 27, 1, [](int x, int) { return uint8_t(x % 3 ? 255 : 0); });
  std::vector<int> values;
  std::string out;
  ASSERT_TRUE(EncodePlansGif(s.image, out, [&](int v) {
                values.push_back(v);
                return true;
              }).Ok);
  ASSERT_EQ(values.size(), 54u);
  EXPECT_EQ(values.front(), 50);
  EXPECT_EQ(values[27], 75);
  EXPECT_EQ(values.back(), 99);

  TempDir dir;
  fs::path file = dir.path / "plans.gif";
  { std::ofstream(file) << "earlier image"; }
  int rows = 0;
  // The callback returns true for nine rows and false on the tenth, which stops the write.
  auto r = WritePlansGif(s.image, file, [&](int) { return ++rows < 10; });
  EXPECT_FALSE(r.Ok);
  EXPECT_TRUE(r.Cancelled);
  EXPECT_EQ(ReadAll(file), "earlier image");
  // Only the old file remains, so no temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(PlansGif, RewritingReplacesALongerFileWhole) {
  TempDir dir;
  fs::path file = dir.path / "plans.gif";
  auto big = MakeTiles(2, 2, 54, 54, 1, [](int x, int y) { return uint8_t((x ^ y) & 1 ? 255 : 0); });
  ASSERT_TRUE(WritePlansGif(big.image, file).Ok);
  auto small = MakeTiles(1, 1, 4, 1, 1, [](int, int) { return uint8_t{255}; });
  ASSERT_TRUE(WritePlansGif(small.image, file).Ok);
  // 49 bytes is the 44-byte header, the three-byte sub-block of the first byte-for-byte case, the
  // terminator and the trailer. Any leftover tail of the 108 by 108 file would make it larger.
  EXPECT_EQ(fs::file_size(file), 49u);
}

TEST(PlansGif, FailuresLeaveNoFileBehind) {
  TempDir dir;
  auto s = MakeTiles(1, 1, 4, 1, 1, [](int, int) { return uint8_t{255}; });

  // The parent folder does not exist; this is reported as a failure, not as a cancel.
  fs::path missing = dir.path / "no such folder" / "plans.gif";
  auto r = WritePlansGif(s.image, missing);
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(r.Cancelled);
  EXPECT_EQ(r.Message, "could not write " + missing.string() + " (the file cannot be written: No such file or directory)");

  // The target is a folder: the rename fails and the temporary file goes.
  fs::path folder = dir.path / "taken.gif";
  fs::create_directory(folder);
  r = WritePlansGif(s.image, folder);
  EXPECT_EQ(r.Message, "could not write " + folder.string() + " (the file cannot be written: Is a directory)");
  // The folder is the only entry left.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);

  // A tile shorter than the walk reads is refused, not read past.
  s.bits[0].resize(3);
  std::string out;
  r = EncodePlansGif(s.image, out);
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(r.Message.empty());
  EXPECT_TRUE(out.empty());
}

TEST(RenderGrid, TileGeometry) {
  struct Case {
    Point2D c1, c2;
    int scale;
    long long left, top, cols, rows, width, height, tilePixels;
  };
  // Tile pixels are 432 halved at each scale step, so scale 4 gives 27. Left and top are the
  // smaller x and the larger y as whole numbers: 12.5 gives 12, but 13.5 gives 14 and 20.5 gives
  // 20. Partial tiles are dropped.
  const Case cases[] = {
      {{0, 18}, {24, 0}, 0, 0, 18, 4, 3, 1728, 1296, 432},
      {{0, 18}, {24, 0}, 4, 0, 18, 4, 3, 108, 81, 27},
      {{24, 0}, {0, 18}, 1, 0, 18, 4, 3, 864, 648, 216},  // corners in the other order
      {{12.5, 20}, {27.5, 8}, 0, 12, 20, 2, 2, 864, 864, 432},  // 2.5 tiles wide: 2 columns
      {{13.5, 20.5}, {25.5, 8.5}, 3, 14, 20, 2, 2, 108, 108, 54},
  };
  for (const auto& c : cases) {
    auto g = MakeRenderGrid(c.c1, c.c2, 6, 6, c.scale);
    EXPECT_EQ(g.GridLeft, c.left);
    EXPECT_EQ(g.GridTop, c.top);
    EXPECT_EQ(g.TileCols, c.cols);
    EXPECT_EQ(g.TileRows, c.rows);
    EXPECT_EQ(g.TileCount, c.cols * c.rows);
    EXPECT_EQ(g.ImageWidth, c.width);
    EXPECT_EQ(g.ImageHeight, c.height);
    EXPECT_EQ(g.TilePixelWidth, c.tilePixels);
    EXPECT_EQ(g.TilePixelHeight, c.tilePixels);
    EXPECT_EQ(g.CanvasWidth, static_cast<float>(c.tilePixels));
    EXPECT_TRUE(RenderGridProblem(g).empty());
  }
  auto g = MakeRenderGrid({0, 18}, {24, 0}, 6, 6, 0);
  // Row 1, column 2: Left is 0 + 2 * 6 = 12 and Top is 18 - 6 = 12, because y falls downward.
  auto t = g.Tile(1, 2);
  EXPECT_EQ(t.Left, 12);
  EXPECT_EQ(t.Right, 18);
  EXPECT_EQ(t.Top, 12);
  EXPECT_EQ(t.Bottom, 6);
}

TEST(RenderGrid, RefusedGrids) {
  // Less than one tile wide or high: no tile to render.
  EXPECT_FALSE(RenderGridProblem(MakeRenderGrid({0, 0}, {5.9, 30}, 6, 6, 0)).empty());
  // 5 units high is under one tile.
  EXPECT_FALSE(RenderGridProblem(MakeRenderGrid({0, 0}, {30, 5}, 6, 6, 4)).empty());
  // 456 tiles of 432 pixels make 196992 pixels: beyond the file's 16-bit fields.
  auto wide = MakeRenderGrid({0, 0}, {456 * 6, 6}, 6, 6, 0);
  EXPECT_FALSE(RenderGridProblem(wide).empty());
  // The same area at 1/16 fits: 456 x 27 = 12312 pixels.
  EXPECT_TRUE(RenderGridProblem(MakeRenderGrid({0, 0}, {456 * 6, 6}, 6, 6, 4)).empty());
  // 75 tiles of 432 pixels: 32400 pixels still fit, 76 (32832) do not.
  EXPECT_TRUE(RenderGridProblem(MakeRenderGrid({0, 0}, {75 * 6, 6}, 6, 6, 0)).empty());
  EXPECT_FALSE(RenderGridProblem(MakeRenderGrid({0, 0}, {6, 76 * 6}, 6, 6, 0)).empty());
  // More tiles than a run counts.
  EXPECT_FALSE(RenderGridProblem(MakeRenderGrid({0, 0}, {200 * 6, 200 * 6}, 6, 6, 4)).empty());
}

TEST(RenderLabels, SizeTextScaleLabelAndDefaultPath) {
  const Point2D a{0, 48}, b{18, 0};
  // With factor 1.0 the sizes print as feet and inches; with 2.54 they print in metres: 18 * 2.54
  // = 45.72 gives .4572m.
  EXPECT_EQ(ImageSizeText(a, b, 0, 1.0), " 1' 6\" X  4' 0\"");
  EXPECT_EQ(ImageSizeText(a, b, 0, 2.54), " .4572m X  1.2192m");
  EXPECT_EQ(ScaleLabelText(a, b, 0, 1.0, true), " 1' 6\" X  4' 0\" ( 100%)");
  // Scale 1 halves both sizes. true puts a space before the percent; false does not.
  EXPECT_EQ(ScaleLabelText(a, b, 1, 1.0, false), " 0' 9\" X  2' 0\"( 50%)");
  // The percent is 100 halved per step with the fraction dropped, so 12.5 shows as 12.
  const std::pair<int, const char*> percents[] = {{2, "( 25%)"}, {3, "( 12%)"}, {4, "( 6%)"}};
  for (auto [s, tail] : percents) {
    std::string label = ScaleLabelText(a, b, s, 1.0, false);
    EXPECT_EQ(label.substr(label.size() - std::string(tail).size()), tail) << s;
  }
  // 23.625 inches is 1 foot 11.625, shown as 11.62.
  EXPECT_EQ(ImageSizeText({0, 0}, {23.625, 11.5}, 0, 1.0), " 1' 11.62\" X  0' 11.5\"");

  // With no project path the name is Panels.gif. Otherwise it is the project's file name with
  // .gif, placed in the program folder, for both backslash and slash paths.
  EXPECT_EQ(DefaultPlansImagePath("/prog", ""), fs::path("/prog") / "Panels.gif");
  EXPECT_EQ(DefaultPlansImagePath("/prog", "C:\\boats\\kayak.pko"), fs::path("/prog") / "kayak.gif");
  EXPECT_EQ(DefaultPlansImagePath("/prog", "/home/me/boats/kayak.pko"), fs::path("/prog") / "kayak.gif");

  // A non-negative number gets a leading space where a negative one gets a minus. The zero before
  // the point is dropped, and 0.00001 switches to exponent form while 0.0001 does not.
  EXPECT_EQ(NumberText(6), " 6");
  EXPECT_EQ(NumberText(0.38), " .38");
  EXPECT_EQ(NumberText(12.5), " 12.5");
  EXPECT_EQ(NumberText(-0.5), "-.5");
  EXPECT_EQ(NumberText(0.00001), " 1E-05");
  EXPECT_EQ(NumberText(0.0001), " .0001");
  EXPECT_EQ(NumberText(0), " 0");
}

}  // namespace
}  // namespace plankora
