// Groups of glowing overlay sprites spawned by effect presets (the rainbow celebrations).
#pragma once

#include <cstdint>

using Int = int32_t;

void SpawnRainbowEffect(Int kind, Int x, Int y);
void UpdateRainbows();
void DrawRainbows();
