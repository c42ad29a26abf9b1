/*
 * Tests RunSideBySide: every job runs even when some throw, the error that comes back is the first
 * in list order, and the jobs overlap in time.
 */
#include "assets/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>

namespace {

TEST(RunSideBySide, EveryJobRunsAndTheFirstErrorInListOrderComesBack) {
  std::atomic<int> ran{0};
  try {
    RunSideBySide({[&ran] { ++ran; },
                   [&ran] {
                     ++ran;
                     throw std::runtime_error("second");
                   },
                   [&ran] {
                     ++ran;
                     throw std::runtime_error("third");
                   }});
    FAIL() << "no error came back";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "second");
  }
  // The throw in the second job did not keep the third from running.
  EXPECT_EQ(ran, 3);
}

TEST(RunSideBySide, JobsRunAtTheSameTime) {
  // Each job waits for the other to start: run one after the other, neither would see it.
  std::atomic<int> started{0};
  std::atomic<int> met{0};
  auto job = [&started, &met] {
    ++started;
    // The deadline ends the spin if the other job never starts, so a failure costs 20 seconds
    // instead of a hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (started < 2 && std::chrono::steady_clock::now() < until) {
    }
    if (started == 2) ++met;
  };
  RunSideBySide({job, job});
  EXPECT_EQ(met, 2);
}

}  // namespace
