// Loading a batch of pictures on a worker thread. A load only decodes the file into pixels
// (textures are made at the first draw), so it needs nothing from SDL and can run while the
// program thread goes on; start-up decodes its last pictures this way behind the splashes.
#pragma once

#include <string>
#include <vector>

struct TImage;

struct ImageLoad {
  TImage** target;
  std::string url;
  int flags;
  // 0: one whole picture (LoadImage); otherwise a strip of that many 64 x 64 cells from
  // the first (LoadImageFrames).
  int cells;
};

// Starts loading the pictures in order on one worker thread; the targets stay as they are
// until FinishImageLoads.
void BeginImageLoads(std::vector<ImageLoad> batch);
// Waits for the batch begun and stores every picture in its target (null where a file did
// not load).
void FinishImageLoads();
