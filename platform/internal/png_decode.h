// Decodes a PNG held in memory into 8-bit RGBA pixels with libpng: grey, palette and
// 16-bit pictures are expanded or stripped to that one form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct DecodedPicture {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;      // an alpha channel or a transparency chunk in the file
  std::vector<uint8_t> rgba;  // width x height x 4 bytes, rows top first
};

// False (and the picture untouched) when the bytes are not a whole, valid PNG.
bool DecodePng(const void* data, size_t size, DecodedPicture* picture);

// What a picture is, known before its first row.
struct PngHeader {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
};
// Decodes into the caller's own storage, row by row: `start` learns the picture before any
// row and may refuse it (false); `row` then gets each row, top first, as 8-bit RGBA that
// lasts for the call. False when the bytes are not a whole, valid PNG or `start` refused it
// (rows already handed over are then to be thrown away).
bool DecodePngRows(const void* data, size_t size,
                   const std::function<bool(const PngHeader&)>& start,
                   const std::function<void(int y, const uint8_t* rgba)>& row);
