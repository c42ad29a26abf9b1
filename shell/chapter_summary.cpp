/*
 * Keeps the summary's per-medal state in file-scope arrays that its functions share.
 * InitChapterFade sets the waits and targets, and the score setters fill ChapterScores.
 * UpdateChapterSummary counts down the waits and eases the fades, and DrawMedalArc places and
 * draws the medals from those fades.
 */
#include "shell/chapter_summary.h"

#include "board/level_state.h"
#include "fx/lerp.h"
#include "platform/clock_random.h"
#include "player/profiles.h"
#include "shell/chapter_medal.h"

float ChapterFadeTarget[ChapterSlotCount];
float ChapterFade[ChapterSlotCount];
int32_t ChapterDelay[ChapterSlotCount];
double ChapterScores[ChapterSlotCount];

Float ChapterSpin = 0;
Int ChapterFirstLevel = 1;

Int IsMultipleOf(Int a, Int b) {
  return a % b == 0 ? 1 : 0;
}

void InitChapterFade() {
  for (Int i = 0; i < LevelsPerChapter; i++) {
    ChapterFadeTarget[i] = 1.0f;
    ChapterFade[i] = 0.0f;
    // Medal i waits 60 + 35i frames, so medal 4 starts after 200.
    ChapterDelay[i] = 60 + 35 * i;
  }
}

void LoadChapterScores(Int profile, Int firstLevel) {
  const double* scores = ProfileLevelScores[profile];
  // Five consecutive entries from firstLevel are read, so firstLevel + 4 must lie inside the
  // profile's table.
  SetChapterScores(scores[firstLevel], scores[firstLevel + 1], scores[firstLevel + 2],
                   scores[firstLevel + 3], scores[firstLevel + 4]);
  ChapterFirstLevel = firstLevel;
}

void SetChapterScores(double s1, double s2, double s3, double s4, double s5) {
  ChapterScores[0] = s1;
  ChapterScores[1] = s2;
  ChapterScores[2] = s3;
  ChapterScores[3] = s4;
  ChapterScores[4] = s5;
}

void DrawChapterSummary(Float x, Float y) {
  // The back ring passes withGlow 0, so its level numbers and scores are never drawn.
  DrawMedalArc(x, y, 0.4f, 0.4f, 6, 0, 0);
  DrawMedalArc(x, y, 1.0f, 1.0f, ChapterFirstLevel, 1, 1);
}

// Drawing comes before the update in a frame, so a medal first shows on the frame after its
// first easing step.
void UpdateChapterSummary() {
  ChapterSpin += 0.1f;
  for (Int i = 0; i < LevelsPerChapter; i++) {
    if (ChapterDelay[i] > 0) ChapterDelay[i]--;
    // Each step closes 5% of the gap, so a fade that starts at 0 is about 0.64 after 20 frames.
    if (ChapterDelay[i] == 0) ChapterFade[i] = Lerp(ChapterFade[i], ChapterFadeTarget[i], 0.05f);
  }
}

// Medal 0 sits at the upper right, and the ring goes on clockwise 72 degrees at a time.
void DrawMedalArc(Float x, Float y, Float scale, Float alpha, Int firstLevel, Int withGlow,
                  Int useFadeAlpha) {
  for (Int i = 0; i < LevelsPerChapter; i++) {
    const Int angle = 72 * i - 35;
    const Float fade = ChapterFade[i];
    const Float medalAlpha = useFadeAlpha == 1 ? fade : alpha;
    // Size grows 0.17 a medal, from 0.6 to 1.28 times scale.
    DrawMedal(medalAlpha, scale * (0.6f + 0.17f * i),
              x + 180 * scale * static_cast<Float>(CosDegrees(angle)),
              y + 150 * scale * static_cast<Float>(SinDegrees(angle)), firstLevel + i, withGlow,
              fade, ChapterScores[i]);
  }
}
