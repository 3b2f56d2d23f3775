// The full-size plans image: the tile grid of a render run over the tiled
// area of the plans sheet, the texts of the Render Blueprints window, and the
// GIF writer that turns the captured tiles into one black-and-white GIF89a
// file through the program's own LZW coder and code packer.
//
// No Qt: the window captures each tile as one byte per pixel (0 black, any
// other value white) and hands the buffers to WritePlansGif.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/records.h"

namespace plankora {

// One tile's rectangle in sheet inches (y up: Top > Bottom).
struct TileRect {
  double Left = 0, Right = 0, Top = 0, Bottom = 0;
};

// The grid of one run at scale s (72 / 2^s pixels per inch).
struct RenderGrid {
  int Scale = 0;
  double TileWidth = 6, TileHeight = 6;
  long long GridLeft = 0, GridTop = 0;   // whole inches, halves to even
  long long TileCols = 0, TileRows = 0, TileCount = 0;
  float CanvasWidth = 0, CanvasHeight = 0;  // pixels of one tile's canvas
  long long ImageWidth = 0, ImageHeight = 0;
  long long TilePixelWidth = 0, TilePixelHeight = 0;

  // Row r from the top, column c from the left.
  TileRect Tile(long long r, long long c) const;
};

// The grid between the two corners of the tiled area (in either order). A
// part tile at the right or the bottom is left out.
RenderGrid MakeRenderGrid(const Point2D& corner1, const Point2D& corner2, double tileWidth,
                          double tileHeight, int scale);

// Why a run over this grid is refused, for the message box; empty when it
// can run: no whole tile, a side beyond the 16-bit fields of the file, or
// more tiles than a run counts.
std::string RenderGridProblem(const RenderGrid& grid);

// The printed size of the tiled area at scale s: feet and inches
// (" 1' 6\" X  4' 0\"") when lengthFactor is exactly 1, else metres
// (" .4572m X  1.2192m").
std::string ImageSizeText(const Point2D& corner1, const Point2D& corner2, int scale, double lengthFactor);
// The scale label: the size text, " (" (or "(" after a slider event when
// withBlank is false), the per cent and "%)".
std::string ScaleLabelText(const Point2D& corner1, const Point2D& corner2, int scale, double lengthFactor,
                           bool withBlank);

// The image's default path: "Panels.gif" in the program folder without a
// design file name, else the design file's name less its last four
// characters, with ".gif", in the program folder.
std::filesystem::path DefaultPlansImagePath(const std::filesystem::path& programFolder,
                                            const std::string& currentFileName);

// The captured tiles of a run, row by row from the top, each row left to
// right; each buffer holds its tile's pixels row by row from the top,
// BytesPerPixel bytes a pixel, of which the first is tested.
struct PlansImage {
  long long ImageWidth = 0, ImageHeight = 0;
  long long TilePixelWidth = 0, TilePixelHeight = 0;
  int BytesPerPixel = 1;
  const std::vector<std::vector<uint8_t>>* TileBits = nullptr;
};

struct PlansGifResult {
  bool Ok = false;
  bool Cancelled = false;  // the progress callback asked to stop
  std::string Message;     // for the message box when neither Ok nor Cancelled
};

// Called at the start of each image row with the progress bar's value
// (Int(y / H x 50) + 50); returning false stops the encoding.
using PlansGifProgress = std::function<bool(int)>;

// Encodes the image into `out` (replacing its content): the GIF head with the
// four-entry colour table, one graphic control extension, the image with LZW
// minimum code size 2 and codes of 3 to 11 bits, the table restarted after
// code 2048 behind a 12-bit clear code, 255-byte sub-blocks, the trailer.
// A pixel is colour 1 (white) when its tested byte is not 0, else colour 0.
// Pixels that no tile holds are white.
PlansGifResult EncodePlansGif(const PlansImage& image, std::string& out, const PlansGifProgress& progress = {});

// Encodes and writes the file through a temporary file beside `path`, so a
// failed or stopped write leaves any earlier file as it was and no part file.
// A file that cannot be written gives WriteExportFile's message ("could not
// write ", the path and the system's reason in brackets).
PlansGifResult WritePlansGif(const PlansImage& image, const std::filesystem::path& path,
                             const PlansGifProgress& progress = {});

}  // namespace plankora
