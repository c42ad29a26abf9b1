// The font cells a text is drawn with, to compare against the glyphs in the draw log.
#pragma once

#include <vector>

#include "fx/png_font.h"

inline std::vector<int> GlyphCells(const char16_t* text) {
  std::vector<int> cells;
  for (const char16_t* c = text; *c; c++) cells.push_back(PngFont::sortchar(*c));
  return cells;
}
