/*
 * Decodes a written GIF with two independent readers so tests can compare their results. giflib
 * runs in process; Pillow runs through a Python script started with popen, which prints the width,
 * height and palette and writes the pixel indices to a raw file beside the GIF.
 */
#include "gifdecode.h"

#include <gif_lib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace plankora::testing {

DecodedGif DecodeWithGiflib(const std::string& path) {
  DecodedGif d;
  int err = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &err);
  if (!gif) {
    d.Error = "open failed: " + std::to_string(err);
    return d;
  }
  // Only a file with exactly one image is accepted; any other count is reported as a slurp failure
  // with giflib's error code.
  if (DGifSlurp(gif) != GIF_OK || gif->ImageCount != 1) {
    d.Error = "slurp failed: " + std::to_string(gif->Error);
    DGifCloseFile(gif, &err);
    return d;
  }
  const SavedImage& im = gif->SavedImages[0];
  d.Width = im.ImageDesc.Width;
  d.Height = im.ImageDesc.Height;
  // width × height index bytes, row by row.
  d.Indices.assign(im.RasterBits, im.RasterBits + static_cast<size_t>(d.Width) * d.Height);
  // At most the first four colours of the global colour map are kept.
  if (gif->SColorMap)
    for (int i = 0; i < 4 && i < gif->SColorMap->ColorCount; ++i) {
      const GifColorType& c = gif->SColorMap->Colors[i];
      d.Palette.insert(d.Palette.end(), {c.Red, c.Green, c.Blue});
    }
  // Ok also requires the logical screen to match the image's size.
  d.Ok = gif->SWidth == d.Width && gif->SHeight == d.Height;
  if (!d.Ok) d.Error = "screen and image sizes differ";
  DGifCloseFile(gif, &err);
  return d;
}

DecodedGif DecodeWithPillow(const std::string& path) {
  DecodedGif d;
  std::string script = std::string(PLANKORA_FIXTURES) + "/../export/decode_gif.py";
  std::string raw = path + ".pil.raw";
  // Pillow comes with the system's Python (python3-pil), which another python3
  // earlier on the PATH may not see.
  std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  std::string cmd = python + " '" + script + "' '" + path + "' '" + raw + "'";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) {
    d.Error = "cannot run python3";
    return d;
  }
  std::string text;
  char buf[256];
  while (std::fgets(buf, sizeof buf, pipe)) text += buf;
  // A non-zero exit status reports the script's output as the reason.
  if (pclose(pipe) != 0) {
    d.Error = "Pillow failed: " + text;
    return d;
  }
  // The output's layout: width, height, then every remaining integer as palette values.
  std::istringstream in(text);
  in >> d.Width >> d.Height;
  for (int v; in >> v;) d.Palette.push_back(v);
  std::ifstream f(raw, std::ios::binary);
  d.Indices.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  // The raw file is removed once read.
  std::filesystem::remove(raw);
  // Ok only when the raw file held exactly width × height bytes.
  d.Ok = d.Indices.size() == static_cast<size_t>(d.Width) * d.Height;
  if (!d.Ok) d.Error = "short pixel data";
  return d;
}

}  // namespace plankora::testing
