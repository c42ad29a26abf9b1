// A lives counter and an energy gauge the board offers; no screen of the game uses them.
#pragma once

#include "board/board_grids.h"

extern Int Lives;
extern Float Energy;

constexpr Float EnergyGainRate = 2.0f;
constexpr Float EnergyDrainRate = 4.0f;

void SetLives(Int n);
// At most 10 lives.
void AddLife();
// With no life left the level is failed first; the count stays at 0.
void LoseLife();
// Sets the drawing state only: the lives have no picture.
void DrawLives(Int x, Int y, Float alpha);
void AddEnergy(Int n);
void DrainEnergy(Int n);
// A red bar growing upward from y + 428, 5 pixels per unit of energy.
void DrawEnergyBar(Int x, Int y);
