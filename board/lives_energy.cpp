/*
 * Holds a lives count capped at 10 and an energy value kept within 0..100, with their drawing
 * helpers.
 */
#include "board/lives_energy.h"

#include "board/board_events.h"
#include "platform/graphics.h"

Int Lives = 10;
Float Energy = 50.0f;

void SetLives(Int n) {
  Lives = n;
}

void AddLife() {
  Lives++;
  if (Lives > 10) Lives = 10;
}

void LoseLife() {
  // The failure hook fires on each call made at 0, before the decrement that is then clamped back
  // to 0.
  if (Lives == 0) BoardHooks.levelFailed();
  Lives--;
  if (Lives < 0) Lives = 0;
}

void DrawLives(Int, Int, Float alpha) {
  SetAlpha(alpha);
  SetBlendMode(kBlendAlpha);
  SetScale(1, 1);
  SetRotation(0);
}

void AddEnergy(Int n) {
  Energy += static_cast<Float>(n) * EnergyGainRate;
  if (Energy > 100) Energy = 100;
}

void DrainEnergy(Int n) {
  Energy -= static_cast<Float>(n) * EnergyDrainRate;
  if (Energy < 0) Energy = 0;
}

void DrawEnergyBar(Int x, Int y) {
  // Energy 50 gives a 250-pixel bar whose top is at y + 178.
  const Int height = static_cast<Int>(Energy * 5);
  SetBlendMode(kBlendAlpha);
  SetAlpha(0.75f);
  SetColor(255, 20, 20);
  FillRect(static_cast<Float>(x + 464), static_cast<Float>(y + 428 - height), 28,
           static_cast<Float>(height));
  SetColor(255, 255, 255);
}
