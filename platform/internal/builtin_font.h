// The built-in 8 x 16 fixed-width font for printable ASCII, drawn by DrawText.
#pragma once

#include <SDL.h>
#include <pixman.h>

#include <cstdint>

constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 16;

// Rows of one glyph, top first; bit 7 is the leftmost pixel. A code outside 32..126 gives '?'.
const uint8_t* GlyphRows(unsigned char code);
// White glyphs on transparent, all in one row, for the open display (made on first use).
SDL_Texture* BuiltinFontTexture(SDL_Renderer* renderer);
SDL_Rect GlyphRect(unsigned char code);
// One glyph as a picture for the CPU path (made on first use).
pixman_image_t* GlyphPicture(unsigned char code);
