// Sparks: small star sprites with their own motion and life, single or in burst presets, and
// the particle shapes drawn with them.
#pragma once

#include <cstdint>

using Int = int32_t;
using Float = float;

void SpawnSpark(Float x, Float y, Int colour, Float alpha, Int gravity, Int delay, Int life,
                Float angle, Float speed, Float scale, Float spin);
void SpawnSparkBurst(Int x, Int y, Int colour);
void SpawnSmallSparkBurst(Int x, Int y, Int colour);
// Shape 0 picks a random shape, colour 0 a random colour.
void SpawnRandomParticleShape(Int shape, Int colour, Int x, Int y);
void UpdateSparks();
