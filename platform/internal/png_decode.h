// Decodes a PNG held in memory into 8-bit RGBA pixels with libpng: grey, palette and
// 16-bit pictures are expanded or stripped to that one form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct DecodedPicture {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;      // an alpha channel or a transparency chunk in the file
  std::vector<uint8_t> rgba;  // width x height x 4 bytes, rows top first
};

// False (and the picture untouched) when the bytes are not a whole, valid PNG.
bool DecodePng(const void* data, size_t size, DecodedPicture* picture);
