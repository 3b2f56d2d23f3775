/*
 * Converts twips to pixels and back; the integer division truncates, so 29 twips give 1 pixel.
 */
#include "platform/twips.h"

namespace plankora::platform {

int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace plankora::platform
