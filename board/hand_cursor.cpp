#include "board/hand_cursor.h"

Int MouseHandPressed = 0;

void PressMouseHand() {
  MouseHandPressed = 1;
}
void ReleaseMouseHand() {
  MouseHandPressed = 0;
}

// The hand is not drawn yet.
void DrawMouseHand(Int, Int, Int) {}
