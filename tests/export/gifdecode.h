// Decoding a written GIF with the independent decoders: giflib's and Pillow's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plankora::testing {

struct DecodedGif {
  bool Ok = false;
  std::string Error;
  int Width = 0, Height = 0;
  std::vector<uint8_t> Indices;  // row by row
  std::vector<int> Palette;      // r, g, b of the first four colours
};

DecodedGif DecodeWithGiflib(const std::string& path);
DecodedGif DecodeWithPillow(const std::string& path);

}  // namespace plankora::testing
