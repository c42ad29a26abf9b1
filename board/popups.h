// Numbers floating over the play area (a clear's points, its size, its rectangle bonus) in a
// pool of ten slots, and the area number shown beside the hand while a stroke covers its area.
#pragma once

#include "board/board_grids.h"

extern Int AreaNumberValue;
extern Int AreaNumberFading;
extern Float AreaNumberAlpha;

void ClearPopups();
// Takes the first free slot; with none free the popup is dropped.
void SpawnPopup(Int value, Float x, Float y, Int kind);
void UpdatePopups();
void ShowAreaNumber(Int value);
void HideAreaNumber();
void ResetAreaNumber();
