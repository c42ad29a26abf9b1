/*
 * Tests PngFont::DrawString, glyph lookup and width measurement, plus FormatThousands and Lerp,
 * against the test-mode draw log. Each glyph is one image draw whose frame is the cell index from
 * sortchar and whose x steps by 27 per character at scale 1. All four font sheets load the same
 * white 47-cell picture, so only the sheet handle shows which font was chosen.
 */
#include "fx/png_font.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "fx/format_thousands.h"
#include "fx/lerp.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/test_mode.h"
#include "tests/support/fixture_media.h"
#include "tests/support/test_platform.h"

namespace {

class PngFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartTestPlatform();
    // A width of 3008 gives 47 cells of 64 pixels, one per character in the sortchar order.
    const std::string sheet = RegisterFixture(
        "test/fontsheet.png", EncodeRgb(3008, 64, std::vector<uint8_t>(3008 * 64 * 3, 255)));
    TImage** sheets[] = {&FontSheet1, &FontSheet2, &FontSheet3, &FontSheet4};
    for (TImage** handle : sheets) {
      *handle = LoadImageFrames(sheet, 64, 64, 0, 47, kImageFiltered);
      ASSERT_NE(*handle, nullptr);
    }
    testmode::SetDrawLog(true);
  }

  static std::vector<testmode::DrawRecord> Glyphs() {
    std::vector<testmode::DrawRecord> glyphs;
    for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
      if (draw.kind == testmode::DrawKind::kImage) glyphs.push_back(draw);
    }
    // Clearing the log here means each call returns only the glyphs drawn since the previous call.
    testmode::ClearDrawLog();
    return glyphs;
  }
};

TEST_F(PngFontTest, CentredTextSitsHalfAnAdvanceLeft) {
  PngFont::DrawString(400, 280, u"NEW HIGH SCORE!", 1, 1, 3, 1.0f);
  const std::vector<testmode::DrawRecord> glyphs = Glyphs();
  ASSERT_EQ(glyphs.size(), 15u);
  // Cells are positions in the lowercase order string: 'n' is 10 + 13 = 23, ' ' is 46 and '!' is
  // 44.
  const int cells[15] = {23, 14, 32, 46, 17, 18, 16, 17, 46, 28, 12, 24, 27, 14, 44};
  for (size_t i = 0; i < glyphs.size(); ++i) {
    EXPECT_EQ(glyphs[i].image, FontSheet3);
    EXPECT_EQ(glyphs[i].frame, cells[i]) << i;
    EXPECT_EQ(glyphs[i].x, 198.0f + 27.0f * i) << i;
    EXPECT_EQ(glyphs[i].y, 280.0f);
    EXPECT_EQ(glyphs[i].blend, kBlendAlpha);
    EXPECT_EQ(glyphs[i].alpha, 1.0f);
    EXPECT_EQ(glyphs[i].rotation, 0.0f);
  }
}

struct Placement {
  const char16_t* text;
  int align;
  float scale;
  float firstX;
  float lastX;
};

void PrintTo(const Placement& p, std::ostream* os) {
  *os << ToUtf8(p.text) << " align " << p.align << " scale " << p.scale;
}

class PlacementTest : public PngFontTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlacementTest, StartsWhereTheAlignmentSays) {
  const Placement& p = GetParam();
  PngFont::DrawString(100, 50, p.text, p.align, 1, 1, p.scale);
  const std::vector<testmode::DrawRecord> glyphs = Glyphs();
  ASSERT_FALSE(glyphs.empty());
  EXPECT_FLOAT_EQ(glyphs.front().x, p.firstX);
  EXPECT_FLOAT_EQ(glyphs.back().x, p.lastX);
  EXPECT_EQ(glyphs.front().scaleX, p.scale);
  EXPECT_EQ(glyphs.front().scaleY, p.scale);
}

// The last x is the first x plus three advances of 27 x scale: -8 + 81 x 1.5 = 113.5. For align 7,
// 100 + 13.5 x 3 = 140.5, the same placement as align 0.
INSTANTIATE_TEST_SUITE_P(
    Alignments, PlacementTest,
    ::testing::Values(Placement{u"A", 1, 2.0f, 74.0f, 74.0f},       // 13 x 2 left of x
                      Placement{u"ABCD", -1, 1.5f, -8.0f, 113.5f},  // x - 108 at any scale
                      Placement{u"ABCD", -1, 1.0f, -8.0f, 73.0f},
                      Placement{u"ABCD", 0, 1.0f, 100.0f, 181.0f},
                      Placement{u"ABCD", 7, 0.5f, 100.0f, 140.5f}));

TEST_F(PngFontTest, CaseFontNumberAndFifthArgumentChooseTheSameGlyphs) {
  // Upper- and lowercase input draw the same frames here, even though sortchar itself maps 'A' to
  // cell 0, so DrawString must convert capitals before the lookup.
  PngFont::DrawString(10, 20, u"Level 7: ok?", 0, 1, 1, 1.0f);
  const std::vector<testmode::DrawRecord> mixed = Glyphs();
  PngFont::DrawString(10, 20, u"LEVEL 7: OK?", 0, -1, 9, 1.0f);
  const std::vector<testmode::DrawRecord> capitals = Glyphs();
  ASSERT_EQ(mixed.size(), capitals.size());
  for (size_t i = 0; i < mixed.size(); ++i) {
    EXPECT_EQ(mixed[i].frame, capitals[i].frame) << i;
    EXPECT_EQ(mixed[i].x, capitals[i].x) << i;
    EXPECT_EQ(capitals[i].image, FontSheet1) << "font 9 falls back to font 1";
  }
}

TEST_F(PngFontTest, CharactersWithoutACellDrawAsZero) {
  PngFont::DrawString(0, 0, u"O'\"\u00C9\u00E9", 0, 1, 2, 1.0f);
  const std::vector<testmode::DrawRecord> glyphs = Glyphs();
  ASSERT_EQ(glyphs.size(), 5u);
  // 'O' goes to cell 24, the letter o, while the apostrophe, the double quote and both accented
  // e's have no cell and draw cell 0, the digit zero.
  EXPECT_EQ(glyphs[0].frame, 24);
  for (size_t i = 1; i < glyphs.size(); ++i) EXPECT_EQ(glyphs[i].frame, 0) << i;
}

TEST_F(PngFontTest, EmptyTextDrawsNothingButSetsTheState) {
  SetBlendMode(kBlendLight);
  SetAlpha(0.3f);
  SetRotation(45);
  PngFont::DrawString(0, 0, u"", 1, 1, 1, 1.5f);
  EXPECT_TRUE(Glyphs().empty());
  // Even with nothing to draw, DrawString sets blend to alpha, alpha to 1 and rotation to 0, and
  // leaves the scale it was given.
  EXPECT_EQ(GetBlendMode(), kBlendAlpha);
  EXPECT_EQ(GetAlpha(), 1.0f);
  EXPECT_EQ(GetRotation(), 0.0f);
  EXPECT_EQ(GetScaleX(), 1.5f);
}

TEST(PngFontCells, SortcharMapsEveryCharacterToItsCell) {
  const char16_t* order = u"0123456789abcdefghijklmnopqrstuvwxyz.,:-/()+!? ";
  for (int cell = 0; cell < 47; ++cell) EXPECT_EQ(PngFont::sortchar(order[cell]), cell) << cell;
  EXPECT_EQ(PngFont::sortchar('A'), 0);
  EXPECT_EQ(PngFont::sortchar('\''), 0);
  EXPECT_EQ(PngFont::sortchar(0xE9), 0);
}

TEST(PngFontMeasure, ReturnLenCountsAdvancesOfUtf16Units) {
  // Width is units x 27 x scale: 10 x 27 x 1.2 = 324, and the emoji's two units give 54.
  EXPECT_EQ(PngFont::Return_len(u"ABCDEFGHIJ", 1.2f), 324.0f);
  EXPECT_EQ(PngFont::Return_len(u"", 3.0f), 0.0f);
  EXPECT_EQ(PngFont::Return_len(u"\U0001F600", 1.0f), 54.0f) << "a surrogate pair is two units";
}

struct Grouping {
  int64_t value;
  const char16_t* text;
};

void PrintTo(const Grouping& g, std::ostream* os) {
  *os << g.value;
}

class FormatThousandsTest : public ::testing::TestWithParam<Grouping> {};

TEST_P(FormatThousandsTest, GroupsTextsOfFourToTenCharacters) {
  EXPECT_EQ(FormatThousands(GetParam().value), String(GetParam().text));
}

// Grouping happens only when the text, minus sign included, has 4 to 10 characters. That is why
// -100 gives '-,100', -5 stays as it is, and the 11-digit 10000000000 stays ungrouped.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatThousandsTest,
    ::testing::Values(Grouping{0, u"0"}, Grouping{999, u"999"}, Grouping{1000, u"1,000"},
                      Grouping{123456, u"123,456"}, Grouping{1234567, u"1,234,567"},
                      Grouping{9999999999, u"9,999,999,999"}, Grouping{10000000000, u"10000000000"},
                      Grouping{-5, u"-5"}, Grouping{-100, u"-,100"}, Grouping{-12345, u"-12,345"},
                      Grouping{-123456, u"-,123,456"}));

TEST(LerpTest, StepsPartOfTheWay) {
  EXPECT_EQ(Lerp(0.0f, 1.0f, 0.05f), 0.05f);
  EXPECT_EQ(Lerp(2.0f, 2.0f, 0.7f), 2.0f);
  // The results match a + (b - a) x t: 1 + 2 x 1.5 = 4.
  EXPECT_EQ(Lerp(1.0f, 3.0f, 1.5f), 4.0f) << "t is not clamped";
}

}  // namespace
