// The loudest moments of the game, captured from the real mix in step with the frames: the
// sound stays below full scale and is never flattened against a ceiling.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "board/board_grids.h"
#include "board/combo_targets.h"
#include "board/ring_meter.h"
#include "board/score.h"
#include "fx/music.h"
#include "platform/audio.h"
#include "platform/sound_preload.h"
#include "player/profiles.h"
#include "player/save_files.h"
#include "shell/title_screen.h"
#include "tests/shell/game_screen_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

// Samples this close to full scale count as flattened when several in a row are equal.
constexpr int kNearFullScale = 29000;
// Rounding lets a low tone hold its crest for a few samples; clipping holds it far longer.
constexpr int kLongestNaturalCrest = 4;

struct MixFigures {
  int peak = 0;
  int longestFlatRun = 0;  // equal samples in a row near full scale, on one side
};

MixFigures Measure(const std::vector<int16_t>& samples, int channels) {
  MixFigures figures;
  for (int side = 0; side < channels; ++side) {
    int run = 0;
    for (size_t i = side; i < samples.size(); i += channels) {
      const int value = samples[i];
      figures.peak = std::max(figures.peak, std::abs(value));
      const bool same = i >= static_cast<size_t>(channels) && samples[i - channels] == value;
      run = std::abs(value) >= kNearFullScale ? (same ? run + 1 : 1) : 0;
      figures.longestFlatRun = std::max(figures.longestFlatRun, run);
    }
  }
  return figures;
}

class MixPeaksTest : public GameScreenTest {
 protected:
  bool ListensToTheMix() const override { return true; }

  void SetUp() override {
    GameScreenTest::SetUp();
    SaveFolder = folder_.path().string() + "/";
    QuitProgram = 0;
    ProfileIndex = 0;
    FinishSoundLoads();
    // These tests listen to the mix; no frame is looked at.
    testmode::SetPixelDrawing(false);
    testmode::MixAudioWithFrames(true);
    testmode::ClearCapturedAudio();
  }

  // A visit of the title (intro skipped) that presses the button at (x, y) on frame 2.
  static void LeaveTitleBy(int x, int y) {
    const int before = testmode::PresentedFrames();
    testmode::SetFrameHook([before, x, y](int frame) {
      if (frame - before == 2) {
        testmode::MoveMouse(x, y);
        testmode::SetMouseButton(1, true);
      }
      if (frame - before == 3) testmode::SetMouseButton(1, false);
    });
    TitleScreen(1);
    testmode::SetFrameHook(nullptr);
  }

  // The game screen as the main loop starts it, for the given number of frames.
  void PlayFor(int frames, std::function<void(int frame)> script = nullptr) {
    PlayGameMusic();
    Play(CurrentLevel, [frames, script](int frame) {
      if (script) script(frame);
      if (frame == frames) testmode::RequestClose();
    });
  }

  static MixFigures Captured() {
    return Measure(testmode::CapturedAudio(), testmode::AudioChannels());
  }

  static void ExpectUnclipped(const MixFigures& figures) {
    RecordProperty("peak", figures.peak);
    RecordProperty("longest_flat_run", figures.longestFlatRun);
    std::cout << "peak " << figures.peak << ", longest flat run " << figures.longestFlatRun << "\n";
    EXPECT_GT(figures.peak, 8000) << "the moment was heard";
    EXPECT_LT(figures.peak, 32767) << "no sample at full scale";
    EXPECT_LE(figures.longestFlatRun, kLongestNaturalCrest) << "nothing flattened";
  }

 private:
  ScratchFolder folder_{"virel_mix_"};
};

// Rows 8 and 9, columns 0 to 5, walked as one snake: twelve blocks.
std::vector<std::pair<Int, Int>> SnakeOfTwelve() {
  std::vector<std::pair<Int, Int>> path;
  for (Int x = 0; x < 6; x++) path.push_back({x, 8});
  for (Int x = 5; x >= 0; x--) path.push_back({x, 9});
  return path;
}

// A board on which only the snake's cells join up: they take the combo target's colour, the
// others the four other colours in a pattern where no two neighbours match.
void LaySnakeBoard(const std::vector<std::pair<Int, Int>>& specials) {
  const Int target = CurrentTargetColour();
  Int others[4];
  Int count = 0;
  for (Int colour = 1; colour <= ColourCount; colour++) {
    if (colour != target) others[count++] = colour;
  }
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) {
      CellColour[x][y] = others[(x + 2 * y) % 4];
      CellSpecial[x][y] = 0;
    }
  }
  for (const auto& [x, y] : SnakeOfTwelve()) CellColour[x][y] = target;
  for (const auto& [x, y] : specials) CellSpecial[x][y] = 1;
}

// The stroke over the snake from frame `start`: five frames on each cell, the button down
// from the first cell to the last and released there.
void StrokeSnake(int frame, int start) {
  const auto path = SnakeOfTwelve();
  const int cells = static_cast<int>(path.size());
  const int step = (frame - start) / 5;
  if (frame < start || (frame - start) % 5 != 0 || step > cells + 1) return;
  const auto& [x, y] = path[std::clamp(step - 1, 0, cells - 1)];
  testmode::MoveMouse(BoardX + 46 * x + 23, BoardY + 42 * y + 21);
  testmode::SetMouseButton(1, step >= 1 && step <= cells);
}

TEST_F(MixPeaksTest, NewGameOverTheTitleMusicAndTheFirstLevel) {
  LeaveTitleBy(400, 400);
  ASSERT_EQ(CurrentLevel, 1);
  PlayFor(240);
  EXPECT_EQ(testmode::ChannelSound(CueChannel), SndDimension1);
  ExpectUnclipped(Captured());
}

TEST_F(MixPeaksTest, ContinueOverTheTitleMusic) {
  SetProfileProgress(7, 12345);
  LeaveTitleBy(400, 520);
  ASSERT_EQ(CurrentLevel, 7);
  PlayFor(240);
  EXPECT_EQ(testmode::ChannelSound(MusicChannelA), MusicVirelInGame01);
  ExpectUnclipped(Captured());
}

TEST_F(MixPeaksTest, BigComboClearAndItsVoiceCue) {
  CurrentLevel = 2;
  PlayFor(400, [](int frame) {
    if (frame == 5) {
      LaySnakeBoard({});
      Combo = 3;
    }
    StrokeSnake(frame, 20);
  });
  EXPECT_EQ(Combo, 4) << "the clear hit the combo target";
  EXPECT_EQ(testmode::ChannelSound(CueChannel), SndVeryGood);
  ExpectUnclipped(Captured());
}

TEST_F(MixPeaksTest, ClearThatFillsTheMeterThenTheBonusAndTheLevelClearMusic) {
  CurrentLevel = 2;
  Long scoreAfterClear = 0;
  PlayFor(600, [&](int frame) {
    if (frame == 5) {
      LaySnakeBoard({{1, 2}, {6, 5}});
      Combo = 2;
      MeterTarget = MeterFullDegrees - 1;
    }
    StrokeSnake(frame, 20);
    if (frame == 100) scoreAfterClear = Score;
  });
  EXPECT_EQ(testmode::ChannelSound(MusicChannelB), MusicLevelClear);
  EXPECT_GT(Score, scoreAfterClear) << "the special blocks paid out";
  EXPECT_EQ(testmode::ChannelSound(CueChannel), SndCleared);
  ExpectUnclipped(Captured());
}

}  // namespace
