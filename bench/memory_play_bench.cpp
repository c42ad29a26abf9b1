// Memory over a long game: a scripted player (the game's own walk search, stroking through
// the mouse input of test mode) plays from level 1 on through the real game screen, the
// bonus, the results and the chapter summaries, and the resident memory is printed at the
// start of every level. Prints figures; it never passes or fails.
//
//   memory_play_bench [levels]   levels to play, 30 unless given
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/bench_startup.h"
#include "bench/support/memory_report.h"
#include "board/score.h"
#include "fx/ui_button.h"
#include "media/media_set.h"
#include "platform/test_mode.h"
#include "player/profiles.h"
#include "shell/game_screen.h"
#include "shell/level_flow.h"
#include "shell/level_results.h"
#include "shell/no_more_moves.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_player.h"

namespace {

// A level that takes longer than this is stuck: the run ends there.
constexpr int kMostFramesPerLevel = 40000;

// A press as a player makes it: the button held over the point for one frame and let go in
// the next. The screens that count presses take it either way, but a button of the "TRY
// AGAIN?" question needs an update held over it followed by one released over it.
class Clicker {
 public:
  // Call once per frame before any Click.
  void Frame() {
    if (held_) testmode::SetMouseButton(1, false);
    held_ = false;
  }
  void Click(float x, float y) {
    testmode::MoveMouse(static_cast<int>(x), static_cast<int>(y));
    testmode::SetMouseButton(1, true);
    held_ = true;
  }
  bool Held() const { return held_; }

 private:
  bool held_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const int levels = argc > 1 ? std::atoi(argv[1]) : 30;
  // The game saves its profiles as it plays: into a folder of the run's own, removed at the end.
  const ScratchFolder folder("virel_memory_play_");
  if (chdir(folder.path().c_str()) != 0) return 1;
  StartBenchGame();
  std::printf("after start-up: %.1f MiB resident\n", ResidentMiB());

  ResetProfiles();
  ProfileIndex = 0;
  Score = 0;
  DisplayedScore = 0;
  CurrentLevel = 1;
  GameState = StatePlaying;
  ScriptedPlayer player;
  Clicker clicker;
  int restarts = 0;
  std::vector<double> curve;  // resident MiB at the start of level 1, 2, ...
  int level = 0;
  int levelStart = 0;
  int stateFrames = 0;
  Int lastState = -1;
  testmode::SetFrameHook([&](int frame) {
    // Test mode keeps the whole mix for the tests to look at; here it would only grow.
    testmode::ClearCapturedAudio();
    if (lastState == StateNoMoreMoves && GameState == StatePlaying) {
      restarts++;
      player.Vary();
    }
    stateFrames = GameState == lastState ? stateFrames + 1 : 0;
    lastState = GameState;
    if (GameState == StatePlaying && CurrentLevel != level) {
      level = CurrentLevel;
      levelStart = frame;
      curve.push_back(ResidentMiB());
      std::printf("level %2d from frame %6d: %.1f MiB resident\n", level, frame, curve.back());
      std::fflush(stdout);
      if (static_cast<int>(curve.size()) > levels) testmode::RequestClose();
    }
    if (frame - levelStart > kMostFramesPerLevel) {
      std::printf("level %d did not end in %d frames (state %d)\n", level, kMostFramesPerLevel,
                  GameState);
      testmode::RequestClose();
    }
    const bool releasing = clicker.Held();
    clicker.Frame();
    if (GameState == StatePlaying) player.Frame();
    if (releasing) return;
    // The results and the chapter summary go on at a press away from the buttons.
    if ((GameState == StateResults && LevelClearedTimer > 100) ||
        (GameState == StateChapterSummary && stateFrames > 60)) {
      clicker.Click(400, 300);
    }
    // No more moves: "TRY AGAIN?" Yes, once the question shows.
    if (GameState == StateNoMoreMoves && NoMovesTimer > 100) {
      clicker.Click(BtnYes->x, BtnYes->y);
    }
  });
  PlayGame();

  if (curve.size() < 2) return 1;
  const double afterFirst = curve[1];
  const double end = curve.back();
  std::printf(
      "played %zu levels in %d strokes (%d restarts after no more moves); resident after "
      "level 1 %.1f MiB, at the end %.1f MiB: %+.2f %%\n",
      curve.size() - 1, player.strokes, restarts, afterFirst, end,
      100.0 * (end - afterFirst) / afterFirst);
  PrintMemoryReport(MeasureMemory());
  return 0;
}
