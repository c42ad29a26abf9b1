// One 64 x 64 picture of a block: a glossy body in its colour with the colour's own
// emblem (circle, diamond, triangle, square, star), in the finish of its set, posed for
// one frame of an animation (squash, flash, glint, sweep, charge).
#pragma once

#include "pictures/kit/canvas.h"

struct BlockPose {
  double scale_x = 1, scale_y = 1;  // of the body about the cell centre
  double flash = 0;                 // 0..1 toward white
  double glint = -1;                // diagonal shine across the body, 0..1; < 0 none
  double ring = -1;                 // radius of a ring of light from the emblem; < 0 none
  double ring_strength = 0;
  double emblem_glow = 0;             // 0..1
  double sweep_x = -1, sweep_y = -1;  // a band of light across the body, 0..1; < 0 none
  double sweep_strength = 0;
  double charge = -1;  // phase 0..1 of a special block's charge; < 0 plain
};

// colour 1..5, finish (the block set) 1..3. Draws into the 64 x 64 cell at (left, top).
void DrawBlock(pic::Canvas& canvas, int left, int top, int colour, int finish,
               const BlockPose& pose);
