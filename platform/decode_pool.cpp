#include "platform/decode_pool.h"

#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <deque>
#include <thread>

namespace {

// The cores this process may run on (taskset, a container's share), not the machine's: more
// workers than that only take turns, and push the program thread's frames aside.
int UsableCores() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
  return std::max(1u, std::thread::hardware_concurrency());
}

class Pool {
 public:
  Pool() {
    const int count = UsableCores();
    for (int i = 0; i < count; ++i) std::thread([this] { Work(); }).detach();
  }

  void Queue(std::function<void()> task) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    ready_.notify_one();
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [this] { return !tasks_.empty(); });
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> tasks_;
};

// Never destroyed and its workers never joined: a program that ends while a task still
// runs must not wait for it.
Pool& ThePool() {
  static auto* pool = new Pool();
  return *pool;
}

}  // namespace

void DecodeGroup::Run(std::function<void()> task) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_++;
  }
  ThePool().Queue([this, task = std::move(task)] {
    task();
    std::lock_guard<std::mutex> lock(mutex_);
    if (--pending_ == 0) done_.notify_all();
  });
}

void DecodeGroup::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return pending_ == 0; });
}

void TrimFreedMemory() {
  ThePool().Queue([] { malloc_trim(0); });
}
