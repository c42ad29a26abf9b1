// One medal of the chapter summary: the turning earth, with a glow behind and its level number
// and score growing in with its fade.
#pragma once

#include <cstdint>

using Int = int32_t;
using Long = int64_t;
using Float = float;

void DrawMedal(Float alpha, Float size, Float x, Float y, Int level, Int withGlow, Float fade,
               double score);
// The level number above and to the right, the score on (x, y); both at full alpha. The fifth
// argument has no effect.
void DrawMedalText(Float x, Float y, Long score, Float size, Float ignored, Int level, Float fade);
