/*
 * Draws the pulsing name cursor and a small copy at the mouse, each setting scale, rotation, alpha
 * and blend first.
 */
#include "player/text_cursor.h"

#include <cmath>
#include <numbers>

#include "media/media_set.h"
#include "platform/graphics.h"
#include "platform/input.h"

float TextCursorPhase = 0.0f;

void DrawTextCursor(float x, float y) {
  TextCursorPhase += 3.5f;
  // 0.5 + 0.6 sin spans -0.1 to 1.1, so the clamps hold it fully dark and fully lit for a short
  // part of each cycle.
  float alpha = 0.5f + 0.6f * std::sin(TextCursorPhase * std::numbers::pi_v<float> / 180.0f);
  if (alpha < 0.0f) alpha = 0.0f;
  if (alpha > 1.0f) alpha = 1.0f;
  SetScale(1, 1);
  SetRotation(0);
  SetAlpha(alpha);
  SetBlendMode(kBlendLight);
  DrawImage(ImgFontTextCursor, x, y);
}

void DrawCursorAtMouse() {
  SetScale(0.2f, 0.2f);
  SetRotation(0);
  SetAlpha(1);
  SetBlendMode(kBlendLight);
  DrawImage(ImgFontTextCursor, static_cast<float>(GetMouseX()), static_cast<float>(GetMouseY()));
}
