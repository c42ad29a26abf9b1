#include "platform/image_preload.h"

#include "platform/decode_pool.h"
#include "platform/internal/image_store.h"
#include "platform/internal/window_frame.h"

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
  // The CPU path blends pre-multiplied pixels, and the decoding pass makes them so. Whether
  // to is decided here, on the program thread, and handed to the workers: the display may
  // open while they decode. A batch begun before it opens leaves its pictures as decoded,
  // to be converted at their first draw.
  const bool premultiply = CurrentDrawPath() == DrawPath::kCpu;
  for (size_t i = 0; i < batch->loads.size(); ++i) {
    batch->decoding.Run([batch, i, premultiply] {
      const ImageLoad& load = batch->loads[i];
      batch->images[i] = DecodeImage(load.url, load.flags, load.cells, premultiply);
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
