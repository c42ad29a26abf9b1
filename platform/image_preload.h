// Loading batches of pictures on every core. A load only decodes the file into pixels
// (textures are made at the first draw), so it needs nothing from SDL and can run while the
// program thread goes on; start-up decodes all its pictures this way behind the splashes.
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

// Pictures being decoded; FinishImageLoads hands them over.
struct ImageBatch;

// Starts decoding the pictures on the decoding workers, behind every batch begun before;
// the targets stay as they are until FinishImageLoads.
ImageBatch* BeginImageLoads(std::vector<ImageLoad> loads);
// Waits for the batch, stores every picture in its target (null where a file did not load)
// in the order given, and ends the batch. A null batch does nothing.
void FinishImageLoads(ImageBatch* batch);
