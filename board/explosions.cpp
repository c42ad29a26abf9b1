/*
 * Runs one explosion per board cell, held in parallel grids. StartExplosions arms every cell that
 * CellRemoved marks, and StaggerExplosionsAlongPath then gives each stroke cell its wait. Each
 * frame, UpdateExplosions counts the waits down and ages the running explosions. An explosion's
 * first aged frame sparks and plays the block sound; it then grows and brightens up to age 30,
 * holds at 30, shrinks and fades, and switches off after age 200. DrawExplosions renders every
 * active cell with light blending.
 */
#include "board/explosions.h"

#include <algorithm>

#include "board/paint_stroke.h"
#include "fx/sound_effects.h"
#include "fx/sparks.h"
#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

namespace {

constexpr Int ExplosionEndAge = 200;
constexpr Int ExplosionHoldAge = 30;

// StartExplosions passes a wait of 0, so a cell left off the stroke path starts aging on the next
// update.
void StartExplosion(Int x, Int y, Int wait) {
  ExplosionActive[x][y] = 1;
  ExplosionDelay[x][y] = wait;
  ExplosionAge[x][y] = 0;
  ExplosionAlpha[x][y] = 0;
  ExplosionRotation[x][y] = static_cast<Float>(RandomInt(0, 90));
  ExplosionScale[x][y] = 0.2f;
}

// The burst size follows LastAreaSize: areas of 3 blocks or fewer get the small burst.
void BurstFrom(Int x, Int y) {
  const Int sx = BoardX + CellWidth * x + CellCentreX;
  const Int sy = BoardY + CellHeight * y + CellCentreY;
  if (LastAreaSize <= 3) {
    SpawnSmallSparkBurst(sx, sy, BurstColour[x][y]);
  } else {
    SpawnSparkBurst(sx, sy, BurstColour[x][y]);
  }
  PlayBlockSound();
}

void AgeExplosion(Int x, Int y) {
  const Int age = ++ExplosionAge[x][y];
  if (age == 1) BurstFrom(x, y);
  // Worked numbers: scale reaches its 1.2 cap at age 5 and alpha reaches 1 at age 6. After age 30,
  // scale hits 0 by age 60 and alpha hits 0 by age 80, yet the cell stays active until age 201.
  if (age < ExplosionHoldAge) {
    ExplosionAlpha[x][y] += 0.17f;
    ExplosionScale[x][y] += 0.2f;
  } else if (age > ExplosionHoldAge) {
    ExplosionAlpha[x][y] -= 0.02f;
    ExplosionScale[x][y] -= 0.04f;
  }
  ExplosionAlpha[x][y] = std::clamp(ExplosionAlpha[x][y], 0.0f, 1.0f);
  ExplosionScale[x][y] = std::clamp(ExplosionScale[x][y], 0.0f, 1.2f);
  ExplosionRotation[x][y] += 2;
  if (age > ExplosionEndAge) ExplosionActive[x][y] = 0;
}

}  // namespace

void ClearExplosions() {
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) {
      ExplosionActive[x][y] = 0;
      ExplosionDelay[x][y] = 0;
      ExplosionAge[x][y] = 0;
      ExplosionRotation[x][y] = 0;
      ExplosionAlpha[x][y] = 0;
      ExplosionScale[x][y] = 0.2f;
    }
  }
}

void StartExplosions() {
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      if (CellRemoved[x][y] > 0) StartExplosion(x, y, 0);
    }
  }
  StaggerExplosionsAlongPath();
}

// The waits are products, not a running sum: the gaps shrink 13, 11, 9, 7, 5, 3, then stay 8.
void StaggerExplosionsAlongPath() {
  Int step = 14;
  // The path is walked from its end, so the last stroke cell gets wait 0 and explodes first; the
  // third cell from the end (j = 2) waits 2 x 12 = 24 frames.
  for (Int j = 0; j < StrokePathLength; j++) {
    const Int entry = StrokePathLength - 1 - j;
    ExplosionDelay[StrokePathX[entry]][StrokePathY[entry]] = j * step;
    step = std::max(step - 1, 8);
  }
}

void UpdateExplosions() {
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      if (ExplosionActive[x][y] != 1) continue;
      // The wait can reach 0 within this same update, so a wait of n first ages on update n, and a
      // wait of 1 behaves like a wait of 0.
      if (ExplosionDelay[x][y] > 0) ExplosionDelay[x][y]--;
      if (ExplosionDelay[x][y] == 0) AgeExplosion(x, y);
    }
  }
}

void DrawExplosions(Int x, Int y) {
  // Rows are drawn from the bottom up, so flashes in higher rows are painted over those in lower
  // rows.
  for (Int r = BoardRows - 1; r >= 0; r--) {
    for (Int c = 0; c < BoardColumns; c++) {
      if (ExplosionActive[c][r] != 1) continue;
      SetBlendMode(kBlendLight);
      SetAlpha(ExplosionAlpha[c][r]);
      SetRotation(ExplosionRotation[c][r]);
      SetScale(ExplosionScale[c][r], ExplosionScale[c][r]);
      DrawImage(ImgBlockExplosion, static_cast<Float>(x + CellWidth * c + CellCentreX),
                static_cast<Float>(y + CellHeight * r + CellCentreY), 0);
    }
  }
}
