/*
 * Draws numbers in the score font one character at a time: each character gets its own rocking
 * rotation and pulsing alpha from the shared clocks in score.h, and each digit is two frames of
 * the font drawn on the same spot. DrawScore formats the number with separators and keeps a pen
 * position, while DrawNumber places digits by their index.
 */
#include "board/score_display.h"

#include <algorithm>
#include <string>

#include "board/level_state.h"
#include "fx/format_thousands.h"
#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

namespace {

constexpr Int DigitAdvance = 24;
constexpr Int CommaAdvance = 17;

// Every character rocks 30 degrees of phase behind the one before it.
void SetDigitState(Int index, Float alpha) {
  SetBlendMode(kBlendLight);
  SetRotation(static_cast<Float>(20 * SinDegrees(WobbleClock + 30 * index)));
  // The pulse 1 + 0.5 sin is capped at 1, so a digit's alpha runs between 0.5 and 1 times alpha.
  SetAlpha(std::min(static_cast<Float>(1 + 0.5 * SinDegrees(DigitAlphaPhase)), 1.0f) * alpha);
  SetScale(1, 1);
}

void DrawDigit(char16_t c, Float x, Float y) {
  const Int digit = c - u'0';
  DrawImage(ImgFontScore, x, y, digit + 10);
  DrawImage(ImgFontScore, x, y, digit);
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

void DrawScore(Int x, Int y, Long score) {
  if (ScoreTwirlActive == 1) {
    SetBlendMode(kBlendLight);
    SetRotation(ScoreTwirlRotation);
    SetScale(ScoreTwirlScale, ScoreTwirlScale);
    SetAlpha(ScoreTwirlAlpha);
    DrawImage(ImgTwirlScore, static_cast<Float>(x + 60), static_cast<Float>(y + 5), 0);
  }
  const String text = FormatThousands(score);
  Int pen = DigitAdvance;
  for (size_t i = 0; i < text.size(); i++) {
    SetDigitState(static_cast<Int>(i) + 1, 1.0f);
    if (text[i] == u',') {
      // A comma advances the pen without drawing but still takes a rocking index: "1,234" puts its
      // digits at x + 24, 65, 89 and 113.
      pen += CommaAdvance;
    } else if (IsDigit(text[i])) {
      DrawDigit(text[i], static_cast<Float>(x + pen), static_cast<Float>(y));
      pen += DigitAdvance;
    }
  }
}

void DrawNumber(Int x, Int y, Long value, Float alpha) {
  const std::string text = std::to_string(value);
  for (size_t i = 0; i < text.size(); i++) {
    const Int index = static_cast<Int>(i) + 1;
    SetDigitState(index, alpha);
    // A sign takes a slot without being drawn, so -5 draws its 5 at x + 48.
    if (IsDigit(text[i])) {
      DrawDigit(text[i], static_cast<Float>(x + DigitAdvance * index), static_cast<Float>(y));
    }
  }
}

void DrawLevelNumber(Int x, Int y) {
  DrawNumber(x, y, CurrentLevel, 1.0f);
}

void DrawHighScore(Float x, Float y) {
  SetBlendMode(kBlendLight);
  SetAlpha(0.8f);
  SetRotation(0);
  SetScale(1, 1);
  DrawImage(ImgTextHighScore, 59, 10, 0);
  DrawScore(static_cast<Int>(x), static_cast<Int>(y + 19), HighScore);
}
