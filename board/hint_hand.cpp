/*
 * Moves a faint hand along HintPathX and HintPathY. StartHintHand puts it on node 1.
 * UpdateHintHand also draws the hand: it advances one node every 60 calls, eases position and
 * alpha toward their targets, and drops a spark every 18 calls while visible. Nothing moves until
 * SearchFound is 1.
 */
#include "board/hint_hand.h"

#include "board/path_search.h"
#include "fx/lerp.h"
#include "fx/sparks.h"
#include "media/media_set.h"
#include "platform/graphics.h"

Int HintActive = 0;
Int HintNode = 1;
Int HintStepTimer = 0;
Float HintTargetX = 0;
Float HintTargetY = 0;
Float HintX = 0;
Float HintY = 0;
Float HintAlpha = 0;
Float HintAlphaTarget = 0;
Int HintSparkTimer = 0;

namespace {

void AimAtPathCell(Int left, Int top, Int node) {
  // The target is 22 pixels in from the cell's corner; the spark subtracts 22 again, so it lands
  // on that corner.
  HintTargetX = static_cast<Float>(left + CellWidth * HintPathX[node] + 22);
  HintTargetY = static_cast<Float>(top + CellHeight * HintPathY[node] + 22);
}

}  // namespace

void StartHintHand(Int left, Int top) {
  HintActive = 1;
  AimAtPathCell(left, top, 1);
  HintX = HintTargetX;
  HintY = HintTargetY;
  HintNode = 1;
  HintStepTimer = 0;
  HintAlphaTarget = 1;
  HintAlpha = 0;
}

void UpdateHintHand(Int left, Int top) {
  if (SearchFound != 1 || HintActive != 1) return;
  HintStepTimer++;
  if (HintStepTimer == 60) {
    HintStepTimer = 0;
    // Nodes count from 1, so path entries 1..HintPathLength are read. The hand stays 60 frames on
    // the last node, and the next tick sets the alpha target to 0 to fade it out there.
    if (HintNode == HintPathLength) HintAlphaTarget = 0;
    if (HintNode < HintPathLength) {
      HintNode++;
      AimAtPathCell(left, top, HintNode);
    }
  }
  HintX = Lerp(HintX, HintTargetX, 0.04f);
  HintY = Lerp(HintY, HintTargetY, 0.04f);
  HintAlpha = Lerp(HintAlpha, HintAlphaTarget, 0.03f);
  SetRotation(0);
  SetAlpha(0.7f * HintAlpha);
  SetScale(1, 1);
  SetBlendMode(kBlendAlpha);
  DrawImage(ImgMouseHand, HintX, HintY, 0);
  if (HintAlpha > 0.1f) {
    HintSparkTimer++;
    // The counter resets once it passes 17, giving one spark every 18 calls.
    if (HintSparkTimer > 17) {
      HintSparkTimer = 0;
      SpawnSpark(HintX - 22, HintY - 22, 1, 1.0f, 0, 0, 60, 0, 0, 0.6f, 2.0f);
    }
  }
}
