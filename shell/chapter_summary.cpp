#include "shell/chapter_summary.h"

#include "shell/media_set.h"

int32_t IsMultipleOf(int32_t a, int32_t b) {
  return a % b == 0 ? 1 : 0;
}

void InitChapterFade() {
  for (int32_t i = 0; i < LevelsPerChapter; i++) {
    ChapterFadeTarget[i] = 1.0f;
    ChapterFade[i] = 0.0f;
    ChapterDelay[i] = 60 + 35 * i;
  }
}

// The chapter's scores are not shown yet, so none are loaded.
void LoadChapterScores(int32_t, int32_t) {}

// The summary is not built yet.
void DrawChapterSummary(float, float) {}
void UpdateChapterSummary() {}
