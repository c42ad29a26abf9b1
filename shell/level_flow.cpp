#include "shell/level_flow.h"

#include "board/block_look.h"
#include "board/board_grids.h"
#include "board/combo_targets.h"
#include "board/gravity.h"
#include "board/level_files.h"
#include "board/level_intro.h"
#include "board/level_rules.h"
#include "board/move_scan.h"
#include "board/paint_stroke.h"
#include "board/popups.h"
#include "board/ring_meter.h"
#include "board/row_sweep.h"
#include "board/score.h"
#include "board/screen_fx.h"
#include "fx/sound_effects.h"
#include "fx/ui_button.h"
#include "shell/game_screen.h"
#include "shell/level_stats.h"
#include "shell/media_set.h"
#include "shell/mouse_input.h"

Int GameState = 0;
Int CurrentLevel = 1;
Int HintsEnabled = 0;
Int TutorialActive = 0;
Int BackgroundIndex = 1;

namespace {

void PlaceButton(UIButton* button, float x, float y, Int type) {
  button->Init();
  button->x = x;
  button->y = y;
  button->SetButtonType(type);
}

void PlaceDialogButtons() {
  PlaceButton(BtnYes, 350, 300, 10);
  PlaceButton(BtnNo, 450, 300, 11);
  BtnMenuExit->Init();
  BtnMenuExit->scale = 0.6f;
  BtnMenuExit->x = 37;
  BtnMenuExit->y = 562;
  BtnMenuExit->SetButtonType(12);
}

}  // namespace

// The board's side of a level start. The ending, the combo targets' queue, the outline
// glow, the clouds and the save point are not reset here yet.
void StartLevel() {
  PlayfieldMode = 1;
  ResetMouseInput();
  LevelScore = 0;
  RowSweepDelay = 180;
  Combo = 1;
  TargetProgress = 0;
  SelectBlockSet(CurrentLevel);
  StartScreenFx(1);
  NewBoard();
  ClearPainted();
  ResetFallState();
  LoadLevelRules(CurrentLevel);
  ClearSpecialFlags();
  FallDelay = 0;
  PaintActive = 0;
  PaintColour = 0;
  PaintAreaSize = 0;
  MeterTarget = 0;
  MeterDisplay = 0;
  ResetLevelStats();
  ApplyLevelLook(CurrentLevel);
  ResetAreaNumber();
  ResetMoveScan();
  if (CurrentLevel == 1) ScheduleCueSound(101, 90);
  HintsEnabled = CurrentLevel == 1 ? 1 : 0;
  TutorialActive = CurrentLevel == 1 ? 1 : 0;
  LoadLevelFile(CurrentLevel);
  PlaceDialogButtons();
  StartLevelIntro(CurrentLevel);
}

// The cloud set of the level is not chosen yet.
void ApplyLevelLook(Int level) {
  BackgroundIndex = LevelLookTable[2 * (level - 1)];
  SelectArenaFrame(LevelLookTable[2 * (level - 1) + 1]);
  if (level == 55) BackgroundIndex = 55;
}

// Winning a level, the bonus phase, the results, the chapter summary and the no-more-moves
// end are not built yet: a level is played on without an end.
void OnMeterFull() {}
void EnterNoMoreMoves() {}
void UpdateSpecialBonus() {}
void UpdateBonusPhase() {}
void UpdateResultsClick() {}
void UpdateChapterSummaryClick() {}
void UpdateNoMoreMoves() {}
