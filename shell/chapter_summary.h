// The summary after the fifth level of a chapter: the chapter's level scores fading in.
#pragma once

#include <cstdint>

// 1 when a is a multiple of b (b is never 0).
int32_t IsMultipleOf(int32_t a, int32_t b);
// The five level medals fade in one after another.
void InitChapterFade();
// The signed-in profile's scores of the chapter that begins at firstLevel.
void LoadChapterScores(int32_t profile, int32_t firstLevel);

void DrawChapterSummary(float x, float y);
void UpdateChapterSummary();
