/*
 * Shows a single rising number. StartFlyingNumber places it, and DrawFlyingNumber both draws and
 * advances it, so it moves only as often as it is drawn. It fades in over 50 frames, starts fading
 * out after frame 230 and reaches 0 near frame 373. It switches off after frame 400.
 */
#include "board/flying_number.h"

#include <algorithm>

#include "board/block_look.h"
#include "board/combo_display.h"
#include "board/score_display.h"
#include "platform/graphics.h"

Int FlyingActive = 0;
Int FlyingColour = 1;
Int FlyingValue = 0;
Float FlyingX = 0;
Float FlyingY = 0;
Float FlyingSpeed = 0;
Float FlyingAlpha = 0;
Int FlyingAge = 0;

void StartFlyingNumber(Int x, Int y, Int colour, Int value) {
  FlyingX = static_cast<Float>(x);
  FlyingY = static_cast<Float>(y);
  FlyingColour = colour;
  FlyingValue = value;
  FlyingSpeed = 0.4f;
  FlyingAlpha = 0;
  FlyingAge = 0;
  FlyingActive = 1;
}

void DrawFlyingNumber() {
  if (FlyingActive != 1) return;
  // The position is read before the move, so each frame draws the number where the previous frame
  // left it.
  const Int x = static_cast<Int>(FlyingX);
  const Int y = static_cast<Int>(FlyingY);
  FlyingY -= FlyingSpeed;
  FlyingSpeed = std::min(FlyingSpeed + 0.01f, 1.0f);
  FlyingAge++;
  if (FlyingAge > 400) FlyingActive = 0;
  if (FlyingAge < 100) FlyingAlpha += 0.02f;
  if (FlyingAge > 230) FlyingAlpha -= 0.007f;
  FlyingAlpha = std::clamp(FlyingAlpha, 0.0f, 1.0f);
  SetBlendMode(kBlendAlpha);
  SetAlpha(FlyingAlpha);
  SetRotation(0);
  SetScale(1, 1);
  TImage* block = PlainBlockImage(FlyingColour);
  if (block != nullptr)
    DrawImage(block, static_cast<Float>(x + 20), static_cast<Float>(y), TargetFrame);
  DrawNumber(x - 60, y, FlyingValue, FlyingAlpha);
}
