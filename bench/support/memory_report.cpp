/*
 * Turns a MemoryFigures snapshot into a printed report: the resident and peak sizes, each named
 * kind in MiB, what is left over, and the peak measured against a goal built from the decoded
 * media alone.
 */
#include "bench/support/memory_report.h"

#include <cstdio>

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
// What a program of this kind may hold beyond its media: code, libraries, the window,
// the mixer and the game's own tables.
constexpr double kAllowanceMiB = 40.0;
// Room allowed over the decoded sound and picture bytes; with 100 MiB of those the goal is 1.05 x
// 100 + 40 = 145 MiB.
constexpr double kMediaFactor = 1.05;

double MiB(size_t bytes) {
  return static_cast<double>(bytes) / kMiB;
}

}  // namespace

void PrintMemoryReport(const MemoryFigures& figures) {
  const size_t known = figures.soundSamples + figures.picturePixels + figures.textures +
                       figures.drivers + figures.embedded;
  // Whatever resident memory holds beyond the five named kinds; this goes negative whenever the
  // named kinds add up to more than the resident figure.
  const double rest = MiB(figures.resident) - MiB(known);
  const double goal =
      kMediaFactor * MiB(figures.soundSamples + figures.picturePixels) + kAllowanceMiB;
  std::printf("resident now %.1f MiB, peak %.1f MiB\n", MiB(figures.resident),
              MiB(figures.peakResident));
  std::printf("  decoded PCM          %7.1f MiB\n", MiB(figures.soundSamples));
  std::printf("  picture pixels       %7.1f MiB\n", MiB(figures.picturePixels));
  std::printf("  textures             %7.1f MiB\n", MiB(figures.textures));
  std::printf("  graphics drivers     %7.1f MiB\n", MiB(figures.drivers));
  std::printf("  embedded file pages  %7.1f MiB\n", MiB(figures.embedded));
  std::printf("  rest                 %7.1f MiB\n", rest);
  // A ratio at or below 1 means the peak stayed within the goal.
  std::printf("peak / (%.2f x (PCM + picture pixels) + %.0f MiB) = %.1f / %.1f = %.3f\n",
              kMediaFactor, kAllowanceMiB, MiB(figures.peakResident), goal,
              MiB(figures.peakResident) / goal);
}

double ResidentMiB() {
  return MiB(MeasureMemory().resident);
}
