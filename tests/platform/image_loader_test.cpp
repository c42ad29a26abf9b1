/*
 * Checks picture loading. DecodePng turns each stored colour type and depth into 8-bit RGBA and
 * refuses damaged bytes. LoadImage gives null for undecodable or unregistered addresses, and
 * drawing null draws nothing. LoadImageFrames cuts a sheet into cells row by row, and DecodeImage
 * masks and pre-multiplies while decoding. Fixtures are encoded in memory and registered under
 * incbin:: names, so the loaders read them like files.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/internal/image_store.h"
#include "platform/internal/png_decode.h"
#include "platform/test_mode.h"
#include "tests/support/fixture_media.h"
#include "tests/support/test_platform.h"

namespace {

struct FormatCase {
  const char* name;
  int colourType;
  int bitDepth;
  std::vector<uint8_t> pixels;  // one pixel
  std::vector<uint8_t> palette;
  std::vector<uint8_t> rgba;
  bool hasAlpha;
};

TEST(PngDecode, EveryStoredFormatComesOutAsEightBitRgba) {
  const FormatCase cases[] = {
      {"grey", PNG_COLOR_TYPE_GRAY, 8, {0x7F}, {}, {0x7F, 0x7F, 0x7F, 0xFF}, false},
      {"grey alpha",
       PNG_COLOR_TYPE_GRAY_ALPHA,
       8,
       {0x10, 0x80},
       {},
       {0x10, 0x10, 0x10, 0x80},
       true},
      {"rgb", PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}, {}, {1, 2, 3, 0xFF}, false},
      {"rgb 16-bit",
       PNG_COLOR_TYPE_RGB,
       16,
       {0xAB, 0xCD, 0x12, 0x34, 0xFF, 0xFF},
       {},
       {0xAB, 0x12, 0xFF, 0xFF},
       false},
      {"rgba 16-bit",
       PNG_COLOR_TYPE_RGBA,
       16,
       {0, 0, 0x80, 0, 0xFF, 0, 0x40, 0},
       {},
       {0, 0x80, 0xFF, 0x40},
       true},
      {"palette",
       PNG_COLOR_TYPE_PALETTE,
       8,
       {1},
       {9, 9, 9, 200, 100, 50},
       {200, 100, 50, 0xFF},
       false},
  };
  // 16-bit samples keep their high byte, so 0xABCD becomes 0xAB. Grey is copied into all three
  // channels, and palette index 1 picks the second triple 200, 100, 50. Formats without an alpha
  // channel get 0xFF and hasAlpha false.
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> file = EncodePng(1, 1, c.colourType, c.bitDepth, c.pixels, c.palette);
    DecodedPicture picture;
    ASSERT_TRUE(DecodePng(file.data(), file.size(), &picture));
    EXPECT_EQ(picture.width, 1);
    EXPECT_EQ(picture.height, 1);
    EXPECT_EQ(picture.rgba, c.rgba);
    EXPECT_EQ(picture.hasAlpha, c.hasAlpha);
  }
}

TEST(PngDecode, DamagedFilesAreRefused) {
  std::vector<uint8_t> file = EncodeRgb(8, 8, std::vector<uint8_t>(8 * 8 * 3, 90));
  std::vector<uint8_t> truncated(file.begin(), file.begin() + file.size() / 2);
  std::vector<uint8_t> corrupted = file;
  // The damage runs from byte 40, past the PNG signature and header chunk, and stops before the
  // final 12-byte end chunk, so only the image data is spoiled.
  for (size_t i = 40; i < corrupted.size() - 12; ++i) corrupted[i] ^= 0x5A;
  DecodedPicture picture;
  EXPECT_FALSE(DecodePng(truncated.data(), truncated.size(), &picture));
  EXPECT_FALSE(DecodePng(corrupted.data(), corrupted.size(), &picture));
  EXPECT_FALSE(DecodePng("not a picture", 13, &picture));
  // After three refusals the output still reports no width.
  EXPECT_EQ(picture.width, 0);
}

TEST(LoadImage, UndecodableFileGivesNullAndDrawingNullDrawsNothing) {
  StartTestPlatform();
  std::string url = RegisterFixture("broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
  EXPECT_EQ(LoadImage(url, 2), nullptr);
  EXPECT_EQ(LoadImage("incbin::missing.png", 2), nullptr);
  testmode::SetDrawLog(true);
  // Drawing null must not even reach the draw log.
  DrawImage(nullptr, 10, 10, 0);
  EXPECT_TRUE(testmode::DrawLog().empty());
}

TEST(LoadImageFrames, CellsAreCutRowByRowFromTheFirstCell) {
  StartTestPlatform();
  // A 3 x 2 sheet of 2 x 2 cells; cell i is filled with red 40 * i.
  std::vector<uint8_t> pixels(6 * 4 * 3, 0);
  // Cell i lies at row i / 3 and column i % 3, so pixel (5, 3) is in cell 1 * 3 + 2 = 5 with red
  // 200.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x)
      pixels[(y * 6 + x) * 3] = static_cast<uint8_t>(40 * ((y / 2) * 3 + x / 2));
  }
  // An interlaced file's rows are whole only after its last pass; it is cut the same way.
  for (bool interlaced : {false, true}) {
    SCOPED_TRACE(interlaced ? "interlaced" : "plain");
    std::string url =
        RegisterFixture(interlaced ? "sheet_adam7.png" : "sheet.png",
                        EncodePng(6, 4, PNG_COLOR_TYPE_RGB, 8, pixels, {}, interlaced));
    // Cells of 2 x 2, starting at cell 1 and taking 4, filtered. Strip frame k is therefore sheet
    // cell k + 1.
    TImage* strip = LoadImageFrames(url, 2, 2, 1, 4, 2);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(ImageWidth(strip), 2);
    EXPECT_EQ(ImageHeight(strip), 2);
    ASSERT_EQ(ImageFrameCount(strip), 4);
    for (int k = 0; k < 4; ++k) {
      // Each pixel is opaque ARGB with red 40 * (k + 1) in bits 16..23.
      for (uint32_t argb : strip->frames[k].argb)
        EXPECT_EQ(argb, 0xFF000000u | (40u * (k + 1)) << 16);
    }
    // Starting at cell 3 and taking 4 would need cell 6, but the sheet has only cells 0..5.
    EXPECT_EQ(LoadImageFrames(url, 2, 2, 3, 4, 2), nullptr) << "cells past the sheet";
  }
}

struct PixelCase {
  const char* name;
  std::vector<uint8_t> file;
  int flags;
  uint32_t straight;
  uint32_t premultiplied;
};

// The one decoding pass masks and pre-multiplies as the caller asks, as the CPU path
// composites (each channel times alpha, rounded).
TEST(DecodeImage, PixelsAreMaskedAndPremultipliedInTheDecodingPass) {
  StartTestPlatform();
  // Pre-multiplying half-covered 200, 100, 50 at alpha 128 gives 200 * 128 / 255 = 100.4, 50.2 and
  // 25.1, hence 0x64, 0x32, 0x19. Masked pure black without alpha becomes 0, fully clear. Black
  // with its own alpha is never masked.
  const PixelCase cases[] = {
      {"half-covered colour", EncodeRgba(1, 1, {200, 100, 50, 128}), kImageFiltered, 0x80C86432u,
       0x80643219u},
      {"opaque colour", EncodeRgba(1, 1, {200, 100, 50, 255}), kImageFiltered, 0xFFC86432u,
       0xFFC86432u},
      {"masked black", EncodeRgb(1, 1, {0, 0, 0}), kImageMaskedFiltered, 0, 0},
      {"black, not masked", EncodeRgb(1, 1, {0, 0, 0}), kImageFiltered, 0xFF000000u, 0xFF000000u},
      {"black with alpha of its own", EncodeRgba(1, 1, {0, 0, 0, 255}), kImageMaskedFiltered,
       0xFF000000u, 0xFF000000u},
  };
  for (const PixelCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string url = RegisterFixture(std::string("pixel/") + c.name + ".png", c.file);
    // Each case is decoded both ways, and the image records which way it was made.
    for (bool premultiplied : {false, true}) {
      TImage* image = DecodeImage(url, c.flags, 0, premultiplied);
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(image->premultiplied, premultiplied);
      EXPECT_EQ(image->frames[0].argb[0], premultiplied ? c.premultiplied : c.straight);
    }
  }
}

}  // namespace
