#include "board/explosions.h"

void ClearExplosions() {
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) {
      ExplosionActive[x][y] = 0;
      ExplosionDelay[x][y] = 0;
      ExplosionAge[x][y] = 0;
      ExplosionRotation[x][y] = 0;
      ExplosionAlpha[x][y] = 0;
      ExplosionScale[x][y] = 0.2f;
    }
  }
}

// The explosions themselves are not built yet: a clear shows none.
void StartExplosions() {}
void UpdateExplosions() {}
void DrawExplosions(Int, Int) {}
