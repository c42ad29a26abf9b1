#include <gtest/gtest.h>

#include "fx/music.h"
#include "game_screen_fixture.h"
#include "platform/test_mode.h"
#include "shell/ending.h"
#include "shell/game_main.h"
#include "shell/screen_overlays.h"

namespace {

bool Dark(uint32_t pixel) {
  return (pixel >> 16 & 0xff) < 40 && (pixel >> 8 & 0xff) < 40 && (pixel & 0xff) < 40;
}

// The ending as the game screen plays it: out of the full white, over a cleared screen, with
// the exit question still the way back to the title.
TEST_F(GameScreenTest, EndingTakesTheScreenOnceWhiteAndTheExitQuestionLeavesIt) {
  int activeAt = 0;
  Int framesShown = 0;
  uint32_t sidePixel = 0;
  int leftAt = 0;
  Play(55, [&](int frame) {
    if (frame == 1) StartEnding(u"ANNA", 12345678, 1);
    if (activeAt == 0 && EndingActive == 1) activeAt = frame;
    if (activeAt == 0) return;
    const int since = frame - activeAt;
    if (since == 200) {
      framesShown = EndingFrame;
      sidePixel = testmode::PixelAt(20, 300);
      testmode::MoveMouse(37, 562);
      testmode::SetMouseButton(1, true);
    }
    if (since == 202) testmode::SetMouseButton(1, false);
    if (since == 204) testmode::MoveMouse(350, 300);
    if (since == 206) testmode::SetMouseButton(1, true);
    if (since == 208) testmode::SetMouseButton(1, false);
    if (LeaveGame == 1 && leftAt == 0) leftAt = since;
    if (frame == 700) testmode::RequestClose();
  });
  // The white covers the screen after the fade's 143 steps.
  EXPECT_GT(activeAt, 140);
  EXPECT_LT(activeAt, 150);
  EXPECT_EQ(framesShown, 201);
  EXPECT_TRUE(Dark(sidePixel)) << std::hex << sidePixel;
  EXPECT_EQ(leftAt, 209);
  EXPECT_EQ(MusicFadeMode, 1);
  EXPECT_EQ(QuitProgram, 0);
}

}  // namespace
