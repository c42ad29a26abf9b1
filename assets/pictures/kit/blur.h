// Soft blur (three box passes, close to a Gaussian) for glows, halos and blurred words.
#pragma once

#include "pictures/kit/canvas.h"

namespace pic {

// radius in pixels of each box pass; the picture keeps its size (edges fade to clear).
void Blur(Canvas& canvas, int radius);

}  // namespace pic
