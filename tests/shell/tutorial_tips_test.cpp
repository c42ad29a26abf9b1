/*
 * Tests the tutorial tips by calling UpdateTutorialTips, ShowTutorialTip and AdvanceTutorialTip
 * directly and checking the globals they leave. SetUp hides the sliding lesson panel at x -100
 * with zero alpha and clears both shown flags. It also shows the tip box at its first picture with
 * a 480-frame timer and turns the tutorial on.
 */
#include "shell/tutorial_tips.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/test_mode.h"
#include "shell/level_flow.h"
#include "tests/support/test_platform.h"

namespace {

class TutorialTipsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartTestPlatform(); }

  void SetUp() override {
    TipId = 0;
    TipPanelX = TipPanelTargetX = -100.0f;
    TipPanelY = TipPanelTargetY = 258.0f;
    TipPanelAlpha = TipPanelAlphaTarget = 0.0f;
    TipFrameCounter = 0;
    FirstTipShown = 0;
    EarthTipShown = 0;
    TipBoxVisible = 1;
    TipBoxIndex = 1;
    TipBoxTimer = 480;
    TutorialActive = 1;
    // Taken here so that no earlier press is pending when a test starts.
    TakeMouseHits(1);
  }

  static void ClickAt(int x, int y) {
    testmode::MoveMouse(x, y);
    testmode::SetMouseButton(1, true);
    // Press and release in one step, so the click is already queued when UpdateTutorialTips runs.
    testmode::SetMouseButton(1, false);
  }
};

struct ClickCase {
  int x, y;
  int closes;
};

TEST_F(TutorialTipsTest, OnlyAClickStrictlyInsideTheCloseSpotClosesTheTipBox) {
  // The spot accepts x 515 to 538 and y 16 to 39; 514, 539, 15 and 40 are rejected, so both bounds
  // are strict, 514 < x < 539 and 15 < y < 40.
  const ClickCase cases[] = {
      {527, 27, 1}, {515, 16, 1}, {538, 39, 1},                // inside the spot
      {514, 27, 0}, {539, 27, 0}, {527, 15, 0}, {527, 40, 0},  // its edges
      {457, 53, 0},                                            // the box itself
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    TipBoxVisible = 1;
    ClickAt(c.x, c.y);
    UpdateTutorialTips();
    EXPECT_EQ(TipBoxVisible, c.closes ? 0 : 1);
    EXPECT_EQ(TakeMouseHits(1), 0) << "the press is consumed either way";
  }
}

TEST_F(TutorialTipsTest, TipBoxShowsItsFirstPictureFor480FramesAndEachLaterFor420) {
  int changes[3] = {0, 0, 0};
  int seen = 0;
  int index = TipBoxIndex;
  // Stops after the third change, at frame 1320 at the latest: 480 frames for the first picture,
  // then 420 each.
  for (int frame = 1; frame <= 1320 && seen < 3; ++frame) {
    UpdateTutorialTips();
    if (TipBoxIndex != index) {
      index = TipBoxIndex;
      changes[seen++] = frame;
    }
  }
  EXPECT_EQ(changes[0], 480);
  EXPECT_EQ(changes[1], 900);
  EXPECT_EQ(changes[2], 1320);
  // The pictures cycle 1, 2, 3, 1.
  EXPECT_EQ(TipBoxIndex, 1) << "after 3 comes 1";
}

TEST_F(TutorialTipsTest, HoldDownLessonSlidesInOnThe201stCallOnlyOnTheTutorialLevel) {
  for (int active : {1, 0}) {
    SCOPED_TRACE(active);
    // Reset again for each pass, since TEST_F runs SetUp only once.
    SetUp();
    TutorialActive = active;
    for (int call = 1; call <= 200; ++call) UpdateTutorialTips();
    EXPECT_EQ(TipId, 0);
    UpdateTutorialTips();
    EXPECT_EQ(FirstTipShown, 1) << "the point passes once either way";
    EXPECT_EQ(TipId, active == 1 ? 1 : 0);
    // 151 is the panel's shown x, -100 its hidden one.
    EXPECT_EQ(TipPanelTargetX, active == 1 ? 151.0f : -100.0f);
  }
}

TEST_F(TutorialTipsTest, LessonsSlideInFromTheLeftEdgeAndOutWhereTheyAre) {
  ShowTutorialTip(2);
  for (int frame = 0; frame < 60; ++frame) UpdateTutorialTips();
  EXPECT_GT(TipPanelX, 100.0f);
  EXPECT_GT(TipPanelAlpha, 0.9f);
  const float shownX = TipPanelX;
  ShowTutorialTip(0);
  EXPECT_EQ(TipPanelX, shownX) << "slides out from where it is";
  EXPECT_EQ(TipId, 2) << "keeping its lesson";
  EXPECT_EQ(TipPanelTargetX, -100.0f);
  EXPECT_EQ(TipPanelAlphaTarget, 0.0f);
  ShowTutorialTip(3);
  EXPECT_EQ(TipPanelX, -100.0f) << "a new lesson starts again at the left edge";
  EXPECT_EQ(TipPanelAlpha, 0.0f);
}

TEST_F(TutorialTipsTest, FirstClearBringsTheEarthDomeLessonAndLaterClearsHideThePanel) {
  // The first clear shows lesson 3; the second keeps TipId but sends the panel out.
  AdvanceTutorialTip();
  EXPECT_EQ(TipId, 3);
  EXPECT_EQ(TipPanelTargetX, 151.0f);
  AdvanceTutorialTip();
  EXPECT_EQ(TipId, 3);
  EXPECT_EQ(TipPanelTargetX, -100.0f);

  // Second part: with the tutorial off, neither call changes the lesson or the earth flag.
  SetUp();
  TutorialActive = 0;
  AdvanceTutorialTip();
  ShowTutorialTip(2);
  EXPECT_EQ(TipId, 0) << "nothing happens past the tutorial level";
  EXPECT_EQ(EarthTipShown, 0);
}

}  // namespace
