// The game's bitmap font: four sheets of 47 glyph cells, one per colour style, drawn one glyph
// per character at a fixed advance of 27 pixels times the scale.
#pragma once

#include <cstdint>

#include "fx/game_string.h"

struct TImage;

// The sheets of fonts 1 to 4, null until PngFont::Init.
extern TImage* FontSheet1;
extern TImage* FontSheet2;
extern TImage* FontSheet3;
extern TImage* FontSheet4;

class PngFont {
 public:
  // Starts decoding the four sheets on the decoding workers, so that Init only waits for them.
  static void BeginInit();
  // Loads the four sheets in font order (taking the ones BeginInit decoded, if it ran).
  static int32_t Init();
  // One line of text with its glyph centres on y. align 1 centres it on x (the game's own
  // placement: about half an advance left of a true centring), -1 ends the advances at x at
  // scale 1, anything else starts it at x. The fifth argument has no effect. A font outside
  // 1 to 4 draws with font 1. Leaves alpha blending, the scale, alpha 1 and rotation 0 set.
  static int32_t DrawString(int32_t x, int32_t y, const String& text, int32_t align, int32_t fifth,
                            int32_t font, float scale);
  // The distance DrawString advances over the whole text, not its inked width.
  static float Return_len(const String& text, float scale);
  // The cell of one character code; upper-case letters and unknown characters give 0.
  static int32_t sortchar(int32_t code);
};
