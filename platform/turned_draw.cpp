#include "platform/internal/turned_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// pixman's bilinear weights have 7 bits.
constexpr int kWeightBits = 7;
constexpr pixman_fixed_t kHalf = pixman_fixed_1 / 2;

struct Picture {
  const uint32_t* pixels;
  int stride;  // in pixels
  int width;
  int height;

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  uint32_t At(int x, int y) const { return Inside(x, y) ? pixels[y * stride + x] : 0; }
};

// The four picture pixels around a sample point (the left ones in the low halves) and the
// point's weights towards the right and the bottom ones.
struct Footprint {
  uint64_t top = 0;
  uint64_t bottom = 0;
  uint32_t dx = 0;
  uint32_t dy = 0;
};

// False where the whole footprint is clear, so that the point adds nothing. Unfiltered, the
// nearest pixel stands in the top left with all the weight.
bool FootprintAt(const Picture& p, bool filtered, pixman_fixed_t u, pixman_fixed_t v,
                 Footprint* f) {
  if (!filtered) {
    f->top = p.At(pixman_fixed_to_int(u - pixman_fixed_e), pixman_fixed_to_int(v - pixman_fixed_e));
    return f->top != 0;
  }
  u -= kHalf;
  v -= kHalf;
  f->dx = (u >> (16 - kWeightBits)) & ((1 << kWeightBits) - 1);
  f->dy = (v >> (16 - kWeightBits)) & ((1 << kWeightBits) - 1);
  int x = pixman_fixed_to_int(u);
  int y = pixman_fixed_to_int(v);
  if (x >= 0 && y >= 0 && x + 1 < p.width && y + 1 < p.height) {
    const uint32_t* top = p.pixels + y * p.stride + x;
    std::memcpy(&f->top, top, sizeof f->top);
    std::memcpy(&f->bottom, top + p.stride, sizeof f->bottom);
  } else {
    f->top = p.At(x, y) | uint64_t{p.At(x + 1, y)} << 32;
    f->bottom = p.At(x, y + 1) | uint64_t{p.At(x + 1, y + 1)} << 32;
  }
  return (f->top | f->bottom) != 0;
}

#if defined(__SSE2__)

// Two footprints mixed and blended at a time, eight 16-bit channels side by side.
class RowBlender {
 public:
  RowBlender(const TurnedMask& mask, TurnedBlend blend)
      : mask_(_mm_set_epi16(static_cast<int16_t>(mask.a), static_cast<int16_t>(mask.r),
                            static_cast<int16_t>(mask.g), static_cast<int16_t>(mask.b),
                            static_cast<int16_t>(mask.a), static_cast<int16_t>(mask.r),
                            static_cast<int16_t>(mask.g), static_cast<int16_t>(mask.b))),
        blend_(blend) {}

  void Add(uint32_t* out, const Footprint& f) {
    if (!heldOut_) {
      held_ = f;
      heldOut_ = out;
      return;
    }
    BlendPair(heldOut_, out, MixPair(held_, f));
    heldOut_ = nullptr;
  }

  void Flush() {
    if (heldOut_) BlendPair(heldOut_, heldOut_, MixPair(held_, held_));
    heldOut_ = nullptr;
  }

 private:
  // Each 16-bit lane (0..255) times the factor in the same lane, rounded as pixman rounds.
  static __m128i Times(__m128i x, __m128i factor) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, factor), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  }

  // One footprint's two columns, each mixed down by the vertical weight, then mixed across:
  // exactly the sum of the four pixels times the products of their weights.
  static __m128i Mix(__m128i top, __m128i bottom, const Footprint& f) {
    const int16_t up = static_cast<int16_t>((1 << kWeightBits) - f.dy);
    __m128i column =
        _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(up)),
                      _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<int16_t>(f.dy))));
    // Each channel of the left column beside the same channel of the right one.
    __m128i pairs = _mm_unpacklo_epi16(column, _mm_srli_si128(column, 8));
    const int left = (1 << kWeightBits) - static_cast<int>(f.dx);
    __m128i sum = _mm_madd_epi16(pairs, _mm_set1_epi32(static_cast<int>(f.dx << 16) | left));
    return _mm_srli_epi32(sum, 2 * kWeightBits);
  }

  static __m128i MixPair(const Footprint& a, const Footprint& b) {
    const __m128i zero = _mm_setzero_si128();
    __m128i top = _mm_set_epi64x(static_cast<int64_t>(b.top), static_cast<int64_t>(a.top));
    __m128i bottom = _mm_set_epi64x(static_cast<int64_t>(b.bottom), static_cast<int64_t>(a.bottom));
    __m128i first = Mix(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero), a);
    __m128i second = Mix(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero), b);
    return _mm_packs_epi32(first, second);
  }

  // The two masked samples laid on their target pixels (which may be one and the same).
  void BlendPair(uint32_t* a, uint32_t* b, __m128i samples) const {
    const __m128i zero = _mm_setzero_si128();
    __m128i masked = Times(samples, mask_);
    __m128i below = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(*a)),
                                       _mm_cvtsi32_si128(static_cast<int>(*b)));
    if (blend_ == TurnedBlend::kOver) {
      __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(masked, 0xFF), 0xFF);
      __m128i through = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
      below = _mm_packus_epi16(Times(_mm_unpacklo_epi8(below, zero), through), zero);
    }
    __m128i result = _mm_adds_epu8(below, _mm_packus_epi16(masked, zero));
    *b = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(result, 4)));
    *a = static_cast<uint32_t>(_mm_cvtsi128_si32(result));
  }

  __m128i mask_;
  TurnedBlend blend_;
  Footprint held_;
  uint32_t* heldOut_ = nullptr;
};

#else

// One channel times a factor, both 0..255, rounded as pixman rounds it.
uint32_t Times(uint32_t c, uint32_t a) {
  uint32_t t = c * a + 128;
  return (t + (t >> 8)) >> 8;
}

// All four channels times one factor.
uint32_t TimesEach(uint32_t x, uint32_t a) {
  uint32_t rb = (x & 0xFF00FFu) * a + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  uint32_t ag = ((x >> 8) & 0xFF00FFu) * a + 0x800080u;
  ag = (ag + ((ag >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

uint32_t TimesMask(uint32_t x, const TurnedMask& m) {
  return Times(x >> 24, m.a) << 24 | Times(x >> 16 & 0xFF, m.r) << 16 |
         Times(x >> 8 & 0xFF, m.g) << 8 | Times(x & 0xFF, m.b);
}

// Channel by channel, capped at 255.
uint32_t AddEach(uint32_t x, uint32_t y) {
  uint32_t rb = (x & 0xFF00FFu) + (y & 0xFF00FFu);
  rb = (rb | (0x1000100u - ((rb >> 8) & 0x10001u))) & 0xFF00FFu;
  uint32_t ag = ((x >> 8) & 0xFF00FFu) + ((y >> 8) & 0xFF00FFu);
  ag = (ag | (0x1000100u - ((ag >> 8) & 0x10001u))) & 0xFF00FFu;
  return rb | ag << 8;
}

// The four pixels mixed by their weights (made 8-bit): alpha and blue, then red and green,
// each pair far enough apart in one 64-bit word that the products do not meet.
uint32_t Mix(const Footprint& f) {
  const uint64_t dx = f.dx << (8 - kWeightBits);
  const uint64_t dy = f.dy << (8 - kWeightBits);
  const uint64_t weights[4] = {(256 - dx) * (256 - dy), dx * (256 - dy), (256 - dx) * dy, dx * dy};
  const uint32_t pixels[4] = {static_cast<uint32_t>(f.top), static_cast<uint32_t>(f.top >> 32),
                              static_cast<uint32_t>(f.bottom),
                              static_cast<uint32_t>(f.bottom >> 32)};
  uint64_t alphaBlue = 0, redGreen = 0;
  for (int i = 0; i < 4; ++i) {
    uint64_t p = pixels[i];
    alphaBlue += (p & 0xFF0000FFu) * weights[i];
    redGreen += (((p << 16) & 0xFF00000000ull) | (p & 0xFF00u)) * weights[i];
  }
  uint64_t mixed = (alphaBlue & 0x0000FF0000FF0000ull) | ((redGreen >> 16) & 0xFF00000000ull) |
                   (redGreen & 0xFF000000ull);
  return static_cast<uint32_t>(mixed >> 16);
}

class RowBlender {
 public:
  RowBlender(const TurnedMask& mask, TurnedBlend blend) : mask_(mask), blend_(blend) {}

  void Add(uint32_t* out, const Footprint& f) {
    uint32_t s = TimesMask(Mix(f), mask_);
    uint32_t d = blend_ == TurnedBlend::kOver ? TimesEach(*out, 255 - (s >> 24)) : *out;
    *out = AddEach(d, s);
  }

  void Flush() {}

 private:
  TurnedMask mask_;
  TurnedBlend blend_;
};

#endif

// Narrows [*first, *end) to the steps i at which start + i * step may fall in [low, high),
// keeping one step more on either side: the samplers check each point exactly.
void NarrowToRange(double start, double step, double low, double high, int* first, int* end) {
  if (step == 0) {
    if (start < low || start >= high) *end = *first;
    return;
  }
  double a = (low - start) / step;
  double b = (high - start) / step;
  if (a > b) std::swap(a, b);
  // Both ends stay inside the row: far from the picture a and b run past any int.
  double from = std::min<double>(std::max<double>(*first, std::floor(a) - 1), *end);
  double to = std::min<double>(*end, std::ceil(b) + 1);
  *first = static_cast<int>(from);
  *end = static_cast<int>(std::max(from, to));
}

}  // namespace

bool DrawTurned(pixman_image_t* picture, const pixman_transform_t& transform, bool filtered,
                TurnedBlend blend, const TurnedMask& mask, pixman_image_t* target, int x0, int y0,
                int x1, int y1) {
  pixman_format_code_t format = pixman_image_get_format(target);
  if (pixman_image_get_format(picture) != PIXMAN_a8r8g8b8 ||
      (format != PIXMAN_a8r8g8b8 && format != PIXMAN_x8r8g8b8)) {
    return false;
  }
  Picture source{pixman_image_get_data(picture), pixman_image_get_stride(picture) / 4,
                 pixman_image_get_width(picture), pixman_image_get_height(picture)};
  uint32_t* rows = pixman_image_get_data(target);
  int stride = pixman_image_get_stride(target) / 4;
  // The picture points whose samples can be other than nothing.
  double lowX = filtered ? -kHalf : 1;
  double lowY = lowX;
  double highX = source.width * double(pixman_fixed_1) + (filtered ? kHalf : 1);
  double highY = source.height * double(pixman_fixed_1) + (filtered ? kHalf : 1);
  RowBlender blender(mask, blend);
  pixman_fixed_t stepU = transform.matrix[0][0];
  pixman_fixed_t stepV = transform.matrix[1][0];
  for (int y = y0; y < y1; ++y) {
    // As pixman does: the first pixel's centre through the transform, then one step a pixel.
    pixman_vector_t centre{
        {pixman_int_to_fixed(x0) + kHalf, pixman_int_to_fixed(y) + kHalf, pixman_fixed_1}};
    if (!pixman_transform_point_3d(&transform, &centre)) continue;
    pixman_fixed_t u = centre.vector[0];
    pixman_fixed_t v = centre.vector[1];
    int first = 0, end = x1 - x0;
    NarrowToRange(u, stepU, lowX, highX, &first, &end);
    NarrowToRange(v, stepV, lowY, highY, &first, &end);
    if (first >= end) continue;
    // The same point pixman reaches by adding one step a pixel, wrapping as it does.
    u = static_cast<pixman_fixed_t>(u + int64_t{first} * stepU);
    v = static_cast<pixman_fixed_t>(v + int64_t{first} * stepV);
    uint32_t* out = rows + y * stride + x0;
    for (int i = first; i < end; ++i, u += stepU, v += stepV) {
      Footprint f;
      if (FootprintAt(source, filtered, u, v, &f)) blender.Add(out + i, f);
    }
    blender.Flush();
  }
  return true;
}
