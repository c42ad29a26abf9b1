// The left button as the stroke handler saw it, and the hand-over of the mouse between
// screens and dialogs.
#pragma once

#include <cstdint>

// The left button at this frame's and the previous frame's stroke update.
extern int32_t ButtonHeld;
extern int32_t PrevButtonHeld;

// Forgets the button state, ours and the platform's: a button held through this reads as
// released until it is pressed again.
void ResetMouseInput();
