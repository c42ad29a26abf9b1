// Worker threads, one per core the process may run on, that decode pictures and sounds for
// start-up while the program thread shows the splashes. Tasks start in the order they were queued; they must
// not touch SDL's window, events or mixer (its WAV reader and sample converters are fine).
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

// Tasks queued together, so that one caller can wait for its own and no other.
class DecodeGroup {
 public:
  // Queues the task behind every task queued before it, by any group.
  void Run(std::function<void()> task);
  // Returns once every task run in this group has ended.
  void Wait();

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  int pending_ = 0;
};

// Gives the memory the decoders freed back to the system. The trim walks every heap, which
// would hold the program thread for tens of milliseconds: a worker does it, behind the
// tasks queued before.
void TrimFreedMemory();
