// The rectangle bonus: the largest solid rectangle of at least 2 x 2 cells inside a cleared
// area, and its mark on the board (a text sprite and lines of sparks along its edges).
#pragma once

#include "board/board_grids.h"

extern Int LargestRectX;
extern Int LargestRectY;
extern Int LargestRectW;
extern Int LargestRectH;

// Area of the largest rectangle of cells above 0, or 0 when none is 2 x 2 or larger.
Int FindLargestRect(const IntGrid& grid);
void ClearLargestRect();
void SetLargestRect(Int x, Int y, Int w, Int h);
Int CountFilledRun(const IntGrid& grid, Int x, Int y);
Int HasFilledRun(const IntGrid& grid, Int x, Int y, Int n);
Int FindRunTop(const IntGrid& grid, Int x, Int y, Int n);
Int FindRunBottom(const IntGrid& grid, Int x, Int y, Int n);
void ShowLargestRect();
void SparkLine(Float x, Float y, Int dir, Float step, Int count);
