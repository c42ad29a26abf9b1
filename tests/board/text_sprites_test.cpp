/*
 * Tests the floating word sprites, which live in fixed parallel arrays of FloaterCount slots.
 * SpawnFloater takes the first free slot, or drops the request when every slot is in use.
 * UpdateFloaters counts the delay down and then ages, scales, turns, fades and glows each sprite
 * until it frees itself. DrawFloaters draws a blurred twin under the word while it still glows.
 * The big-area case goes through Stroke, which spawns a sprite for large areas.
 */
#include "board/text_sprites.h"

#include "board_fixture.h"
#include "picture_fixture.h"

namespace {

class TextSpritesTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // Every slot is freed so that slot indices and counts start from an empty pool.
    for (Int i = 0; i < FloaterCount; i++) FloaterActive[i] = 0;
  }

  static Int CountOfKind(Int kind) {
    Int count = 0;
    // Only active slots count, because a freed slot keeps its last kind.
    for (Int i = 0; i < FloaterCount; i++) count += FloaterActive[i] == 1 && FloaterKind[i] == kind;
    return count;
  }
};

TEST_F(TextSpritesTest, FullPoolDropsTheRequestAndAFreedSlotIsTakenNext) {
  for (Int i = 0; i < FloaterCount; i++) SpawnFloater(1, i, 0, 100, 0.002f, 0);
  // With every slot in use, this request is dropped, and no slot takes kind 2.
  SpawnFloater(2, 999, 0, 100, 0.002f, 0);
  EXPECT_EQ(CountOfKind(2), 0);
  FloaterActive[12] = 0;
  SpawnFloater(4, 400, 272, 160, 0.009f, 35);
  EXPECT_EQ(FloaterKind[12], 4);
  EXPECT_EQ(FloaterX[12], 400);
  EXPECT_EQ(FloaterY[12], 272);
  EXPECT_EQ(FloaterDelay[12], 35);
  // A new sprite starts turned −2 degrees, fully glowing and invisible, whatever its arguments
  // are.
  EXPECT_EQ(FloaterRotation[12], -2.0f);
  EXPECT_EQ(FloaterGlow[12], 1.0f);
  EXPECT_EQ(FloaterAlpha[12], 0.0f);
}

TEST_F(TextSpritesTest, DelayOfEightyStartsTheSpriteOnItsEightyFirstUpdate) {
  SpawnFloater(6, 196, 188, 140, 0.005f, 80);
  // Delay updates do not age the sprite. The 81st update ages it to 1, grows the scale by the
  // 0.005 passed in, turns it 0.02 degrees, and leaves the delay at −1.
  for (Int i = 0; i < 80; i++) UpdateFloaters();
  EXPECT_EQ(FloaterAge[0], 0);
  EXPECT_EQ(FloaterScale[0], 1.0f);
  UpdateFloaters();
  EXPECT_EQ(FloaterAge[0], 1);
  EXPECT_FLOAT_EQ(FloaterScale[0], 1.005f);
  EXPECT_FLOAT_EQ(FloaterRotation[0], -1.98f);
  EXPECT_EQ(FloaterDelay[0], -1);
}

TEST_F(TextSpritesTest, GlowsInSharpensAndBlursOutAfterItsLife) {
  SpawnFloater(1, 484, 272, 180, 0.002f, 0);
  auto runTo = [](Int age) {
    while (FloaterActive[0] == 1 && FloaterAge[0] < age) UpdateFloaters();
  };
  // Glow stays full until age 30 and falls to nothing by 55. Alpha reaches 1 at age 34.
  runTo(30);
  EXPECT_EQ(FloaterGlow[0], 1.0f);
  runTo(33);
  EXPECT_LT(FloaterAlpha[0], 1.0f);
  runTo(34);
  EXPECT_EQ(FloaterAlpha[0], 1.0f);
  runTo(54);
  EXPECT_GT(FloaterGlow[0], 0.0f);
  runTo(55);
  EXPECT_NEAR(FloaterGlow[0], 0.0f, 1e-5);
  // After its life of 180, alpha drops 0.02 and glow rises 0.05 per update. The sprite frees
  // itself at alpha 0, about 50 updates later.
  runTo(180);
  EXPECT_EQ(FloaterAlpha[0], 1.0f);
  runTo(181);
  EXPECT_FLOAT_EQ(FloaterAlpha[0], 0.98f);
  EXPECT_NEAR(FloaterGlow[0], 0.05f, 1e-5);
  runTo(1000);
  EXPECT_EQ(FloaterActive[0], 0);
  EXPECT_NEAR(FloaterAge[0], 230, 1);  // fades out over 50 updates
  EXPECT_EQ(FloaterAlpha[0], 0.0f);
}

TEST_F(TextSpritesTest, TwinAndWordShareTheAlphaByTheGlow) {
  ImgTextLevel = TestPicture("text_level");
  ImgTextLevelBlur = TestPicture("text_level_blur");
  SpawnFloater(8, 400, 260, 130, 0.004f, 0);
  FloaterAlpha[0] = 1.0f;
  FloaterGlow[0] = 0.25f;
  FloaterScale[0] = 1.5f;
  StartDrawLog();
  DrawFloaters();
  const std::vector<testmode::DrawRecord>& log = testmode::DrawLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].image, ImgTextLevelBlur);
  // At alpha 1 and glow 0.25, the twin gets 0.2 and the word 0.6. At glow 0 the word alone gets
  // 0.8. These numbers fit 0.8 × glow and 0.8 × (1 − glow).
  EXPECT_FLOAT_EQ(log[0].alpha, 0.2f);
  EXPECT_EQ(log[1].image, ImgTextLevel);
  EXPECT_FLOAT_EQ(log[1].alpha, 0.6f);
  for (const testmode::DrawRecord& draw : log) {
    EXPECT_EQ(draw.x, 400);
    EXPECT_EQ(draw.y, 260);
    EXPECT_EQ(draw.scaleX, 1.5f);
    EXPECT_EQ(draw.rotation, -2.0f);
    EXPECT_EQ(draw.blend, kBlendAlpha);
  }

  testmode::ClearDrawLog();
  FloaterGlow[0] = 0;
  DrawFloaters();
  ASSERT_EQ(testmode::DrawLog().size(), 1u);  // no twin once the word is sharp
  EXPECT_FLOAT_EQ(testmode::DrawLog()[0].alpha, 0.8f);
}

struct BigAreaCase {
  Int size;
  Int sprites;
};

class BigAreaTest : public TextSpritesTest, public ::testing::WithParamInterface<BigAreaCase> {};

TEST_P(BigAreaTest, AreaOfSevenOrMoreCallsItExcellent) {
  const Int size = GetParam().size;
  // The row y = 4 holds size cells of colour 4, and the whole row is stroked as one area.
  DrawShape(0, 4, {std::string(size, '#')}, 4);
  std::vector<Cell> cells;
  for (Int x = 0; x < size; x++) cells.push_back({x, 4});
  Stroke(cells);
  EXPECT_EQ(CountOfKind(1), GetParam().sprites);
}

// Six cells give no sprite, and seven or eight give exactly one kind-1 sprite.
INSTANTIATE_TEST_SUITE_P(Sizes, BigAreaTest,
                         ::testing::Values(BigAreaCase{6, 0}, BigAreaCase{7, 1},
                                           BigAreaCase{8, 1}));

}  // namespace
