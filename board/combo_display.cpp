/*
 * Draws the combo target block and the combo counter and eases their effects on each drawn frame.
 * The state lives in globals: events set the goals (BounceCurrentTarget, the value of Combo), and
 * the draw calls move the current values toward those goals with Lerp, so the easing only runs
 * while these are being drawn.
 */
#include "board/combo_display.h"

#include <algorithm>
#include <string>

#include "board/block_look.h"
#include "board/combo_targets.h"
#include "board/score_display.h"
#include "fx/lerp.h"
#include "fx/png_font.h"
#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

Int TargetFrame = 0;
Int TargetFrameDir = 0;
Float TargetBounce = 0;
Float TargetBounceGoal = 0;
Int TargetBounceTimer = 0;
Float TargetBouncePhase = 0;
Float ComboGlowRotation = 0;
Float ComboGlowScale = 0;
Float ComboGlowScaleGoal = 0;
Float ComboGlowAlpha = 0;
Float ComboGlowAlphaGoal = 0;

namespace {

// The bounce eases in each drawn frame and runs out with its timer.
Float BouncedScale(Float scale) {
  TargetBounce = Lerp(TargetBounce, TargetBounceGoal, 0.05f);
  if (TargetBounce > 0) {
    // The phase steps 6 degrees per bounced draw, so one full swing of the scale takes 60 draws.
    scale = static_cast<Float>(scale * (1 + TargetBounce * SinDegrees(TargetBouncePhase)));
    TargetBouncePhase += 6;
  }
  // The 100 set by BounceCurrentTarget holds the goal for 100 bounced draws, then drops it to 0 so
  // the bounce eases away.
  if (TargetBounceTimer > 0) {
    TargetBounceTimer--;
    if (TargetBounceTimer == 0) TargetBounceGoal = 0;
  }
  return scale;
}

}  // namespace

void DrawComboTarget(Float x, Float y, Int showSize, Float scale, Int index, Float alpha) {
  Int offset = 0;
  // The size count is shown only for targets larger than 2, and the block then moves 8 pixels
  // right to make room for it.
  if (showSize == 1 && TargetSize[0] > 2) {
    offset = 8;
    DrawNumber(static_cast<Int>(x - 44), static_cast<Int>(y), TargetSize[0], 1.0f);
  }
  Float drawX = x + 20;
  // Only the first target bounces and sits close to x; the others are drawn 20 pixels further
  // right.
  if (index == 0) {
    drawX = x + 7 + offset;
    scale = BouncedScale(scale);
  }
  SetBlendMode(kBlendAlpha);
  SetAlpha(alpha);
  SetRotation(0);
  SetScale(scale, scale);
  TImage* block = PlainBlockImage(TargetColour[index]);
  if (block != nullptr) DrawImage(block, drawX, y, TargetFrame);
}

// Frames stay within 0..29: stepping to 30 flips the direction and steps back in the same call, so
// 29 holds for two calls.
void AnimateComboTarget() {
  if (TargetFrameDir == 0) {
    TargetFrame++;
    if (TargetFrame > 29) TargetFrameDir = 1;
  }
  if (TargetFrameDir == 1) {
    TargetFrame--;
    if (TargetFrame == 0) TargetFrameDir = 0;
  }
}

void DrawComboCounter(Float x, Float y) {
  SetBlendMode(kBlendLight);
  SetRotation(ComboGlowRotation);
  SetScale(ComboGlowScale, ComboGlowScale);
  SetAlpha(ComboGlowAlpha);
  DrawImage(ImgRainbow128, x - 4, y, 0);
  // The glow has already been drawn with last frame's values; these steps show from the next
  // frame.
  ComboGlowRotation += 1.3f;
  ComboGlowScale = Lerp(ComboGlowScale, ComboGlowScaleGoal, 0.06f);
  ComboGlowAlpha = Lerp(ComboGlowAlpha, ComboGlowAlphaGoal, 0.13f);
  if (Combo > 1) {
    const String text = u"X " + ToGameString(std::to_string(Combo));
    PngFont::DrawString(static_cast<Int>(x), static_cast<Int>(y), text, 1, -1, 1, 0.4f);
    if (Combo > 2) {
      // Combo 3 gives a scale goal of 0.5 and an alpha goal of 0.3; from Combo 8 they reach the
      // caps of 1.0 and 0.8. At Combo 2 neither branch runs, so the goals stay where they were.
      ComboGlowScaleGoal = std::min(0.2f + 0.1f * static_cast<Float>(Combo), 1.0f);
      ComboGlowAlphaGoal = std::min(0.1f * static_cast<Float>(Combo), 0.8f);
    }
  }
  if (Combo < 2) {
    ComboGlowScaleGoal = 0;
    ComboGlowAlphaGoal = 0;
  }
}

void ResetComboCounter() {
  ComboGlowRotation = 0;
  ComboGlowScale = 0;
  ComboGlowScaleGoal = 0;
  ComboGlowAlpha = 0;
  ComboGlowAlphaGoal = 0;
}

void BounceCurrentTarget() {
  TargetBounceGoal = 0.12f;
  TargetBounceTimer = 100;
}
