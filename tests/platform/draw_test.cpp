/*
 * Draws into the test platform's frame and reads pixels back. It covers picture masking,
 * filtering, rotation and scale, blend modes, alpha clamping, rectangles, text, the draw log, and
 * drawing with pixels turned off. Pictures are made in memory as PNG fixtures and loaded by their
 * incbin:: address. Each case draws, calls PresentFrame(-1), then samples testmode::PixelAt as
 * 0xRRGGBB. SetUp starts the platform and resets the draw state, so the blend, alpha, rotation,
 * scale and colour start the same in every case.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/internal/builtin_font.h"
#include "platform/test_mode.h"
#include "tests/support/fixture_media.h"
#include "tests/support/test_platform.h"

namespace {

// Pictures filled with one colour (RGB).
TImage* SolidPicture(const std::string& name, int size, uint8_t r, uint8_t g, uint8_t b,
                     int flags = 2) {
  // Builds size * size RGB triples of one colour. Flags default to 2, the filtered load the other
  // cases compare against 0.
  std::vector<uint8_t> pixels;
  for (int i = 0; i < size * size; ++i) pixels.insert(pixels.end(), {r, g, b});
  return LoadImage(RegisterFixture(name, EncodeRgb(size, size, pixels)), flags);
}

void ClearTo(int r, int g, int b) {
  SetClearColor(r, g, b);
  ClearScreen();
}

// Alpha blending, full alpha, no turn, unit scale and a white tint leave a picture's own colours
// as they are.
void ResetState() {
  SetBlendMode(kBlendAlpha);
  SetAlpha(1);
  SetRotation(0);
  SetScale(1, 1);
  SetColor(255, 255, 255);
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartTestPlatform();
    ResetState();
  }
};

TEST_F(DrawTest, MaskingMakesOnlyPureBlackTransparentInPicturesWithoutAlpha) {
  // Left half pure black, right half (1, 1, 1).
  std::vector<uint8_t> rgb;
  for (int i = 0; i < 16; ++i) {
    uint8_t v = (i % 4) < 2 ? 0 : 1;
    rgb.insert(rgb.end(), {v, v, v});
  }
  std::vector<uint8_t> rgba;
  for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), {0, 0, 0, 255});
  // Flags -1 turn black masking on. The same fixture loaded again with 2 is not masked.
  TImage* maskedRgb = LoadImage(RegisterFixture("rgb.png", EncodeRgb(4, 4, rgb)), -1);
  TImage* filteredRgb = LoadImage("incbin::rgb.png", 2);
  TImage* maskedRgba = LoadImage(RegisterFixture("rgba.png", EncodeRgba(4, 4, rgba)), -1);

  ClearTo(200, 0, 0);
  DrawImage(maskedRgb, 102, 102);
  DrawImage(filteredRgb, 202, 102);
  DrawImage(maskedRgba, 302, 102);
  PresentFrame(-1);
  // Pictures are placed by their centre, so the 4 x 4 picture at (102, 102) covers 100..103.
  // Column 100 is pure black and must show the red clear colour 0xC80000, while column 103 keeps
  // its 1, 1, 1.
  EXPECT_EQ(testmode::PixelAt(100, 101), 0xC80000u) << "pure black masked away";
  EXPECT_EQ(testmode::PixelAt(103, 101), 0x010101u) << "near-black stays";
  EXPECT_EQ(testmode::PixelAt(200, 101), 0x000000u) << "unmasked black stays";
  EXPECT_EQ(testmode::PixelAt(300, 101), 0x000000u) << "a picture's own alpha wins";
}

TEST_F(DrawTest, FilteredPicturesScaleSmoothlyAndUnfilteredOnesDoNot) {
  std::vector<uint8_t> pixels = {0, 0, 0, 255, 255, 255};
  std::string url = RegisterFixture("edge.png", EncodeRgb(2, 1, pixels));
  TImage* filtered = LoadImage(url, 2);
  TImage* plain = LoadImage(url, 0);
  ClearTo(0, 0, 255);
  SetScale(16, 16);
  DrawImage(filtered, 100, 100);
  DrawImage(plain, 100, 200);
  PresentFrame(-1);
  // Counts distinct blue levels along a row. The background is blue 255 and the picture black and
  // white, so an unscaled-looking edge gives only 0 and 255, while a smooth edge adds in-between
  // levels.
  auto greyLevels = [](int y) {
    std::set<uint32_t> levels;
    for (int x = 85; x < 115; ++x) levels.insert(testmode::PixelAt(x, y) & 0xFF);
    return levels.size();
  };
  EXPECT_GT(greyLevels(100), 4u);
  EXPECT_EQ(greyLevels(200), 2u);
}

TEST_F(DrawTest, RotationAndScaleTurnThePictureClockwiseAboutItsCentre) {
  // 4 x 2 picture, green except a red top-left pixel.
  std::vector<uint8_t> pixels;
  for (int i = 0; i < 8; ++i) pixels.insert(pixels.end(), {0, 200, 0});
  pixels[0] = 255;
  pixels[1] = 0;
  TImage* image = LoadImage(RegisterFixture("marker.png", EncodeRgb(4, 2, pixels)), 0);
  ClearTo(0, 0, 0);
  SetScale(2, 2);
  SetRotation(90);
  DrawImage(image, 200, 200);
  PresentFrame(-1);
  // Scaled to 8 x 4 and turned a quarter clockwise: 4 wide, 8 high, the red corner top right.
  EXPECT_EQ(testmode::PixelAt(201, 197), 0xFF0000u);
  // After the turn the picture covers x 198..201 and y 196..203. The checks just outside that
  // area, at (199, 195), (199, 204) and (197, 200), must stay black.
  EXPECT_EQ(testmode::PixelAt(199, 197), 0x00C800u);
  EXPECT_EQ(testmode::PixelAt(201, 203), 0x00C800u);
  EXPECT_EQ(testmode::PixelAt(199, 196), 0x00C800u);
  EXPECT_EQ(testmode::PixelAt(199, 195), 0u);
  EXPECT_EQ(testmode::PixelAt(199, 203), 0x00C800u);
  EXPECT_EQ(testmode::PixelAt(199, 204), 0u);
  EXPECT_EQ(testmode::PixelAt(198, 200), 0x00C800u);
  EXPECT_EQ(testmode::PixelAt(197, 200), 0u);
}

TEST_F(DrawTest, BlendModes) {
  TImage* white = SolidPicture("white.png", 8, 255, 255, 255);
  TImage* colour = SolidPicture("colour.png", 8, 10, 200, 30);
  ClearTo(0, 0, 0);
  // Light: two half-bright draws add up to full brightness.
  SetBlendMode(kBlendLight);
  SetColor(128, 128, 128);
  DrawImage(white, 100, 100);
  DrawImage(white, 100, 100);
  SetColor(255, 255, 255);
  // Solid ignores alpha; alpha blending uses it.
  FillRect(190, 90, 40, 20);
  SetBlendMode(kBlendSolid);
  SetAlpha(0.25f);
  DrawImage(colour, 200, 100);
  SetBlendMode(kBlendAlpha);
  DrawImage(colour, 220, 100);
  PresentFrame(-1);
  // Light adds: 128 + 128 exceeds 255 and saturates to white. Solid draws the full 10, 200, 30
  // despite alpha 0.25. Alpha over white gives 0.25 * 10 + 0.75 * 255 = 193.75 and 0.25 * 200 +
  // 0.75 * 255 = 241.25, hence 194 and 241 within 2.
  EXPECT_EQ(testmode::PixelAt(100, 100), 0xFFFFFFu);
  EXPECT_EQ(testmode::PixelAt(200, 100), 0x0AC81Eu);
  uint32_t blended = testmode::PixelAt(220, 100);
  EXPECT_NEAR(static_cast<int>(blended >> 16), 194, 2);
  EXPECT_NEAR(static_cast<int>(blended >> 8 & 0xFF), 241, 2);
}

// Alpha 3 draws as 1, a full white square, and -2 draws as 0, leaving black. Only the draw clamps;
// the stored value does not change.
TEST_F(DrawTest, AlphaIsClampedWhenDrawn) {
  TImage* white = SolidPicture("white.png", 4, 255, 255, 255);
  struct Case {
    float alpha;
    uint32_t expected;
  } cases[] = {{3.0f, 0xFFFFFFu}, {1.0f, 0xFFFFFFu}, {-2.0f, 0x000000u}};
  int x = 50;
  ClearTo(0, 0, 0);
  for (const Case& c : cases) {
    SetAlpha(c.alpha);
    DrawImage(white, static_cast<float>(x), 50);
    x += 20;
  }
  PresentFrame(-1);
  x = 50;
  for (const Case& c : cases) {
    EXPECT_EQ(testmode::PixelAt(x, 50), c.expected) << "alpha " << c.alpha;
    x += 20;
  }
  EXPECT_EQ(GetAlpha(), -2.0f) << "the state keeps the value as set";
}

// Scale 2 by 3 about the top-left corner turns 5 x 5 at (10, 10) into x 10..19 and y 10..24.
// Columns 20 and rows 25 lie outside, and (9, 9) is before the corner.
TEST_F(DrawTest, FillRectScalesAboutItsTopLeftCornerInTheCurrentColour) {
  ClearTo(0, 0, 0);
  SetScale(2, 3);
  SetColor(0, 0, 250);
  FillRect(10, 10, 5, 5);
  PresentFrame(-1);
  EXPECT_EQ(testmode::PixelAt(10, 10), 0x0000FAu);
  EXPECT_EQ(testmode::PixelAt(19, 24), 0x0000FAu);
  EXPECT_EQ(testmode::PixelAt(20, 12), 0u);
  EXPECT_EQ(testmode::PixelAt(12, 25), 0u);
  EXPECT_EQ(testmode::PixelAt(9, 9), 0u);
}

TEST_F(DrawTest, TextUsesTheBuiltInGlyphsAtEightPixelsApart) {
  ClearTo(0, 0, 0);
  SetColor(255, 255, 0);
  DrawText("Hg", 40, 60);
  PresentFrame(-1);
  int lit = 0;
  for (int i = 0; i < 2; ++i) {
    const uint8_t* rows = GlyphRows(static_cast<unsigned char>("Hg"[i]));
    // Text starts at its top-left corner. Row byte bit 0x80 >> x lights column x, and each
    // character is 8 pixels to the right of the one before.
    for (int y = 0; y < kGlyphHeight; ++y) {
      for (int x = 0; x < kGlyphWidth; ++x) {
        bool on = rows[y] & (0x80 >> x);
        lit += on;
        ASSERT_EQ(testmode::PixelAt(40 + i * 8 + x, 60 + y), on ? 0xFFFF00u : 0u)
            << "glyph " << i << " at " << x << "," << y;
      }
    }
  }
  EXPECT_GT(lit, 20);
}

TEST_F(DrawTest, DrawLogKeepsTheFullState) {
  TImage* image = SolidPicture("logged.png", 4, 1, 2, 3);
  testmode::SetDrawLog(true);
  // One frame is presented first, so the logged image records presentedFrames as 1.
  PresentFrame(-1);
  SetBlendMode(kBlendLight);
  SetAlpha(0.5f);
  SetRotation(30);
  SetScale(2, 0.5f);
  SetColor(10, 20, 30);
  DrawImage(image, 5, 6, 0);
  FillRect(1, 2, 3, 4);
  DrawText("hi", 7, 8);
  const auto& log = testmode::DrawLog();
  // Each of the three draws is logged with the state in force at the time.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].kind, testmode::DrawKind::kImage);
  EXPECT_EQ(log[0].image, image);
  EXPECT_EQ(testmode::ImageUrl(log[0].image), "incbin::logged.png");
  EXPECT_EQ(log[0].presentedFrames, 1);
  EXPECT_EQ(log[0].x, 5);
  EXPECT_EQ(log[0].blend, kBlendLight);
  EXPECT_EQ(log[0].alpha, 0.5f);
  EXPECT_EQ(log[0].rotation, 30);
  EXPECT_EQ(log[0].scaleX, 2);
  EXPECT_EQ(log[0].scaleY, 0.5f);
  EXPECT_EQ(log[0].g, 20);
  EXPECT_EQ(log[1].kind, testmode::DrawKind::kRect);
  EXPECT_EQ(log[1].height, 4);
  EXPECT_EQ(log[2].kind, testmode::DrawKind::kText);
  EXPECT_EQ(log[2].text, "hi");
}

TEST_F(DrawTest, WithPixelDrawingOffDrawsAreLoggedAndLeaveTheFrameAsItWas) {
  TImage* image = SolidPicture("unseen.png", 8, 0, 255, 0);
  ClearTo(200, 0, 0);
  PresentFrame(-1);
  testmode::SetPixelDrawing(false);
  testmode::SetDrawLog(true);
  ClearTo(0, 0, 200);
  DrawImage(image, 100, 100);
  FillRect(200, 200, 10, 10);
  DrawText("x", 300, 300);
  PresentFrame(-1);
  // The clear is not among the three entries. The frame keeps its earlier red everywhere even
  // after the blue clear and a present.
  EXPECT_EQ(testmode::DrawLog().size(), 3u);
  for (const auto& [x, y] : {std::pair{5, 5}, {100, 100}, {205, 205}, {302, 302}}) {
    EXPECT_EQ(testmode::PixelAt(x, y), 0xC80000u) << x << ", " << y;
  }
  testmode::SetPixelDrawing(true);
  DrawImage(image, 100, 100);
  PresentFrame(-1);
  EXPECT_EQ(testmode::PixelAt(100, 100), 0x00FF00u);
}

}  // namespace
