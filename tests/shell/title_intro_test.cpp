/*
 * Runs the title intro one call per frame and checks its four phrases. The word images switch
 * every 411 frames, the first phrase fades up to full alpha, and the intro stays active, with
 * TitleLogoWait untouched, until the call after frame 1632, which ends it and clears the wait.
 */
#include "shell/title_intro.h"

#include <gtest/gtest.h>

#include "shell/title_scene.h"
#include "tests/shell/game_screen_fixture.h"

namespace {

using TitleIntroTest = GameScreenTest;

TEST_F(TitleIntroTest, FourPhrasesOf411FramesEndInFrame1633) {
  // The phrases are followed by their state; turning and blending their pixels 1633 times
  // would cost most of the test.
  testmode::SetPixelDrawing(false);
  TitleIntroFrames = 0;
  TitleIntroActive = 1;
  TitleLogoWait = 5;
  StartTitleIntro();
  struct Check {
    int frame;
    TImage** red;
    TImage** green;
    TImage** blue;
  };
  // Each pair gives a phrase's last frame and the next phrase's first: 410/411, 821/822,
  // 1232/1233, one switch every 411 frames.
  const Check phrases[] = {
      {410, &ImgTitleItWasR, &ImgTitleItWasG, &ImgTitleItWasB},
      {411, &ImgTitleTwentyR, &ImgTitleTwentyG, &ImgTitleTwentyB},
      {821, &ImgTitleTwentyR, &ImgTitleTwentyG, &ImgTitleTwentyB},
      {822, &ImgTitleYearsAgoR, &ImgTitleYearsAgoG, &ImgTitleYearsAgoB},
      {1232, &ImgTitleYearsAgoR, &ImgTitleYearsAgoG, &ImgTitleYearsAgoB},
      {1233, &ImgTitleTodayR, &ImgTitleTodayG, &ImgTitleTodayB},
  };
  size_t next = 0;
  float peak = 0;
  for (int frame = 1; frame <= 1632; ++frame) {
    UpdateTitleIntro();
    if (frame <= 410 && TitleIntroAlpha > peak) peak = TitleIntroAlpha;
    if (frame == 100) {
      EXPECT_LT(TitleIntroAlpha, 1.0f) << "still fading in";
    }
    // next walks the table in order, so a switch on any other frame leaves it short of the table's
    // size at the end.
    if (next < std::size(phrases) && frame == phrases[next].frame) {
      SCOPED_TRACE(frame);
      EXPECT_EQ(ImgTitleWordR, *phrases[next].red);
      EXPECT_EQ(ImgTitleWordG, *phrases[next].green);
      EXPECT_EQ(ImgTitleWordB, *phrases[next].blue);
      ++next;
    }
  }
  EXPECT_EQ(next, std::size(phrases));
  EXPECT_EQ(peak, 1.0f);
  EXPECT_EQ(TitleIntroActive, 1);
  EXPECT_EQ(TitleLogoWait, 5);
  // The 1633rd call.
  UpdateTitleIntro();
  EXPECT_EQ(TitleIntroActive, 0);
  EXPECT_EQ(TitleLogoWait, 0) << "the logo may fade in from the next frame";
}

}  // namespace
