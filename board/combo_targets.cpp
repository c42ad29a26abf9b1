#include "board/combo_targets.h"

#include "board/level_rules.h"
#include "board/text_sprites.h"
#include "shell/media_set.h"

Int Combo = 1;
Int TargetProgress = 0;
Int PendingSpecial = 0;

Int CheckComboTarget(Int areaSize, Int colour) {
  if (areaSize < TargetSize[0] || colour != TargetColour[0]) return 0;
  TargetProgress++;
  if (TargetProgress == SpecialInterval) {
    TargetProgress = 0;
    QueueSpecialBlock(colour);
    SpawnFloater(2, BoardX + 170, BoardY + 10, 100, 0.002f, 0);
  }
  return 1;
}

void QueueSpecialBlock(Int colour) {
  PendingSpecial = colour;
}

// The target queue's advance and effects, the detonation and the target displays are not
// built yet: special blocks do not detonate and nothing is drawn.
Int DetonateSpecialBlocks() {
  return 0;
}
void DrawComboTarget(Float, Float, Int, Float, Int, Float) {}
void DrawComboCounter(Float, Float) {}
void AnimateComboTarget() {}
