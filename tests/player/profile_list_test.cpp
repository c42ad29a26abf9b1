/*
 * Tests the profiles page's five-row list: which row the mouse height picks, how row places and
 * scales ease toward their targets on each layout call, which glyphs and text cursor the list
 * draws, and how the cursor's light blinks. Each test starts from reset profiles on the test
 * platform; the drawing tests first load the cursor picture and the font, then turn on the draw
 * log and read back image draws by the picture they used.
 */
#include "player/profile_list.h"

#include <gtest/gtest.h>

#include "fx/png_font.h"
#include "media/media_set.h"
#include "platform/embedded_files.h"
#include "platform/images.h"
#include "platform/test_mode.h"
#include "player/name_entry.h"
#include "player/profiles.h"
#include "player/text_cursor.h"
#include "shell/game_main.h"
#include "shell/screen_hooks.h"
#include "tests/support/test_platform.h"

namespace {

class ProfileListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartTestPlatform();
    ResetProfiles();
  }
  static void LoadListPictures() {
    InstallScreenHooks();
    RegisterEmbeddedMedia();
    ImgFontTextCursor = LoadImage("incbin::gfx/fonts/text_cursor.png", kImageFiltered);
    PngFont::Init();
  }
  // Keeps only image draws of the given picture, in the order the log holds them.
  static std::vector<testmode::DrawRecord> DrawsOf(const TImage* image) {
    std::vector<testmode::DrawRecord> found;
    for (const auto& record : testmode::DrawLog()) {
      if (record.kind == testmode::DrawKind::kImage && record.image == image)
        found.push_back(record);
    }
    return found;
  }
};

TEST_F(ProfileListTest, MouseYPicksTheRowAndTheLowerRowWinsOnABorder) {
  struct Case {
    int y;
    int32_t row;
    int32_t over;
  };
  // With the list at 165 and rows 38 apart, row i covers 165+38i-19 through 165+38i+18: row 0 is
  // 146..183, row 4 is 298..336, and heights outside pick no row.
  const Case cases[] = {
      {145, NoProfileRow, 0},
      {146, 0, 1},
      {183, 0, 1},
      {184, 1, 1},
      {203, 1, 1},
      {298, 4, 1},
      {336, 4, 1},
      {337, NoProfileRow, 0},
      {20, NoProfileRow, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    testmode::MoveMouse(700, c.y);  // x plays no part
    EXPECT_EQ(GetProfileRowAt(165), c.row);
    EXPECT_EQ(IsOverProfileList(165), c.over);
  }
}

TEST_F(ProfileListTest, RowsSlideInFromTheLeftAndTheHighlightedRowGrows) {
  // Each call moves a row a tenth of the way to its target: x starts at 0, so 0.1 × 352.5 = 35.25,
  // and highlighted row 2 grows to 1 + 0.1 × 0.07 = 1.007.
  UpdateProfileListLayout(420, 2);
  EXPECT_FLOAT_EQ(ProfileRowTargetX[0], 352.5f);  // "GUEST" centred on 420 at scale 1
  EXPECT_FLOAT_EQ(ProfileRowX[0], 35.25f);
  EXPECT_FLOAT_EQ(ProfileRowTargetScale[2], 1.07f);
  EXPECT_FLOAT_EQ(ProfileRowScale[2], 1.007f);
  EXPECT_FLOAT_EQ(ProfileRowScale[1], 1.0f);

  // A highlight of 9999 matches no row, so every target scale is 1; row 1 settles at 420 − 7 × 27
  // / 2 = 325.5, and "AL" aims for 420 − 27 = 393.
  for (int frame = 0; frame < 300; ++frame) UpdateProfileListLayout(420, 9999);
  EXPECT_NEAR(ProfileRowX[1], 325.5f, 0.01f);
  EXPECT_NEAR(ProfileRowScale[2], 1.0f, 0.001f);
  // A renamed row glides from where it stood toward its new centred place.
  ProfileNames[1] = u"AL";
  UpdateProfileListLayout(420, 9999);
  EXPECT_NEAR(ProfileRowX[1], 325.5f + 0.1f * (393.0f - 325.5f), 0.01f);
}

TEST_F(ProfileListTest, ListDrawsFiveRowsAndTheCursorAfterTheEditedName) {
  LoadListPictures();
  for (int frame = 0; frame < 300; ++frame) UpdateProfileListLayout(420, 9999);
  NameEntryActive = 1;
  EditProfileIndex = 1;
  testmode::SetDrawLog(true);
  DrawProfileList(165, 9999);
  // Row i's glyphs sit at y 165 + 38i, so counting glyphs by height gives each row's name length:
  // five for "GUEST", seven for each "EMPTY n".
  int glyphsOnRow[ProfileCount] = {};
  for (const auto& glyph : DrawsOf(FontSheet2)) {
    for (int i = 0; i < ProfileCount; ++i) glyphsOnRow[i] += glyph.y == 165 + 38 * i ? 1 : 0;
  }
  EXPECT_EQ(glyphsOnRow[0], 5);
  for (int i = 1; i < ProfileCount; ++i) EXPECT_EQ(glyphsOnRow[i], 7);
  const auto cursor = DrawsOf(ImgFontTextCursor);
  ASSERT_EQ(cursor.size(), 1u);
  // The cursor stands at the right end of the centred seven-glyph name on row 1.
  EXPECT_NEAR(cursor[0].x, 420 + 7 * 27 / 2.0f, 0.01f);
  EXPECT_EQ(cursor[0].y, 165 + 8 + 38);
  EXPECT_EQ(cursor[0].blend, 4);

  testmode::ClearDrawLog();
  NameEntryActive = 0;
  DrawProfileList(165, 9999);
  EXPECT_TRUE(DrawsOf(ImgFontTextCursor).empty());
}

// The cursor's light follows a sine of its phase in degrees, held within 0..1.
TEST_F(ProfileListTest, CursorBlinksInDegreesAndItsAlphaIsClamped) {
  LoadListPictures();
  testmode::SetDrawLog(true);
  // Call n draws at 3.5n degrees, so draw 26 is at 91 and draw 77 at 269.5, where the sine passes
  // the clamp at both ends.
  for (int call = 1; call <= 77; ++call) DrawTextCursor(100, 200);
  const auto draws = DrawsOf(ImgFontTextCursor);
  ASSERT_EQ(draws.size(), 77u);
  EXPECT_NEAR(draws[0].alpha, 0.536629f, 1e-5f);  // 0.5 + 0.6 sin 3.5 degrees
  EXPECT_EQ(draws[25].alpha, 1.0f);               // 91 degrees
  EXPECT_EQ(draws[76].alpha, 0.0f);               // 269.5 degrees
  EXPECT_EQ(draws[0].scaleX, 1.0f);
}

}  // namespace
