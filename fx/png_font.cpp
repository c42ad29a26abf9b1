/*
 * Draws text with four bitmap font sheets of 47 cells each. The sheets load through the image
 * preloader: BeginInit starts one batch, and Init finishes it and clears the handle, so a later
 * BeginInit would start a new batch. DrawString lower-cases each UTF-16 unit, maps it to a cell
 * with sortchar and draws the cells left to right, 27 pixels times scale apart.
 */
#include "fx/png_font.h"

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/image_preload.h"
#include "platform/images.h"

TImage* FontSheet1 = nullptr;
TImage* FontSheet2 = nullptr;
TImage* FontSheet3 = nullptr;
TImage* FontSheet4 = nullptr;

namespace {

constexpr int32_t kAdvance = 27;
constexpr int32_t kCellCount = 47;

// Any font number other than 2, 3 or 4 falls back to sheet 1.
TImage* SheetOfFont(int32_t font) {
  switch (font) {
    case 2:
      return FontSheet2;
    case 3:
      return FontSheet3;
    case 4:
      return FontSheet4;
    default:
      return FontSheet1;
  }
}

// A to Z and the accented Latin-1 capitals (not the multiplication sign) to lower case.
int32_t LowerCase(int32_t code) {
  if (code >= 'A' && code <= 'Z') return code + 32;
  // Example: 0xC9 becomes 0xE9, which sortchar does not list, so accented letters draw cell 0.
  if (code >= 0xC0 && code <= 0xDE && code != 0xD7) return code + 32;
  return code;
}

// The sheets BeginInit is decoding, until Init takes them.
ImageBatch* SheetsDecoding = nullptr;

std::vector<ImageLoad> SheetLoads() {
  std::vector<ImageLoad> loads;
  TImage** sheets[] = {&FontSheet1, &FontSheet2, &FontSheet3, &FontSheet4};
  for (int font = 1; font <= 4; ++font) {
    // Each load names the pointer to fill, the picture of font N, filtered sampling and 47 cells.
    loads.push_back(ImageLoad{sheets[font - 1],
                              "incbin::gfx/fontset" + std::to_string(font) + ".png", kImageFiltered,
                              kCellCount});
  }
  return loads;
}

}  // namespace

void PngFont::BeginInit() {
  if (!SheetsDecoding) SheetsDecoding = BeginImageLoads(SheetLoads());
}

int32_t PngFont::Init() {
  BeginInit();
  FinishImageLoads(SheetsDecoding);
  SheetsDecoding = nullptr;
  return 0;
}

int32_t PngFont::DrawString(int32_t x, int32_t y, const String& text, int32_t align,
                            int32_t /*fifth*/, int32_t font, float scale) {
  const int32_t n = static_cast<int32_t>(text.size());
  TImage* sheet = SheetOfFont(font);
  SetBlendMode(kBlendAlpha);
  SetScale(scale, scale);
  SetAlpha(1.0f);
  SetRotation(0);
  float start = static_cast<float>(x);
  if (align == 1) {
    // Example: "abc" at scale 2 has n * 27 / 2 = 40 after integer division, so the glyphs start at
    // x - 80 and follow at x - 26 and x + 28.
    start = x - static_cast<float>(n * kAdvance / 2) * scale;
  } else if (align == -1) {
    // This offset ignores scale: "abc" starts at x - 81 at any scale.
    start = static_cast<float>(x - n * kAdvance);
  }
  for (int32_t i = 0; i < n; ++i) {
    // Characters are lower-cased before lookup, so 'A' draws the same cell as 'a' (cell 10).
    const int32_t cell = sortchar(LowerCase(text[i]));
    DrawImage(sheet, start + static_cast<float>(i * kAdvance) * scale, static_cast<float>(y), cell);
  }
  return 0;
}

float PngFont::Return_len(const String& text, float scale) {
  // This matches DrawString's step: n glyphs of 27 pixels each, times scale.
  return static_cast<float>(static_cast<int32_t>(text.size()) * kAdvance) * scale;
}

int32_t PngFont::sortchar(int32_t code) {
  // Letters take cells 10 to 35 ('a' is 97, minus 87 gives 10), digits take 0 to 9, punctuation 36
  // to 45, and space the last cell, 46. Unknown codes share cell 0 with '0'.
  if (code >= 'a' && code <= 'z') return code - 87;
  if (code >= '0' && code <= '9') return code - 48;
  switch (code) {
    case '.':
      return 36;
    case ',':
      return 37;
    case ':':
      return 38;
    case '-':
      return 39;
    case '/':
      return 40;
    case '(':
      return 41;
    case ')':
      return 42;
    case '+':
      return 43;
    case '!':
      return 44;
    case '?':
      return 45;
    case ' ':
      return 46;
    default:
      return 0;
  }
}
