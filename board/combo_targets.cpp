/*
 * Keeps the combo target queue and checks each cleared area against its first entry. A hit runs
 * OnComboTargetHit, which plays effects, shifts the queue and bounces the target. Each hit also
 * counts toward a special block. Only entries 0 and 1 are read or redrawn after InitComboTargets
 * fills them all.
 */
#include "board/combo_targets.h"

#include "board/combo_display.h"
#include "board/level_rules.h"
#include "board/text_sprites.h"
#include "fx/overlay_sprites.h"
#include "platform/clock_random.h"

int32_t TargetSize[TargetQueueLength];
int32_t TargetColour[TargetQueueLength];

Int Combo = 1;
Int TargetProgress = 0;
Int PendingSpecial = 0;

namespace {

// The size is drawn before the colour.
void DrawTarget(Int entry) {
  TargetSize[entry] = RandomInt(TargetSizeMin, TargetSizeMax);
  TargetColour[entry] = RandomInt(1, ColourCount);
}

}  // namespace

Int CheckComboTarget(Int areaSize, Int colour) {
  // The area only has to reach the target size, while the colour must match exactly; with target 4
  // of colour 2, an area of 6 in colour 2 hits and an area of 3 misses.
  if (areaSize < TargetSize[0] || colour != TargetColour[0]) return 0;
  OnComboTargetHit(areaSize, colour);
  TargetProgress++;
  // The counter wraps to 0 on reaching SpecialInterval, so one special block is queued for every
  // SpecialInterval hits counted here.
  if (TargetProgress == SpecialInterval) {
    TargetProgress = 0;
    QueueSpecialBlock(colour);
    SpawnFloater(2, BoardX + 170, BoardY + 10, 100, 0.002f, 0);
  }
  return 1;
}

void OnComboTargetHit(Int areaSize, Int) {
  SpawnRainbowEffect(RandomInt(1, 6), 200, 180);
  AdvanceComboTargets();
  if (areaSize >= 5) SpawnFloater(1, BoardX + 185, BoardY + 170, 110, 0.002f, 0);
  BounceCurrentTarget();
}

void InitComboTargets() {
  for (Int entry = 0; entry < TargetQueueLength; entry++) DrawTarget(entry);
}

void AdvanceComboTargets() {
  TargetSize[0] = TargetSize[1];
  TargetColour[0] = TargetColour[1];
  DrawTarget(1);
}

Int CurrentTargetColour() {
  return TargetColour[0];
}

void QueueSpecialBlock(Int colour) {
  PendingSpecial = colour;
}
