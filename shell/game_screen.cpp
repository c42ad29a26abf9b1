#include "shell/game_screen.h"

#include "platform/graphics.h"
#include "shell/game_main.h"
#include "shell/media_set.h"

int32_t LeaveGame = 0;
int32_t PlayfieldMode = 0;
int32_t ExitDialogOpen = 0;

// The board is not played yet: the screen shows the level's background and waits for the
// window to be closed.
void PlayGame() {
  LeaveGame = 0;
  while (LeaveGame == 0) {
    SetBlendMode(kBlendSolid);
    SetAlpha(1.0f);
    SetRotation(0);
    SetScale(1, 1);
    DrawImage(ImgBg1, 400, 300, 0);
    PresentFrame(-1);
    if (TakeTerminateRequest()) {
      LeaveGame = 1;
      QuitProgram = 1;
    }
  }
}
