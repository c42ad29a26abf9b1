// The white-gloved pointing hand of the cursor and the tutorial pictures, its fingertip on
// a given point, pressed in by 0 (at rest) to 1 (fully pressed).
#pragma once

#include "pictures/kit/canvas.h"

void DrawPointingHand(pic::Canvas& canvas, double tip_x, double tip_y, double press,
                      double scale = 1);
