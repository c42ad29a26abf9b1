#include "platform/image_preload.h"

#include <thread>

#include "platform/images.h"

namespace {

struct Batch {
  std::vector<ImageLoad> loads;
  std::vector<TImage*> images;
  std::thread worker;
};

// Never destroyed: a program that ends while the batch still runs must not wait for it.
Batch& Current() {
  static auto* batch = new Batch();
  return *batch;
}

}  // namespace

void BeginImageLoads(std::vector<ImageLoad> loads) {
  FinishImageLoads();
  Batch& batch = Current();
  batch.loads = std::move(loads);
  batch.images.assign(batch.loads.size(), nullptr);
  batch.worker = std::thread([&batch] {
    for (size_t i = 0; i < batch.loads.size(); ++i) {
      const ImageLoad& load = batch.loads[i];
      batch.images[i] = load.cells == 0
                            ? LoadImage(load.url, load.flags)
                            : LoadImageFrames(load.url, 64, 64, 0, load.cells, load.flags);
    }
  });
}

void FinishImageLoads() {
  Batch& batch = Current();
  if (!batch.worker.joinable()) return;
  batch.worker.join();
  for (size_t i = 0; i < batch.loads.size(); ++i) *batch.loads[i].target = batch.images[i];
  batch.loads.clear();
  batch.images.clear();
}
