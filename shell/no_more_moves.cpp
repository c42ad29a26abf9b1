/*
 * Shows the early end of a level. EnterNoMoreMoves switches the state, flashes the cells, clears
 * the mouse state and closes the exit dialog. UpdateNoMoreMoves runs every frame of the screen and
 * shows the Yes and No buttons after frame 100.
 */
#include "shell/no_more_moves.h"

#include "board/cell_anim.h"
#include "board/mouse_input.h"
#include "board/score_display.h"
#include "fx/png_font.h"
#include "fx/sound_effects.h"
#include "fx/ui_button.h"
#include "media/media_set.h"
#include "platform/input.h"
#include "player/save_files.h"
#include "shell/game_screen.h"
#include "shell/level_flow.h"

Int NoMovesTimer = 0;

namespace {

void RunButton(UIButton* button) {
  button->Update(GetMouseX(), GetMouseY(), MouseButtonDown(1));
  button->Draw();
}

void DrawCentred(Int x, Int y, const String& text) {
  PngFont::DrawString(x, y, text, 1, 0, 2, 1.0f);
}

}  // namespace

void EnterNoMoreMoves() {
  GameState = StateNoMoreMoves;
  NoMovesTimer = 0;
  FlashAllCells();
  PlayEffectSound(EffectFailed);
  ClearMouseState();
  ExitDialogOpen = 0;
  // Saves the high score only when the total has reached it.
  if (CheckHighScore(Score) == 1) SaveHighScore(HighScore);
}

// The entry has already made a reached high score the high score, so the tie keeps the
// "NEW HIGH SCORE" lines on for the whole screen.
void UpdateNoMoreMoves() {
  NoMovesTimer++;
  DrawCentred(420, 140, u"NO MORE MOVES");
  if (CheckHighScore(Score) == 1) {
    DrawCentred(420, 400, u"NEW HIGH SCORE");
    DrawScore(280, 450, Score);
  }
  if (NoMovesTimer <= 100) return;
  DrawCentred(420, 200, u"TRY AGAIN?");
  RunButton(BtnYes);
  RunButton(BtnNo);
  // Both buttons are tested in the same frame; RestartLevel also sets the state back to playing.
  if (BtnYes->button_pressed == 1) {
    ResetMouseInput();
    RestartLevel();
  }
  if (BtnNo->button_pressed == 1) {
    ResetMouseInput();
    LeaveGame = 1;
    // Leaving clears the total, so nothing of this run carries over.
    Score = 0;
    DisplayedScore = 0;
  }
}
