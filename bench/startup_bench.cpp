// Start-up cost: runs the whole start-up of the game, stops at the first title frame, and
// prints how long it took against the floor of the four splash fades (124 frames at 60 Hz),
// the frame gaps behind the splashes, the CPU time spent by then and the memory report at
// the first title frame.
//
//   startup_bench             test mode, every frame paced to 60 Hz here (as the window does)
//   startup_bench window      the drawing path the program picks for the display in DISPLAY,
//                             paced by the program itself
//   startup_bench two-cores   the same window with the whole process held to two cores (the
//                             first two it may run on), as on a small machine
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/memory_report.h"
#include "platform/decode_cpu.h"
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

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// CPU seconds the calling thread has used.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Holds the process to the first two cores it may run on; the threads started later keep
// that. False when it has fewer than two.
bool HoldToTwoCores() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return false;
  cpu_set_t two;
  CPU_ZERO(&two);
  for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &two);
  }
  return CPU_COUNT(&two) == 2 && sched_setaffinity(0, sizeof two, &two) == 0;
}

int AllowedCores() {
  cpu_set_t allowed;
  return sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
}

// The CPU the whole process has used, and the program thread's share: inside the fades
// (drawing, presenting and pacing each splash frame) and around them (the phases' own work).
// programThread holds the program thread's CPU seconds at each presented frame.
void ReportCpu(const std::vector<double>& programThread) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double user = Seconds(usage.ru_utime);
  const double kernel = Seconds(usage.ru_stime);
  double fades = 0;
  double around = programThread[0];
  for (int i = 1; i <= kFadeFrames; i++) {
    const double used = programThread[i] - programThread[i - 1];
    // Frames 0..30, 31..61, 62..92 and 93..123 are the four fades.
    (i % 31 == 0 ? around : fades) += used;
  }
  const DecodeCpu decoding = MeasureDecodeCpu();
  const double total = user + kernel;
  // The first draws of the splash pictures come before the fades' first frames are shown:
  // the program thread's time around the fades holds their pre-multiplying.
  const double named = decoding.pictures + decoding.music + decoding.effects + fades + around;
  std::printf("CPU by the first title frame: %.2f s, %d cores allowed (user %.2f, kernel %.2f)\n",
              total, AllowedCores(), user, kernel);
  std::printf("  decoding pictures (libpng, one pass: cut, mask, pre-multiply) %5.2f s\n",
              decoding.pictures);
  std::printf("  pre-multiplying at the first draw                             %5.2f s\n",
              decoding.premultipliedAtDraw);
  std::printf("  decoding music (vorbisfile)                                   %5.2f s\n",
              decoding.music);
  std::printf("  converting sound effects                                      %5.2f s\n",
              decoding.effects);
  std::printf("  program thread, drawing the splashes                          %5.2f s\n", fades);
  std::printf("  program thread, around the fades                              %5.2f s\n",
              around - decoding.premultipliedAtDraw);
  std::printf("  the rest (SDL's threads, the pool's own work)                 %5.2f s\n",
              total - named);
  // The kernel's share lies within the lines above: mostly fresh pages cleared as they are
  // first written, which is what zeroing memory costs once no decoder clears its own.
  std::printf("  of all these, kernel time (fresh pages cleared, the display)  %5.2f s\n", kernel);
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
            const std::vector<double>& programThread, const MemoryFigures& memory, bool window) {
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
  ReportCpu(programThread);
  PrintMemoryReport(memory);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point launch = Clock::now();
  const bool twoCores = argc > 1 && std::strcmp(argv[1], "two-cores") == 0;
  const bool window = twoCores || (argc > 1 && std::strcmp(argv[1], "window") == 0);
  if (twoCores && !HoldToTwoCores()) {
    std::printf("this machine does not let the process run on two cores\n");
    return 1;
  }
  if (!window) testmode::Enable();
  std::vector<Clock::time_point> shown;
  std::vector<double> programThread;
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
    programThread.push_back(ThreadCpuSeconds());
    if (frame == kFadeFrames + 1) {
      Report(launch, shown, programThread, MeasureMemory(), window);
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
