// The summary after the fifth level of a chapter: the chapter's five levels as turning earth
// medals on a ring, each with its level number and the player's score there, fading in.
#pragma once

#include <cstdint>

using Int = int32_t;
using Float = float;

constexpr int32_t ChapterSlotCount = 8;
extern float ChapterFadeTarget[ChapterSlotCount];
extern float ChapterFade[ChapterSlotCount];
extern int32_t ChapterDelay[ChapterSlotCount];
extern double ChapterScores[ChapterSlotCount];

// The medals' turn in degrees; never reset, so each summary starts where the last one left.
extern Float ChapterSpin;
// The level of medal 0.
extern Int ChapterFirstLevel;

// 1 when a is a multiple of b (b is never 0).
Int IsMultipleOf(Int a, Int b);
// The five medals fade in one after another, 35 frames apart after a first wait of 60.
void InitChapterFade();
// The profile's scores of the chapter that begins at firstLevel.
void LoadChapterScores(Int profile, Int firstLevel);
void SetChapterScores(double s1, double s2, double s3, double s4, double s5);

// A faint small ring with the full ring over it, centred on (x, y).
void DrawChapterSummary(Float x, Float y);
// One frame: the turn, the waits and the fades.
void UpdateChapterSummary();
// Five medals on an ellipse, each larger than the one before; useFadeAlpha 1 gives each medal
// its own fade as alpha instead of the alpha argument.
void DrawMedalArc(Float x, Float y, Float scale, Float alpha, Int firstLevel, Int withGlow,
                  Int useFadeAlpha);
