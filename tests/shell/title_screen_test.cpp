/*
 * Plays whole visits of the title screen through the test platform. Each test scripts mouse
 * presses, releases and window closes by frame number from the frame hook, runs TitleScreen until
 * it returns, then checks the state it leaves: level, score, quit flags, full screen, volumes,
 * signed-in profile and, where needed, the draw log. SetUp points SaveFolder at a fresh scratch
 * folder and resets the globals a visit reads, so no test sees another's state.
 */
#include "shell/title_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "board/score.h"
#include "fx/music.h"
#include "fx/sound_effects.h"
#include "fx/ui_button.h"
#include "player/name_entry.h"
#include "player/profiles.h"
#include "player/save_files.h"
#include "shell/game_main.h"
#include "shell/game_screen.h"
#include "shell/level_flow.h"
#include "shell/screen_overlays.h"
#include "shell/title_scene.h"
#include "tests/shell/game_screen_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

class TitleScreenTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    SaveFolder = folder_.path().string() + "/";
    // The visits are followed through the game's state and the draw log; no frame is looked at.
    testmode::SetPixelDrawing(false);
    QuitProgram = 0;
    LeaveGame = 0;
    FullScreen = 0;
    ProfileIndex = 0;
    ProfileLevel[0] = 0;
    HighScore = 0;
  }

  // Runs one visit of the title, calling the script after every frame with its number from 1;
  // returns the number of frames the visit lasted.
  static int Visit(int32_t skipIntro, std::function<void(int frame)> script) {
    const int before = testmode::PresentedFrames();
    // The hook gets the platform's running frame count; subtracting the count before the visit
    // numbers this visit's frames from 1. The script is copied into the hook.
    testmode::SetFrameHook([script, before](int frame) { script(frame - before); });
    TitleScreen(skipIntro);
    // Cleared so that no later visit calls this script.
    testmode::SetFrameHook(nullptr);
    return testmode::PresentedFrames() - before;
  }

  // Pressed after this frame, the button is taken in the next one.
  static void PressAt(int x, int y) {
    testmode::MoveMouse(x, y);
    testmode::SetMouseButton(1, true);
  }
  static void Release() { testmode::SetMouseButton(1, false); }

 private:
  ScratchFolder folder_{"virel_title_"};
};

// The title leaves 201 frames after the frame that took the press.
constexpr int kLeaveFrames = 201;

TEST_F(TitleScreenTest, SkippedIntroShowsNoPhraseAndTheLogoStartsAtFrame240) {
  testmode::SetDrawLog(true);
  testmode::ClearDrawLog();
  float logoAt239 = -1;
  float logoAt240 = -1;
  Visit(1, [&](int frame) {
    if (frame == 239) logoAt239 = TitleLogoFade;
    if (frame == 240) {
      logoAt240 = TitleLogoFade;
      testmode::RequestClose();
    }
  });
  testmode::SetDrawLog(false);
  EXPECT_EQ(logoAt239, 0.0f);
  // The logo fade is still exactly 0 at frame 239 and has taken its first step at frame 240.
  EXPECT_EQ(logoAt240, 0.002f);
  for (const testmode::DrawRecord& record : testmode::DrawLog()) {
    ASSERT_NE(record.image, ImgTitleItWasR);
    ASSERT_NE(record.image, ImgTitleItWasG);
    ASSERT_NE(record.image, ImgTitleItWasB);
  }
}

TEST_F(TitleScreenTest, NewGameStartsLevelOneWithScoreZeroAndASecondPressKeepsTheLeave) {
  CurrentLevel = 9;
  Score = 5000;
  DisplayedScore = 5000;
  const int frames = Visit(1, [](int frame) {
    // The press at frame 100 falls inside the 201-frame leave that the first press began.
    if (frame == 2 || frame == 100) PressAt(400, 400);
    if (frame == 3 || frame == 101) Release();
  });
  EXPECT_EQ(frames, 3 + kLeaveFrames);
  EXPECT_EQ(CurrentLevel, 1);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(DisplayedScore, 0);
  EXPECT_EQ(QuitProgram, 0);
  // A fade still in mode 1 and below 1 shows it was restarted; the Continue test, pressed once,
  // ends with the level at 1.
  EXPECT_EQ(WhiteFadeMode, 1) << "the second press restarted the fade, still under way";
  EXPECT_LT(WhiteFadeLevel, 1.0f);
}

TEST_F(TitleScreenTest, ContinueStartsFromTheSignedInProfilesLevelAndTotal) {
  ProfileLevel[0] = 7;
  ProfileScore[0] = 12345;
  CurrentLevel = 1;
  const int frames = Visit(1, [](int frame) {
    if (frame == 2) PressAt(400, 520);
    if (frame == 3) Release();
  });
  EXPECT_EQ(frames, 3 + kLeaveFrames);
  EXPECT_EQ(CurrentLevel, 7);
  EXPECT_EQ(Score, 12345);
  EXPECT_EQ(DisplayedScore, 12345);
  EXPECT_EQ(WhiteFadeLevel, 1.0f) << "the fade to white ran during the leave";
}

TEST_F(TitleScreenTest, WithoutASavedGameContinueIsNeitherDrawnNorPressed) {
  CurrentLevel = 4;
  testmode::SetDrawLog(true);
  testmode::ClearDrawLog();
  const int frames = Visit(1, [](int frame) {
    if (frame == 2) PressAt(400, 520);
    if (frame == 3) Release();
    // Without a leave the visit would not end, so the window is closed.
    if (frame == 30) testmode::RequestClose();
  });
  testmode::SetDrawLog(false);
  EXPECT_EQ(frames, 30) << "no leave began";
  EXPECT_EQ(CurrentLevel, 4);
  for (const testmode::DrawRecord& record : testmode::DrawLog()) {
    // No draw of the Continue button's image in any frame.
    ASSERT_NE(record.image, BtnContinue->Image_Button);
  }
}

TEST_F(TitleScreenTest, QuitLeavesWithQuitProgramSet) {
  const int frames = Visit(1, [](int frame) {
    if (frame == 2) PressAt(560, 460);
    if (frame == 3) Release();
  });
  EXPECT_EQ(frames, 3 + kLeaveFrames);
  EXPECT_EQ(QuitProgram, 1);
  EXPECT_EQ(LeaveGame, 0);
  EXPECT_EQ(WhiteFadeMode, 0) << "quitting starts no fade";
}

TEST_F(TitleScreenTest, ClosingTheWindowEndsTheVisitAfterThatFrame) {
  const int frames = Visit(0, [](int frame) {
    if (frame == 5) testmode::RequestClose();
  });
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(QuitProgram, 1);
  EXPECT_EQ(LeaveGame, 1);
}

TEST_F(TitleScreenTest, WebPageButtonWinsTheSharedCornerAndLeavesFullScreenFirst) {
  const size_t urls = testmode::OpenedUrls().size();
  int fullScreenAt3 = -1;
  int fullScreenAt6 = -1;
  Visit(1, [&](int frame) {
    // The three presses: one where the buttons overlap, which must not toggle full screen; one on
    // full screen alone, turning it on; one on the web page alone, which opens the page and turns
    // full screen off. Two URLs opened in all.
    if (frame == 2) PressAt(689, 480);  // where the full-screen button overlaps it
    if (frame == 5) PressAt(660, 440);  // the full-screen button alone
    if (frame == 8) PressAt(740, 540);  // the web-page button alone
    if (frame == 3 || frame == 6 || frame == 9) Release();
    if (frame == 3) fullScreenAt3 = FullScreen;
    if (frame == 6) fullScreenAt6 = FullScreen;
    if (frame == 10) testmode::RequestClose();
  });
  EXPECT_EQ(fullScreenAt3, 0);
  EXPECT_EQ(fullScreenAt6, 1);
  EXPECT_EQ(FullScreen, 0);
  EXPECT_EQ(testmode::OpenedUrls().size(), urls + 2);
}

TEST_F(TitleScreenTest, ProfilesAndOptionsPagesFadeTheLogoOutAndTheMainPageBackIn) {
  // The logo's drawn alpha over TitleLogoFade is its page factor.
  float factorAt300 = -1;
  float factorAt400 = -1;
  float factorAt500 = -1;
  Visit(1, [&](int frame) {
    if (frame == 249) PressAt(240, 460);                  // profiles page
    if (frame == 349 || frame == 449) PressAt(140, 460);  // options page on, then off
    if (frame == 250 || frame == 350 || frame == 450) Release();
    // Logging starts the frame before, so the log read at the sample frame holds only that frame's
    // draws.
    if (frame == 299 || frame == 399 || frame == 499) {
      testmode::SetDrawLog(true);
      testmode::ClearDrawLog();
    }
    if (frame == 300 || frame == 400 || frame == 500) {
      testmode::SetDrawLog(false);
      float factor = -1;
      for (const testmode::DrawRecord& record : testmode::DrawLog()) {
        // With no logo draw the factor stays -1, which also passes the two below-0.01 checks.
        if (record.image == ImgTitleLogo) factor = record.alpha / TitleLogoFade;
      }
      (frame == 300 ? factorAt300 : frame == 400 ? factorAt400 : factorAt500) = factor;
    }
    if (frame == 500) testmode::RequestClose();
  });
  EXPECT_LT(factorAt300, 0.01f);
  EXPECT_LT(factorAt400, 0.01f) << "options from profiles keeps the logo out";
  EXPECT_GT(factorAt500, 0.99f);
}

TEST_F(TitleScreenTest, DraggingTheMusicSliderSetsOnlyTheMusicVolume) {
  SetMusicVolume(1.0f);
  SetSfxVolume(1.0f);
  Visit(1, [](int frame) {
    if (frame == 2) PressAt(140, 460);  // options page
    if (frame == 3) Release();
    // Dragging the knob 100 pixels left from its full-volume spot should halve the music volume
    // and leave the effects volume alone.
    if (frame == 40) PressAt(500, 220);  // the music knob at full volume
    if (frame == 45) testmode::MoveMouse(400, 220);
    if (frame == 50) Release();
    if (frame == 55) testmode::RequestClose();
  });
  EXPECT_FLOAT_EQ(MusicVolume, 0.5f);
  EXPECT_EQ(SfxVolume, 1.0f);
}

TEST_F(TitleScreenTest, OnTheProfilesPageAPressAnywhereAlongARowSignsItIn) {
  ResetProfiles();
  int indexOnMainPage = -1;
  Visit(1, [&](int frame) {
    // Frame 2 presses the row on the main page, where it must do nothing; frame 10 presses it
    // after the profiles page opened, signing in profile 2.
    if (frame == 2 || frame == 10) PressAt(10, 241);  // the far left of the third row
    if (frame == 5) PressAt(240, 460);                // profiles page
    if (frame == 3 || frame == 6 || frame == 11) Release();
    if (frame == 4) indexOnMainPage = ProfileIndex;
    if (frame == 12) testmode::RequestClose();
  });
  EXPECT_EQ(indexOnMainPage, 0) << "the list takes presses only on its page";
  EXPECT_EQ(ProfileIndex, 2);
  EXPECT_EQ(NameEntryActive, 1);
  EXPECT_EQ(BannerVisible, 1);
  EXPECT_TRUE(BannerText == u"SIGNED IN AS EMPTY 2");
}

}  // namespace
