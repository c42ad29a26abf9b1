/*
 * Steps each normal cell's frame counter by its kind. Kind 1 bounces between 0 and 29. Kinds 2..5
 * start at 30 * (kind - 1), run to their last frame and then fall back to kind 1 at frame 0.
 * Special blocks skip both and count 0..28, advancing on every other call as paced by
 * SpecialAnimTick.
 */
#include "board/cell_anim.h"

Int SpecialAnimTick = 0;

namespace {

// The last strip frame of each one-shot kind 2..5.
constexpr Int kLastFrame[6] = {0, 0, 59, 89, 104, 134};

// At the top, the reversal and the step back happen in the same call (28, 29, 28); at the bottom
// the turn takes a call of its own (1, 0, 0, 1).
void StepIdle(Int x, Int y) {
  if (CellAnimDir[x][y] == 0) {
    CellAnimFrame[x][y]++;
    if (CellAnimFrame[x][y] > 29) {
      CellAnimFrame[x][y] = 29;
      CellAnimDir[x][y] = 1;
    }
  }
  if (CellAnimDir[x][y] == 1) {
    CellAnimFrame[x][y]--;
    if (CellAnimFrame[x][y] < 0) {
      CellAnimFrame[x][y] = 0;
      CellAnimDir[x][y] = 0;
    }
  }
}

void StepOneShot(Int x, Int y) {
  // A nonzero direction stops a one-shot where it stands; SetCellAnim always clears the direction.
  if (CellAnimDir[x][y] != 0) return;
  CellAnimFrame[x][y]++;
  if (CellAnimFrame[x][y] > kLastFrame[CellAnimKind[x][y]]) {
    CellAnimKind[x][y] = 1;
    CellAnimFrame[x][y] = 0;
    CellAnimDir[x][y] = 0;
  }
}

}  // namespace

void SetCellAnim(Int x, Int y, Int kind) {
  if (CellSpecial[x][y] != 0) return;
  CellAnimKind[x][y] = kind;
  CellAnimDir[x][y] = 0;
  // Kind 3, for example, starts at frame 60 and runs to 89; kind 4 runs from 90 to 104.
  CellAnimFrame[x][y] = kind >= 2 && kind <= 5 ? 30 * (kind - 1) : 0;
}

void FlashPaintedCells() {
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      if (CellPainted[x][y] == 1) SetCellAnim(x, y, 3);
    }
  }
}

void FlashAllCells() {
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) SetCellAnim(x, y, 2);
  }
}

void FlashRow(Int row) {
  for (Int x = 0; x < BoardColumns; x++) SetCellAnim(x, row, 3);
}

void AdvanceCellAnims() {
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      if (CellSpecial[x][y] == 1) {
        if (SpecialAnimTick == 1) {
          CellAnimFrame[x][y]++;
          if (CellAnimFrame[x][y] > 28) CellAnimFrame[x][y] = 0;
        }
        continue;
      }
      if (CellSpecial[x][y] != 0) continue;
      if (CellAnimKind[x][y] == 1) {
        StepIdle(x, y);
      } else if (CellAnimKind[x][y] >= 2 && CellAnimKind[x][y] <= 5) {
        StepOneShot(x, y);
      }
    }
  }
  // The tick counts 2, 1, 0, and 0 is replaced by 2 at once, so the tick reads 1 on every second
  // call.
  if (SpecialAnimTick > 0) SpecialAnimTick--;
  if (SpecialAnimTick == 0) SpecialAnimTick = 2;
}
