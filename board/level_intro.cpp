#include "board/level_intro.h"

Int LevelIntroTimer = 0;
Int LevelIntroNumber = 0;

void StartLevelIntro(Int level) {
  LevelIntroTimer = 140;
  LevelIntroNumber = level;
}

// The countdown's ending (the text sprite and the number popup) is not built yet.
void UpdateLevelIntro() {}
