/*
 * Runs the bonus phase of a won level. OnMeterFull switches to StateBonus, starts the celebration
 * and StartSpecialBonus, which marks the special blocks and arms a 150-frame timer.
 * UpdateSpecialBonus checks one cell each time the timer runs out and pays it if it is special.
 * NextSpecialBlock then scans forward, row by row, to the next special cell, or sets BonusDone.
 * UpdateBonusPhase clears the level once the scan is done and more than 260 frames have passed.
 */
#include "shell/special_bonus.h"

#include "board/board_grids.h"
#include "board/combo_targets.h"
#include "board/row_sweep.h"
#include "board/special_blocks.h"
#include "board/text_sprites.h"
#include "fx/music.h"
#include "fx/overlay_sprites.h"
#include "fx/sound_effects.h"
#include "fx/sparks.h"
#include "shell/level_flow.h"

Int BonusPhaseTimer = 0;
Int BonusTimer = 10;
Int BonusDone = 0;
Int BonusScanX = 0;
Int BonusScanY = 0;
Int BonusValue = 10000;
Int BonusCount = 1;

namespace {

constexpr Int SpecialBlockPoints = 100000;

// The marks stand on a 48-pixel column pitch. Returns how many blocks were marked.
Int MarkEachSpecialBlock() {
  Int marked = 0;
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      if (CellSpecial[x][y] != 1) continue;
      // The horizontal position uses EffectColumnPitch, not the cell width, and adds 19.
      SpawnRainbowEffect(14, BoardX + EffectColumnPitch * x + 19,
                         BoardY + CellHeight * y + CellCentreY);
      marked++;
    }
  }
  return marked;
}

}  // namespace

void OnMeterFull() {
  GameState = StateBonus;
  BonusPhaseTimer = 0;
  StartSpecialBonus();
  SpawnFloater(6, BoardX - 88, BoardY + 86, 140, 0.005f, 80);
  SpawnRainbowEffect(11, BoardX - 80, BoardY + 86);
  PlayEffectSound(EffectMeterFull);
  SpawnSparkBurst(200, 180, 2);
  SpawnSparkBurst(180, 140, 1);
  SpawnRandomParticleShape(0, 0, 190, 180);
  FadeToLevelClearMusic();
  RowSweepDelay = 10;
}

void MarkSpecialBlocks() {
  if (MarkEachSpecialBlock() > 0) PlayEffectSound(EffectArea);
}

void MarkSpecialBlocksQuiet() {
  MarkEachSpecialBlock();
}

void StartSpecialBonus() {
  MarkSpecialBlocks();
  BonusTimer = 150;
  BonusDone = 0;
  BonusScanX = 0;
  BonusScanY = 0;
  // Combo values of 1 or less both give 100000.
  BonusValue = Combo > 1 ? SpecialBlockPoints * Combo : SpecialBlockPoints;
  BonusCount = 1;
}

void UpdateSpecialBonus() {
  if (BonusDone != 0 || BonusTimer <= 0) return;
  BonusTimer--;
  if (BonusTimer != 0) return;
  BonusTimer = 80;
  // The first check is at (0, 0), a cell NextSpecialBlock never visits, because it always moves
  // forward before it tests.
  if (CellSpecial[BonusScanX][BonusScanY] == 1) {
    PaySpecialBlockBonus(BonusScanX, BonusScanY, BonusValue);
    BonusCount++;
    // After the k-th payout the value becomes (k+1) times the combo times 100000. With a combo of
    // 2, this gives 200000, then 400000, then 600000.
    BonusValue = BonusCount * Combo * SpecialBlockPoints;
  }
  // The scan moves on after every check, paid or not, so each special block is checked one
  // 80-frame wait after the one before.
  NextSpecialBlock();
}

void NextSpecialBlock() {
  while (true) {
    BonusScanX++;
    if (BonusScanX > BoardColumns - 1) {
      BonusScanX = 0;
      BonusScanY++;
    }
    if (BonusScanY > BoardRows - 1) {
      // The scan is held on the last row, so a later read of CellSpecial stays inside the board.
      BonusScanY = BoardRows - 1;
      BonusDone = 1;
      return;
    }
    if (CellSpecial[BonusScanX][BonusScanY] == 1) return;
  }
}

void UpdateBonusPhase() {
  BonusPhaseTimer++;
  // With two special blocks, neither at (0, 0), the checks fall on frames 150, 230 and 310. The
  // scan is then done, and the level clears at frame 311; with no special blocks it clears at
  // frame 261.
  if (BonusPhaseTimer > 260 && BonusDone == 1) OnLevelCleared();
}
