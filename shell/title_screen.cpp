/*
 * Runs the title screen as a frame loop of its own. It ends on the pass where the leave animation
 * completes, or when a close request arrives. EnterTitle resets the logo and intro globals. Each
 * pass then draws the scene, the intro, the high score, the text, the current page and the
 * buttons, the overlays and the hand, and presents the frame. SparkFreePress runs after the pages
 * and buttons, so it only sees presses they leave untaken.
 */
#include "shell/title_screen.h"

#include "board/hand_cursor.h"
#include "board/score.h"
#include "board/score_display.h"
#include "fx/music.h"
#include "fx/overlay_sprites.h"
#include "fx/title_backdrop.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/game_main.h"
#include "shell/game_screen.h"
#include "shell/screen_overlays.h"
#include "shell/title_buttons.h"
#include "shell/title_intro.h"
#include "shell/title_pages.h"
#include "shell/title_scene.h"
#include "shell/title_visit.h"

namespace {

void EnterTitle(int32_t skipIntro, TitleVisit& visit) {
  InitTitleBackdrop();
  PlayTitleMusic();
  TitleLogoFade = 0.0f;
  TitleLogoWait = 5;
  TitleLogoWobble1 = 0.0f;
  TitleLogoWobble2 = 0.0f;
  TitleIntroActive = 1;
  visit.logoDelay = 0;
  // Without the intro, the logo is released at once but waits 240 frames before fading in.
  if (skipIntro == 1) {
    TitleIntroActive = 0;
    TitleLogoWait = 0;
    visit.logoDelay = 240;
  }
  // Runs even when the intro is skipped, so the intro always starts from its first phrase.
  StartTitleIntro();
  SetUpTitleWidgets();
}

void DrawTextLines(float leave) {
  SetBlendMode(kBlendAlpha);
  SetRotation(0);
  SetScale(1, 1);
  // The text fades out with the leave.
  SetAlpha(1 - leave);
  DrawText(GameVersion, 300, 566);
  DrawText(LegalNotice(), 40, 584);
}

// A press that no button or profile row took sparks an overlay effect at the mouse.
void SparkFreePress() {
  if (TakeMouseHits(1) > 0) SpawnRainbowEffect(RandomInt(1, 6), GetMouseX(), GetMouseY());
}

void DrawHand() {
  if (MouseButtonDown(1) == 1) {
    PressMouseHand();
  } else {
    ReleaseMouseHand();
  }
  DrawMouseHand(GetMouseX(), GetMouseY(), 0);
}

}  // namespace

void TitleScreen(int32_t skipIntro) {
  TitleVisit visit;
  EnterTitle(skipIntro, visit);
  bool lastPass = false;
  while (!lastPass) {
    // At 0.005 a frame the leave lasts 200 frames. The pass on which it clamps to 1 is still
    // drawn, and then the loop ends.
    if (visit.leaving == 1) {
      visit.leave += 0.005f;
      if (visit.leave > 1.0f) {
        visit.leave = 1.0f;
        lastPass = true;
      }
    }
    DrawTitleScene(visit);
    if (TitleIntroActive == 1) UpdateTitleIntro();
    // The high score only shows once one exists.
    if (HighScore > 0) {
      UpdateScore();
      DrawHighScore(0, 20);
    }
    DrawTextLines(visit.leave);
    UpdateTitlePage(visit);
    UpdateTitleButtons(visit);
    UpdateRainbows();
    DrawRainbows();
    UpdateMusicFade();
    DrawBanner(400, 20);
    SparkFreePress();
    DrawHand();
    UpdateWhiteFade();
    DrawLetterbox();
    PresentFrame(-1);
    // Ends the loop after this frame and sets both flags, so the callers leave the game and the
    // program as well.
    if (TakeTerminateRequest() == 1) {
      LeaveGame = 1;
      QuitProgram = 1;
      lastPass = true;
    }
  }
  MusicNoOp();
}
