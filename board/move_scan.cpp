/*
 * Finds a playable move one start cell per call, stepping along each row with FindGroupPath, and
 * keeps the best start. Once every cell is tried it counts down to the hint hand when hints are
 * on, and a scan that found nothing calls the noMoreMoves hook. A clear calls ResetMoveScan, so
 * each new board is scanned afresh.
 */
#include "board/move_scan.h"

#include "board/board_events.h"
#include "board/combo_targets.h"
#include "board/hint_hand.h"
#include "board/level_state.h"
#include "board/path_search.h"
#include "board/screen_fx.h"

Int MoveScanX = 0;
Int MoveScanY = 0;
Int MoveScanDone = 0;
Int BestMoveLength = 0;
Int BestMoveX = 0;
Int BestMoveY = 0;
Int BestTargetMoveLength = 0;
Int HintDelay = 200;
Int NoMovesFlag = 0;

namespace {

// A move of the current target's colour beats any other; among equals the later start wins.
void ConsiderFoundMove() {
  const Int length = GetHintPathLength();
  // Once a target-colour move is held, other colours are ignored, while a later target-colour move
  // replaces it whatever its length.
  if (length >= BestMoveLength && BestTargetMoveLength == 0) {
    BestMoveLength = length;
    BestMoveX = GetHintStartX();
    BestMoveY = GetHintStartY();
  }
  if (GetHintStartColour() == CurrentTargetColour()) {
    BestTargetMoveLength = length;
    BestMoveLength = length;
    BestMoveX = GetHintStartX();
    BestMoveY = GetHintStartY();
  }
}

void TestNextStartCell() {
  FindGroupPath(MoveScanX, MoveScanY);
  if (SearchFound == 1) ConsiderFoundMove();
  MoveScanX++;
  if (MoveScanX < BoardColumns) return;
  MoveScanX = 0;
  MoveScanY++;
  if (MoveScanY < BoardRows) return;
  MoveScanY = BoardRows - 1;
  MoveScanDone = 1;
  // The hint then waits 100 frames from the scan's end instead of the 200 set on reset.
  HintDelay = 100;
}

// The hint hand starts where the game screen draws it: the board's corner with its sway.
void StartHintAtBestMove() {
  FindGroupPath(BestMoveX, BestMoveY);
  StartHintHand(static_cast<Int>(BoardX + ShakeX + 25), static_cast<Int>(BoardY + ShakeY + 26));
}

}  // namespace

void UpdateMoveScan() {
  if (MoveScanDone == 0) TestNextStartCell();
  if (MoveScanDone == 0) return;
  if (HintsEnabled == 1 && HintDelay > 0) {
    HintDelay--;
    if (HintDelay == 0) StartHintAtBestMove();
  }
  // Zero means no start cell produced a complete walk.
  if (BestMoveLength == 0) {
    NoMovesFlag = 1;
    ResetMoveScan();
    BoardHooks.noMoreMoves();
  }
}

void ResetMoveScan() {
  SearchFound = 0;
  HintActive = 0;
  NoMovesFlag = 0;
  HintAlphaTarget = 0;
  MoveScanX = 0;
  MoveScanY = 0;
  MoveScanDone = 0;
  BestMoveLength = 0;
  BestMoveX = 0;
  BestMoveY = 0;
  BestTargetMoveLength = 0;
  HintDelay = 200;
}

Int HasNoMoves() {
  return NoMovesFlag == 1 ? 1 : 0;
}
