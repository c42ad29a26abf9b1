/*
 * Builds PNG bytes in memory with libpng and turns canvases into 8-bit sample rows. libpng writes
 * through a callback that appends to a vector. Its errors become C++ exceptions, and the write
 * structs are destroyed on both the normal and the failing path. Every compression and filter
 * setting is set explicitly, so the output does not depend on libpng's defaults.
 */
#include "pictures/kit/png_encoder.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace pic {
namespace {

// The io pointer is the vector given to png_set_write_fn, and each chunk libpng writes is appended
// to it.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// libpng's error callback must not return, so it throws. EncodePng catches the exception to free
// the structs.
[[noreturn]] void Fail(png_structp, png_const_charp message) {
  throw std::runtime_error(std::string("png: ") + message);
}

uint8_t Level(float v) {
  // Adding 0.5 before truncating rounds to the nearest level. For example, 0.5 becomes 128.
  const float scaled = v * 255.0f + 0.5f;
  return static_cast<uint8_t>(std::clamp(scaled, 0.0f, 255.0f));
}

int Channels(PngType type) {
  switch (type) {
    case PngType::kGrey:
      return 1;
    case PngType::kRgb:
      return 3;
    case PngType::kRgba:
      return 4;
  }
  // This is reached only for a value outside the enum's three members.
  return 4;
}

}  // namespace

std::vector<uint8_t> EncodePng(int width, int height, PngType type,
                               const std::vector<uint8_t>& samples) {
  const size_t stride = static_cast<size_t>(width) * Channels(type);
  // Each row must be exactly width × channels bytes, checked before libpng is touched.
  if (samples.size() != stride * height) throw std::runtime_error("png: wrong sample count");
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, nullptr);
  png_infop info = png_create_info_struct(png);
  try {
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    // The cast works because PngType's values equal the PNG colour-type codes.
    png_set_IHDR(png, info, width, height, 8, static_cast<int>(type), PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_set_compression_mem_level(png, 9);
    png_set_compression_strategy(png, 0);
    png_set_compression_window_bits(png, 15);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
      png_write_row(png, samples.data() + stride * y);
    }
    png_write_end(png, nullptr);
  } catch (...) {
    // The structs are freed before the exception goes on to the caller.
    png_destroy_write_struct(&png, &info);
    throw;
  }
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<uint8_t> CanvasSamples(const Canvas& canvas, PngType type) {
  std::vector<uint8_t> samples;
  samples.reserve(static_cast<size_t>(canvas.Width()) * canvas.Height() * Channels(type));
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const Rgba& c = canvas.At(x, y);
      switch (type) {
        case PngType::kGrey:
          // Grey is the plain mean of the three channels.
          samples.push_back(Level((c.r + c.g + c.b) / 3));
          break;
        case PngType::kRgb:
          samples.push_back(Level(c.r));
          samples.push_back(Level(c.g));
          samples.push_back(Level(c.b));
          break;
        case PngType::kRgba: {
          const uint8_t a = Level(c.a);
          // Fully transparent pixels are written as all zeros, whatever colour they hold.
          if (a == 0) {
            samples.insert(samples.end(), {0, 0, 0, 0});
            break;
          }
          // Colour is divided by the quantised alpha to give straight alpha. For example, r 0.25
          // at alpha 0.5 gives a = 128 and r about 0.498, which is written as 127.
          const float unit = a / 255.0f;
          samples.push_back(Level(c.r / unit));
          samples.push_back(Level(c.g / unit));
          samples.push_back(Level(c.b / unit));
          samples.push_back(a);
          break;
        }
      }
    }
  }
  return samples;
}

}  // namespace pic
