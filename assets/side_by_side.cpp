/*
 * Starts one thread per job, catching each job's exception into that job's slot. It joins every
 * thread before rethrowing, so the first error in list order surfaces only after all jobs are
 * done.
 */
#include "side_by_side.h"

#include <exception>
#include <thread>

void RunSideBySide(const std::vector<std::function<void()>>& jobs) {
  std::vector<std::exception_ptr> errors(jobs.size());
  std::vector<std::thread> threads;
  threads.reserve(jobs.size());
  for (size_t i = 0; i < jobs.size(); ++i) {
    threads.emplace_back([&jobs, &errors, i] {
      try {
        jobs[i]();
      } catch (...) {
        errors[i] = std::current_exception();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}
