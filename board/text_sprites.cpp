#include "board/text_sprites.h"

#include "shell/media_set.h"

void SpawnFloater(Int kind, Int x, Int y, Int life, Float grow, Int delay) {
  for (Int i = 0; i < 30; i++) {
    if (FloaterActive[i] != 0) continue;
    FloaterX[i] = static_cast<Float>(x);
    FloaterY[i] = static_cast<Float>(y);
    FloaterKind[i] = kind;
    FloaterLife[i] = life;
    FloaterAlpha[i] = 0;
    FloaterScale[i] = 1.0f;
    FloaterRotation[i] = -2.0f;
    FloaterGlow[i] = 1.0f;
    FloaterAge[i] = 0;
    FloaterActive[i] = 1;
    FloaterGrow[i] = grow;
    FloaterDelay[i] = delay;
    return;
  }
}

// The sprites' life, movement and drawing are not built yet: they stay in their slots unseen.
void UpdateFloaters() {}
void DrawFloaters() {}
