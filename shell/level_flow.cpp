/*
 * Runs a level's life cycle on the game screen through the shared CurrentLevel, Score and
 * GameState. StartLevel resets every board subsystem, loads the level's rules and file, stores the
 * run's progress and starts the intro; it never sets GameState, so each caller sets it afterwards.
 * A won level goes through OnLevelCleared into the results. UpdateResultsClick then leads either
 * to the chapter summary, at a chapter's end, or to the next level. UpdateChapterSummaryClick
 * leads to the next level or, after the last level, to EndRun and the ending. The level bonus
 * joins Score only in GoToNextLevel and EndRun.
 */
#include "shell/level_flow.h"

#include "board/block_look.h"
#include "board/board_grids.h"
#include "board/combo_display.h"
#include "board/combo_targets.h"
#include "board/gravity.h"
#include "board/level_files.h"
#include "board/level_intro.h"
#include "board/level_rules.h"
#include "board/level_stats.h"
#include "board/mouse_input.h"
#include "board/move_scan.h"
#include "board/outline_glow.h"
#include "board/paint_stroke.h"
#include "board/popups.h"
#include "board/ring_meter.h"
#include "board/row_sweep.h"
#include "board/screen_fx.h"
#include "board/text_sprites.h"
#include "fx/background_particles.h"
#include "fx/clouds.h"
#include "fx/cue_sound.h"
#include "fx/music.h"
#include "fx/ui_button.h"
#include "media/media_set.h"
#include "platform/input.h"
#include "player/profiles.h"
#include "player/save_files.h"
#include "shell/chapter_summary.h"
#include "shell/ending.h"
#include "shell/game_screen.h"
#include "shell/level_results.h"
#include "shell/screen_overlays.h"

namespace {

// The position and type are set after Init, so they are what remains whatever Init does.
void PlaceButton(UIButton* button, float x, float y, Int type) {
  button->Init();
  button->x = x;
  button->y = y;
  button->SetButtonType(type);
}

// Runs at each level start, so the exit dialog's Yes and No and the small exit button in the lower
// left start every level freshly placed.
void PlaceDialogButtons() {
  PlaceButton(BtnYes, 350, 300, ButtonTypeYes);
  PlaceButton(BtnNo, 450, 300, ButtonTypeNo);
  BtnMenuExit->Init();
  BtnMenuExit->scale = 0.6f;
  BtnMenuExit->x = 37;
  BtnMenuExit->y = 562;
  BtnMenuExit->SetButtonType(ButtonTypeExit);
}

// Empties the meter and drops any paint stroke in progress, so nothing from the last level carries
// into the new board.
void PutMeterAndStrokeToRest() {
  MeterFull = 0;
  MeterOverlayAlpha = 0.0f;
  FallDelay = 0;
  PaintActive = 0;
  PaintColour = 0;
  PaintAreaSize = 0;
  MeterTarget = 0;
  MeterValue = 0;
  MeterDisplay = 0.0f;
  MeterDelay = 0;
}

// Every level start stores where the run stands, so Continue and a saved exit resume at the
// start of this level with the total it started with.
void SaveLevelStart() {
  // Score here still holds the total from before this level's bonus is earned, because the bonus
  // is added only when the level is left.
  SetProfileProgress(CurrentLevel, static_cast<double>(Score));
  SaveProfiles();
  CheckHighScore(Score);
  SaveHighScore(HighScore);
}

// After the summary of the last chapter: the last bonus joins the total before it is judged.
void EndRun() {
  AddLevelBonusToTotal();
  // The bonus is already in Score, so a high score can be reached by the bonus alone.
  const Int newHigh = CheckHighScore(Score);
  if (newHigh == 1) SaveHighScore(HighScore);
  // The progress is stored against LastLevel with the final total.
  SetProfileProgress(LastLevel, static_cast<double>(Score));
  SaveProfiles();
  StartEnding(GetProfileName(), Score, newHigh);
}

}  // namespace

void ResetProgress() {
  CurrentLevel = 1;
  Score = 0;
  DisplayedScore = 0;
}

// The order matters: the board is made new and emptied before the level file is loaded, and the
// level number is clamped before anything reads it.
void StartLevel() {
  // Only a damaged profile can hold a level outside the game's range.
  if (CurrentLevel < 1) CurrentLevel = 1;
  // For example, a stored level of 0 starts level 1, and one past LastLevel starts LastLevel.
  if (CurrentLevel > LastLevel) CurrentLevel = LastLevel;
  const Int level = CurrentLevel;
  ResetEnding();
  PlayfieldMode = 1;
  ResetMouseInput();
  LevelScore = 0;
  // The row sweep waits 180 frames at a level start; OnMeterFull shortens this to 10.
  RowSweepDelay = 180;
  FadeFromWhite();
  ResetComboCounter();
  Combo = 1;
  TargetProgress = 0;
  ResetOutlineGlow();
  SelectBlockSet(level);
  StartScreenFx(1);
  NewBoard();
  ClearPainted();
  ResetFallState();
  // The first targets come from this level's own size range.
  LoadLevelRules(level);
  InitComboTargets();
  ClearSpecialFlags();
  PutMeterAndStrokeToRest();
  ResetLevelStats();
  InitCloudLayers();
  InitBackgroundParticles();
  ApplyLevelLook(level);
  ResetAreaNumber();
  ResetMoveScan();
  if (level == 1) ScheduleCueSound(101, 90);
  // The hints and the tutorial are on only on level 1 and are switched off on every later level.
  HintsEnabled = level == 1 ? 1 : 0;
  TutorialActive = level == 1 ? 1 : 0;
  LoadLevelFile(level);
  // This runs after the clamp, so the stored level is always one the game can start.
  SaveLevelStart();
  PlaceDialogButtons();
  StartLevelIntro(level);
}

void GoToNextLevel() {
  // The bonus is added before CurrentLevel moves on, so SaveLevelStart in StartLevel stores the
  // next level's start with the bonus included.
  AddLevelBonusToTotal();
  CurrentLevel++;
  ClearMouseState();
  StartLevel();
  FadeToGameMusic();
  // Set after StartLevel, which leaves the state alone.
  GameState = StatePlaying;
}

void RestartLevel() {
  // Because the total is cleared before StartLevel, SaveLevelStart stores this level with a
  // starting total of 0.
  Score = 0;
  DisplayedScore = 0;
  ClearMouseState();
  StartLevel();
  GameState = StatePlaying;
}

void ApplyLevelLook(Int level) {
  // LevelLookTable holds two entries per level, a background and then an arena frame; for example,
  // level 3 reads entries 4 and 5.
  BackgroundIndex = LevelLookTable[2 * (level - 1)];
  SelectArenaFrame(LevelLookTable[2 * (level - 1) + 1]);
  if (level == LastLevel) BackgroundIndex = FinalBackground;
  // The cloud set is chosen after the final level's override, so the clouds match the background
  // actually shown.
  SelectCloudSet(BackgroundIndex);
}

void OnLevelCleared() {
  StartScreenFx(2);
  ShowClearedTexts(3);
  ScheduleCueSound(1, 30);
  GameState = StateResults;
  LevelClearedTimer = 0;
  BeginLevelResults();
}

void ShowClearedTexts(Int count) {
  // The last argument grows by 35 for each text, so three texts get 0, 35 and 70.
  for (Int i = 0; i < count; i++) SpawnFloater(4, 400, BoardY + 170, 160, 0.009f, 35 * i);
}

// Every press is taken, so one made too early, or during the bonus, is lost.
void UpdateResultsClick() {
  if (TakeMouseHits(1) == 0 || LevelClearedTimer <= 100) return;
  // A level that is a multiple of LevelsPerChapter ends a chapter.
  if (IsMultipleOf(CurrentLevel, LevelsPerChapter) == 1) {
    GameState = StateChapterSummary;
    InitChapterFade();
    // The second argument lies four levels back from the current one; for example, at level 10 it
    // is 6.
    LoadChapterScores(ProfileIndex, CurrentLevel - 4);
  } else {
    GoToNextLevel();
  }
}

void UpdateChapterSummaryClick() {
  if (TakeMouseHits(1) == 0) return;
  if (CurrentLevel == LastLevel) {
    EndRun();
  } else {
    GoToNextLevel();
  }
}

Int CheckHighScore(Long score) {
  // Only a score below the high score returns 0. An equal score returns 1 again on every call,
  // because the high score then already equals it.
  if (score < HighScore) return 0;
  HighScore = score;
  return 1;
}

void OnLevelFailed() {
  GameState = StateLevelFailed;
  SpawnFloater(5, BoardX + 200, BoardY + 170, 300, 0.002f, 0);
}

void SetGameStateOne() {
  GameState = StateOne;
}

void SetGameStatePlay() {
  GameState = StatePlaying;
}
