#include "platform/internal/png_decode.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <utility>

namespace {

// Pictures larger than this on a side are refused rather than allocated (the biggest
// picture the game embeds is 1920 x 320).
constexpr png_uint_32 kMaxSide = 8192;

struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t offset;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (length > reader->size - reader->offset) png_error(png, "truncated");
  std::memcpy(out, reader->data + reader->offset, length);
  reader->offset += length;
}

void QuietWarning(png_structp, png_const_charp) {}

void FailDecode(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

// The decoder's work lives outside the function that calls setjmp, so a longjmp out of
// libpng leaves no C++ object half-updated in that frame.
struct DecodeJob {
  MemoryReader reader;
  const std::function<bool(const PngHeader&)>& start;
  const std::function<void(int, const uint8_t*)>& row;
  std::vector<uint8_t> pixels;  // one row, or the whole picture when it is interlaced
  std::vector<png_bytep> rows;
};

bool ReadPicture(png_structp png, png_infop info, DecodeJob* job) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, kMaxSide, kMaxSide);
  // Only the pixels matter: text, colour-profile and other side chunks are skipped
  // unread, so a damaged length in one of them cannot make libpng allocate it.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_read_fn(png, &job->reader, ReadFromMemory);
  png_read_info(png, info);
  png_uint_32 width = png_get_image_width(png, info);
  png_uint_32 height = png_get_image_height(png, info);
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return false;
  int colourType = png_get_color_type(png, info);
  bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  const PngHeader header{static_cast<int>(width), static_cast<int>(height),
                         (colourType & PNG_COLOR_MASK_ALPHA) != 0 || hasTransparency};

  png_set_strip_16(png);
  png_set_packing(png);
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_expand_gray_1_2_4_to_8(png);
    png_set_gray_to_rgb(png);
  }
  if (hasTransparency) png_set_tRNS_to_alpha(png);
  if (!header.hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  if (png_get_rowbytes(png, info) != rowBytes || !job->start(header)) return false;

  if (passes == 1) {
    // Each row goes to the caller as it is decoded, while it is still in the cache.
    job->pixels.resize(rowBytes);
    for (png_uint_32 y = 0; y < height; ++y) {
      png_read_row(png, job->pixels.data(), nullptr);
      job->row(static_cast<int>(y), job->pixels.data());
    }
  } else {
    // An interlaced picture's rows are only whole after the last pass.
    job->pixels.resize(rowBytes * height);
    job->rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) job->rows[y] = job->pixels.data() + y * rowBytes;
    png_read_image(png, job->rows.data());
    for (png_uint_32 y = 0; y < height; ++y) job->row(static_cast<int>(y), job->rows[y]);
  }
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

bool DecodePngRows(const void* data, size_t size,
                   const std::function<bool(const PngHeader&)>& start,
                   const std::function<void(int y, const uint8_t* rgba)>& row) {
  if (!data || size < 8 || png_sig_cmp(static_cast<png_const_bytep>(data), 0, 8) != 0) {
    return false;
  }
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailDecode, QuietWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  DecodeJob job{MemoryReader{static_cast<const uint8_t*>(data), size, 0}, start, row, {}, {}};
  bool ok = ReadPicture(png, info, &job);
  png_destroy_read_struct(&png, &info, nullptr);
  return ok;
}

bool DecodePng(const void* data, size_t size, DecodedPicture* picture) {
  DecodedPicture decoded;
  auto start = [&decoded](const PngHeader& header) {
    decoded.width = header.width;
    decoded.height = header.height;
    decoded.hasAlpha = header.hasAlpha;
    decoded.rgba.resize(static_cast<size_t>(header.width) * header.height * 4);
    return true;
  };
  auto row = [&decoded](int y, const uint8_t* rgba) {
    const size_t rowBytes = static_cast<size_t>(decoded.width) * 4;
    std::memcpy(decoded.rgba.data() + static_cast<size_t>(y) * rowBytes, rgba, rowBytes);
  };
  if (!DecodePngRows(data, size, start, row)) return false;
  *picture = std::move(decoded);
  return true;
}
