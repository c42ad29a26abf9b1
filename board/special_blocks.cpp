/*
 * Handles special blocks using the shared board grids: DetonateSpecialBlocks looks at the blocks a
 * clear removed and, when one was special, sets every cell exploding; PaySpecialBlockBonus sets
 * off the ripple, effects, points and popup for one block.
 */
#include "board/special_blocks.h"

#include "board/paint_stroke.h"
#include "board/popups.h"
#include "board/ripple.h"
#include "board/score.h"
#include "fx/overlay_sprites.h"
#include "fx/sound_effects.h"
#include "fx/sparks.h"
#include "platform/clock_random.h"

namespace {

// The cell bursts three frames from now in the given colour.
void SetUpExplosion(Int x, Int y, Int colour) {
  CellRemoved[x][y] = colour;
  BurstColour[x][y] = colour;
  CellColour[x][y] = 0;
  ExplosionActive[x][y] = 1;
  ExplosionDelay[x][y] = 3;
  ExplosionAge[x][y] = 0;
  ExplosionAlpha[x][y] = 0.0f;
  ExplosionRotation[x][y] = static_cast<Float>(RandomInt(0, 90));
  ExplosionScale[x][y] = 0.2f;
}

}  // namespace

Int DetonateSpecialBlocks() {
  Int colour = 0;
  Int detonated = 0;
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      if (CellRemoved[x][y] <= 0) continue;
      // The colour kept is that of the last removed block in row order, and every burst takes that
      // colour.
      colour = CellRemoved[x][y];
      if (CellSpecial[x][y] == 1) {
        CellSpecial[x][y] = 0;
        detonated++;
      }
    }
  }
  if (detonated == 0) return 0;
  PlayEffectSound(EffectSpecialBlock);
  Int countdown = 1;
  Int bursts = 0;
  Int walked = 0;
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      countdown--;
      // The countdown starts at 1, so bursts fall on the 2nd cell walked and then on every 34th,
      // at most four of them: cells 2, 36, 70 and 104.
      if (countdown < 0 && bursts < 4) {
        countdown = 33;
        // The column sets both coordinates of the burst.
        SpawnRainbowEffect(8, BoardX + 64 * x, BoardY + 48 * x);
        bursts++;
      }
      SetUpExplosion(x, y, colour);
      walked++;
    }
  }
  // Every cell was walked, so this is the board's cell count.
  return walked;
}

void ExplodeWholeBoard() {
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) SetUpExplosion(x, y, CellColour[x][y]);
  }
  SettleBoard(1);
}

void PaySpecialBlockBonus(Int x, Int y, Int points) {
  StartWave(x, y, 12.0f, 5, 0.09f);
  SpawnRainbowEffect(12, BoardX + EffectColumnPitch * x, BoardY + CellHeight * y);
  SpawnRandomParticleShape(0, 0, BoardX + EffectColumnPitch * x, BoardY + CellHeight * y);
  for (Int i = 0; i < 3; i++) {
    SpawnSparkBurst(BoardX + CellWidth * x + CellCentreX, BoardY + CellHeight * y + CellCentreY,
                    CellColour[x][y]);
  }
  // An area of 0 adds the points without starting the score swirl.
  AddScore(points, 0);
  SpawnPopup(points, static_cast<Float>(BoardX + EffectColumnPitch * x),
             static_cast<Float>(BoardY + CellHeight * y), 2);
  PlayEffectSound(EffectArea);
}
