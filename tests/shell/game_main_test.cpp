#include "shell/game_main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>

#include "fx/png_font.h"
#include "media/media_set.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/test_mode.h"
#include "shell/game_screen.h"
#include "shell/level_flow.h"

namespace {

// Four splash fades of 31 frames come before the first title frame.
constexpr int kFirstTitleFrame = 4 * 31 + 1;

class GameMainTest : public ::testing::Test {
 protected:
  void SetUp() override { testmode::Enable(); }

  int RunGame() {
    ::testing::internal::CaptureStdout();
    const int status = testmode::RunProgram([] { GameMain(); });
    output_ = ::testing::internal::GetCapturedStdout();
    return status;
  }

  std::string output_;
};

TEST_F(GameMainTest, StartsBehindTheSplashesAndQuitsFromTheTitle) {
  int titleFrames = 0;
  testmode::SetFrameHook([&](int frame) {
    if (frame == 31 || frame == 93) {
      EXPECT_EQ(GetAlpha(), 1.0f) << "splash fully in";
    }
    if (frame == 62 || frame == 124) {
      EXPECT_EQ(GetAlpha(), 0.0f) << "splash fully out";
    }
    if (frame >= kFirstTitleFrame) ++titleFrames;
    if (frame == kFirstTitleFrame + 2) testmode::RequestClose();
  });

  EXPECT_EQ(RunGame(), 0);

  EXPECT_EQ(output_, "Loading Virel. Please wait...\n");
  EXPECT_EQ(AppTitle().rfind("Virel Version 1.31 ", 0), 0u);
  EXPECT_NE(AppTitle().find(MakerWebAddress), std::string::npos);
  EXPECT_EQ(titleFrames, 3);
  EXPECT_EQ(QuitProgram, 1);
  EXPECT_EQ(GameState, 0) << "no game was started";
}

// Start-up decodes behind the splashes; by the first title frame nothing may still be loading.
TEST_F(GameMainTest, EverySoundAndFontSheetIsReadyAtTheFirstTitleFrame) {
  testmode::SetFrameHook([](int frame) {
    if (frame != kFirstTitleFrame) return;
    TSound* sounds[] = {MusicVirelInGame01, MusicVirelTitle, MusicLevelClear,      MusicVirelTeaser,
                        SndArea1,           SndArea2,        SndAreaPaintedFull01, SndSpecialBlock,
                        SndCleared,         SndDimension1,   SndVeryGood,          SndFailedArea,
                        SndGameMeterFull,   SndCursor1,      SndCursor2,           SndCursor3,
                        SndCursor4,         SndCursor5,      SndCursor6,           SndCursor7,
                        SndBlock01,         SndBlock02,      SndBlock03,           SndBlock04,
                        SndBlock05,         SndBlock06,      SndBlock07,           SndAreaPainted};
    for (size_t i = 0; i < std::size(sounds); ++i) {
      // A sound without samples does not start.
      PlaySound(sounds[i], SpareChannel);
      EXPECT_EQ(testmode::ChannelSound(SpareChannel), sounds[i]) << "sound " << i;
    }
    for (TImage* sheet : {FontSheet1, FontSheet2, FontSheet3, FontSheet4}) {
      EXPECT_EQ(ImageFrameCount(sheet), 47);
    }
    testmode::RequestClose();
  });

  EXPECT_EQ(RunGame(), 0);
}

TEST_F(GameMainTest, NewGameOnTheTitleStartsAGameAndAWindowCloseEndsTheProgram) {
  // The title takes 201 frames to leave after the press on New game. Every picture has been
  // drawn by the first title frame; from there on only the game's state is looked at, so the
  // frames are left undrawn (the thread sanitizer would spend minutes on their pixels).
  testmode::SetFrameHook([](int frame) {
    if (frame == kFirstTitleFrame) {
      testmode::SetPixelDrawing(false);
      testmode::SetFrameCapture(false);
      testmode::MoveMouse(400, 400);
      testmode::SetMouseButton(1, true);
    }
    if (frame == kFirstTitleFrame + 1) testmode::SetMouseButton(1, false);
    if (frame == kFirstTitleFrame + 210) testmode::RequestClose();
  });

  EXPECT_EQ(RunGame(), 0);

  EXPECT_EQ(GameState, 2);
  EXPECT_EQ(CurrentLevel, 1);
  EXPECT_EQ(LeaveGame, 1);
  EXPECT_EQ(QuitProgram, 1);
  EXPECT_EQ(TitleShownBefore, 1);
}

// The window or its drawing target cannot be made after SDL's video started: the start ends
// at once, with one line naming what failed and status 1.
struct FailedOpen {
  const char* name;
  void (*fail)();
  const char* what;
};

void PrintTo(const FailedOpen& failed, std::ostream* out) {
  *out << failed.name;
}

class FailedOpenTest : public ::testing::TestWithParam<FailedOpen> {};

TEST_P(FailedOpenTest, EndsTheStartWithOneLineAndStatusOne) {
  testmode::Enable();
  GetParam().fail();
  // Were the failure to go unnoticed, the title would end the run.
  testmode::SetFrameHook([](int frame) {
    if (frame == kFirstTitleFrame) testmode::RequestClose();
  });
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int status = testmode::RunProgram([] { GameMain(); });
  const std::string errors = ::testing::internal::GetCapturedStderr();
  ::testing::internal::GetCapturedStdout();

  EXPECT_EQ(status, 1);
  EXPECT_EQ(errors.rfind(std::string("Virel cannot open a display: ") + GetParam().what, 0), 0u)
      << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_EQ(testmode::PresentedFrames(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    GameMainTest, FailedOpenTest,
    ::testing::Values(FailedOpen{"Window", testmode::FailNextWindow, "the window cannot be made"},
                      FailedOpen{"DrawingTarget", testmode::FailNextDrawingTarget,
                                 "the drawing target cannot be made"}),
    [](const ::testing::TestParamInfo<FailedOpen>& info) { return info.param.name; });

}  // namespace
