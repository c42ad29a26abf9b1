/*
 * Checks DrawTurned against pixman's own compositing of the same transformed picture. Each case
 * draws once through pixman into one copy of a patterned target and once through DrawTurned into
 * another copy, and the two must match pixel for pixel. PicturePixels gives a 7x5 premultiplied
 * source. TargetPixels gives an opaque background on which both additive and over blending show.
 * PixmanDraw picks the pixman operators for each blend and tint. A second test checks that a
 * picture far off the target leaves it untouched.
 */
#include "platform/internal/turned_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kPictureWidth = 7;
constexpr int kPictureHeight = 5;
constexpr int kTargetWidth = 41;
constexpr int kTargetHeight = 31;

// Multiplies an 8-bit channel by an 8-bit alpha, rounded as c*a/255. Adding 128 and then t>>8
// before the final shift gives the rounded quotient: 255*255+128 is 65153, plus 254 is 65407, and
// >>8 gives 255.
uint32_t Times(uint32_t c, uint32_t a) {
  uint32_t t = c * a + 128;
  return (t + (t >> 8)) >> 8;
}

// A pre-multiplied picture with clear, half-clear and opaque pixels of differing colours.
std::vector<uint32_t> PicturePixels() {
  std::vector<uint32_t> pixels;
  for (int i = 0; i < kPictureWidth * kPictureHeight; ++i) {
    // Every fifth pixel from index 2 is fully clear; of the rest, indices divisible by 3 are half
    // (128) and the others opaque. Each colour is scaled by its alpha so the picture stays
    // premultiplied.
    uint32_t a = i % 5 == 2 ? 0 : i % 3 == 0 ? 128 : 255;
    uint32_t r = Times((i * 37) % 256, a), g = Times((i * 91) % 256, a), b = Times(200, a);
    pixels.push_back(a << 24 | r << 16 | g << 8 | b);
  }
  return pixels;
}

std::vector<uint32_t> TargetPixels() {
  std::vector<uint32_t> pixels;
  for (int i = 0; i < kTargetWidth * kTargetHeight; ++i) {
    // Alpha is always FF, so the background is opaque. The channels vary with the index, so a
    // pixel that is wrong or offset shows up.
    pixels.push_back(0xFF000000u | ((i * 53) % 256) << 16 | ((i * 17) % 256) << 8 | (i % 256));
  }
  return pixels;
}

pixman_color_t Colour(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  // Spreads an 8-bit value over pixman's 16-bit channel: v*257 maps 0 to 0 and 255 to 65535.
  auto wide = [](uint32_t v) { return static_cast<uint16_t>(v * 257); };
  return pixman_color_t{wide(r), wide(g), wide(b), wide(a)};
}

void Composite(pixman_op_t op, pixman_image_t* picture, const pixman_color_t& mask,
               bool componentAlpha, pixman_image_t* target) {
  // The mask is one solid colour. With component alpha, each of its channels weights the picture's
  // matching channel; without it, only its alpha counts.
  pixman_image_t* maskImage = pixman_image_create_solid_fill(&mask);
  pixman_image_set_component_alpha(maskImage, componentAlpha);
  pixman_image_composite32(op, picture, maskImage, target, 0, 0, 0, 0, 0, 0, kTargetWidth,
                           kTargetHeight);
  pixman_image_unref(maskImage);
}

// What pixman itself makes of the same draw: light adds the masked picture; alpha blending
// lays it over, a tinted one by darkening with its alpha and then adding its colour.
void PixmanDraw(pixman_image_t* picture, TurnedBlend blend, const TurnedMask& mask,
                pixman_image_t* target) {
  pixman_color_t colour = Colour(mask.r, mask.g, mask.b, mask.a);
  // A mask is untinted when its premultiplied r, g and b all equal its alpha, so one alpha value
  // can weight every channel.
  bool tinted = mask.r != mask.a || mask.g != mask.a || mask.b != mask.a;
  if (blend == TurnedBlend::kAdd) {
    Composite(PIXMAN_OP_ADD, picture, colour, tinted, target);
  } else if (!tinted) {
    // An alpha-only mask makes OVER lay the picture over the target scaled by that alpha.
    Composite(PIXMAN_OP_OVER, picture, Colour(0, 0, 0, mask.a), false, target);
  } else {
    // Splitting the draw darkens the target by the picture's alpha times the single mask alpha in
    // every channel. OVER with a component-alpha mask would instead darken each channel by its own
    // tint channel.
    Composite(PIXMAN_OP_OUT_REVERSE, picture, Colour(0, 0, 0, mask.a), false, target);
    Composite(PIXMAN_OP_ADD, picture, colour, true, target);
  }
}

// One draw setup. The turn and per-axis scale build the transform, filtered chooses bilinear or
// nearest sampling, alpha and r, g, b are premultiplied later into the mask, and format is the
// target's.
struct Case {
  const char* name;
  double degrees, scaleX, scaleY;
  bool filtered;
  TurnedBlend blend;
  uint32_t alpha, r, g, b;  // tint
  pixman_format_code_t format;
};

TEST(TurnedDrawTest, DrawsWhatPixmanDrawsForTheSameTransform) {
  // The cases cover both blends, plain and tinted masks, enlarging, shrinking, mirroring through a
  // negative scaleX, an exact unfiltered quarter turn, and a scale of 9 that carries the picture
  // past the target's edges. Two targets carry alpha, so the top byte is compared too.
  const Case cases[] = {
      {"light, filtered, enlarged", 30, 3.5, 3.5, true, TurnedBlend::kAdd, 255, 255, 255, 255,
       PIXMAN_x8r8g8b8},
      {"light, half alpha, tinted", -73, 2.2, 1.6, true, TurnedBlend::kAdd, 100, 200, 50, 10,
       PIXMAN_x8r8g8b8},
      {"alpha, filtered, shrunk", 12.5, 0.8, 0.7, true, TurnedBlend::kOver, 255, 255, 255, 255,
       PIXMAN_a8r8g8b8},
      {"alpha, tinted, mirrored", 200, -3, 2.5, true, TurnedBlend::kOver, 180, 40, 255, 120,
       PIXMAN_x8r8g8b8},
      {"alpha, unfiltered, quarter turn", 90, 4, 4, false, TurnedBlend::kOver, 255, 255, 255, 255,
       PIXMAN_x8r8g8b8},
      {"light, unfiltered, off the edge", 45, 9, 9, false, TurnedBlend::kAdd, 128, 255, 255, 255,
       PIXMAN_a8r8g8b8},
  };
  std::vector<uint32_t> pixels = PicturePixels();
  pixman_image_t* picture = pixman_image_create_bits(PIXMAN_a8r8g8b8, kPictureWidth, kPictureHeight,
                                                     pixels.data(), kPictureWidth * 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // From a target point to the picture: back about the centre (18.5, 14), unturned, unscaled.
    double radians = c.degrees * M_PI / 180;
    // The matrix maps the target to the picture, so it inverts the forward turn and scale: the
    // rotation is transposed and each row is divided by its axis's scale. At 90 degrees and scale
    // 4 this gives m00 0, m01 0.25, m10 -0.25 and m11 0.
    double m00 = std::cos(radians) / c.scaleX, m01 = std::sin(radians) / c.scaleX;
    double m10 = -std::sin(radians) / c.scaleY, m11 = std::cos(radians) / c.scaleY;
    // The translation sends the target point (18.5, 14) to the picture's centre (3.5, 2.5) as t =
    // centre - M*(18.5, 14).
    double t0 = -(m00 * 18.5 + m01 * 14) + kPictureWidth / 2.0;
    double t1 = -(m10 * 18.5 + m11 * 14) + kPictureHeight / 2.0;
    pixman_transform_t transform = {
        {{pixman_double_to_fixed(m00), pixman_double_to_fixed(m01), pixman_double_to_fixed(t0)},
         {pixman_double_to_fixed(m10), pixman_double_to_fixed(m11), pixman_double_to_fixed(t1)},
         {0, 0, pixman_fixed_1}}};
    // The tint channels are premultiplied by alpha: with alpha 100, r 200 becomes Times(200, 100)
    // = 78.
    TurnedMask mask{c.alpha, Times(c.r, c.alpha), Times(c.g, c.alpha), Times(c.b, c.alpha)};

    std::vector<uint32_t> expected = TargetPixels();
    // Both targets start from the same background, so only the two draws can make them differ.
    std::vector<uint32_t> drawn = expected;
    pixman_image_t* reference = pixman_image_create_bits(c.format, kTargetWidth, kTargetHeight,
                                                         expected.data(), kTargetWidth * 4);
    pixman_image_t* target = pixman_image_create_bits(c.format, kTargetWidth, kTargetHeight,
                                                      drawn.data(), kTargetWidth * 4);
    pixman_image_set_transform(picture, &transform);
    pixman_image_set_filter(picture, c.filtered ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                            nullptr, 0);
    // With no repeat, samples outside the picture are clear, so the target pixels they cover stay
    // as they were under both blends.
    pixman_image_set_repeat(picture, PIXMAN_REPEAT_NONE);
    PixmanDraw(picture, c.blend, mask, reference);
    ASSERT_TRUE(DrawTurned(picture, transform, c.filtered, c.blend, mask, target, 0, 0,
                           kTargetWidth, kTargetHeight));

    int changed = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
      // An x8r8g8b8 target's top byte means nothing.
      uint32_t meant = c.format == PIXMAN_x8r8g8b8 ? 0xFFFFFFu : 0xFFFFFFFFu;
      ASSERT_EQ(drawn[i] & meant, expected[i] & meant)
          << "at " << i % kTargetWidth << "," << i / kTargetWidth;
      // Counting pixels that differ from a fresh background means that a case in which neither
      // path drew anything cannot pass just because the two targets match.
      changed += drawn[i] != TargetPixels()[i];
    }
    EXPECT_GT(changed, 20) << "the draw must reach the target";
    pixman_image_unref(reference);
    pixman_image_unref(target);
  }
  pixman_image_unref(picture);
}

// Turned by a hair and placed below the target: the rows would only meet the picture a million
// pixels to the right. Nothing is drawn, and no step is taken out there (a sanitizer build fails
// on an overflowing one).
TEST(TurnedDrawTest, APictureFarOffTheTargetDrawsNothing) {
  std::vector<uint32_t> pixels = PicturePixels();
  pixman_image_t* picture = pixman_image_create_bits(PIXMAN_a8r8g8b8, kPictureWidth, kPictureHeight,
                                                     pixels.data(), kPictureWidth * 4);
  double radians = 0.01 * M_PI / 180;
  // Row 0 maps to picture y = 200 - sin(0.01 degrees) * x. With the sine about 1.75e-4, y drops
  // below the picture's height of 5 only once x passes about 1.1 million.
  pixman_transform_t transform = {
      {{pixman_double_to_fixed(std::cos(radians)), pixman_double_to_fixed(std::sin(radians)), 0},
       {pixman_double_to_fixed(-std::sin(radians)), pixman_double_to_fixed(std::cos(radians)),
        pixman_double_to_fixed(200)},
       {0, 0, pixman_fixed_1}}};
  std::vector<uint32_t> drawn = TargetPixels();
  pixman_image_t* target = pixman_image_create_bits(PIXMAN_x8r8g8b8, kTargetWidth, kTargetHeight,
                                                    drawn.data(), kTargetWidth * 4);
  TurnedMask mask{255, 255, 255, 255};
  EXPECT_TRUE(DrawTurned(picture, transform, true, TurnedBlend::kAdd, mask, target, 0, 0,
                         kTargetWidth, kTargetHeight));
  // The target must equal the untouched background exactly, while DrawTurned still reports true
  // for a draw that lands nowhere.
  EXPECT_EQ(drawn, TargetPixels());
  pixman_image_unref(target);
  pixman_image_unref(picture);
}

}  // namespace
