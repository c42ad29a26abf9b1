/*
 * Runs the game screen until LeaveGame is set: PlayGame starts the level and loops RunFrame. Each
 * frame draws the backdrop and playfield, steps whichever state GameState holds, then adds the
 * dialog, buttons and mouse hand before presenting. The exit dialog and a terminate request set
 * LeaveGame, and a terminate also sets QuitProgram to end the main loop. PlayfieldMode 2 stops the
 * backdrop and playfield while the ending draws.
 */
#include "shell/game_screen.h"

#include "board/board_drawing.h"
#include "board/board_grids.h"
#include "board/combo_display.h"
#include "board/explosions.h"
#include "board/fly_off.h"
#include "board/gravity.h"
#include "board/hand_cursor.h"
#include "board/hint_hand.h"
#include "board/level_editor.h"
#include "board/level_files.h"
#include "board/level_intro.h"
#include "board/level_stats.h"
#include "board/mouse_input.h"
#include "board/move_scan.h"
#include "board/outline_glow.h"
#include "board/paint_stroke.h"
#include "board/popups.h"
#include "board/ring_meter.h"
#include "board/row_sweep.h"
#include "board/score_display.h"
#include "board/screen_fx.h"
#include "board/text_sprites.h"
#include "fx/background_particles.h"
#include "fx/clouds.h"
#include "fx/cue_sound.h"
#include "fx/music.h"
#include "fx/overlay_sprites.h"
#include "fx/png_font.h"
#include "fx/sparks.h"
#include "fx/stroke_trail.h"
#include "fx/ui_button.h"
#include "media/media_set.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "player/profiles.h"
#include "player/save_files.h"
#include "shell/chapter_summary.h"
#include "shell/ending.h"
#include "shell/game_main.h"
#include "shell/level_flow.h"
#include "shell/level_results.h"
#include "shell/no_more_moves.h"
#include "shell/screen_overlays.h"
#include "shell/special_bonus.h"
#include "shell/tutorial_tips.h"

Int LeaveGame = 0;
Int PlayfieldMode = 1;
Int ExitDialogOpen = 0;
Int EditorActive = 0;

namespace {

// Background index 3 shows bg4 and 4 shows bg3.
TImage* BackgroundImage() {
  switch (BackgroundIndex) {
    case 1:
      return ImgBg1;
    case 2:
      return ImgBg2;
    case 3:
      return ImgBg4;
    case 4:
      return ImgBg3;
    case 5:
      return ImgBg5;
    case FinalBackground:
      return ImgBg55;
    default:
      return nullptr;
  }
}

void DrawBackdrop() {
  SetBlendMode(kBlendSolid);
  SetRotation(0);
  SetScale(1, 1);
  DrawImage(BackgroundImage(), 400, 300, 0);
  DrawCloudLayers(430);
  DrawBackgroundParticles();
}

void RunEditorSwitch() {
  if (TakeKeyHits(kKeyF1) > 0) {
    // Several F1 hits taken in one frame still toggle the editor only once.
    EditorActive = EditorActive == 1 ? 0 : 1;
    if (EditorActive == 1) LoadLevelFile(EditLevel);
  }
  if (EditorActive == 1) {
    RunEditorPanel();
    UpdateEditor();
  }
}

void RunDebugKeys() {
  if (TakeKeyHits('2') > 0) StartEnding(GetProfileName(), 698947349, 0);
  if (TakeKeyHits('3') > 0) OnMeterFull();
}

void DrawPlayfield() {
  const Float originX = BoardX + ShakeX;
  const Float originY = BoardY + ShakeY;
  // Explosions and the outline glow use the shaken origin truncated toward zero, while the board
  // and meter use the fractional one.
  const Int wholeX = static_cast<Int>(originX);
  const Int wholeY = static_cast<Int>(originY);
  SetBlendMode(kBlendAlpha);
  SetRotation(0);
  SetScale(1, 1);
  SetAlpha(BoardAlpha);
  DrawImage(ImgArenaFrameCurrent, BoardX + 120 + ShakeX, BoardY + 248 + ShakeY, 0);
  DrawBoard(originX, originY, BoardAlpha);
  // The settings go back to alpha blending at board alpha before the fly-off, whatever DrawBoard
  // left.
  SetBlendMode(kBlendAlpha);
  SetRotation(0);
  SetScale(1, 1);
  SetAlpha(BoardAlpha);
  if (FlyOffActive == 1) DrawFlyOff(BoardX, BoardY);
  UpdateExplosions();
  DrawExplosions(wholeX, wholeY);
  UpdateOutlineGlow();
  DrawOutlineGlow(wholeX, wholeY);
  DrawScore(0, 32, DisplayedScore);
  UpdateScore();
  DrawLevelNumber(740, 32);
  UpdateMeter();
  DrawMeter(originX - 81, originY + 83, MeterDisplay);
  // The combo targets and counter show only in the playing state, so they vanish during the bonus,
  // results and summary.
  if (GameState == StatePlaying) {
    DrawComboTarget(originX - 58, originY + 192, 1, 1.0f, 0, BoardAlpha);
    DrawComboTarget(originX - 62, originY + 284, 0, 0.7f, 1, 0.6f * BoardAlpha);
    DrawComboCounter(originX - 36, originY + 369);
    AnimateComboTarget();
  }
  if (PaintActive == 1) BuildStrokeTrail(StrokeTrailPath());
  UpdateFloaters();
  DrawFloaters();
  UpdateRainbows();
  DrawRainbows();
  UpdateSparks();
  UpdateHintHand(static_cast<Int>(originX + 25), static_cast<Int>(originY + 26));
}

void UpdateButton(UIButton* button) {
  // The button updates from this frame's mouse before drawing, so button_pressed is current when
  // read.
  button->Update(GetMouseX(), GetMouseY(), MouseButtonDown(1));
  button->Draw();
}

void RunExitDialog() {
  PngFont::DrawString(420, 200, u"SAVE AND EXIT?", 1, 0, 2, 1.0f);
  UpdateButton(BtnYes);
  UpdateButton(BtnNo);
  // Yes stops the music, saves the high score and sets LeaveGame, so PlayGame returns after this
  // frame.
  if (BtnYes->button_pressed == 1) {
    FadeOutGameMusic();
    ExitDialogOpen = 0;
    LeaveGame = 1;
    SaveHighScore(HighScore);
    ResetMouseInput();
  }
  if (BtnNo->button_pressed == 1) {
    ExitDialogOpen = 0;
    ResetMouseInput();
  }
}

void RunScreenButtons() {
  UpdateButton(BtnMenuExit);
  if (BtnMenuExit->button_pressed == 1) {
    ExitDialogOpen = 1;
    ResetMouseInput();
  }
  // The web page button appears only on level 1, and its position is set each frame before it
  // updates.
  if (CurrentLevel == 1) {
    BtnWebPage->x = 740;
    BtnWebPage->y = 525;
    UpdateButton(BtnWebPage);
    if (BtnWebPage->button_pressed == 1) {
      LeaveFullScreen();
      OpenWebPage();
    }
  }
}

// One frame of the game screen. Each state step tests GameState when it is reached, so a
// state entered by an earlier step runs its own step in the same frame.
void RunFrame() {
  UpdateCueSound();
  if (PlayfieldMode == 1) DrawBackdrop();
  CheckFullScreenKey();
  if (EditorAllowed == 1) RunEditorSwitch();
  if (DebugKeysDisabled == 0) RunDebugKeys();
  // Painting and the cursor cell run only while playing with no dialog or editor open, so a click
  // on a dialog button never paints the board.
  if (GameState == StatePlaying && ExitDialogOpen == 0 && EditorActive == 0) {
    UpdatePaintStroke();
    UpdateCursorCell();
  }
  // Falling, fly-off and screen effects step in every state, even with the playfield hidden.
  UpdateFalling();
  UpdateFlyOff();
  UpdateScreenFx();
  if (PlayfieldMode == 1) DrawPlayfield();
  UpdateMusicFade();
  if (GameState == StateBonus) {
    UpdateSpecialBonus();
    UpdateBonusPhase();
  }
  if (GameState == StateResults) {
    UpdateResultsFireworks();
    UpdateResultsClick();
  }
  if (GameState == StateChapterSummary) {
    DrawChapterSummary(400, 300);
    UpdateChapterSummary();
    UpdateChapterSummaryClick();
  }
  if (GameState == StateNoMoreMoves) UpdateNoMoreMoves();
  UpdatePopups();
  // Tutorial tips update only on levels below 4.
  if (CurrentLevel < 4) UpdateTutorialTips();
  if (GameState == StatePlaying) UpdateMoveScan();
  UpdateRowSweep();
  if (GameState == StateEnding) {
    // The fade to white holds exactly 1.0 until the ending takes the screen.
    if (WhiteFadeLevel == 1.0f) {
      PlayfieldMode = 2;
      FadeFromWhite();
      EndingActive = 1;
    }
    UpdateEnding();
  }
  UpdateWhiteFade();
  if (ExitDialogOpen == 1) RunExitDialog();
  // The screen buttons are neither drawn nor usable while no-more-moves runs.
  if (GameState != StateNoMoreMoves) RunScreenButtons();
  if (MouseButtonDown(1) == 1) {
    PressMouseHand();
  } else {
    ReleaseMouseHand();
  }
  // The hand is drawn after everything but the letterbox, so it sits over the whole screen.
  DrawMouseHand(GetMouseX(), GetMouseY(), 1);
  DrawLetterbox();
  PresentFrame(-1);
  UpdateLevelIntro();
  // The request is checked after presenting, so the frame that sees it is still shown.
  if (TakeTerminateRequest() == 1) {
    LeaveGame = 1;
    QuitProgram = 1;
  }
}

}  // namespace

void PlayGame() {
  // LeaveGame is cleared first, since the exit dialog or a terminate from the last game left it at
  // 1.
  LeaveGame = 0;
  StartLevel();
  while (LeaveGame == 0) RunFrame();
}
