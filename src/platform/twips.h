// Window sizes and places are given in twips: 15 to the pixel.
#pragma once

namespace plankora::platform {

constexpr int kTwipsPerPixel = 15;
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

}  // namespace plankora::platform
