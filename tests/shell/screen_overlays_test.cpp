/*
 * Checks the overlays over the game screen: the white fade, the banner, the letterbox margins and
 * the full-screen switch. UpdateWhiteFade steps the fade. WhiteFadeLevel moves toward its end,
 * WhiteFadeAlpha is the eased value that gets drawn, and WhiteFadeMode is 1 while fading to white
 * and 0 once a fade is done. The full-screen tests run the game screen with Play and press key 87
 * from the frame hook.
 */
#include "shell/screen_overlays.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/game_main.h"
#include "tests/shell/game_screen_fixture.h"

namespace {

using OverlayTest = GameScreenTest;

// Counts the draws of one image in the draw log.
int DrawsOf(const TImage* image) {
  int count = 0;
  for (const testmode::DrawRecord& record : testmode::DrawLog()) {
    if (record.kind == testmode::DrawKind::kImage && record.image == image) ++count;
  }
  return count;
}

// Every step before 143 stays below 1 with the fade running; step 143 lands on 1 and stops, and 30
// further steps leave it there. Fading back ends on step 77.
TEST_F(OverlayTest, WhiteFadeReachesExactlyOneOnItsStep143AndZeroOnStep77Back) {
  testmode::SetDrawLog(true);
  FadeToWhite();
  for (int step = 1; step <= 142; ++step) {
    UpdateWhiteFade();
    ASSERT_LT(WhiteFadeLevel, 1.0f) << "step " << step;
    ASSERT_EQ(WhiteFadeMode, 1);
  }
  UpdateWhiteFade();
  EXPECT_EQ(WhiteFadeLevel, 1.0f);
  EXPECT_EQ(WhiteFadeMode, 0);
  for (int step = 0; step < 30; ++step) UpdateWhiteFade();
  EXPECT_EQ(WhiteFadeLevel, 1.0f) << "holds until the fade back";

  FadeFromWhite();
  for (int step = 1; step <= 76; ++step) {
    UpdateWhiteFade();
    ASSERT_GT(WhiteFadeLevel, 0.0f) << "step " << step;
  }
  UpdateWhiteFade();
  EXPECT_EQ(WhiteFadeLevel, 0.0f);
  EXPECT_EQ(WhiteFadeMode, 0);
  // Since the alpha eases after the level, it is still above 0.01 when the level reaches 0.
  EXPECT_GT(WhiteFadeAlpha, 0.01f) << "the drawn alpha trails the level";
  testmode::SetDrawLog(false);
}

TEST_F(OverlayTest, WhiteFadeIsDrawnOnlyOnceItsEasedAlphaPassesOnePercent) {
  testmode::SetDrawLog(true);
  testmode::ClearDrawLog();
  FadeToWhite();
  UpdateWhiteFade();
  EXPECT_EQ(DrawsOf(ImgFadeWhite), 0);
  while (WhiteFadeAlpha <= 0.01f) UpdateWhiteFade();
  // The first draw comes once the alpha passes 0.01. It is centred at (400, 300) of the 800 × 600
  // window, with that alpha and alpha blending.
  ASSERT_EQ(DrawsOf(ImgFadeWhite), 1);
  const testmode::DrawRecord& draw = testmode::DrawLog().back();
  EXPECT_EQ(draw.alpha, WhiteFadeAlpha);
  EXPECT_EQ(draw.blend, kBlendAlpha);
  EXPECT_EQ(draw.x, 400.0f);
  EXPECT_EQ(draw.y, 300.0f);
  testmode::SetDrawLog(false);
}

// Starting from no white at all, FadeFromWhite finishes in the first update.
TEST_F(OverlayTest, FadeFromWhiteWhileNothingIsFadedEndsInTheNextUpdate) {
  WhiteFadeLevel = 0.0f;
  WhiteFadeAlpha = 0.0f;
  FadeFromWhite();
  UpdateWhiteFade();
  EXPECT_EQ(WhiteFadeMode, 0);
  EXPECT_EQ(WhiteFadeLevel, 0.0f);
}

// A banner shown for 260 frames draws in 260 of the 300 calls, and the call that draws its last
// frame also hides it. A count of 0 keeps it up for good.
TEST_F(OverlayTest, BannerForFramesIsDrawnInExactlyThatManyCalls) {
  testmode::SetDrawLog(true);
  ShowBanner(u"WELCOME ANNA!", 260);
  int callsDrawing = 0;
  for (int call = 0; call < 300; ++call) {
    const size_t before = testmode::DrawLog().size();
    DrawBanner(400, 20);
    if (testmode::DrawLog().size() > before) ++callsDrawing;
    if (call == 258) {
      EXPECT_EQ(BannerVisible, 1);
    }
    if (call == 259) {
      EXPECT_EQ(BannerVisible, 0) << "the last call hides it";
    }
  }
  EXPECT_EQ(callsDrawing, 260);

  ShowBanner(u"SIGNED IN AS ANNA", 0);
  for (int call = 0; call < 1000; ++call) DrawBanner(400, 20);
  EXPECT_EQ(BannerVisible, 1) << "0 frames keeps it up";
  testmode::SetDrawLog(false);
}

// Windowed, nothing is drawn. Full screen adds two solid black rectangles scaled by 4, one from x
// 800 and one from y 600, and the text drawn after them is white again.
TEST_F(OverlayTest, LetterboxBlacksOutTheMarginsOnlyInFullScreen) {
  testmode::SetDrawLog(true);
  testmode::ClearDrawLog();
  FullScreen = 0;
  DrawLetterbox();
  EXPECT_TRUE(testmode::DrawLog().empty());

  FullScreen = 1;
  DrawLetterbox();
  DrawText("after", 0, 0);
  FullScreen = 0;
  const std::vector<testmode::DrawRecord>& log = testmode::DrawLog();
  ASSERT_EQ(log.size(), 3u);
  struct Strip {
    float x, y, width, height;
  };
  const Strip strips[] = {{800, 0, 120, 180}, {0, 600, 320, 30}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log[i].kind, testmode::DrawKind::kRect);
    EXPECT_EQ(log[i].x, strips[i].x);
    EXPECT_EQ(log[i].y, strips[i].y);
    EXPECT_EQ(log[i].width, strips[i].width);
    EXPECT_EQ(log[i].height, strips[i].height);
    EXPECT_EQ(log[i].scaleX, 4.0f);
    EXPECT_EQ(log[i].scaleY, 4.0f);
    EXPECT_EQ(log[i].blend, kBlendSolid);
    EXPECT_EQ(log[i].r + log[i].g + log[i].b, 0);
  }
  EXPECT_EQ(log[2].r, 255) << "the colour is white again for what follows";
  EXPECT_EQ(log[2].g, 255);
  EXPECT_EQ(log[2].b, 255);
  testmode::SetDrawLog(false);
}

// W at frame 5 switches to full screen, seen at frame 6, and W at frame 10 switches back.
TEST_F(OverlayTest, WOnTheGameScreenSwitchesToFullScreenAndBack) {
  FullScreen = 0;
  int fullScreenAt6 = -1;
  Play(1, [&](int frame) {
    if (frame == 5 || frame == 10) testmode::PressKey(87);
    if (frame == 6) fullScreenAt6 = FullScreen;
    if (frame == 12) testmode::RequestClose();
  });
  EXPECT_EQ(fullScreenAt6, 1);
  EXPECT_EQ(FullScreen, 0);
}

TEST_F(OverlayTest, ASwitchThatFailsLeavesTheGameInTheModeItWasIn) {
  // W at frame 5 fails to reach full screen; W at frame 10 works; W at frame 15 fails to
  // leave it.
  FullScreen = 0;
  // modeAt holds FullScreen as each frame from 0 to 19 began.
  int modeAt[20] = {};
  Play(1, [&](int frame) {
    if (frame < 20) modeAt[frame] = FullScreen;
    if (frame == 5 || frame == 15) testmode::FailNextDisplaySwitch();
    if (frame == 5 || frame == 10 || frame == 15) testmode::PressKey(87);
    if (frame == 19) testmode::RequestClose();
  });
  EXPECT_EQ(modeAt[8], 0) << "the failed switch kept the window";
  EXPECT_EQ(modeAt[13], 1);
  EXPECT_EQ(modeAt[18], 1) << "the failed switch kept full screen";
  // Set back to windowed, since the run ended in full screen.
  FullScreen = 0;
}

// Leaving while windowed does nothing; after ToggleFullScreen, leaving returns to windowed.
TEST_F(OverlayTest, LeaveFullScreenOnlyActsInFullScreen) {
  FullScreen = 0;
  LeaveFullScreen();
  EXPECT_EQ(FullScreen, 0);
  ToggleFullScreen();
  EXPECT_EQ(FullScreen, 1);
  LeaveFullScreen();
  EXPECT_EQ(FullScreen, 0);
}

}  // namespace
