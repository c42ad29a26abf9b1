#include "shell/title_screen.h"

#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/game_main.h"
#include "shell/level_flow.h"
#include "shell/media_set.h"

// For now the title is its background alone: a left click starts a new game from level 1,
// closing the window quits.
void TitleScreen(int32_t /*skipIntro*/) {
  TakeMouseHits(1);
  while (true) {
    SetBlendMode(kBlendSolid);
    SetAlpha(1.0f);
    SetRotation(0);
    SetScale(1, 1);
    DrawImage(ImgTitleTestBg, 400, 300, 0);
    PresentFrame(-1);
    if (TakeTerminateRequest()) {
      QuitProgram = 1;
      return;
    }
    if (TakeMouseHits(1) > 0) {
      ResetProgress();
      return;
    }
  }
}
