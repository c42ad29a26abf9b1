// The hand cursor: 16 frames in one row, from the pointing hand at rest (frame 0) to the
// hand fully pressed (frame 15). The cursor is drawn 23 pixels right of and 19 below the
// mouse, so the fingertip sits at pixel (9, 13) of every frame.
#include "pictures/kit/canvas.h"
#include "pictures/picture_groups.h"
#include "pictures/pointing_hand.h"

using namespace pic;

void MakeMouseHand(PictureSet& set) {
  Canvas sheet(1024, 64);
  for (int f = 0; f < 16; ++f) {
    Canvas cell(64, 64);
    DrawPointingHand(cell, 9, 13, f / 15.0);
    sheet.Draw(cell, 64 * f, 0);
  }
  set.Add("gfx/mousehand.png", sheet, PngType::kRgba);
}
