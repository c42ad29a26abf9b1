/*
 * Holds the score totals and the score swirl as globals: AddScore raises both totals and may
 * restart the swirl, and UpdateScore, once per frame, advances the digit clocks, lets the
 * displayed score climb and ages the swirl.
 */
#include "board/score.h"

#include <algorithm>
#include <limits>

Long Score = 0;
Long LevelScore = 0;
Long DisplayedScore = 0;
Long HighScore = 0;

Int WobbleClock = 0;
Float DigitAlphaPhase = 0;

Int ScoreTwirlActive = 0;
Float ScoreTwirlRotation = 0;
Float ScoreTwirlSpin = 1.0f;
Float ScoreTwirlAlpha = 0;
Int ScoreTwirlFading = 0;
Float ScoreTwirlScale = 0;
Float ScoreTwirlGrow = 0.05f;
Int ScoreTwirlAge = 0;
Float ScoreTwirlMaxScale = 3.0f;

namespace {

void StartScoreTwirl(Int areaSize) {
  ScoreTwirlActive = 1;
  ScoreTwirlSpin = 1.0f;
  ScoreTwirlRotation = 0;
  ScoreTwirlAlpha = 0;
  ScoreTwirlFading = 0;
  ScoreTwirlScale = 0.15f;
  ScoreTwirlGrow = 0.017f;
  ScoreTwirlAge = 0;
  // The swirl's largest size grows with the area and stops at 4: area 10 gives 3.0, and area 17 or
  // more gives 4. It starts at 0.15 and grows 0.017 per update.
  ScoreTwirlMaxScale = std::min(1.5f + 0.15f * static_cast<Float>(areaSize), 4.0f);
}

// Fades in, holds, fades out after 250 updates and is gone after 350.
void AdvanceScoreTwirl() {
  ScoreTwirlRotation += ScoreTwirlSpin;
  ScoreTwirlScale = std::min(ScoreTwirlScale + ScoreTwirlGrow, ScoreTwirlMaxScale);
  if (ScoreTwirlFading == 0) {
    ScoreTwirlAlpha = std::min(ScoreTwirlAlpha + 0.01f, 1.0f);
  } else {
    ScoreTwirlAlpha = std::max(ScoreTwirlAlpha - 0.01f, 0.0f);
  }
  if (ScoreTwirlAge > 250) ScoreTwirlFading = 1;
  if (ScoreTwirlAge > 350) ScoreTwirlActive = 0;
  ScoreTwirlAge++;
}

// A total at the end of the 64-bit range stays there instead of wrapping round.
Long AddSaturating(Long total, Int points) {
  constexpr Long kMax = std::numeric_limits<Long>::max();
  constexpr Long kMin = std::numeric_limits<Long>::min();
  if (points > 0 && total > kMax - points) return kMax;
  if (points < 0 && total < kMin - points) return kMin;
  return total + points;
}

}  // namespace

void AddScore(Int points, Int areaSize) {
  Score = AddSaturating(Score, points);
  LevelScore = AddSaturating(LevelScore, points);
  // A new big clear restarts a swirl that is already running from its beginning.
  if (areaSize > 4) StartScoreTwirl(areaSize);
}

void UpdateScore() {
  WobbleClock++;
  DigitAlphaPhase += 0.6f;
  if (DisplayedScore < Score) {
    // The displayed score never passes the total and never moves down: a gap of 2500 closes in
    // steps of 1000, 1000 and 500.
    const Long step = Score - DisplayedScore > 500000 ? 10000 : 1000;
    DisplayedScore = std::min(DisplayedScore + step, Score);
  }
  if (ScoreTwirlActive == 1) AdvanceScoreTwirl();
}
