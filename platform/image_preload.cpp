#include "platform/image_preload.h"

#include "platform/decode_pool.h"
#include "platform/images.h"

namespace {

// Batches begun and not yet finished; only the program thread begins and finishes them.
int openBatches = 0;

}  // namespace

struct ImageBatch {
  std::vector<ImageLoad> loads;
  std::vector<TImage*> images;
  DecodeGroup decoding;
};

ImageBatch* BeginImageLoads(std::vector<ImageLoad> loads) {
  auto* batch = new ImageBatch();
  batch->loads = std::move(loads);
  batch->images.assign(batch->loads.size(), nullptr);
  openBatches++;
  for (size_t i = 0; i < batch->loads.size(); ++i) {
    batch->decoding.Run([batch, i] {
      const ImageLoad& load = batch->loads[i];
      batch->images[i] = load.cells == 0
                             ? LoadImage(load.url, load.flags)
                             : LoadImageFrames(load.url, 64, 64, 0, load.cells, load.flags);
    });
  }
  return batch;
}

void FinishImageLoads(ImageBatch* batch) {
  if (!batch) return;
  batch->decoding.Wait();
  for (size_t i = 0; i < batch->loads.size(); ++i) *batch->loads[i].target = batch->images[i];
  delete batch;
  // The files' decoded rows were freed piece by piece on every worker; once no batch is
  // decoding any more, what they leave free in the workers' heaps goes back to the system
  // (earlier, the batches still decoding would only fault those pages in again).
  if (--openBatches == 0) TrimFreedMemory();
}
