// The faint glowing motes that rise in a loose column at the lower left of the game screen.
#pragma once

#include <cstdint>

constexpr int32_t BgParticleCount = 100;
extern float BgParticleX[BgParticleCount];
extern float BgParticleY[BgParticleCount];
extern float BgParticleSpeed[BgParticleCount];

// Common pulse phase of the motes in degrees.
extern float BgParticlePhase;

// Scatters the motes afresh, at every level start.
void InitBackgroundParticles();
// Draws and raises the motes in use, once per frame.
void DrawBackgroundParticles();
// One mote at its pulse angle a, swaying about (baseX, baseY) plus its offset.
void DrawBackgroundParticle(int32_t i, float baseX, float baseY, float a);
