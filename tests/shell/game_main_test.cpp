#include "shell/game_main.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics.h"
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

TEST_F(GameMainTest, NewGameOnTheTitleStartsAGameAndAWindowCloseEndsTheProgram) {
  // The title takes 201 frames to leave after the press on New game.
  testmode::SetFrameHook([](int frame) {
    if (frame == kFirstTitleFrame) {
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

}  // namespace
