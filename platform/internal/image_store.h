// The decoded pictures behind every TImage: pixels kept in memory so that textures can be
// made again for a reopened display.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

struct TImageFrame {
  std::vector<uint32_t> argb;  // width x height, ARGB8888
  SDL_Texture* texture = nullptr;
  uint32_t generation = 0;  // display the texture was made for
};

struct TImage {
  std::string url;
  int width = 0;  // of one frame
  int height = 0;
  bool filtered = false;
  std::vector<TImageFrame> frames;
};

// The frame's texture for the open display, made on first use; null without a display or
// for a frame outside the image.
SDL_Texture* FrameTexture(TImage* image, int frame);
