/*
 * Sizes the grid of tiles that the plans image is captured in, and turns the captured tiles into a
 * two-colour GIF89a file. MakeRenderGrid derives tile counts and pixel sizes from the tiled area's
 * corners and a scale of 1/2^scale at 72 pixels per inch, and RenderGridProblem refuses grids that
 * are empty or too large. EncodePlansGif reads the tiles row by row, maps each pixel to black or
 * white and LZW-compresses the rows as one continuous stream through the BytePacker's sub-blocks.
 * WritePlansGif encodes in memory first, so a failed or cancelled encoding writes nothing.
 */
#include "export/plansgif.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "export/bytePacker.h"
#include "export/numbertext.h"
#include "export/panelexports.h"
#include "hydrostatics/display.h"
#include "runtime/numbers.h"

namespace plankora {

namespace {

// Upper bounds checked both by RenderGridProblem and again by EncodePlansGif.
constexpr long long MaxImageSide = 32767;
constexpr long long MaxTileCount = 32767;

// Rounds halves to even (2.5 gives 2, 3.5 gives 4); 0 when RoundHalfEven yields no value.
long long WholeHalfEven(double v) {
  auto r = RoundHalfEven(v);
  return r ? *r : 0;
}

// Int() of a non-negative size: the whole part, 0 for NaN.
long long IntPart(double v) {
  // Negative sizes and NaN both fail this test and give 0; sizes above 9e15 are clamped so the
  // cast cannot overflow.
  if (!(v >= 0)) return 0;
  if (v > 9e15) return static_cast<long long>(9e15);
  return static_cast<long long>(std::floor(v));
}

}  // namespace

// Columns run right from GridLeft and rows run down from GridTop, so Y decreases with r: with
// GridLeft 10 and TileWidth 8, column 2 spans 26 to 34.
TileRect RenderGrid::Tile(long long r, long long c) const {
  TileRect t;
  t.Left = static_cast<double>(GridLeft) + static_cast<double>(c) * TileWidth;
  t.Right = t.Left + TileWidth;
  t.Top = static_cast<double>(GridTop) - static_cast<double>(r) * TileHeight;
  t.Bottom = t.Top - TileHeight;
  return t;
}

RenderGrid MakeRenderGrid(const Point2D& corner1, const Point2D& corner2, double tileWidth,
                          double tileHeight, int scale) {
  RenderGrid g;
  g.Scale = scale;
  g.TileWidth = tileWidth;
  g.TileHeight = tileHeight;
  // The grid's top-left corner is the rounded smaller X and larger Y, whichever order the corners
  // come in.
  g.GridLeft = WholeHalfEven(std::min(corner1.X, corner2.X));
  g.GridTop = WholeHalfEven(std::max(corner1.Y, corner2.Y));
  // With a tile side that is not positive the counts keep RenderGrid's defaults, which
  // RenderGridProblem is there to reject.
  if (tileWidth > 0 && tileHeight > 0) {
    // Only whole tiles count: corners 30 by 25 inches apart with 8 by 10 inch tiles give 3 columns
    // and 2 rows.
    g.TileCols = IntPart(std::fabs(corner2.X - corner1.X) / tileWidth);
    g.TileRows = IntPart(std::fabs(corner1.Y - corner2.Y) / tileHeight);
  }
  g.TileCount = g.TileCols * g.TileRows;
  // At scale 1, f is 0.5, so an 8 by 10 inch tile is 288 by 360 pixels and the 3 by 2 grid above
  // is 864 by 720.
  double f = 1.0 / std::ldexp(1.0, scale);
  g.CanvasWidth = static_cast<float>(f * (tileWidth * 72));
  g.CanvasHeight = static_cast<float>(f * (tileHeight * 72));
  g.ImageWidth = IntPart(f * (static_cast<double>(g.TileCols) * tileWidth * 72));
  g.ImageHeight = IntPart(f * (static_cast<double>(g.TileRows) * tileHeight * 72));
  g.TilePixelWidth = IntPart(f * (tileWidth * 72));
  g.TilePixelHeight = IntPart(f * (tileHeight * 72));
  return g;
}

// The checks run in this order, so an empty grid is reported before one that is too large.
std::string RenderGridProblem(const RenderGrid& g) {
  if (g.TileCount < 1 || g.TilePixelWidth < 1 || g.TilePixelHeight < 1)
    return "The tiled area must hold at least one whole tile.";
  if (g.ImageWidth > MaxImageSide || g.ImageHeight > MaxImageSide)
    return "The image would be " + std::to_string(g.ImageWidth) + " x " + std::to_string(g.ImageHeight) +
           " pixels; a plans image can be at most 32767 pixels wide and high. Choose a smaller scale "
           "or a smaller tiled area.";
  if (g.TileCount > MaxTileCount)
    return "The tiled area holds " + std::to_string(g.TileCount) +
           " tiles; a plans image can hold at most 32767. Choose a smaller tiled area.";
  return {};
}

// The size comes straight from the corners, not from the whole tiles: 30 inches at scale 1 is 15
// inches, shown as 1'3" or as 0.381m.
std::string ImageSizeText(const Point2D& corner1, const Point2D& corner2, int scale, double lengthFactor) {
  double f = 1.0 / std::ldexp(1.0, scale);
  double w = f * std::fabs(corner1.X - corner2.X);
  double h = f * std::fabs(corner1.Y - corner2.Y);
  // A length factor of exactly 1 selects feet and inches; any other value selects metres,
  // converted from inches.
  if (lengthFactor == 1.0) {
    auto feetInches = [](double len) {
      double feet = std::floor(len / 12);
      double inches = len - 12 * feet;
      return NumberText(feet) + "'" + NumberText(RoundDecimals(inches, 2)) + "\"";
    };
    return feetInches(w) + " X " + feetInches(h);
  }
  return NumberText(RoundDecimals(w * 0.0254, 4)) + "m X " + NumberText(RoundDecimals(h * 0.0254, 4)) + "m";
}

std::string ScaleLabelText(const Point2D& corner1, const Point2D& corner2, int scale, double lengthFactor,
                           bool withBlank) {
  // Scale 1 gives 50% and scale 2 gives 25%; withBlank only adds a space before the bracket.
  double percent = 100 * RoundDecimals(1.0 / std::ldexp(1.0, scale), 2);
  return ImageSizeText(corner1, corner2, scale, lengthFactor) + (withBlank ? " (" : "(") + NumberText(percent) +
         "%)";
}

std::filesystem::path DefaultPlansImagePath(const std::filesystem::path& programFolder,
                                            const std::string& currentFileName) {
  if (currentFileName.empty()) return programFolder / "Panels.gif";
  // Only the part after the last slash or backslash is kept, so the image lands in the program
  // folder.
  size_t slash = currentFileName.find_last_of("/\\");
  std::string name = slash == std::string::npos ? currentFileName : currentFileName.substr(slash + 1);
  // The last four characters are dropped as the extension: "hull.abc" gives "hull.gif", and a name
  // of four characters or fewer gives ".gif".
  name = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
  return programFolder / (name + ".gif");
}

namespace {

// The LZW string table: each string has at most two extensions, one per
// colour index, so a node holds the codes of both; -1 when not yet made.
struct LzwTable {
  // Colours take codes 0 to 3, so Clear is 4 and End is 5; the table restarts before any code
  // passes 2048.
  static constexpr int ClearCode = 4, EndCode = 5, MaxCode = 2048;
  std::array<std::array<int16_t, 2>, MaxCode + 1> LzwNodes;
  int LastCode = 5;
  int CodeWidth = 3;
  void Start() {
    for (int i = 0; i <= 5; ++i) LzwNodes[i] = {-1, -1};
    LastCode = 5;
    CodeWidth = 3;
  }
};

// Writes the first byte that WordBytes gives for v.
void PutByte(std::string& out, long long v) { out.push_back(static_cast<char>(WordBytes(v)[0])); }
void PutWord(std::string& out, long long v) {
  auto b = WordBytes(v);
  out.push_back(static_cast<char>(b[0]));
  out.push_back(static_cast<char>(b[1]));
}

}  // namespace

PlansGifResult EncodePlansGif(const PlansImage& image, std::string& out, const PlansGifProgress& progress) {
  PlansGifResult result;
  out.clear();
  const long long W = image.ImageWidth, H = image.ImageHeight;
  const long long tpw = image.TilePixelWidth, tph = image.TilePixelHeight;
  const int bpp = image.BytesPerPixel;
  if (W < 1 || H < 1 || W > MaxImageSide || H > MaxImageSide || tpw < 1 || tph < 1 || bpp < 1 ||
      !image.TileBits) {
    result.Message = "The plans image has no pixels to write.";
    return result;
  }
  const auto& tiles = *image.TileBits;
  // C is the number of tile columns; tiles are stored row-major, so tile k sits at row k / C and
  // column k % C.
  const long long C = WholeHalfEven(static_cast<double>(W) / static_cast<double>(tpw));
  const size_t tileBytes = static_cast<size_t>(tpw * tph * bpp);
  for (const auto& t : tiles) {
    // Every tile must hold tpw x tph pixels of bpp bytes, or the row reads below would run past
    // it.
    if (t.size() < tileBytes) {
      result.Message = "A captured tile of the plans image is incomplete.";
      return result;
    }
  }

  // Head, logical screen, colour table, graphic control extension, image
  // descriptor and LZW minimum code size.
  out.reserve(static_cast<size_t>(W * H / 64 + 1024));
  out.append("GIF89a");
  PutWord(out, W);
  PutWord(out, H);
  // Global colour table flag with four entries: black, white and two greys.
  PutByte(out, 0x91);
  PutByte(out, 0);
  PutByte(out, 0);
  for (int c : {0, 0, 0, 255, 255, 255, 155, 155, 155, 55, 55, 55}) PutByte(out, c);
  // Graphic control extension with no flags, no delay and transparent index 0.
  for (int c : {0x21, 0xF9, 4, 0, 0, 0, 0, 0}) PutByte(out, c);
  PutByte(out, 0x2C);
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, W);
  PutWord(out, H);
  PutByte(out, 0);
  // LZW minimum code size 2, matching the four-colour table, so codes start 3 bits wide.
  PutByte(out, 2);

  BytePacker packer;
  packer.InitPacker();
  LzwTable table;
  table.Start();
  // On any packing failure the partial output is dropped and the packer's message is returned.
  auto fail = [&]() {
    out.clear();
    result.Message = packer.Failure;
    return result;
  };
  if (!packer.packbytes(LzwTable::ClearCode, table.CodeWidth)) return fail();

  // The colour indices of one image row, gathered from the tiles it crosses.
  std::vector<uint8_t> row(static_cast<size_t>(W));
  int current = -1;
  for (long long y = 0; y < H; ++y) {
    // Progress runs from 50 to 99 as rows are encoded; a false answer cancels with empty output.
    if (progress && !progress(static_cast<int>(static_cast<float>(y) / static_cast<float>(H) * 50.0f) + 50)) {
      out.clear();
      result.Cancelled = true;
      return result;
    }
    // Pixels that no tile covers, past the last stored tile or past C x tpw, stay white (index 1).
    std::fill(row.begin(), row.end(), uint8_t{1});
    const long long tileRow = y / tph, ty = y % tph;
    for (long long tc = 0; tc < C; ++tc) {
      size_t k = static_cast<size_t>(tileRow * C + tc);
      if (k >= tiles.size()) break;
      const uint8_t* src = tiles[k].data() + static_cast<size_t>(ty * tpw * bpp);
      const long long x0 = tc * tpw, x1 = std::min(W, x0 + tpw);
      // Only the first byte of each pixel is tested: zero becomes black (0) and anything else
      // white (1).
      for (long long x = x0; x < x1; ++x, src += bpp) row[static_cast<size_t>(x)] = *src != 0;
    }
    const uint8_t* p = row.data();
    const uint8_t* end = p + W;
    // The string being matched carries over from one row to the next; only the very first pixel
    // starts it.
    if (current < 0) current = *p++;
    for (; p != end; ++p) {
      int child = table.LzwNodes[current][*p];
      if (child >= 0) {
        current = child;
        continue;
      }
      // No extension exists, so the code of the matched string is emitted at the current width
      // before the new code is added.
      if (!packer.packbytes(current, table.CodeWidth)) return fail();
      int code = ++table.LastCode;
      table.LzwNodes[current][*p] = static_cast<int16_t>(code);
      table.LzwNodes[code] = {-1, -1};
      // The width grows when the new code reaches the next power of two: code 8 at width 3 makes
      // codes 4 bits wide.
      if ((1 << table.CodeWidth) == code) ++table.CodeWidth;
      // Width 12 is reached when code 2048 is made; Clear is then sent at width 12 and the table
      // restarts at width 3.
      if (table.CodeWidth >= 12) {
        if (!packer.packbytes(LzwTable::ClearCode, table.CodeWidth)) return fail();
        table.Start();
      }
      current = *p;
      packer.WriteFullBlocks(out);
    }
  }
  // The string still being matched when the rows end is emitted before End.
  if (!packer.packbytes(current, table.CodeWidth)) return fail();
  packer.WriteFullBlocks(out);
  if (!packer.packbytes(LzwTable::EndCode, table.CodeWidth)) return fail();
  packer.WriteFullBlocks(out);
  // Then the zero-length block that ends the image data, and the GIF trailer.
  packer.WriteLastBlock(out);
  PutByte(out, 0);
  PutByte(out, 0x3B);
  result.Ok = true;
  return result;
}

PlansGifResult WritePlansGif(const PlansImage& image, const std::filesystem::path& path,
                             const PlansGifProgress& progress) {
  std::string bytes;
  PlansGifResult result = EncodePlansGif(image, bytes, progress);
  if (!result.Ok) return result;
  // The file is written only after the whole image has been encoded; Ok follows from an empty
  // message.
  result.Message = WriteExportFile(path, bytes);
  result.Ok = result.Message.empty();
  return result;
}

}  // namespace plankora
