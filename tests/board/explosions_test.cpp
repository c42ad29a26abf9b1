/*
 * Checks the explosions that follow a clear: how StartExplosions gives each removed cell a wait,
 * how UpdateExplosions ages, grows, fades and sounds each one and throws sparks, and the order
 * DrawExplosions draws them in. ClearedStroke sets up what a clear leaves behind, a stroke path
 * with CellRemoved and BurstColour marks and LastAreaSize, so StartExplosions runs without
 * painting. The last test runs the same path through a real stroke.
 */
#include "board/explosions.h"

#include "board_fixture.h"
#include "fx/entity.h"
#include "fx/sound_effects.h"
#include "picture_fixture.h"

namespace {

class ExplosionsTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // Explosion grids and removal marks start empty, so only cells the test marks can explode.
    ClearExplosions();
    ClearRemoved();
  }

  // The cells of a stroke in painting order, each removed in colour 2.
  static void ClearedStroke(const std::vector<Cell>& cells) {
    // The path is rewritten from index 0; StartExplosions reads it back from the end.
    StrokePathLength = 0;
    for (const Cell& cell : cells) {
      StrokePathX[StrokePathLength] = cell.x;
      StrokePathY[StrokePathLength] = cell.y;
      StrokePathLength++;
      CellRemoved[cell.x][cell.y] = 2;
      BurstColour[cell.x][cell.y] = 2;
    }
    LastAreaSize = static_cast<Int>(cells.size());
  }
};

struct StaggerCase {
  Int length;
  std::vector<Int> waits;  // from the stroke's last cell back to its first
};

class StaggerTest : public ExplosionsTest, public ::testing::WithParamInterface<StaggerCase> {};

TEST_P(StaggerTest, WaitsRunFromTheLastCellBackToTheFirst) {
  const StaggerCase& c = GetParam();
  std::vector<Cell> cells;
  // Cells run along row 0 and wrap to row 1 after column 7.
  for (Int i = 0; i < c.length; i++) cells.push_back({i % BoardColumns, i / BoardColumns});
  ClearedStroke(cells);
  StartExplosions();
  for (Int j = 0; j < c.length; j++) {
    const Cell& cell = cells[c.length - 1 - j];
    EXPECT_EQ(ExplosionActive[cell.x][cell.y], 1);
    EXPECT_EQ(ExplosionDelay[cell.x][cell.y], c.waits[j]) << "cell " << j << " from the end";
  }
}

// Gaps between waits shrink 13, 11, 9, 7, 5, 3, then step by 8 from the eighth cell on, as the
// 10-cell case shows.
INSTANTIATE_TEST_SUITE_P(Lengths, StaggerTest,
                         ::testing::Values(StaggerCase{1, {0}}, StaggerCase{2, {0, 13}},
                                           StaggerCase{8, {0, 13, 24, 33, 40, 45, 48, 56}},
                                           StaggerCase{10,
                                                       {0, 13, 24, 33, 40, 45, 48, 56, 64, 72}}));

TEST_F(ExplosionsTest, RemovedCellsOffThePathExplodeAtOnceAndOthersRunOnUndisturbed) {
  // Its age of 50 must come through StartExplosions unchanged.
  ExplosionActive[0][9] = 1;  // from an earlier clear
  ExplosionAge[0][9] = 50;
  ExplosionDelay[0][9] = 0;
  ClearedStroke({{3, 3}, {4, 3}});
  CellRemoved[6][6] = 1;  // a cell the clear emptied without the stroke passing it
  StartExplosions();
  EXPECT_EQ(ExplosionActive[6][6], 1);
  EXPECT_EQ(ExplosionDelay[6][6], 0);
  // It also starts at scale 0.2 with a rotation somewhere in 0..90.
  EXPECT_EQ(ExplosionScale[6][6], 0.2f);
  EXPECT_GE(ExplosionRotation[6][6], 0);
  EXPECT_LE(ExplosionRotation[6][6], 90);
  EXPECT_EQ(ExplosionAge[0][9], 50);
  // A cell that was not removed gets no explosion.
  EXPECT_EQ(ExplosionActive[5][5], 0);
}

TEST_F(ExplosionsTest, FlaresHoldsShrinksAndEndsAfterAge200) {
  ClearedStroke({{2, 2}});
  StartExplosions();
  const Float rotation = ExplosionRotation[2][2];
  // One update: age 1, alpha 0.17, scale 0.4, and the rotation advances by 2.
  UpdateExplosions();
  EXPECT_EQ(ExplosionAge[2][2], 1);
  EXPECT_FLOAT_EQ(ExplosionAlpha[2][2], 0.17f);
  EXPECT_FLOAT_EQ(ExplosionScale[2][2], 0.4f);
  EXPECT_FLOAT_EQ(ExplosionRotation[2][2], rotation + 2);
  for (Int age = 2; age <= 6; age++) UpdateExplosions();
  // By age 6 the flare reaches full alpha and scale 1.2 and holds there.
  EXPECT_EQ(ExplosionAlpha[2][2], 1.0f);
  EXPECT_EQ(ExplosionScale[2][2], 1.2f);
  for (Int age = 7; age <= 31; age++) UpdateExplosions();
  EXPECT_FLOAT_EQ(ExplosionAlpha[2][2], 0.98f);  // only age 31 took something off
  // Age 31 took 0.02 off the alpha and 0.04 off the scale.
  EXPECT_FLOAT_EQ(ExplosionScale[2][2], 1.16f);
  for (Int age = 32; age <= 200; age++) UpdateExplosions();
  EXPECT_EQ(ExplosionActive[2][2], 1);
  // At age 200 it is fully faded yet still active; the next update ends it at age 201.
  EXPECT_EQ(ExplosionAlpha[2][2], 0.0f);
  EXPECT_EQ(ExplosionScale[2][2], 0.0f);
  UpdateExplosions();
  EXPECT_EQ(ExplosionActive[2][2], 0);
  EXPECT_EQ(ExplosionAge[2][2], 201);
}

// The update that takes the wait to 0 is the explosion's first.
TEST_F(ExplosionsTest, AWaitingExplosionStartsOnTheUpdateThatEndsItsWait) {
  ClearedStroke({{1, 1}, {2, 1}});
  StartExplosions();
  // Counts block sounds: each explosion advances it once, on its first update.
  SoundCycleIndex = 0;
  UpdateExplosions();  // the stroke's last cell bursts at once, with its block sound
  EXPECT_EQ(ExplosionAge[2][1], 1);
  // The stroke's first cell waits 13, so after 12 updates it is still at age 0 and silent.
  EXPECT_EQ(SoundCycleIndex, 1);
  for (Int i = 1; i < 12; i++) UpdateExplosions();
  EXPECT_EQ(ExplosionAge[1][1], 0);
  EXPECT_EQ(SoundCycleIndex, 1);
  EXPECT_EQ(ExplosionAlpha[1][1], 0.0f);
  UpdateExplosions();
  EXPECT_EQ(ExplosionAge[1][1], 1);
  EXPECT_EQ(ExplosionAge[2][1], 13);
  EXPECT_EQ(SoundCycleIndex, 2);
}

struct BurstCase {
  Int areaSize;
  Int sparks;  // per exploding cell
};

class BurstSizeTest : public ExplosionsTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(BurstSizeTest, AreasOfThreeOrLessThrowSmallBursts) {
  // A fresh list, so the count starts from zero whatever earlier tests left in the shared
  // SparkList.
  SparkList = new TList<TEntity>();
  ClearedStroke({{4, 4}});
  // Overrides the size ClearedStroke set, since the area size picks the burst.
  LastAreaSize = GetParam().areaSize;
  StartExplosions();
  UpdateExplosions();
  EXPECT_EQ(CountEntities(SparkList), GetParam().sparks);
  UpdateExplosions();  // one burst per explosion
  EXPECT_EQ(CountEntities(SparkList), GetParam().sparks);
}

// An area of 3 throws 6 sparks per cell, an area of 4 throws 18.
INSTANTIATE_TEST_SUITE_P(AreaSizes, BurstSizeTest,
                         ::testing::Values(BurstCase{3, 6}, BurstCase{4, 18}));

TEST_F(ExplosionsTest, DrawsBottomRowFirstAlsoWhileWaiting) {
  ImgBlockExplosion = TestPicture("block_explosion");
  // (5, 0) is first in the stroke, so it is still waiting when drawn.
  ClearedStroke({{5, 0}, {1, 7}});
  StartExplosions();
  const Float waitingRotation = ExplosionRotation[5][0];
  StartDrawLog();
  DrawExplosions(300, 100);
  const std::vector<testmode::DrawRecord> draws = DrawsOf(ImgBlockExplosion);
  ASSERT_EQ(draws.size(), 2u);
  // Each is drawn at its cell's centre, 46 * column + 23 across and 42 * row + 21 down from the
  // origin passed in; row 7 comes before row 0.
  EXPECT_EQ(draws[0].x, 300 + 46 + 23);
  EXPECT_EQ(draws[0].y, 100 + 42 * 7 + 21);
  EXPECT_EQ(draws[1].x, 300 + 46 * 5 + 23);
  EXPECT_EQ(draws[1].y, 100 + 21);
  // A waiting explosion is still drawn, at alpha 0, scale 0.2, its start rotation and with light
  // blending.
  EXPECT_EQ(draws[1].alpha, 0.0f);
  EXPECT_EQ(draws[1].scaleX, 0.2f);
  EXPECT_EQ(draws[1].rotation, waitingRotation);
  EXPECT_EQ(draws[1].blend, kBlendLight);
}

TEST_F(ExplosionsTest, AClearedStrokeExplodesFromWhereItEnded) {
  DrawShape(2, 4, {"###"}, 4);
  Stroke({{2, 4}, {3, 4}, {4, 4}});
  // The stroke ended at (4, 4), so that cell goes first and (2, 4), where it began, waits longest.
  EXPECT_EQ(ExplosionDelay[4][4], 0);
  EXPECT_EQ(ExplosionDelay[3][4], 13);
  EXPECT_EQ(ExplosionDelay[2][4], 24);
}

}  // namespace
