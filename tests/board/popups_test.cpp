/*
 * Tests the score popups and the drawn numbers that go with them. The popups live in parallel
 * arrays with a fixed number of slots: SpawnPopup fills the lowest free slot, and UpdatePopups
 * both moves and draws every active slot, so the draw log counts updates. DrawWobblyNumber,
 * DrawScoreDigits and the area number all draw score-font frames, one per digit. The fixture
 * zeroes WobbleClock so that the digit rotations are fixed values.
 */
#include "board/popups.h"

#include <cmath>

#include "board_fixture.h"
#include "picture_fixture.h"

namespace {

class PopupsTest : public BoardTest {
 protected:
  // The draw log starts empty after the font is loaded, so DrawsOf sees only the draws made by the
  // test.
  void SetUp() override {
    BoardTest::SetUp();
    ImgFontScore = TestPicture("score_font");
    WobbleClock = 0;
    StartDrawLog();
  }
};

TEST_F(PopupsTest, FullPoolDropsTheEleventhAndFreedSlotsRefillLowestFirst) {
  // The loop runs PopupCount + 1 times, and the last spawn finds no free slot and is dropped
  // without disturbing the others.
  for (Int i = 0; i <= PopupCount; i++) SpawnPopup(100 + i, 10, 20, 2);
  for (Int i = 0; i < PopupCount; i++) {
    EXPECT_EQ(PopupActive[i], 1);
    EXPECT_EQ(PopupValue[i], 100 + i);
  }
  // Slot 6 is freed before slot 0 to show that refilling follows the slot index, not the order in
  // which slots were freed.
  PopupActive[6] = 0;
  PopupActive[0] = 0;
  SpawnPopup(7, 30, 40, 3);
  EXPECT_EQ(PopupValue[0], 7);
  EXPECT_EQ(PopupKind[0], 3);
  // A new popup starts at alpha 0.75 and scale 1 whatever its kind.
  EXPECT_EQ(PopupAlpha[0], 0.75f);
  EXPECT_EQ(PopupScale[0], 1.0f);
  SpawnPopup(8, 30, 40, 3);
  EXPECT_EQ(PopupValue[6], 8);
}

struct LifeCase {
  Int kind;
  Float rise;   // pixels over 300 updates
  Float scale;  // after 300 updates
  size_t drawsPerUpdate;
};

class PopupLifeTest : public PopupsTest, public ::testing::WithParamInterface<LifeCase> {};

// Each update draws an active popup, so 300 updates log 300 × drawsPerUpdate draws. The 301st
// update frees the slot but still draws it once at alpha 0.
TEST_P(PopupLifeTest, ShowsForThreeHundredUpdatesAndFreesOnTheNext) {
  const LifeCase& c = GetParam();
  SpawnPopup(5, 200, 300, c.kind);
  for (Int i = 0; i < 300; i++) UpdatePopups();
  EXPECT_EQ(PopupActive[0], 1);
  EXPECT_NEAR(300 - PopupY[0], c.rise, 0.01f);
  EXPECT_NEAR(PopupScale[0], c.scale, 0.001f);
  EXPECT_EQ(DrawsOf(ImgFontScore).size(), 300 * c.drawsPerUpdate);

  testmode::ClearDrawLog();
  UpdatePopups();
  EXPECT_EQ(PopupActive[0], 0);
  EXPECT_EQ(PopupAlpha[0], 0.0f);
  // Drawn once more, invisibly, in the update that frees it.
  const std::vector<testmode::DrawRecord> last = DrawsOf(ImgFontScore);
  ASSERT_EQ(last.size(), c.drawsPerUpdate);
  if (c.drawsPerUpdate > 0) {
    EXPECT_EQ(last[0].alpha, 0.0f);
    EXPECT_EQ(last[0].blend, kBlendLight);
    EXPECT_EQ(last[0].y, PopupY[0] + 25);
  }
}

// Kind 1 stays put and grows to scale 9. Kind 2 rises 300 pixels, one per update, and kind 3 rises
// 30. Kind 4 neither moves nor scales, and it is never drawn.
INSTANTIATE_TEST_SUITE_P(Kinds, PopupLifeTest,
                         ::testing::Values(LifeCase{1, 0, 9, 1}, LifeCase{2, 300, 3.4f, 1},
                                           LifeCase{3, 30, 1.3f, 1}, LifeCase{4, 0, 1, 0}));

TEST_F(PopupsTest, WobblyNumberCentresItsDigitsAndLeavesGapsForCommas) {
  DrawWobblyNumber(400, 50, 12000, 2, 0.5f);
  const std::vector<testmode::DrawRecord> draws = DrawsOf(ImgFontScore);
  ASSERT_EQ(draws.size(), 5u);
  // 12000 is written as "12,000" and centred on x = 400, with a half-width of 69 × scale 2.
  const Float x0 = 400 - 69 * 2;
  // Digits are 48 apart (24 × scale 2), and the jump of 82 across the comma is 34 wider than a
  // digit step. The comma itself is not drawn.
  const Float xs[] = {24, 24 + 48, 24 + 130, 24 + 178, 24 + 226};
  const Int frames[] = {1, 2, 0, 0, 0};
  const Int positions[] = {1, 2, 4, 5, 6};  // the comma is the third character
  for (size_t i = 0; i < draws.size(); i++) {
    EXPECT_FLOAT_EQ(draws[i].x, x0 + xs[i]) << i;
    EXPECT_EQ(draws[i].y, 50);
    EXPECT_EQ(draws[i].frame, frames[i]);
    EXPECT_EQ(draws[i].scaleX, 2);
    EXPECT_EQ(draws[i].alpha, 0.5f);
    // Each character leans 10 × sin(30° × its 1-based position), so the positions skip 3, where
    // the comma stands.
    EXPECT_NEAR(draws[i].rotation, 10 * std::sin(30 * positions[i] * M_PI / 180), 1e-4);
  }
}

TEST_F(PopupsTest, WobblyNumberOfOneDigit) {
  DrawWobblyNumber(100, 0, 7, 1.5f, 1);
  const std::vector<testmode::DrawRecord> draws = DrawsOf(ImgFontScore);
  ASSERT_EQ(draws.size(), 1u);
  // A single digit is centred with a half-width of 11 × scale 1.5, and then drawn 24 pixels to the
  // right of that left edge.
  EXPECT_FLOAT_EQ(draws[0].x, 100 - 11 * 1.5f + 24);
  EXPECT_EQ(draws[0].frame, 7);
}

TEST_F(PopupsTest, ScoreDigitsSpreadByTheirScaleWithoutSeparators) {
  DrawScoreDigits(100, 60, 15, 2, 3, 125, 0.4f);
  const std::vector<testmode::DrawRecord> draws = DrawsOf(ImgFontScore);
  ASSERT_EQ(draws.size(), 3u);
  // Digits here start right at the given x and step by 24 × x scale 2 = 48. The rotation and y
  // scale are passed straight through.
  const Float xs[] = {100, 148, 196};
  const Int frames[] = {1, 2, 5};
  for (size_t i = 0; i < draws.size(); i++) {
    EXPECT_EQ(draws[i].x, xs[i]);
    EXPECT_EQ(draws[i].frame, frames[i]);
    EXPECT_EQ(draws[i].rotation, 15);
    EXPECT_EQ(draws[i].scaleY, 3);
  }
}

TEST_F(PopupsTest, AreaNumberFadesInOverTwentyDrawsAndOutOverThirtyFour) {
  ShowAreaNumber(12);
  // Each draw adds 0.05 to alpha, so 19 draws still fall short of 1 and the 20th reaches it
  // exactly.
  for (Int i = 0; i < 19; i++) DrawAreaNumber(10, 20);
  EXPECT_LT(AreaNumberAlpha, 1.0f);
  DrawAreaNumber(10, 20);
  EXPECT_EQ(AreaNumberAlpha, 1.0f);
  const std::vector<testmode::DrawRecord> shown = DrawsOf(ImgFontScore);
  ASSERT_EQ(shown.size(), 40u);  // two digits a frame
  EXPECT_EQ(shown[0].frame, 1);
  EXPECT_EQ(shown[1].frame, 2);
  // The second digit stands 24 pixels right of the first, at 10 + 24.
  EXPECT_EQ(shown[1].x, 34);

  HideAreaNumber();
  // Fading out takes 34 draws, and the draw that brings alpha to 0 no longer draws any digit.
  for (Int i = 0; i < 33; i++) DrawAreaNumber(10, 20);
  EXPECT_GT(AreaNumberAlpha, 0.0f);
  testmode::ClearDrawLog();
  DrawAreaNumber(10, 20);
  EXPECT_EQ(AreaNumberAlpha, 0.0f);
  EXPECT_TRUE(DrawsOf(ImgFontScore).empty());
}

TEST_F(PopupsTest, ShowAfterHideRestartsTheFadeFromNothing) {
  ShowAreaNumber(3);
  for (Int i = 0; i < 10; i++) DrawAreaNumber(0, 0);
  HideAreaNumber();
  // One draw after the hide lowers alpha a little. ShowAreaNumber then resets it to 0, so the next
  // draw gives exactly 0.05, not that value plus 0.05.
  DrawAreaNumber(0, 0);
  ShowAreaNumber(4);
  DrawAreaNumber(0, 0);
  EXPECT_FLOAT_EQ(AreaNumberAlpha, 0.05f);
  EXPECT_EQ(AreaNumberValue, 4);
}

}  // namespace
