// Groups of glowing overlay sprites spawned by effect presets (the rainbow celebrations), and
// the per-frame update and drawing of every live sprite.
#pragma once

#include <cstdint>

using Int = int32_t;

// The preset group of the kind centred at (x, y); a kind without a preset spawns nothing.
void SpawnRainbowEffect(Int kind, Int x, Int y);
void UpdateRainbows();
void DrawRainbows();
void ClearRainbows();
Int CountRainbows();
