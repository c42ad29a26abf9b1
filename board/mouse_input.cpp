/*
 * Holds the stroke handler's button states and resets them together with the platform's.
 */
#include "board/mouse_input.h"

#include "platform/input.h"

int32_t ButtonHeld = 0;
int32_t PrevButtonHeld = 0;

void ResetMouseInput() {
  ButtonHeld = 0;
  PrevButtonHeld = 0;
  ClearMouseState();
}
