// The move scan's cost per frame: one walk search from one start cell, as each playing frame
// makes, over every start cell of many random boards. Prints the worst and mean frame, and how
// often a search (and a whole scan) runs out of its step budget. Each search runs three times
// and its fastest run counts, so a time slice lost to another process does not pass for the
// search's own cost.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "board/board_grids.h"
#include "board/level_files.h"
#include "board/path_search.h"
#include "platform/embedded_files.h"
#include "shell/game_main.h"
#include "shell/screen_hooks.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
  double worstMs = 0;
  double worstAbortedMs = 0;
  double totalMs = 0;
  long searches = 0;
  long abortedSearches = 0;
  long scans = 0;
  long scansWithAbort = 0;
  long scansWithoutMove = 0;
};

void FillRandomBoard(std::mt19937& random, int colours) {
  std::uniform_int_distribution<int> colour(1, colours);
  for (int x = 0; x < BoardColumns; x++) {
    for (int y = 0; y < BoardRows; y++) CellColour[x][y] = colour(random);
  }
}

void ScanBoard(Figures& figures) {
  bool aborted = false;
  bool found = false;
  for (int y = 0; y < BoardRows; y++) {
    for (int x = 0; x < BoardColumns; x++) {
      double ms = 0;
      for (int run = 0; run < 3; run++) {
        const Clock::time_point start = Clock::now();
        FindGroupPath(x, y);
        const double runMs =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ms = run == 0 ? runMs : std::min(ms, runMs);
      }
      figures.worstMs = std::max(figures.worstMs, ms);
      figures.totalMs += ms;
      figures.searches++;
      if (SearchAborted == 1) {
        figures.abortedSearches++;
        figures.worstAbortedMs = std::max(figures.worstAbortedMs, ms);
        aborted = true;
      }
      if (SearchFound == 1) found = true;
    }
  }
  figures.scans++;
  if (aborted) figures.scansWithAbort++;
  if (!found) figures.scansWithoutMove++;
}

void Report(const char* boards, const Figures& f) {
  std::printf(
      "%s: %ld boards, worst frame %.4f ms, mean frame %.4f ms, searches on the budget "
      "%.3f%% (worst %.4f ms), scans with a search on the budget %.2f%%, scans without a move "
      "%.2f%%\n",
      boards, f.scans, f.worstMs, f.totalMs / static_cast<double>(f.searches),
      100.0 * static_cast<double>(f.abortedSearches) / static_cast<double>(f.searches),
      f.worstAbortedMs,
      100.0 * static_cast<double>(f.scansWithAbort) / static_cast<double>(f.scans),
      100.0 * static_cast<double>(f.scansWithoutMove) / static_cast<double>(f.scans));
}

}  // namespace

int main() {
  InstallScreenHooks();
  RegisterEmbeddedMedia();
  Figures designed;
  for (int level = 1; level <= 55; level++) {
    LoadLevelFile(level);
    ScanBoard(designed);
  }
  Report("designed levels", designed);
  std::mt19937 random(20261216);
  constexpr int kBoards = 20000;
  // Five colours as the game plays; fewer make the large areas that cost the most.
  for (int colours : {5, 3, 2}) {
    Figures figures;
    for (int board = 0; board < kBoards; board++) {
      FillRandomBoard(random, colours);
      ScanBoard(figures);
    }
    const std::string name = std::to_string(colours) + " colours";
    Report(name.c_str(), figures);
  }
  return 0;
}
