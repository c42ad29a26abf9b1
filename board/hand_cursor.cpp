/*
 * Eases a drawn hand toward the mouse each frame and animates its press. PressMouseHand and
 * ReleaseMouseHand only set a flag. DrawMouseHand moves the hand, steps MouseHandFrame one toward
 * 15 or 0, and draws it. A full press or release therefore takes 15 drawn frames.
 */
#include "board/hand_cursor.h"

#include <algorithm>
#include <string>

#include "board/popups.h"
#include "media/media_set.h"
#include "platform/graphics.h"
#include "platform/input.h"

Float MouseHandX = 0;
Float MouseHandY = 0;
Float MouseHandTargetX = 0;
Float MouseHandTargetY = 0;
Int MouseHandPressed = 0;
Int MouseHandFrame = 0;

namespace {

constexpr Int PressedFrame = 15;

// Halves the gap every frame down to 2 pixels, then creeps 0.1 pixel; never passes the target.
void FollowAxis(Float& hand, Float target) {
  if (target > hand) {
    const Float gap = target - hand;
    // Example: from 40 pixels away the gap shrinks to 20, 10, 5, 2.5 and then 1.25, and the last
    // stretch closes at 0.1 a frame over about 13 more frames.
    hand = std::min(hand + (gap > 2 ? gap / 2 : 0.1f), target);
  }
  if (target < hand) {
    const Float gap = hand - target;
    hand = std::max(hand - (gap > 2 ? gap / 2 : 0.1f), target);
  }
}

}  // namespace

void PressMouseHand() {
  MouseHandPressed = 1;
}

void ReleaseMouseHand() {
  MouseHandPressed = 0;
}

void DrawMouseHand(Int mx, Int my, Int showNumber) {
  MouseHandTargetX = static_cast<Float>(mx);
  MouseHandTargetY = static_cast<Float>(my);
  FollowAxis(MouseHandX, MouseHandTargetX);
  FollowAxis(MouseHandY, MouseHandTargetY);
  if (MouseHandPressed == 1) {
    MouseHandFrame = std::min(MouseHandFrame + 1, PressedFrame);
  } else {
    MouseHandFrame = std::max(MouseHandFrame - 1, 0);
  }
  SetRotation(0);
  SetAlpha(1);
  SetScale(1, 1);
  SetBlendMode(kBlendAlpha);
  // The 23, 19 offset is applied only when drawing, so MouseHandX and MouseHandY equal the mouse
  // position once the hand has caught up; the area number uses the same offset point.
  DrawImage(ImgMouseHand, MouseHandX + 23, MouseHandY + 19, MouseHandFrame);
  if (showNumber == 1) DrawAreaNumber(MouseHandX + 23, MouseHandY + 19);
}

void DrawMouseDebug(Int x, Int y) {
  SetScale(1, 1);
  SetAlpha(1);
  SetRotation(0);
  DrawText("mouse x,y " + std::to_string(GetMouseX()), static_cast<Float>(x),
           static_cast<Float>(y));
  DrawText(std::to_string(GetMouseY()), static_cast<Float>(x + 140), static_cast<Float>(y));
}
