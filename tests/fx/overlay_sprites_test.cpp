/*
 * Tests the rainbow overlay sprites. SpawnRainbowEffect and SpawnRainbow add TRainbow entries to
 * the global RainbowList, UpdateRainbows advances and removes them, and DrawRainbows draws the
 * active ones, which the tests read from the test-mode draw log. Each test gets a new list, so
 * counts start at zero.
 */
#include "fx/overlay_sprites.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fx/entity_rainbow.h"
#include "fx/rainbow_sprite.h"
#include "media/media_set.h"
#include "platform/system.h"
#include "tests/board/picture_fixture.h"

namespace {

class OverlaySpritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testmode::Enable();
    InitPlatformModules();
    RainbowList = new TList<TEntityRainbow>();
  }

  // Returns the sprites in list order, which the tests treat as spawn order, cast to TRainbow so
  // their fields can be read.
  static std::vector<TRainbow*> Sprites() {
    std::vector<TRainbow*> sprites;
    for (const std::shared_ptr<TEntityRainbow>& sprite : *RainbowList) {
      sprites.push_back(static_cast<TRainbow*>(sprite.get()));
    }
    return sprites;
  }
};

TEST_F(OverlaySpritesTest, EachKindSpawnsItsRowsAndKindsWithoutRowsNothing) {
  struct Case {
    Int kind;
    int sprites;
  };
  // Pairs of kind and expected sprite count; kinds 0, 9, 13, 16 and -1 have no rows and must spawn
  // nothing.
  const Case cases[] = {{1, 2},  {2, 3}, {3, 3},  {4, 3},  {5, 2},  {6, 5},
                        {7, 1},  {8, 1}, {10, 1}, {11, 3}, {12, 1}, {14, 1},
                        {15, 1}, {0, 0}, {9, 0},  {13, 0}, {16, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SpawnRainbowEffect(c.kind, 120, 80);
    EXPECT_EQ(CountRainbows(), c.sprites) << "kind " << c.kind;
    for (TRainbow* sprite : Sprites()) {
      EXPECT_EQ(sprite->x, 120.0f);
      EXPECT_EQ(sprite->y, 80.0f);
      EXPECT_EQ(sprite->rot, 200.0f);
    }
    ClearRainbows();
    EXPECT_EQ(CountRainbows(), 0);
  }
}

TEST_F(OverlaySpritesTest, KindSixStaggersItsFiveRowsInTableOrder) {
  SpawnRainbowEffect(6, 0, 0);
  const std::vector<TRainbow*> sprites = Sprites();
  // The list follows the effect's row table: delays rise from 0 to 150, and only the last row is
  // checked for full alpha and a 130-frame lifespan.
  const Int delays[] = {0, 30, 60, 100, 150};
  const float scales[] = {0.3f, 0.32f, 0.33f, 0.35f, 0.35f};
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(sprites[i]->gfxType, 1);
    EXPECT_EQ(sprites[i]->delayUntilStart, delays[i]) << i;
    EXPECT_EQ(sprites[i]->scale, scales[i]) << i;
  }
  EXPECT_EQ(sprites[4]->maxAlpha, 1.0f);
  EXPECT_EQ(sprites[4]->lifespan, 130);
}

TEST_F(OverlaySpritesTest, TheFaintTrailRingCapsItsAlphaFadesAndLeavesOnTime) {
  SpawnRainbowEffect(7, 400, 300);
  TRainbow* sprite = Sprites().at(0);
  int fullAt = 0, fadeAt = 0, goneAt = 0;
  // The direction is read before each update so the update that flips it from 0 to 1 can be
  // recorded; the loop stops once the sprite has been removed.
  for (int update = 1; update <= 200 && goneAt == 0; update++) {
    const int direction = sprite->fadeDirection;
    UpdateRainbows();
    if (CountRainbows() == 0) {
      goneAt = update;
      break;
    }
    // Exact float comparison holds only if the cap assigns 0.1 itself rather than summing steps up
    // to it.
    if (fullAt == 0 && sprite->fadeAlpha == 0.1f) fullAt = update;
    if (direction == 0 && sprite->fadeDirection == 1) fadeAt = update;
    EXPECT_LT(sprite->scale, 1.3f);
  }
  EXPECT_EQ(fullAt, 15) << "capped at 0.1, not 0.105";
  EXPECT_EQ(fadeAt, 81);
  EXPECT_EQ(goneAt, 95);
}

TEST_F(OverlaySpritesTest, DelaysZeroAndOneStartOnTheFirstUpdateAndLaterOnesOnTheirOwn) {
  SpawnRainbow(1, 0, 300, 0, 0, 0.5f, 1.8f, 0.5f, 0.01f, 3.5f);
  SpawnRainbow(1, 1, 300, 0, 0, 0.5f, 1.8f, 0.5f, 0.01f, 3.5f);
  SpawnRainbow(1, 200, 100, 0, 0, 0.5f, 1.8f, 0.5f, 0.01f, 3.5f);
  const std::vector<TRainbow*> sprites = Sprites();
  for (int update = 1; update <= 200; update++) {
    UpdateRainbows();
    // The third sprite, with delay 200, stays on frame 0 until its delay runs out on update 200.
    EXPECT_EQ(sprites[2]->animFrame, update == 200 ? 1 : 0) << "update " << update;
  }
  EXPECT_EQ(sprites[0]->animFrame, 200);
  // Delay 0 and delay 1 must leave identical state, which shows both started on the first update.
  EXPECT_EQ(sprites[0]->rot, sprites[1]->rot);
  EXPECT_EQ(sprites[0]->scale, sprites[1]->scale);
  EXPECT_EQ(sprites[0]->fadeAlpha, sprites[1]->fadeAlpha);
}

TEST_F(OverlaySpritesTest, TheMeterFullBurstNeverTurns) {
  SpawnRainbowEffect(11, 400, 300);
  for (int update = 1; update <= 150; update++) UpdateRainbows();
  for (TRainbow* sprite : Sprites()) EXPECT_EQ(sprite->rot, 200.0f);
}

TEST_F(OverlaySpritesTest, AWaitingSpriteDrawsNothingAndAnActiveOneItsPictureAdditively) {
  ImgRainbow128Shockwave = TestPicture("shockwave");
  StartDrawLog();
  SpawnRainbow(6, 2, 40, 150, 160, 0.85f, 1.8f, 0.2f, 0.08f, 5.5f);
  // With delay 2 the first update only counts down, so nothing is drawn. The second update
  // activates the sprite and it draws once. The expected rotation 201.8 equals 200 plus the spawn
  // argument 1.8, and the scale 0.28 equals 0.2 plus 0.08.
  UpdateRainbows();
  DrawRainbows();
  EXPECT_TRUE(testmode::DrawLog().empty());
  UpdateRainbows();
  DrawRainbows();
  const std::vector<testmode::DrawRecord> draws = DrawsOf(ImgRainbow128Shockwave);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].blend, kBlendLight);
  EXPECT_EQ(draws[0].x, 150.0f);
  EXPECT_FLOAT_EQ(draws[0].rotation, 201.8f);
  EXPECT_FLOAT_EQ(draws[0].scaleX, 0.28f);
  EXPECT_FLOAT_EQ(draws[0].alpha, 0.007f);
}

TEST_F(OverlaySpritesTest, ASpriteThatLeavesIsNotDrawnAndTheOnesAfterItStillUpdate) {
  ImgRainbow128 = TestPicture("rainbow");
  SpawnRainbow(1, 0, 0, 10, 0, 0.5f, 1, 1, 0, 1);
  SpawnRainbow(1, 0, 50, 20, 0, 0.5f, 1, 1, 0, 1);
  UpdateRainbows();  // the first turns to fading out at once
  StartDrawLog();
  // On this update the first sprite is removed; the second still reaching frame 2 and being the
  // only one drawn shows that removal does not skip the next entry.
  UpdateRainbows();
  DrawRainbows();
  ASSERT_EQ(CountRainbows(), 1);
  EXPECT_EQ(Sprites()[0]->animFrame, 2);
  const std::vector<testmode::DrawRecord> draws = DrawsOf(ImgRainbow128);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].x, 20.0f);
}

TEST_F(OverlaySpritesTest, ASpriteWithoutAPictureLivesItsLifeUnseen) {
  StartDrawLog();
  // Graphic type 9 has no picture, so this sprite updates and leaves within three updates without
  // a single draw.
  SpawnRainbow(9, 0, 1, 0, 0, 0.007f, 0, 1, 0, 1);
  for (int update = 1; update <= 3; update++) {
    UpdateRainbows();
    DrawRainbows();
  }
  EXPECT_TRUE(testmode::DrawLog().empty());
  EXPECT_EQ(CountRainbows(), 0);
}

}  // namespace
