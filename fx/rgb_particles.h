// A pool of 40 red, green and blue glows that fly out from the screen centre, brighten,
// coast and fade. The pool is complete but no screen runs it.
#pragma once

#include <cstdint>

constexpr int32_t RgbParticleCount = 40;
extern float RgbParticleX[RgbParticleCount];
extern float RgbParticleY[RgbParticleCount];
extern float RgbParticleVX[RgbParticleCount];
extern float RgbParticleVY[RgbParticleCount];
extern float RgbParticleAngle[RgbParticleCount];
extern float RgbParticleSpeed[RgbParticleCount];
extern float RgbParticleScale[RgbParticleCount];
extern int32_t RgbParticleLife[RgbParticleCount];
extern uint8_t RgbParticleColour[RgbParticleCount];
extern float RgbParticleAlpha[RgbParticleCount];
extern float RgbParticleAlphaTarget[RgbParticleCount];
extern uint8_t RgbParticleActive[RgbParticleCount];

// Calls of EmitRgbParticles between two emissions, and the calls counted since the last one.
extern int32_t RgbEmitInterval;
extern int32_t RgbEmitTimer;

// Starts a particle in the first free slot (angle 0 flies straight up); dropped when all are
// in use. Colour 0, 1, 2 is the red, green or blue picture.
void SpawnRgbParticle(float x, float y, float angle, float speed, float scale, float life,
                      uint8_t colour);
// One particle at the screen centre on every 8th call.
void EmitRgbParticles();
// One particle at the screen centre at once.
void EmitRgbParticle();
// Draws and moves every active particle.
void UpdateRgbParticles();
