// The decoded pictures behind every TImage. Each frame's pixels are held once: on the CPU
// path pre-multiplied and wrapped by a pixman image, on the accelerated path only until its
// texture is made (a texture made again for a new renderer decodes the file again).
#pragma once

#include <SDL.h>
#include <pixman.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/internal/fresh_memory.h"

struct TImageFrame {
  std::span<uint32_t> argb;           // width x height, ARGB8888; empty once a texture holds them
  pixman_image_t* picture = nullptr;  // over argb, CPU path
  SDL_Texture* texture = nullptr;
  uint32_t generation = 0;  // renderer the texture was made for
};

struct TImage {
  std::string url;
  int width = 0;  // of one frame
  int height = 0;
  bool filtered = false;
  bool premultiplied = false;
  // How the frames were cut, to decode them again.
  int flags = 0;
  int firstCell = 0;
  bool wholePicture = true;
  std::vector<TImageFrame> frames;
  FreshBuffer pixels;  // every frame's pixels, one frame after the other
};

// LoadImage (cells 0) or LoadImageFrames(url, 64, 64, 0, cells, flags), with the frames
// pre-multiplied for the CPU path or not as the caller says: it reads nothing of the open
// display, so a decoding worker may run it with the choice made on the program thread.
TImage* DecodeImage(const std::string& url, int flags, int cells, bool premultiplied);

// The frame's texture for the open renderer, made on first use; null without one or for a
// frame outside the image.
SDL_Texture* FrameTexture(TImage* image, int frame);
// The frame as a pre-multiplied pixman image (CPU path); null for a frame outside the image.
pixman_image_t* FramePicture(TImage* image, int frame);
