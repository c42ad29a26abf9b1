// Start-up cost: runs the whole start-up of the game with frames paced to 60 Hz (as the
// window does), stops at the first title frame, and prints how long it took, how much of it
// the loading added beyond the four splash fades, and the peak resident memory.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/test_mode.h"
#include "shell/game_main.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFadeFrames = 4 * 31;
constexpr double kFrameMs = 1000.0 / 60.0;

long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

int main() {
  const Clock::time_point launch = Clock::now();
  testmode::Enable();
  std::vector<Clock::time_point> shown;
  long peakKb = 0;
  // Paces every presented frame to at least one 60 Hz period after the previous one, then
  // asks the program to close on the first title frame.
  testmode::SetFrameHook([&](int frame) {
    Clock::time_point now = Clock::now();
    if (!shown.empty()) {
      const Clock::time_point due =
          shown.back() + std::chrono::microseconds(static_cast<long>(kFrameMs * 1000));
      if (now < due) {
        std::this_thread::sleep_until(due);
        now = due;
      }
    }
    shown.push_back(now);
    if (frame == kFadeFrames + 1) {
      peakKb = PeakResidentKb();
      testmode::RequestClose();
    }
  });
  testmode::RunProgram([] { GameMain(); });

  if (shown.size() < kFadeFrames + 1) {
    std::printf("start-up presented only %zu frames\n", shown.size());
    return 1;
  }
  const double toTitle = Ms(launch, shown[kFadeFrames]);
  std::printf("launch to first title frame: %.0f ms\n", toTitle);
  std::printf("loading beyond the fades:    %.0f ms\n", toTitle - kFadeFrames * kFrameMs);
  std::printf("  before the first splash:   %.0f ms\n", Ms(launch, shown[0]));
  // A frame that waited for loading shows up as a gap longer than one paced frame.
  std::printf("  frame gap behind the portal splash:  %.0f ms\n", Ms(shown[30], shown[31]));
  std::printf("  frame gap behind the maker's splash: %.0f ms\n", Ms(shown[92], shown[93]));
  std::printf("  frame gap after the last fade:       %.0f ms\n", Ms(shown[123], shown[124]));
  std::printf("  (a paced frame is %.1f ms)\n", kFrameMs);
  std::printf("peak resident memory:        %.1f MB\n", peakKb / 1024.0);
  return 0;
}
