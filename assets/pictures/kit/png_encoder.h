// PNG files with fixed settings (8 bits, no interlace, no time or text chunks, fixed zlib
// level and filters), so the same picture always gives the same bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "pictures/kit/canvas.h"

namespace pic {

// The colour types of the catalogue, with their PNG codes.
enum class PngType { kGrey = 0, kRgb = 2, kRgba = 6 };

// samples: rows top to bottom, 1, 3 or 4 bytes a pixel as the type says.
std::vector<uint8_t> EncodePng(int width, int height, PngType type,
                               const std::vector<uint8_t>& samples);

// RGBA keeps straight alpha (fully transparent pixels become 0,0,0,0); RGB and grey are the
// picture composited over black, which is how light pictures are drawn.
std::vector<uint8_t> CanvasSamples(const Canvas& canvas, PngType type);

}  // namespace pic
