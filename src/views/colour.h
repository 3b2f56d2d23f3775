// Colours as the drawers and the chine records hold them: red + 256 green +
// 65536 blue.
#pragma once

namespace plankora {

constexpr int RGB(int r, int g, int b) { return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16); }
constexpr int RedOf(int c) { return c & 255; }
constexpr int GreenOf(int c) { return (c >> 8) & 255; }
constexpr int BlueOf(int c) { return (c >> 16) & 255; }

}  // namespace plankora
