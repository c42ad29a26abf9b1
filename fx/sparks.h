// Sparks: small star sprites with their own motion and life, single or in burst presets, and
// the particle shapes drawn with them.
#pragma once

#include <cstdint>

// The figures are drawn with sparks; their spawn functions come with the presets.
#include "fx/particle_shapes.h"

using Int = int32_t;
using Float = float;

// One spark into SparkList; every effect makes its sparks through this or the presets below.
void SpawnSpark(Float x, Float y, Int colour, Float alpha, Int gravity, Int delay, Int life,
                Float angle, Float speed, Float scale, Float spin);
// 18 sparks: a falling fan to each side and two level streaks each way.
void SpawnSparkBurst(Int x, Int y, Int colour);
// The same rows with 6 sparks.
void SpawnSmallSparkBurst(Int x, Int y, Int colour);
// Moves and draws every spark, once per frame of the game screen.
void UpdateSparks();
