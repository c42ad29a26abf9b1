#include "platform/internal/cpu_draw.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/internal/turned_draw.h"

namespace {

pixman_image_t* target = nullptr;

// The pixels whose centres lie in [from, to).
void CoveredPixels(float from, float to, int* first, int* end) {
  *first = static_cast<int>(std::ceil(from - 0.5f));
  *end = static_cast<int>(std::ceil(to - 0.5f));
}

bool ClipToTarget(int* x0, int* y0, int* x1, int* y1) {
  *x0 = std::max(*x0, 0);
  *y0 = std::max(*y0, 0);
  *x1 = std::min(*x1, pixman_image_get_width(target));
  *y1 = std::min(*y1, pixman_image_get_height(target));
  return *x0 < *x1 && *y0 < *y1;
}

uint16_t Wide(uint32_t byte) {
  return static_cast<uint16_t>(byte * 257);
}

pixman_color_t Colour(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return pixman_color_t{Wide(r), Wide(g), Wide(b), Wide(a)};
}

uint32_t Times(uint32_t c, uint32_t a) {
  uint32_t t = c * a + 128;
  return (t + (t >> 8)) >> 8;
}

bool White(const CpuTint& tint) {
  return tint.r == 255 && tint.g == 255 && tint.b == 255;
}

// One composite of the picture over the pixels x0..x1, y0..y1 through an optional mask.
void Composite(pixman_op_t op, pixman_image_t* picture, const pixman_color_t* mask,
               bool componentAlpha, int x0, int y0, int x1, int y1) {
  pixman_image_t* maskImage = nullptr;
  if (mask) {
    maskImage = pixman_image_create_solid_fill(mask);
    if (componentAlpha) pixman_image_set_component_alpha(maskImage, 1);
  }
  pixman_image_composite32(op, picture, maskImage, target, x0, y0, 0, 0, x0, y0, x1 - x0, y1 - y0);
  if (maskImage) pixman_image_unref(maskImage);
}

// The blend modes on pre-multiplied pixels: light adds the tinted picture, alpha blending
// lays it over what is there, solid replaces the pixels with the tinted picture.
void Blend(pixman_image_t* picture, const CpuTint& tint, int x0, int y0, int x1, int y1) {
  uint32_t a = tint.alpha;
  bool white = White(tint);
  switch (tint.blend) {
    case kBlendSolid: {
      pixman_color_t mask = Colour(tint.r, tint.g, tint.b, 255);
      Composite(PIXMAN_OP_SRC, picture, white ? nullptr : &mask, true, x0, y0, x1, y1);
      break;
    }
    case kBlendLight: {
      if (a == 0) return;
      pixman_color_t mask = Colour(Times(tint.r, a), Times(tint.g, a), Times(tint.b, a), a);
      bool plain = white && a == 255;
      Composite(PIXMAN_OP_ADD, picture, plain ? nullptr : &mask, !white, x0, y0, x1, y1);
      break;
    }
    default: {
      if (a == 0) return;
      pixman_color_t mask = Colour(0, 0, 0, a);
      if (white) {
        Composite(PIXMAN_OP_OVER, picture, a == 255 ? nullptr : &mask, false, x0, y0, x1, y1);
        return;
      }
      // A tint changes the colour but not how much of what lies below shows through, which
      // one composite with a per-channel mask cannot say: darken by the alpha, then add.
      Composite(PIXMAN_OP_OUT_REVERSE, picture, &mask, false, x0, y0, x1, y1);
      pixman_color_t tinted = Colour(Times(tint.r, a), Times(tint.g, a), Times(tint.b, a), a);
      Composite(PIXMAN_OP_ADD, picture, &tinted, true, x0, y0, x1, y1);
      break;
    }
  }
}

// Turned draws by light or alpha blending, drawn without pixman's generic path; false for
// the draws that are left to pixman.
bool BlendTurned(pixman_image_t* picture, const pixman_transform_t& transform, bool filtered,
                 const CpuTint& tint, int x0, int y0, int x1, int y1) {
  if (tint.blend == kBlendSolid) return false;
  uint32_t a = tint.alpha;
  if (a == 0) return true;
  TurnedMask mask{a, Times(tint.r, a), Times(tint.g, a), Times(tint.b, a)};
  TurnedBlend blend = tint.blend == kBlendLight ? TurnedBlend::kAdd : TurnedBlend::kOver;
  return DrawTurned(picture, transform, filtered, blend, mask, target, x0, y0, x1, y1);
}

}  // namespace

void SetCpuTarget(pixman_image_t* image) {
  target = image;
}

pixman_image_t* CpuTarget() {
  return target;
}

void CpuDrawPicture(pixman_image_t* picture, int width, int height, bool filtered, float x, float y,
                    float w, float h, float degrees, const CpuTint& tint) {
  if (!target || !picture || w == 0 || h == 0) return;
  int x0, y0, x1, y1;
  double radians = degrees * (M_PI / 180.0);
  double c = std::cos(radians);
  double s = std::sin(radians);
  if (degrees == 0) {
    CoveredPixels(x - std::fabs(w) / 2, x + std::fabs(w) / 2, &x0, &x1);
    CoveredPixels(y - std::fabs(h) / 2, y + std::fabs(h) / 2, &y0, &y1);
  } else {
    double halfW = std::fabs(w) / 2 * std::fabs(c) + std::fabs(h) / 2 * std::fabs(s);
    double halfH = std::fabs(w) / 2 * std::fabs(s) + std::fabs(h) / 2 * std::fabs(c);
    x0 = static_cast<int>(std::floor(x - halfW));
    x1 = static_cast<int>(std::ceil(x + halfW));
    y0 = static_cast<int>(std::floor(y - halfH));
    y1 = static_cast<int>(std::ceil(y + halfH));
  }
  if (!ClipToTarget(&x0, &y0, &x1, &y1)) return;

  // From a surface point to the picture's pixels: back about (x, y), unturned, unscaled.
  double sx = w / width;
  double sy = h / height;
  double m00 = c / sx, m01 = s / sx;
  double m10 = -s / sy, m11 = c / sy;
  double t0 = -(m00 * x + m01 * y) + width / 2.0;
  double t1 = -(m10 * x + m11 * y) + height / 2.0;
  bool unscaled =
      degrees == 0 && sx == 1 && sy == 1 && t0 == std::floor(t0) && t1 == std::floor(t1);
  if (unscaled) {
    pixman_transform_t shift;
    pixman_transform_init_translate(&shift, pixman_int_to_fixed(static_cast<int>(t0)),
                                    pixman_int_to_fixed(static_cast<int>(t1)));
    pixman_image_set_transform(picture, &shift);
    pixman_image_set_filter(picture, PIXMAN_FILTER_NEAREST, nullptr, 0);
  } else {
    pixman_transform_t transform = {
        {{pixman_double_to_fixed(m00), pixman_double_to_fixed(m01), pixman_double_to_fixed(t0)},
         {pixman_double_to_fixed(m10), pixman_double_to_fixed(m11), pixman_double_to_fixed(t1)},
         {0, 0, pixman_fixed_1}}};
    if (degrees != 0 && BlendTurned(picture, transform, filtered, tint, x0, y0, x1, y1)) return;
    pixman_image_set_transform(picture, &transform);
    pixman_image_set_filter(picture, filtered ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                            nullptr, 0);
  }
  // Unturned, the draw covers its rectangle exactly and the edge pixels stretch to its border,
  // as the accelerated renderer samples them; turned, outside the picture is nothing.
  pixman_image_set_repeat(picture, degrees == 0 ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
  Blend(picture, tint, x0, y0, x1, y1);
}

void CpuFillRect(float x, float y, float w, float h, const CpuTint& tint) {
  if (!target) return;
  int x0, y0, x1, y1;
  CoveredPixels(std::min(x, x + w), std::max(x, x + w), &x0, &x1);
  CoveredPixels(std::min(y, y + h), std::max(y, y + h), &y0, &y1);
  if (!ClipToTarget(&x0, &y0, &x1, &y1)) return;
  uint32_t a = tint.alpha;
  pixman_op_t op = PIXMAN_OP_OVER;
  pixman_color_t colour = Colour(Times(tint.r, a), Times(tint.g, a), Times(tint.b, a), a);
  if (tint.blend == kBlendSolid) {
    op = PIXMAN_OP_SRC;
    colour = Colour(tint.r, tint.g, tint.b, 255);
  } else if (tint.blend == kBlendLight) {
    op = PIXMAN_OP_ADD;
  }
  pixman_rectangle16_t rect{static_cast<int16_t>(x0), static_cast<int16_t>(y0),
                            static_cast<uint16_t>(x1 - x0), static_cast<uint16_t>(y1 - y0)};
  pixman_image_fill_rectangles(op, target, &colour, 1, &rect);
}

void CpuClear(uint8_t r, uint8_t g, uint8_t b) {
  if (!target) return;
  pixman_color_t colour = Colour(r, g, b, 255);
  pixman_rectangle16_t rect{0, 0, static_cast<uint16_t>(pixman_image_get_width(target)),
                            static_cast<uint16_t>(pixman_image_get_height(target))};
  pixman_image_fill_rectangles(PIXMAN_OP_SRC, target, &colour, 1, &rect);
}
