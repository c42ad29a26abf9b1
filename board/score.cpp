#include "board/score.h"

Long Score = 0;
Long LevelScore = 0;
Long DisplayedScore = 0;
Long HighScore = 0;
Int WobbleClock = 0;

// The score swirl is not built yet.
void AddScore(Int points, Int) {
  Score += points;
  LevelScore += points;
}

// The digits are not drawn yet; the clock that rocks them runs.
void DrawScore(Int, Int, Long) {}
void UpdateScore() {
  WobbleClock++;
}
void DrawLevelNumber(Int, Int) {}
