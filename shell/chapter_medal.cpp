/*
 * Draws one summary medal: an optional additive twirl behind it, turning three times as fast as
 * the earth, then the earth at ChapterSpin, then the level and score scaled by the fade, only when
 * the glow is on.
 */
#include "shell/chapter_medal.h"

#include "fx/format_thousands.h"
#include "fx/png_font.h"
#include "media/media_set.h"
#include "platform/graphics.h"
#include "shell/chapter_summary.h"

void DrawMedal(Float alpha, Float size, Float x, Float y, Int level, Int withGlow, Float fade,
               double score) {
  SetRotation(ChapterSpin * 3);
  SetAlpha(alpha);
  if (withGlow != 0) {
    // The glow grows with the fade to twice the medal's size, so size 1 at fade 0.5 gives scale 1.
    const Float glow = 2 * size * fade;
    SetBlendMode(kBlendLight);
    SetScale(glow, glow);
    DrawImage(ImgTwirl1, x, y, 0);
  }
  SetScale(size, size);
  SetBlendMode(kBlendAlpha);
  SetRotation(ChapterSpin);
  DrawImage(ImgMeterEarth, x, y, 0);
  if (withGlow != 0) {
    DrawMedalText(x, y + 10, static_cast<Long>(score), 0.8f * size, 1.0f, level, fade);
  }
}

void DrawMedalText(Float x, Float y, Long score, Float size, Float, Int level, Float fade) {
  PngFont::DrawString(static_cast<Int>(x + 14 * size), static_cast<Int>(y - 55 * size),
                      FormatThousands(level), 1, 0, 2, 0.8f * size * fade);
  PngFont::DrawString(static_cast<Int>(x), static_cast<Int>(y), FormatThousands(score), 1, 0, 3,
                      size * fade);
}
