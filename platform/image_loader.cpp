#include <SDL.h>

#include "platform/images.h"
#include "platform/internal/file_bytes.h"
#include "platform/internal/image_store.h"
#include "platform/internal/memory_counts.h"
#include "platform/internal/png_decode.h"
#include "platform/internal/render_context.h"

namespace {

uint32_t ToArgb(const uint8_t* rgba) {
  return static_cast<uint32_t>(rgba[3]) << 24 | static_cast<uint32_t>(rgba[0]) << 16 |
         static_cast<uint32_t>(rgba[1]) << 8 | rgba[2];
}

// Masking makes pure black see-through, only in pictures that have no alpha of their own.
void MaskBlack(DecodedPicture* picture) {
  if (picture->hasAlpha) return;
  for (size_t i = 0; i < picture->rgba.size(); i += 4) {
    uint8_t* pixel = &picture->rgba[i];
    if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0) pixel[3] = 0;
  }
}

TImage* LoadCells(const std::string& url, int cellWidth, int cellHeight, int firstCell,
                  int cellCount, int flags, bool wholePicture) {
  FileBytes file;
  DecodedPicture picture;
  if (!OpenWholeFile(url, &file)) return nullptr;
  const bool decoded = DecodePng(file.data, file.size, &picture);
  ReleaseFilePages(file);
  if (!decoded) return nullptr;
  if (wholePicture) {
    cellWidth = picture.width;
    cellHeight = picture.height;
  }
  if (cellWidth <= 0 || cellHeight <= 0 || firstCell < 0 || cellCount <= 0) return nullptr;
  int columns = picture.width / cellWidth;
  int rows = picture.height / cellHeight;
  if (static_cast<long long>(firstCell) + cellCount > static_cast<long long>(columns) * rows) {
    return nullptr;
  }
  if (flags & 1) MaskBlack(&picture);

  auto* image = new TImage();
  image->url = url;
  image->width = cellWidth;
  image->height = cellHeight;
  image->filtered = (flags & 2) != 0;
  image->frames.resize(cellCount);
  for (int k = 0; k < cellCount; ++k) {
    int cell = firstCell + k;
    int left = (cell % columns) * cellWidth;
    int top = (cell / columns) * cellHeight;
    std::vector<uint32_t>& argb = image->frames[k].argb;
    argb.resize(static_cast<size_t>(cellWidth) * cellHeight);
    for (int y = 0; y < cellHeight; ++y) {
      const uint8_t* source =
          &picture.rgba[(static_cast<size_t>(top + y) * picture.width + left) * 4];
      for (int x = 0; x < cellWidth; ++x)
        argb[static_cast<size_t>(y) * cellWidth + x] = ToArgb(source + x * 4);
    }
  }
  CountPictureBytes(static_cast<size_t>(cellCount) * cellWidth * cellHeight * 4);
  return image;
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
  // A texture of an earlier display went away with its renderer.
  if (cell.texture && cell.generation == DisplayGeneration()) return cell.texture;
  cell.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                   image->width, image->height);
  if (!cell.texture) return nullptr;
  CountTextureBytes(static_cast<size_t>(image->width) * image->height * 4);
  SDL_UpdateTexture(cell.texture, nullptr, cell.argb.data(), image->width * 4);
  SDL_SetTextureScaleMode(cell.texture,
                          image->filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  cell.generation = DisplayGeneration();
  return cell.texture;
}
