#include "fx/overlay_sprites.h"

// The presets and their sprites are not built yet: no effect shows.
void SpawnRainbowEffect(Int, Int, Int) {}
void UpdateRainbows() {}
void DrawRainbows() {}
