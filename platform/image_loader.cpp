#include <SDL.h>

#include "platform/images.h"
#include "platform/internal/file_bytes.h"
#include "platform/internal/image_store.h"
#include "platform/internal/memory_counts.h"
#include "platform/internal/png_decode.h"
#include "platform/internal/window_frame.h"

namespace {

uint32_t ToArgb(const uint8_t* rgba) {
  return static_cast<uint32_t>(rgba[3]) << 24 | static_cast<uint32_t>(rgba[0]) << 16 |
         static_cast<uint32_t>(rgba[1]) << 8 | rgba[2];
}

// Each colour channel times alpha, rounded, as pixman composites them.
void Premultiply(std::vector<uint32_t>* pixels) {
  for (uint32_t& pixel : *pixels) {
    uint32_t a = pixel >> 24;
    if (a == 255) continue;
    auto times = [a](uint32_t c) {
      uint32_t t = c * a + 128;
      return (t + (t >> 8)) >> 8;
    };
    pixel = a << 24 | times(pixel >> 16 & 0xFF) << 16 | times(pixel >> 8 & 0xFF) << 8 |
            times(pixel & 0xFF);
  }
}

void ReleasePicture(TImageFrame* frame) {
  if (frame->picture) pixman_image_unref(frame->picture);
  frame->picture = nullptr;
}

// Masking makes pure black see-through, only in pictures that have no alpha of their own.
void MaskBlack(DecodedPicture* picture) {
  if (picture->hasAlpha) return;
  for (size_t i = 0; i < picture->rgba.size(); i += 4) {
    uint8_t* pixel = &picture->rgba[i];
    if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0) pixel[3] = 0;
  }
}

// Decodes the image's file and cuts its frames (the image's size and cells already set,
// or, for a whole picture, set here). False when the file does not give them.
bool DecodeFrames(TImage* image, int cellCount) {
  FileBytes file;
  DecodedPicture picture;
  if (!OpenWholeFile(image->url, &file)) return false;
  const bool decoded = DecodePng(file.data, file.size, &picture);
  ReleaseFilePages(file);
  if (!decoded) return false;
  if (image->wholePicture) {
    image->width = picture.width;
    image->height = picture.height;
  }
  int cellWidth = image->width;
  int cellHeight = image->height;
  if (cellWidth <= 0 || cellHeight <= 0 || image->firstCell < 0 || cellCount <= 0) return false;
  int columns = picture.width / cellWidth;
  int rows = picture.height / cellHeight;
  if (static_cast<long long>(image->firstCell) + cellCount >
      static_cast<long long>(columns) * rows) {
    return false;
  }
  if (image->flags & 1) MaskBlack(&picture);
  // The CPU path blends pre-multiplied pixels; pictures loaded before the display opens are
  // converted at their first draw instead.
  image->premultiplied = CurrentDrawPath() == DrawPath::kCpu;
  image->frames.resize(cellCount);
  for (int k = 0; k < cellCount; ++k) {
    int cell = image->firstCell + k;
    int left = (cell % columns) * cellWidth;
    int top = (cell / columns) * cellHeight;
    TImageFrame& frame = image->frames[k];
    ReleasePicture(&frame);
    frame.argb.resize(static_cast<size_t>(cellWidth) * cellHeight);
    for (int y = 0; y < cellHeight; ++y) {
      const uint8_t* source =
          &picture.rgba[(static_cast<size_t>(top + y) * picture.width + left) * 4];
      for (int x = 0; x < cellWidth; ++x)
        frame.argb[static_cast<size_t>(y) * cellWidth + x] = ToArgb(source + x * 4);
    }
    if (image->premultiplied) Premultiply(&frame.argb);
  }
  return true;
}

TImage* LoadCells(const std::string& url, int cellWidth, int cellHeight, int firstCell,
                  int cellCount, int flags, bool wholePicture) {
  auto* image = new TImage();
  image->url = url;
  image->width = cellWidth;
  image->height = cellHeight;
  image->filtered = (flags & 2) != 0;
  image->flags = flags;
  image->firstCell = firstCell;
  image->wholePicture = wholePicture;
  if (!DecodeFrames(image, cellCount)) {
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
      !DecodeFrames(image, static_cast<int>(image->frames.size()))) {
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
  return true;
}

}  // namespace

TImage* LoadImage(const std::string& url, int flags) {
  return LoadCells(url, 0, 0, 0, 1, flags, true);
}

TImage* LoadImageFrames(const std::string& url, int cellWidth, int cellHeight, int firstCell,
                        int cellCount, int flags) {
  return LoadCells(url, cellWidth, cellHeight, firstCell, cellCount, flags, false);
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
    if (!DecodeFrames(image, static_cast<int>(image->frames.size()))) return nullptr;
  }
  if (!image->premultiplied) {
    for (TImageFrame& each : image->frames) {
      ReleasePicture(&each);
      Premultiply(&each.argb);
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
