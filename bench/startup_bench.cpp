// Start-up cost: runs the whole start-up of the game, stops at the first title frame, and
// prints how long it took against the floor of the four splash fades (124 frames at 60 Hz),
// the frame gaps behind the splashes, and the memory report at the first title frame.
//
//   startup_bench          test mode, every frame paced to 60 Hz here (as the window does)
//   startup_bench window   the drawing path the program picks for the display in DISPLAY,
//                          paced by the program itself
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/memory_report.h"
#include "platform/renderer_choice.h"
#include "platform/test_mode.h"
#include "shell/game_main.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFadeFrames = 4 * 31;
constexpr double kFrameMs = 1000.0 / 60.0;

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The machine's load over the last minute, as the figures are only worth comparing with it.
std::string LoadAverage() {
  char text[32] = "?";
  if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(file, "%31s", text) != 1) std::strcpy(text, "?");
    std::fclose(file);
  }
  return text;
}

void Report(Clock::time_point launch, const std::vector<Clock::time_point>& shown,
            const MemoryFigures& memory, bool window) {
  const double floorMs = kFadeFrames * kFrameMs;
  const double toTitle = Ms(launch, shown[kFadeFrames]);
  double longestGap = 0;
  int longestBefore = 0;
  for (int i = 1; i <= kFadeFrames; i++) {
    const double gap = Ms(shown[i - 1], shown[i]);
    if (gap > longestGap) {
      longestGap = gap;
      longestBefore = i + 1;
    }
  }
  std::printf("drawing path: %s (%s), load average %s\n", RendererName().c_str(),
              window ? "window" : "test mode", LoadAverage().c_str());
  std::printf("launch to first title frame: %.0f ms = %.3f x the fade floor (%.0f ms)\n", toTitle,
              toTitle / floorMs, floorMs);
  std::printf("  before the first splash:   %.0f ms\n", Ms(launch, shown[0]));
  // A frame that waited for loading shows up as a gap longer than one paced frame.
  std::printf("  frame gap behind the portal splash:  %.0f ms\n", Ms(shown[30], shown[31]));
  std::printf("  frame gap behind the maker's splash: %.0f ms\n", Ms(shown[92], shown[93]));
  std::printf("  frame gap after the last fade:       %.0f ms\n", Ms(shown[123], shown[124]));
  std::printf("  longest frame gap: %.0f ms = %.2f paced frames (before frame %d)\n", longestGap,
              longestGap / kFrameMs, longestBefore);
  PrintMemoryReport(memory);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point launch = Clock::now();
  const bool window = argc > 1 && std::strcmp(argv[1], "window") == 0;
  if (!window) testmode::Enable();
  std::vector<Clock::time_point> shown;
  // In test mode every presented frame is paced to at least one 60 Hz period after the
  // previous one. On the first title frame the figures are printed and the program is asked
  // to close (outside test mode it then ends the process itself).
  testmode::SetFrameHook([&](int frame) {
    Clock::time_point now = Clock::now();
    if (!window && !shown.empty()) {
      const Clock::time_point due =
          shown.back() + std::chrono::microseconds(static_cast<long>(kFrameMs * 1000));
      if (now < due) {
        std::this_thread::sleep_until(due);
        now = due;
      }
    }
    shown.push_back(now);
    if (frame == kFadeFrames + 1) {
      Report(launch, shown, MeasureMemory(), window);
      testmode::RequestClose();
    }
  });
  testmode::RunProgram([] { GameMain(); });
  if (shown.size() < kFadeFrames + 1) {
    std::printf("start-up presented only %zu frames\n", shown.size());
    return 1;
  }
  return 0;
}
