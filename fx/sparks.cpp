#include "fx/sparks.h"

// Sparks and particle shapes are not built yet: none is made or shown.
void SpawnSpark(Float, Float, Int, Float, Int, Int, Int, Float, Float, Float, Float) {}
void SpawnSparkBurst(Int, Int, Int) {}
void SpawnSmallSparkBurst(Int, Int, Int) {}
void SpawnRandomParticleShape(Int, Int, Int, Int) {}
void UpdateSparks() {}
