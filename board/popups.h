// Numbers floating over the play area (a clear's points, its size, its rectangle bonus) in a
// pool of ten slots, and the area number shown beside the hand while a stroke covers its area.
// Both are drawn digit by digit in the score font with light blending.
#pragma once

#include "board/board_grids.h"
#include "board/score.h"

constexpr int32_t PopupCount = 10;
extern float PopupX[PopupCount];
extern float PopupY[PopupCount];
extern int32_t PopupValue[PopupCount];
extern int32_t PopupActive[PopupCount];
extern float PopupAlpha[PopupCount];
extern float PopupScale[PopupCount];
extern int32_t PopupKind[PopupCount];

extern Int AreaNumberValue;
extern Int AreaNumberFading;
extern Float AreaNumberAlpha;

void ClearPopups();
// Takes the first free slot; with none free the popup is dropped.
void SpawnPopup(Int value, Float x, Float y, Int kind);
// Fades, moves and draws every popup; a popup lives 300 frames and frees its slot on the next.
void UpdatePopups();
// The plain digits, the first centred on (x, y), each turned about its own centre.
void DrawScoreDigits(Float x, Float y, Float rotation, Float scaleX, Float scaleY, Long value,
                     Float alpha);
// The number with "," between groups of three, centred about x, its digits rocking in turn.
void DrawWobblyNumber(Float x, Float y, Long value, Float scale, Float alpha);
void ShowAreaNumber(Int value);
void HideAreaNumber();
void ResetAreaNumber();
// Advances the area number's fade and draws it while it shows at all.
void DrawAreaNumber(Float x, Float y);
