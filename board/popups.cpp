/*
 * Keeps a fixed pool of score popups in parallel arrays indexed by slot, plus one area number
 * shown while a stroke is painted. SpawnPopup fills the first free slot, and UpdatePopups fades,
 * moves, grows and draws every live slot per call; both digit drawers render numbers with the
 * score font.
 */
#include "board/popups.h"

#include <algorithm>
#include <string>

#include "fx/format_thousands.h"
#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

float PopupX[PopupCount];
float PopupY[PopupCount];
int32_t PopupValue[PopupCount];
int32_t PopupActive[PopupCount];
float PopupAlpha[PopupCount];
float PopupScale[PopupCount];
int32_t PopupKind[PopupCount];

Int AreaNumberValue = 0;
Int AreaNumberFading = 0;
Float AreaNumberAlpha = 1.0f;

namespace {

constexpr Float DigitAdvance = 24;
constexpr Float CommaAdvance = 17;

void DrawPopup(Int i) {
  const Float x = PopupX[i] + 5;
  // Kind 1 grows in place up to scale 9; kind 2 rises 1 pixel a frame and kind 3 rises 0.1, both
  // growing to at most 4.
  switch (PopupKind[i]) {
    case 1:
      PopupScale[i] = std::min(PopupScale[i] + 0.03f, 9.0f);
      DrawScoreDigits(x, PopupY[i] + 25, 0, PopupScale[i], PopupScale[i], PopupValue[i],
                      PopupAlpha[i]);
      break;
    case 2:
      PopupScale[i] = std::min(PopupScale[i] + 0.008f, 4.0f);
      PopupY[i] -= 1;
      DrawWobblyNumber(x, PopupY[i] + 25, PopupValue[i], PopupScale[i], PopupAlpha[i]);
      break;
    case 3:
      PopupScale[i] = std::min(PopupScale[i] + 0.001f, 4.0f);
      PopupY[i] -= 0.1f;
      DrawWobblyNumber(x, PopupY[i] + 25, PopupValue[i], PopupScale[i], PopupAlpha[i]);
      break;
    default:
      break;
  }
}

}  // namespace

void ClearPopups() {
  for (Int i = 0; i < PopupCount; i++) PopupActive[i] = 0;
}

void SpawnPopup(Int value, Float x, Float y, Int kind) {
  // With every slot busy the popup is dropped.
  for (Int i = 0; i < PopupCount; i++) {
    if (PopupActive[i] != 0) continue;
    PopupActive[i] = 1;
    PopupX[i] = x;
    PopupY[i] = y;
    PopupValue[i] = value;
    PopupAlpha[i] = 0.75f;
    PopupScale[i] = 1.0f;
    PopupKind[i] = kind;
    return;
  }
}

// A popup that fades out is still drawn once more, invisibly, in the frame it frees its slot.
void UpdatePopups() {
  for (Int i = 0; i < PopupCount; i++) {
    if (PopupActive[i] != 1) continue;
    // From 0.75 at 0.0025 per call, a popup lives 300 calls.
    PopupAlpha[i] -= 0.0025f;
    if (PopupAlpha[i] < 0) {
      PopupAlpha[i] = 0;
      PopupActive[i] = 0;
    }
    DrawPopup(i);
  }
}

void DrawScoreDigits(Float x, Float y, Float rotation, Float scaleX, Float scaleY, Long value,
                     Float alpha) {
  const std::string text = std::to_string(value);
  // The index counts a minus sign too, so a negative value's digits start one advance further
  // right.
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] < '0' || text[i] > '9') continue;
    SetBlendMode(kBlendLight);
    SetRotation(rotation);
    SetAlpha(alpha);
    SetScale(scaleX, scaleY);
    DrawImage(ImgFontScore, x + static_cast<Float>(i) * DigitAdvance * scaleX, y, text[i] - '0');
  }
}

void DrawWobblyNumber(Float x, Float y, Long value, Float scale, Float alpha) {
  const String text = FormatThousands(value);
  const Int n = static_cast<Int>(text.size());
  // Integer halving: five characters, as in 1,234, give 23 * 5 / 2 = 57, so x0 = x - 57 * scale;
  // the first glyph then sits an unscaled 24 pixels past x0.
  const Float x0 = x - static_cast<Float>(23 * n / 2) * scale;
  Float offset = DigitAdvance;
  for (Int i = 1; i <= n; i++) {
    SetBlendMode(kBlendLight);
    // Each character tilts by at most 10, its phase 30 ahead of its left neighbour's.
    SetRotation(static_cast<Float>(10 * SinDegrees(WobbleClock + 30 * i)));
    SetAlpha(alpha);
    SetScale(scale, scale);
    const char16_t c = text[i - 1];
    Float advance = DigitAdvance;
    // Commas draw nothing but move 17 × scale; other non-digits move 24 × scale.
    if (c == u',') {
      advance = CommaAdvance;
    } else if (c >= u'0' && c <= u'9') {
      DrawImage(ImgFontScore, x0 + offset, y, c - u'0');
    }
    offset += advance * scale;
  }
}

// Fades in from 0 at 0.05 per draw, reaching full after 20 draws.
void ShowAreaNumber(Int value) {
  AreaNumberValue = value;
  AreaNumberFading = 0;
  AreaNumberAlpha = 0;
}

void HideAreaNumber() {
  AreaNumberFading = 1;
}

void ResetAreaNumber() {
  AreaNumberValue = 0;
  AreaNumberFading = 1;
  AreaNumberAlpha = 0;
}

// Alpha changes only when this is called, so the fades run at the drawing rate; a hidden number
// fades out from full in about 34 draws.
void DrawAreaNumber(Float x, Float y) {
  if (AreaNumberFading == 0) {
    AreaNumberAlpha = std::min(AreaNumberAlpha + 0.05f, 1.0f);
  } else {
    AreaNumberAlpha = std::max(AreaNumberAlpha - 0.03f, 0.0f);
  }
  if (AreaNumberAlpha > 0) DrawScoreDigits(x, y, 0, 1, 1, AreaNumberValue, AreaNumberAlpha);
}
