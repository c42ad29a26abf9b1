// Word pictures that float over the board after a notable event ("EXCELLENT", "BONUS", the
// level word ...), in a pool of thirty slots: each starts as its blurred twin, sharpens into
// the word while it turns and grows, and blurs again as it fades away.
#pragma once

#include "board/board_grids.h"

constexpr Int FloaterCount = 30;
extern int32_t FloaterActive[FloaterCount];
extern int32_t FloaterKind[FloaterCount];
extern int32_t FloaterAge[FloaterCount];
extern int32_t FloaterLife[FloaterCount];
extern float FloaterAlpha[FloaterCount];
extern float FloaterRotation[FloaterCount];
extern float FloaterScale[FloaterCount];
extern float FloaterGrow[FloaterCount];
extern int32_t FloaterDelay[FloaterCount];
extern float FloaterGlow[FloaterCount];
extern float FloaterX[FloaterCount];
extern float FloaterY[FloaterCount];

// Takes the first free slot; with none free the request is dropped. The sprite starts on
// its (delay + 1)-th update and fades out once it is older than life.
void SpawnFloater(Int kind, Int x, Int y, Int life, Float grow, Int delay);
void UpdateFloaters();
// Every sprite in use, also those still waiting (at alpha 0).
void DrawFloaters();
