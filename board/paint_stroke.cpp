/*
 * Runs the painting gesture each playing frame: UpdatePaintStroke reads the cursor cell and left
 * button, ExtendStroke grows or shrinks an active stroke, and a button change over an area of two
 * or more blocks starts or releases one. Painted cells are marked in CellPainted and listed in the
 * stroke path; a release covering the whole area removes, scores and celebrates it, and every
 * release settles the board.
 */
#include "board/paint_stroke.h"

#include <string>

#include "board/board_events.h"
#include "board/cell_anim.h"
#include "board/combo_targets.h"
#include "board/explosions.h"
#include "board/flood_fill.h"
#include "board/fly_off.h"
#include "board/gravity.h"
#include "board/largest_rect.h"
#include "board/level_state.h"
#include "board/level_stats.h"
#include "board/mouse_input.h"
#include "board/move_scan.h"
#include "board/outline_glow.h"
#include "board/popups.h"
#include "board/ring_meter.h"
#include "board/ripple.h"
#include "board/score.h"
#include "board/special_blocks.h"
#include "board/text_sprites.h"
#include "fx/cue_sound.h"
#include "fx/overlay_sprites.h"
#include "fx/sound_effects.h"
#include "fx/sparks.h"
#include "platform/graphics.h"
#include "platform/input.h"

Int PaintActive = 0;
Int PaintColour = 0;
Int PaintAreaSize = 0;
Int StrokeCellX = 0;
Int StrokeCellY = 0;
Int PrevStrokeCellX = 5;
Int PrevStrokeCellY = 5;
Int LastAreaSize = 0;
Int StrokePathLength = 0;

namespace {

Int Clamp(Int value, Int low, Int high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

// Paints the cell under the cursor when it continues the stroke, takes the last step back
// when the cursor returns to the cell before it, and otherwise holds the stroke on its last
// cell. Returns false when the stroke was cancelled, which also voids this frame's button
// change.
bool ExtendStroke() {
  const Int x = StrokeCellX;
  const Int y = StrokeCellY;
  const Int px = PrevStrokeCellX;
  const Int py = PrevStrokeCellY;
  // Because refusals snap the stroke back to its last cell, px and py are always the path's last
  // cell.
  bool refused = CellColour[x][y] != PaintColour;
  bool takenBack = false;
  if (CellPainted[x][y] == 1) {
    refused = true;
    if (StrokePathLength > 1 && x == StrokePathX[StrokePathLength - 2] &&
        y == StrokePathY[StrokePathLength - 2]) {
      PopStrokeCell();
      // px, py is the end being undone; x, y becomes the new end.
      CellPainted[px][py] = 0;
      takenBack = true;
      HideOutlineGlow();
      HideAreaNumber();
      // Stepping back onto the start cell cancels the stroke and unpaints the start as well.
      if (StrokePathLength == 1) {
        PaintActive = 0;
        CellPainted[x][y] = 0;
        return false;
      }
    }
  }
  const Int dx = x - px;
  const Int dy = y - py;
  // Only a single orthogonal step counts; diagonals, jumps and staying put are refused.
  const bool adjacent = (dy == 0 && (dx == 1 || dx == -1)) || (dx == 0 && (dy == 1 || dy == -1));
  if (!adjacent) refused = true;
  if (takenBack) return true;
  if (refused) {
    StrokeCellX = px;
    StrokeCellY = py;
    return true;
  }
  CellPainted[x][y] = 1;
  PlayCursorSound(0);
  SetCellAnim(x, y, 3);
  PushStrokeCell(x, y);
  if (dx != 0) SetCellAnim(px, py, 4);
  if (dy != 0) SetCellAnim(px, py, 5);
  // The area is fully painted once the path holds as many cells as MeasureGroup found at the
  // start.
  if (StrokePathLength == PaintAreaSize) {
    PlayEffectSound(EffectAreaPainted);
    FlashPaintedCells();
    ShowOutlineGlow();
    ShowAreaNumber(PaintAreaSize);
  }
  return true;
}

void StartStroke() {
  const Int x = StrokeCellX;
  const Int y = StrokeCellY;
  PaintActive = 1;
  PaintColour = CellColour[x][y];
  // This flood-fill size is fixed for the whole stroke; completion and release compare against it.
  PaintAreaSize = MeasureGroup(x, y);
  SetCellAnim(x, y, 2);
  HighlightGroup(x, y);
  ClearStrokePath();
  PushStrokeCell(x, y);
  CellPainted[x][y] = 1;
  PlayCursorSound(0);
}

// The clear of a fully painted area of n blocks, released on the stroke cell.
void ClearArea(Int n) {
  const Int sx = StrokeCellX;
  const Int sy = StrokeCellY;
  const Float popupX = static_cast<Float>(BoardX + EffectColumnPitch * sx);
  const Float popupY = static_cast<Float>(BoardY + CellHeight * sy);
  LastAreaSize = n;
  // Resetting first makes the move scan start over on the board left after this clear.
  ResetMoveScan();
  RemovePaintedBlocks();
  SnapshotRemoved();
  StartFlyOff();
  PlayEffectSound(EffectArea);
  StartExplosions();
  const Int detonated = DetonateSpecialBlocks();
  if (detonated > 0) AddBlocksExploded(detonated);
  RecordLargestArea(n);
  AddBlocksExploded(n);
  RecordLongestCombo(Combo);
  // CellPainted still marks the cleared area here; SettleBoard clears it later.
  const Int rect = FindLargestRect(CellPainted);
  if (rect > 3) {
    ShowLargestRect();
    SpawnPopup(rect * 10000, popupX, popupY + 80, 3);
  }
  // A clear's points are 32-bit: the sum wraps rather than widens.
  const Int points =
      static_cast<Int>(static_cast<int64_t>(n) * (static_cast<int64_t>(Combo) * 1000) +
                       static_cast<int64_t>(rect) * 10000);
  // Example: n = 5, Combo = 2, rect = 4 gives 5 × 2000 + 40000 = 50000; the rect bonus counts even
  // when no rect popup is shown.
  if (n > 1) {
    AddScore(points, n);
    SpawnPopup(points, popupX, popupY, 2);
    RecordLargestScore(points);
  }
  // Combo was recorded and scored before this update; a missed target resets it to 1 and clears
  // the target progress.
  if (CheckComboTarget(n, PaintColour) == 1) {
    Combo = Combo + 1;
    FillMeter(n);
  } else {
    Combo = 1;
    TargetProgress = 0;
  }
  if (n > 1) SpawnPopup(n, popupX, popupY, 3);
  if (n == 6) CelebrateAreaOfSix(sx, sy);
  if (n >= 7) CelebrateBigArea(sx, sy);
  if (n >= 8) ScheduleCueSound(2, 160);
  if (TutorialActive == 1) BoardHooks.advanceTutorialTip();
}

void ReleaseStroke() {
  PaintActive = 0;
  HideAreaNumber();
  const Int n = CountPainted();
  Int fallDelay = 50;
  if (n == PaintAreaSize) {
    ClearArea(n);
    fallDelay = 60;
  }
  // A partial area is not removed: settling with no delay just clears its marks. A release with
  // nothing painted, as after a cancelled stroke, only settles the board with delay 50.
  if (n > 0 && n < PaintAreaSize) {
    PlayEffectSound(EffectFailed);
    fallDelay = 0;
    if (TutorialActive == 1) BoardHooks.showTutorialTip(2);
  }
  SettleBoard(fallDelay);
}

}  // namespace

void UpdatePaintStroke() {
  // The previous cell is saved before the cursor is read, giving ExtendStroke the step just taken.
  PrevStrokeCellX = StrokeCellX;
  PrevStrokeCellY = StrokeCellY;
  StrokeCellX = CursorCellX;
  StrokeCellY = CursorCellY;
  PrevButtonHeld = ButtonHeld;
  ButtonHeld = MouseButtonDown(1);
  bool changed = ButtonHeld != PrevButtonHeld;
  // Clamping keeps the cell indexes inside the board arrays.
  StrokeCellX = Clamp(StrokeCellX, 0, BoardColumns - 1);
  StrokeCellY = Clamp(StrokeCellY, 0, BoardRows - 1);
  if (StrokeCellX != PrevStrokeCellX || StrokeCellY != PrevStrokeCellY) {
    SetCellAnim(StrokeCellX, StrokeCellY, 3);
  }
  if (PaintActive == 1 && !ExtendStroke()) changed = false;
  if (!changed) return;
  // Presses and releases over a single block are ignored; an active stroke's cell always lies in
  // its own area of two or more, so its release passes.
  if (MeasureGroup(StrokeCellX, StrokeCellY) <= 1) return;
  if (ButtonHeld == 1) {
    StartStroke();
  } else {
    ReleaseStroke();
  }
}

Int CountPainted() {
  Int count = 0;
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) count += CellPainted[x][y] == 1 ? 1 : 0;
  }
  return count;
}

// Emptied cells keep their CellPainted mark until SettleBoard.
Int RemovePaintedBlocks() {
  Int removed = 0;
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      if (CellPainted[x][y] != 1) continue;
      CellRemoved[x][y] = CellColour[x][y];
      BurstColour[x][y] = CellColour[x][y];
      CellColour[x][y] = 0;
      removed++;
    }
  }
  return removed;
}

void SettleBoard(Int fallDelay) {
  HideOutlineGlow();
  ApplyGravity(fallDelay);
  RefillBoard();
  ClearPainted();
  ClearRemoved();
}

TrailPath StrokeTrailPath() {
  return TrailPath{StrokePathX, StrokePathY, StrokePathLength, BoardX + 24,
                   BoardY + 24, CellWidth,   CellHeight};
}

void ClearStrokePath() {
  for (Int i = 0; i <= StrokePathLimit; i++) {
    StrokePathX[i] = 0;
    StrokePathY[i] = 0;
  }
  StrokePathLength = 0;
}

void PushStrokeCell(Int x, Int y) {
  // Cells past the limit are still painted but are not recorded in the path.
  if (StrokePathLength >= StrokePathLimit) return;
  StrokePathX[StrokePathLength] = x;
  StrokePathY[StrokePathLength] = y;
  StrokePathLength++;
}

void PopStrokeCell() {
  if (StrokePathLength > 0) StrokePathLength--;
}

// An area of exactly six: a wave and 15 rainbow effects at the release cell.
void CelebrateAreaOfSix(Int x, Int y) {
  StartWave(x, y, 11.0f, 20, 0.09f);
  SpawnRainbowEffect(15, BoardX + EffectColumnPitch * x, BoardY + CellHeight * y);
  PlayEffectSound(EffectSpecialBlock);
}

// Areas of seven or more: a floater, a longer wave, rainbow effects and a particle shape at the
// mouse.
void CelebrateBigArea(Int x, Int y) {
  SpawnFloater(1, BoardX + 200, BoardY + 170, 180, 0.002f, 0);
  PlayEffectSound(EffectSpecialBlock);
  StartWave(x, y, 7.0f, 60, 0.2f);
  SpawnRainbowEffect(10, BoardX + EffectColumnPitch * x, BoardY + CellHeight * y);
  SpawnRandomParticleShape(0, 0, GetMouseX(), GetMouseY());
}

void DrawStrokePathDebug() {
  // Each path entry is one 16-pixel row, x at 10 and y at 30, with the length at 50 on the top
  // row.
  for (Int i = 0; i < StrokePathLength; i++) {
    DrawText(std::to_string(StrokePathX[i]), 10, static_cast<float>(16 * i));
    DrawText(std::to_string(StrokePathY[i]), 30, static_cast<float>(16 * i));
  }
  DrawText(std::to_string(StrokePathLength), 50, 0);
}
