/*
 * Turns a line of text into a float coverage mask through FreeType, and then works on such masks:
 * finding their inked bounds, spreading them by a disc, softening them, and painting through them
 * onto a canvas. TextMask places each glyph at a running pen position and keeps the union of their
 * boxes. It then adds every glyph into one mask, and origin_x and baseline_y record where the pen
 * started. Grown and Blurred return masks of the same size and origin as their input. Their
 * results can therefore be painted at the same left and top as the letters they came from.
 */
#include "pictures/kit/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "pictures/kit/blur.h"

namespace pic {
namespace {

const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The library and face are made on the first call and kept in statics, so every TextMask shares
// one face. The size and transform it was last given carry over, which is why TextMask sets both
// each time. It throws runtime_error if FreeType cannot start or the font file cannot be opened.
FT_Face Face() {
  static FT_Library library = nullptr;
  static FT_Face face = nullptr;
  if (!face) {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    if (FT_New_Face(library, kFontPath, 0, &face) != 0) {
      throw std::runtime_error(std::string("cannot open ") + kFontPath);
    }
  }
  return face;
}

struct PlacedGlyph {
  int left, top, width, height;
  std::vector<float> value;
};

}  // namespace

Mask TextMask(const std::string& text, double em_pixels, double x_scale, double tracking,
              int margin) {
  FT_Face face = Face();
  // FreeType takes sizes in 26.6 fixed point, hence the factor of 64. At 72 dpi one point is one
  // pixel, so 11 em pixels becomes 704.
  FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(em_pixels * 64), 72, 72);
  // The matrix is 16.16 fixed point and 0x10000 is 1.0, so only the horizontal axis is scaled. For
  // example, x_scale 0.8 gives 52428.
  FT_Matrix matrix = {static_cast<FT_Fixed>(x_scale * 65536), 0, 0, 0x10000};
  FT_Set_Transform(face, &matrix, nullptr);
  std::vector<PlacedGlyph> glyphs;
  double pen = 0;
  // The bounds start as [0, 1) so the pen origin is always inside them. Text with no ink still
  // gives a mask of 1x1 plus the margins.
  int min_x = 0, max_x = 1, min_y = 0, max_y = 1;
  // Each byte of the string is loaded as its own character code.
  for (unsigned char ch : text) {
    // A glyph that fails to load is skipped without moving the pen.
    if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    // Y grows downward. bitmap_top is the height above the baseline, so rows above the baseline
    // get negative y. The fractional pen is floored before the bearing is added.
    PlacedGlyph g{static_cast<int>(std::floor(pen)) + slot->bitmap_left,
                  -slot->bitmap_top,
                  static_cast<int>(bm.width),
                  static_cast<int>(bm.rows),
                  {}};
    g.value.resize(static_cast<size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        // pitch is the byte length of a bitmap row, which can be longer than its width. The 8-bit
        // levels become 0..1.
        g.value[static_cast<size_t>(y) * g.width + x] = bm.buffer[y * bm.pitch + x] / 255.0f;
      }
    }
    // Glyphs with no bitmap, such as spaces, still move the pen but do not widen the bounds.
    if (g.width > 0) {
      min_x = std::min(min_x, g.left), max_x = std::max(max_x, g.left + g.width);
      min_y = std::min(min_y, g.top), max_y = std::max(max_y, g.top + g.height);
    }
    // advance.x is in 26.6 units, so dividing by 64 gives pixels. Tracking is added after every
    // glyph.
    pen += slot->advance.x / 64.0 + tracking;
    glyphs.push_back(std::move(g));
  }
  Mask mask;
  mask.width = max_x - min_x + 2 * margin;
  mask.height = max_y - min_y + 2 * margin;
  // These shifts put min_x and min_y at `margin`. For example, min_x -2 with margin 8 gives
  // origin_x 10, so the pen's starting point is 10 pixels in.
  mask.origin_x = margin - min_x;
  mask.baseline_y = margin - min_y;
  mask.value.assign(static_cast<size_t>(mask.width) * mask.height, 0.0f);
  for (const PlacedGlyph& g : glyphs) {
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        float& d = mask.value[static_cast<size_t>(g.top + y + mask.baseline_y) * mask.width +
                              g.left + x + mask.origin_x];
        // Where glyphs overlap their coverage adds up, capped at 1.
        d = std::min(1.0f, d + g.value[static_cast<size_t>(y) * g.width + x]);
      }
    }
  }
  return mask;
}

// The box starts inverted (left at width, right at 0) so the first inked pixel sets it. Values of
// 0.02 or less count as blank, which ignores faint anti-aliasing. If nothing passes, the box stays
// inverted with empty set.
InkBox Ink(const Mask& mask) {
  InkBox box{mask.width, mask.height, 0, 0, true};
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.At(x, y) <= 0.02f) continue;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x + 1);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y + 1);
      box.empty = false;
    }
  }
  return box;
}

// Each output pixel is the largest neighbour value within a square of ceil(radius), weighted by
// how far that neighbour lies inside a disc of radius+0.5. For radius 2, a neighbour at distance 2
// counts half and one at distance 2.83 counts nothing. The mask is not enlarged and At reads 0
// outside it, so the margin must leave room for the spread.
Mask Grown(const Mask& mask, double radius) {
  Mask out = mask;
  const int r = static_cast<int>(std::ceil(radius));
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      float best = 0;
      for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
          const float v = mask.At(x + dx, y + dy);
          // The weight is at most 1, so a neighbour no brighter than the current best cannot raise
          // it.
          if (v <= best) continue;
          // Pixels at the rim of the disc count partly, which keeps the outline smooth.
          const double edge = radius + 0.5 - std::sqrt(static_cast<double>(dx * dx + dy * dy));
          best = std::max(best, v * static_cast<float>(std::clamp(edge, 0.0, 1.0)));
        }
      }
      out.value[static_cast<size_t>(y) * mask.width + x] = best;
    }
  }
  return out;
}

// The mask is copied into a canvas's alpha channel so the shared Blur can be used. The blurred
// alpha is then read back and clamped to 0..1.
Mask Blurred(const Mask& mask, int radius) {
  Canvas c(mask.width, mask.height);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) c.At(x, y).a = mask.At(x, y);
  }
  Blur(c, radius);
  Mask out = mask;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      out.value[static_cast<size_t>(y) * mask.width + x] = std::clamp(c.At(x, y).a, 0.0f, 1.0f);
    }
  }
  return out;
}

// Canvas::Over hands the coverage function picture coordinates, so left and top are subtracted to
// read the mask.
void PaintMask(Canvas& canvas, const Mask& mask, int left, int top,
               const std::function<Rgba(float, float)>& colour) {
  canvas.Over(
      left, top, left + mask.width, top + mask.height,
      [&](float x, float y) {
        return mask.At(static_cast<int>(x) - left, static_cast<int>(y) - top);
      },
      colour);
}

// Works like PaintMask, but through Canvas::Add, so the colour is added as light instead of laid
// over the picture.
void AddMask(Canvas& canvas, const Mask& mask, int left, int top,
             const std::function<Rgba(float, float)>& colour) {
  canvas.Add(
      left, top, left + mask.width, top + mask.height,
      [&](float x, float y) {
        return mask.At(static_cast<int>(x) - left, static_cast<int>(y) - top);
      },
      colour);
}

}  // namespace pic
