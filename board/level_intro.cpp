/*
 * Counts the intro down once per UpdateLevelIntro call; at zero it spawns floater 8 and a kind-3
 * popup of the level number.
 */
#include "board/level_intro.h"

#include "board/popups.h"
#include "board/text_sprites.h"

Int LevelIntroTimer = 0;
Int LevelIntroNumber = 1;

void StartLevelIntro(Int level) {
  LevelIntroTimer = 140;
  LevelIntroNumber = level;
}

void UpdateLevelIntro() {
  if (LevelIntroTimer <= 0) return;
  LevelIntroTimer--;
  if (LevelIntroTimer == 0) {
    SpawnFloater(8, 400, 260, 130, 0.004f, 0);
    SpawnPopup(LevelIntroNumber, 400, 295, 3);
  }
}
