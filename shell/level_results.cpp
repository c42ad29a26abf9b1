/*
 * Shows the results after a won level and settles the level bonus. BeginLevelResults resets the
 * tally and records the level score plus the whole bonus for the profile. Each frame,
 * UpdateResultsFireworks counts LevelClearedTimer, may launch a firework and calls
 * DrawLevelResults. DrawLevelResults starts a phase on fixed frames of ResultsTimer, ticks the
 * tally and draws the phase. DrawPhase rebuilds TallyBonus from what the earlier phases kept, so
 * after phase 4 has counted up it equals ComputeLevelBonus.
 */
#include "shell/level_results.h"

#include "board/level_stats.h"
#include "board/score.h"
#include "fx/format_thousands.h"
#include "fx/overlay_sprites.h"
#include "fx/png_font.h"
#include "fx/sound_effects.h"
#include "platform/clock_random.h"
#include "player/profiles.h"
#include "shell/level_flow.h"

Int LevelClearedTimer = 0;
Int ResultsTimer = 0;
Int ResultsPhase = 0;
Int ResultsTickDivider = 2;
Long TallyValue = 0;
Long TallyTarget = 0;
Long TallyStep = 0;
Long TallyBonus = 0;
Long ResultsBaseScore = 0;
Long TallyScoreFactor = 0;
Long TallyAreaProduct = 0;
Long TallyBlocksProduct = 0;
Int FireworkTimer = 10;

namespace {

constexpr Int TextX = 440;

// The largest score shows whole at its first tick; the others count up in at most 100 ticks.
void StartPhase(Int phase, Int statistic) {
  ResultsPhase = phase;
  TallyTarget = statistic;
  // With target T, the step is 1 + T/100, which needs at most 100 ticks. For example, T = 1000
  // gives a step of 11 and 91 ticks, about 273 frames. Phase 1 steps past its target at once and
  // the clamp brings it back to the target.
  TallyStep = phase == 1 ? 1 + TallyTarget : 1 + TallyTarget / 100;
  TallyValue = 0;
}

void StartPhaseOnTime() {
  // ResultsTimer is read before UpdateResultsTally increments it, so each case fires on exactly
  // one frame. The gaps of 300, 600 and 400 frames leave room for the up to 300 frames that a
  // phase needs to count.
  switch (ResultsTimer) {
    case 100:
      StartPhase(1, StatLargestScore);
      break;
    case 400:
      StartPhase(2, StatLargestArea);
      break;
    case 1000:
      StartPhase(3, StatBlocksExploded);
      break;
    case 1400:
      StartPhase(4, StatLongestCombo);
      break;
    default:
      break;
  }
}

void DrawHeading(const char16_t* text) {
  PngFont::DrawString(TextX, 100, text, 1, 0, 2, 1.0f);
}

void DrawNumber(Int y, const String& text, float scale) {
  PngFont::DrawString(TextX, y, text, 1, 0, 3, scale);
}

// The current phase's heading, factor line and value line, and what it keeps for the next.
void DrawPhase(float scale) {
  switch (ResultsPhase) {
    case 1:
      DrawHeading(u"LARGEST SCORE");
      DrawNumber(220, FormatThousands(TallyValue), scale);
      TallyBonus = TallyValue;
      // The factor is the target, not the counted value, so later phases use the full largest
      // score even though phase 1 has long since ended.
      TallyScoreFactor = TallyTarget;
      break;
    case 2:
      DrawHeading(u"LARGEST AREA");
      DrawNumber(160, FormatThousands(TallyValue) + u" x " + FormatThousands(TallyScoreFactor),
                 scale);
      DrawNumber(220, FormatThousands(TallyValue * TallyScoreFactor), scale);
      // For example, a largest score of 500 and a largest area of 12 give 500 + 12 × 500 = 6500
      // once the count reaches 12.
      TallyBonus = TallyScoreFactor + TallyValue * TallyScoreFactor;
      TallyAreaProduct = TallyTarget * TallyScoreFactor;
      break;
    case 3:
      DrawHeading(u"BLOCKS EXPLODED");
      DrawNumber(160, FormatThousands(TallyValue) + u" x 100", scale);
      DrawNumber(220, FormatThousands(TallyValue * 100), scale);
      TallyBonus = TallyScoreFactor + TallyAreaProduct + TallyValue * 100;
      TallyBlocksProduct = TallyTarget * 100;
      break;
    case 4:
      DrawHeading(u"LONGEST COMBO");
      DrawNumber(160, FormatThousands(TallyValue) + u" x " + FormatThousands(TallyBlocksProduct),
                 scale);
      DrawNumber(220, FormatThousands(TallyValue * TallyBlocksProduct), scale);
      // At its full value this equals ComputeLevelBonus: S + S·A + 100·B + C·100·B.
      TallyBonus = TallyScoreFactor + TallyAreaProduct + TallyBlocksProduct +
                   TallyValue * TallyBlocksProduct;
      break;
    default:
      break;
  }
}

void LaunchFireworkWhenDue() {
  FireworkTimer--;
  // The timer is decremented first, so a value of 1 fires on this frame.
  if (FireworkTimer != 0) return;
  const Int kind = RandomInt(1, 6);
  const Int x = RandomInt(50, 750);
  const Int y = RandomInt(50, 550);
  SpawnRainbowEffect(kind, x, y);
  // The next firework comes 10 to 80 frames later.
  FireworkTimer = RandomInt(10, 80);
}

}  // namespace

void BeginLevelResults() {
  ResultsTimer = 0;
  ResultsBaseScore = LevelScore;
  TallyBonus = 0;
  ResultsPhase = 0;
  // The profile gets the level's final score at once, before the tally has shown any of the bonus.
  SetProfileLevelScore(CurrentLevel, static_cast<double>(LevelScore + ComputeLevelBonus()));
}

Long ComputeLevelBonus() {
  const Long largestScore = StatLargestScore;
  const Long blocks = StatBlocksExploded;
  // StatLongestCombo is widened before it is multiplied, and largestScore is already Long, so
  // every product is formed in 64 bits.
  return largestScore + largestScore * StatLargestArea + 100 * blocks +
         static_cast<Long>(StatLongestCombo) * 100 * blocks;
}

void AddLevelBonusToTotal() {
  Score += ComputeLevelBonus();
}

void UpdateResultsFireworks() {
  // UpdateResultsClick reads this count and ignores clicks until it passes 100.
  LevelClearedTimer++;
  LaunchFireworkWhenDue();
  DrawLevelResults();
}

void DrawLevelResults() {
  StartPhaseOnTime();
  UpdateResultsTally();
  // The scale pulses between 1.0 and 1.5, with a full swing every 360 frames because the timer is
  // read as degrees.
  const float scale = 1.25f + 0.25f * static_cast<float>(SinDegrees(ResultsTimer));
  DrawPhase(scale);
  PngFont::DrawString(TextX, 350, u"LEVEL SCORE", 1, 0, 2, 1.0f);
  DrawNumber(400, FormatThousands(ResultsBaseScore + TallyBonus), scale);
}

void UpdateResultsTally() {
  ResultsTimer++;
  if (ResultsPhase <= 0) return;
  ResultsTickDivider--;
  // The divider goes back to 3 after each tick, so ticks fall on every third frame. Its value
  // carries over between phases and between results screens.
  if (ResultsTickDivider >= 1) return;
  ResultsTickDivider = 3;
  TallyValue += TallyStep;
  if (TallyValue > TallyTarget) TallyValue = TallyTarget;
  // The note plays only while the value is still below the target, so the tick that reaches the
  // target is silent, as is phase 1's single tick.
  if (TallyValue < TallyTarget) PlayCursorSound(0);
}

void ResetLevelStats() {
  ClearLevelStats();
  TallyValue = 0;
  TallyTarget = 0;
  TallyStep = 0;
}
