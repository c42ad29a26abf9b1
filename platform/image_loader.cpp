#include <SDL.h>

#include "platform/images.h"
#include "platform/internal/cpu_charge.h"
#include "platform/internal/file_bytes.h"
#include "platform/internal/image_store.h"
#include "platform/internal/memory_counts.h"
#include "platform/internal/png_decode.h"
#include "platform/internal/window_frame.h"

namespace {

// A colour channel times alpha, rounded, as pixman composites them.
uint32_t Times(uint32_t c, uint32_t a) {
  uint32_t t = c * a + 128;
  return (t + (t >> 8)) >> 8;
}

// Exact for every alpha, 255 included, so the pass needs no branch for opaque pixels.
uint32_t Premultiplied(uint32_t pixel) {
  uint32_t a = pixel >> 24;
  return a << 24 | Times(pixel >> 16 & 0xFF, a) << 16 | Times(pixel >> 8 & 0xFF, a) << 8 |
         Times(pixel & 0xFF, a);
}

// One decoded row of cells into the frames, in one pass: RGBA to ARGB, pure black made
// see-through when masked, the colours times alpha when pre-multiplied.
template <bool kMask, bool kPremultiply>
void CutRow(const uint8_t* rgba, int width, uint32_t* out) {
  for (int x = 0; x < width; ++x, rgba += 4) {
    const uint32_t r = rgba[0];
    const uint32_t g = rgba[1];
    const uint32_t b = rgba[2];
    uint32_t a = rgba[3];
    if (kMask) a = (r | g | b) == 0 ? 0 : a;
    const uint32_t pixel = a << 24 | r << 16 | g << 8 | b;
    out[x] = kPremultiply ? Premultiplied(pixel) : pixel;
  }
}

void ReleasePicture(TImageFrame* frame) {
  if (frame->picture) pixman_image_unref(frame->picture);
  frame->picture = nullptr;
}

// Decodes the image's file straight into its frames (the image's size and cells already
// set, or, for a whole picture, set here), every pixel written once. False when the file
// does not give them.
bool DecodeFrames(TImage* image, int cellCount, bool premultiply) {
  ChargeCpu charge(CpuWork::kPictures);
  FileBytes file;
  if (!OpenWholeFile(image->url, &file)) return false;
  for (TImageFrame& frame : image->frames) ReleasePicture(&frame);
  int columns = 0;
  size_t cellPixels = 0;
  FreshBuffer pixels;
  void (*cut)(const uint8_t*, int, uint32_t*) = nullptr;
  auto start = [&](const PngHeader& header) {
    if (image->wholePicture) {
      image->width = header.width;
      image->height = header.height;
    }
    if (image->width <= 0 || image->height <= 0 || image->firstCell < 0 || cellCount <= 0) {
      return false;
    }
    columns = header.width / image->width;
    const int rows = header.height / image->height;
    if (static_cast<long long>(image->firstCell) + cellCount >
        static_cast<long long>(columns) * rows) {
      return false;
    }
    // Masking makes pure black see-through, only in pictures that have no alpha of their own.
    const bool mask = (image->flags & 1) != 0 && !header.hasAlpha;
    cut = mask ? (premultiply ? CutRow<true, true> : CutRow<true, false>)
               : (premultiply ? CutRow<false, true> : CutRow<false, false>);
    cellPixels = static_cast<size_t>(image->width) * image->height;
    pixels = FreshBuffer(cellPixels * cellCount * sizeof(uint32_t));
    return !pixels.empty();
  };
  auto row = [&](int y, const uint8_t* rgba) {
    auto* frames = static_cast<uint32_t*>(pixels.data());
    const int cellRow = y / image->height;
    const size_t line = static_cast<size_t>(y % image->height) * image->width;
    for (int column = 0; column < columns; ++column) {
      const int k = cellRow * columns + column - image->firstCell;
      if (k < 0 || k >= cellCount) continue;
      cut(rgba + static_cast<size_t>(column) * image->width * 4, image->width,
          frames + k * cellPixels + line);
    }
  };
  const bool decoded = DecodePngRows(file.data, file.size, start, row);
  ReleaseFilePages(file);
  if (!decoded) return false;
  image->pixels = std::move(pixels);
  image->premultiplied = premultiply;
  image->frames.resize(cellCount);
  auto* frames = static_cast<uint32_t*>(image->pixels.data());
  for (int k = 0; k < cellCount; ++k) {
    image->frames[k].argb = std::span<uint32_t>(frames + k * cellPixels, cellPixels);
  }
  return true;
}

TImage* LoadCells(const std::string& url, int cellWidth, int cellHeight, int firstCell,
                  int cellCount, int flags, bool wholePicture, bool premultiply) {
  auto* image = new TImage();
  image->url = url;
  image->width = cellWidth;
  image->height = cellHeight;
  image->filtered = (flags & 2) != 0;
  image->flags = flags;
  image->firstCell = firstCell;
  image->wholePicture = wholePicture;
  if (!DecodeFrames(image, cellCount, premultiply)) {
    delete image;
    return nullptr;
  }
  CountPictureBytes(static_cast<size_t>(cellCount) * image->width * image->height * 4);
  return image;
}

// Textures for every frame of the image, from the pixels held or, once textures took them
// (an earlier renderer) or the CPU path pre-multiplied them, from the file decoded again.
// The pixels are let go once the textures hold them.
bool MakeTextures(TImage* image, SDL_Renderer* renderer) {
  bool held = !image->frames.empty() && !image->frames[0].argb.empty();
  if ((!held || image->premultiplied) &&
      !DecodeFrames(image, static_cast<int>(image->frames.size()), false)) {
    return false;
  }
  for (TImageFrame& cell : image->frames) {
    if (!cell.texture || cell.generation != DisplayGeneration()) {
      cell.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       image->width, image->height);
      if (!cell.texture) return false;
      CountTextureBytes(static_cast<size_t>(image->width) * image->height * 4);
      SDL_UpdateTexture(cell.texture, nullptr, cell.argb.data(), image->width * 4);
      SDL_SetTextureScaleMode(cell.texture,
                              image->filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
      cell.generation = DisplayGeneration();
    }
    ReleasePicture(&cell);
    cell.argb = {};
  }
  image->pixels = {};
  return true;
}

}  // namespace

// The CPU path blends pre-multiplied pixels; a picture loaded before the display opens is
// converted at its first draw instead.
TImage* LoadImage(const std::string& url, int flags) {
  return LoadCells(url, 0, 0, 0, 1, flags, true, CurrentDrawPath() == DrawPath::kCpu);
}

TImage* LoadImageFrames(const std::string& url, int cellWidth, int cellHeight, int firstCell,
                        int cellCount, int flags) {
  return LoadCells(url, cellWidth, cellHeight, firstCell, cellCount, flags, false,
                   CurrentDrawPath() == DrawPath::kCpu);
}

TImage* DecodeImage(const std::string& url, int flags, int cells, bool premultiplied) {
  return cells == 0 ? LoadCells(url, 0, 0, 0, 1, flags, true, premultiplied)
                    : LoadCells(url, 64, 64, 0, cells, flags, false, premultiplied);
}

int ImageWidth(const TImage* image) {
  return image ? image->width : 0;
}
int ImageHeight(const TImage* image) {
  return image ? image->height : 0;
}
int ImageFrameCount(const TImage* image) {
  return image ? static_cast<int>(image->frames.size()) : 0;
}

SDL_Texture* FrameTexture(TImage* image, int frame) {
  SDL_Renderer* renderer = ViewRenderer();
  if (!renderer || frame < 0 || frame >= static_cast<int>(image->frames.size())) return nullptr;
  TImageFrame& cell = image->frames[frame];
  // A texture of an earlier renderer went away with it.
  if (cell.texture && cell.generation == DisplayGeneration()) return cell.texture;
  return MakeTextures(image, renderer) ? cell.texture : nullptr;
}

pixman_image_t* FramePicture(TImage* image, int frame) {
  if (frame < 0 || frame >= static_cast<int>(image->frames.size())) return nullptr;
  TImageFrame& cell = image->frames[frame];
  if (cell.picture) return cell.picture;
  if (cell.argb.empty()) {
    // A texture took the pixels (a display of the other path was open before).
    if (!DecodeFrames(image, static_cast<int>(image->frames.size()), true)) return nullptr;
  }
  if (!image->premultiplied) {
    ChargeCpu charge(CpuWork::kPremultipliedAtDraw);
    for (TImageFrame& each : image->frames) {
      ReleasePicture(&each);
      for (uint32_t& pixel : each.argb) pixel = Premultiplied(pixel);
    }
    image->premultiplied = true;
  }
  cell.picture = pixman_image_create_bits(PIXMAN_a8r8g8b8, image->width, image->height,
                                          cell.argb.data(), image->width * 4);
  if (cell.picture) {
    pixman_image_set_filter(
        cell.picture, image->filtered ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
  }
  return cell.picture;
}
