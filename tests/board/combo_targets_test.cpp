/*
 * Drives the combo-target rules through real strokes and direct calls: whether a cleared area hits
 * the current target, how a hit shifts the target queue and lifts Combo for the next clear, and
 * how every SpecialInterval-th hit in a row places a special block whose clearing detonates the
 * board. Stroke tests rebuild the quiet board for each clear and paint a pair with Stroke, so
 * scoring, explosions, gravity and refill all run as in play. Drawing tests capture draw calls in
 * the test-mode log and check positions, frames and alpha.
 */
#include "board/combo_targets.h"

#include <ostream>

#include "board/combo_display.h"
#include "board/explosions.h"
#include "board/level_rules.h"
#include "board/level_stats.h"
#include "board/special_blocks.h"
#include "board/text_sprites.h"
#include "board_fixture.h"
#include "picture_fixture.h"
#include "shell/level_results.h"

namespace {

class ComboTargetsTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // Three hits in a row earn a special block, and with the size range fixed at 2..2 every drawn
    // target asks for a pair.
    SpecialInterval = 3;
    TargetSizeMin = 2;
    TargetSizeMax = 2;
    ResetLevelStats();
    ClearExplosions();
    // All 30 floater slots are cleared so ActiveFloaters counts only what the test starts.
    for (Int i = 0; i < 30; i++) FloaterActive[i] = 0;
  }

  // Current and next target both (size, colour).
  void SetTargets(Int size, Int colour) {
    // Both entries are set because a hit moves entry 1 into entry 0, so the next target stays the
    // same.
    TargetSize[0] = TargetSize[1] = size;
    TargetColour[0] = TargetColour[1] = colour;
  }

  // A fresh quiet board with a pair of the colour, painted and released.
  void ClearPair(Int colour) {
    FillQuietBoard();
    // The pair sits inside the quiet board, so its area is exactly 2 cells whatever the colour.
    DrawShape(2, 4, {"##"}, colour);
    Stroke({{2, 4}, {3, 4}});
  }

  static Int SpecialCount() {
    Int count = 0;
    for (Int x = 0; x < BoardColumns; x++) {
      for (Int y = 0; y < BoardRows; y++) count += CellSpecial[x][y];
    }
    return count;
  }

  static Int ActiveFloaters(Int kind) {
    Int count = 0;
    // Counts slots that are active (1) and of the given kind.
    for (Int i = 0; i < 30; i++) count += FloaterActive[i] == 1 && FloaterKind[i] == kind ? 1 : 0;
    return count;
  }
};

struct HitCase {
  Int areaSize;
  Int colour;
  Int hit;
};

void PrintTo(const HitCase& c, std::ostream* os) {
  *os << "area " << c.areaSize << " colour " << c.colour;
}

class ComboTargetHits : public ComboTargetsTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ComboTargetHits, SizeAtLeastTheTargetsAndTheSameColour) {
  // Target 0 asks for 3 cells of colour 2 and target 1 for 4 cells of colour 5, so a shifted queue
  // shows in both fields.
  TargetSize[0] = 3;
  TargetColour[0] = 2;
  TargetSize[1] = 4;
  TargetColour[1] = 5;
  const HitCase& c = GetParam();
  EXPECT_EQ(CheckComboTarget(c.areaSize, c.colour), c.hit);
  // A hit moves the next target up; a miss leaves the queue alone.
  EXPECT_EQ(TargetSize[0], c.hit == 1 ? 4 : 3);
  EXPECT_EQ(TargetColour[0], c.hit == 1 ? 5 : 2);
  EXPECT_EQ(TargetProgress, c.hit);
  // Only a hit with an area of 5 or more starts a kind-1 floater; of the cases below only {5, 2}
  // does.
  EXPECT_EQ(ActiveFloaters(1), c.hit == 1 && c.areaSize >= 5 ? 1 : 0);
}

// {3, 2} shows an area equal to the target size is enough; {3, 4} misses on colour and {2, 2} on
// size.
INSTANTIATE_TEST_SUITE_P(Areas, ComboTargetHits,
                         ::testing::Values(HitCase{5, 2, 1}, HitCase{3, 2, 1}, HitCase{4, 2, 1},
                                           HitCase{3, 4, 0}, HitCase{2, 2, 0}));

TEST_F(ComboTargetsTest, QueueIsDrawnFromTheSizeRangeInForce) {
  TargetSizeMin = 4;
  TargetSizeMax = 6;
  for (Int round = 0; round < 20; round++) {
    // Twenty redraws of all ten entries, so a value outside 4..6 or 1..5 drawn by chance is likely
    // to show.
    InitComboTargets();
    for (Int entry = 0; entry < 10; entry++) {
      EXPECT_GE(TargetSize[entry], 4);
      EXPECT_LE(TargetSize[entry], 6);
      EXPECT_GE(TargetColour[entry], 1);
      EXPECT_LE(TargetColour[entry], 5);
    }
  }
}

TEST_F(ComboTargetsTest, HitRaisesComboForTheNextClearOnly) {
  SetTargets(2, 4);
  ClearPair(4);
  // A 2-cell pair is worth 2000 at combo 1; the hit then raises Combo to 2.
  EXPECT_EQ(Score, 2000);
  EXPECT_EQ(Combo, 2);
  ClearPair(5);
  // The second pair misses (colour 5 against target 4), yet is scored at combo 2 for 4000, after
  // which Combo falls back to 1.
  EXPECT_EQ(Score, 2000 + 4000);
  EXPECT_EQ(Combo, 1);
}

TEST_F(ComboTargetsTest, EveryThirdHitInARowBringsASpecialBlockAndAMissRestartsTheCount) {
  SetTargets(2, 4);
  // Hits on 4 advance TargetProgress and the miss on 5 resets it, so the special comes only from
  // the last three hits, when progress wraps from 2 to 0 with SpecialInterval 3.
  const std::vector<Int> colours = {4, 4, 5, 4, 4, 4};
  const std::vector<Int> progress = {1, 2, 0, 1, 2, 0};
  for (size_t i = 0; i < colours.size(); i++) {
    SetTargets(2, 4);
    ClearPair(colours[i]);
    EXPECT_EQ(TargetProgress, progress[i]) << "clear " << i;
    // Only the wrap places a special block and starts a kind-2 floater.
    EXPECT_EQ(SpecialCount(), i + 1 == colours.size() ? 1 : 0) << "clear " << i;
    EXPECT_EQ(ActiveFloaters(2), i + 1 == colours.size() ? 1 : 0) << "clear " << i;
  }
  // The refill placed it in the hit's colour and nothing is pending any more.
  EXPECT_EQ(PendingSpecial, 0);
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) {
      if (CellSpecial[x][y] == 1) {
        EXPECT_EQ(CellColour[x][y], 4);
      }
    }
  }
}

TEST_F(ComboTargetsTest, DetonationClearsEveryCellInTheAreasColour) {
  DrawShape(2, 4, {"##"}, 4);
  // Both painted cells are special, and one outside the area at (6, 8) is added to show it is not
  // set off.
  CellSpecial[2][4] = 1;
  CellSpecial[3][4] = 1;
  CellSpecial[6][8] = 1;
  CellPainted[2][4] = CellPainted[3][4] = 1;
  RemovePaintedBlocks();
  // 80 is every cell of the 8x10 board: the detonation takes all cells, not only those of colour
  // 4.
  EXPECT_EQ(DetonateSpecialBlocks(), 80);
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) {
      EXPECT_EQ(CellColour[x][y], 0);
      EXPECT_EQ(BurstColour[x][y], 4);
      // Each cell is marked with the area's colour 4 in CellRemoved and BurstColour and waits 3
      // updates before exploding.
      EXPECT_EQ(CellRemoved[x][y], 4);
      EXPECT_EQ(ExplosionActive[x][y], 1);
      EXPECT_EQ(ExplosionDelay[x][y], 3);
      EXPECT_EQ(ExplosionScale[x][y], 0.2f);
    }
  }
  EXPECT_EQ(CellSpecial[2][4], 0);
  EXPECT_EQ(CellSpecial[3][4], 0);
  // A special block outside the painted area is not set off.
  EXPECT_EQ(CellSpecial[6][8], 1);
}

TEST_F(ComboTargetsTest, ClearWithoutSpecialBlockDetonatesNothing) {
  DrawShape(2, 4, {"##"}, 4);
  CellSpecial[6][8] = 1;
  CellPainted[2][4] = CellPainted[3][4] = 1;
  RemovePaintedBlocks();
  EXPECT_EQ(DetonateSpecialBlocks(), 0);
  // The quiet colour 1 + (6 + 16) % 3 = 2 is still there, so nothing was removed.
  EXPECT_EQ(CellColour[6][8], 1 + (6 + 2 * 8) % 3);
  EXPECT_EQ(ExplosionActive[6][8], 0);
  EXPECT_EQ(CellSpecial[6][8], 1);
}

TEST_F(ComboTargetsTest, StrokeOnASpecialBlockAddsTheWholeBoardToTheBlocksExploded) {
  // Target colour 1 against a colour-4 pair, so this clear misses and scores at combo 1.
  SetTargets(2, 1);
  FillQuietBoard();
  DrawShape(2, 4, {"##"}, 4);
  CellSpecial[3][4] = 1;
  CellSpecial[6][8] = 1;
  Stroke({{2, 4}, {3, 4}});
  // The 80 detonated cells come on top of the stroke's 2.
  EXPECT_EQ(StatBlocksExploded, 80 + 2);
  // Only the pair's 2000; the detonated cells add nothing to the score.
  EXPECT_EQ(Score, 2000);
  // Refilled, the untouched special block stands in its cell again.
  EXPECT_EQ(CellSpecial[6][8], 1);
  EXPECT_NE(CellColour[6][8], 0);
  EXPECT_EQ(CellSpecial[3][4], 0);
}

TEST_F(ComboTargetsTest, TargetFramesRunUpAndDownWithAPeriodOf59) {
  TargetFrame = 0;
  TargetFrameDir = 0;
  std::vector<Int> frames;
  for (Int i = 0; i < 60; i++) {
    // From frame 0 and direction 0 each call moves one step: up to 29, held there once, down to 0,
    // then up again.
    AnimateComboTarget();
    frames.push_back(TargetFrame);
  }
  EXPECT_EQ(frames[28], 29);
  EXPECT_EQ(frames[29], 29);
  EXPECT_EQ(frames[30], 28);
  EXPECT_EQ(frames[58], 0);
  EXPECT_EQ(frames[59], 1);
}

struct GlowCase {
  Int combo;
  Float scaleGoal;
  Float alphaGoal;
};

void PrintTo(const GlowCase& c, std::ostream* os) {
  *os << "combo " << c.combo;
}

class ComboGlow : public ComboTargetsTest, public ::testing::WithParamInterface<GlowCase> {};

TEST_P(ComboGlow, GoalsFollowTheCombo) {
  // Both goals start at 0.7 so a case that leaves them alone is visible.
  ComboGlowScaleGoal = 0.7f;
  ComboGlowAlphaGoal = 0.7f;
  Combo = GetParam().combo;
  DrawComboCounter(BoardX - 36, BoardY + 369);
  EXPECT_FLOAT_EQ(ComboGlowScaleGoal, GetParam().scaleGoal);
  EXPECT_FLOAT_EQ(ComboGlowAlphaGoal, GetParam().alphaGoal);
}

// At 2 the goals stay as they were.
INSTANTIATE_TEST_SUITE_P(Combos, ComboGlow,
                         ::testing::Values(GlowCase{1, 0, 0}, GlowCase{2, 0.7f, 0.7f},
                                           GlowCase{3, 0.5f, 0.3f}, GlowCase{4, 0.6f, 0.4f},
                                           GlowCase{12, 1.0f, 0.8f}));

struct TargetDrawCase {
  Int size;
  Float blockX;
  bool sizeShown;
};

void PrintTo(const TargetDrawCase& c, std::ostream* os) {
  *os << "size " << c.size;
}

class ComboTargetDrawing : public ComboTargetsTest,
                           public ::testing::WithParamInterface<TargetDrawCase> {};

TEST_P(ComboTargetDrawing, SizeAboveTwoIsWrittenAndPushesTheBlockRight) {
  ImgBlockIdle3 = TestPicture("idle3");
  ImgFontScore = TestPicture("score_font");
  TargetSize[0] = GetParam().size;
  TargetColour[0] = 3;
  TargetBounce = 0;
  TargetBounceGoal = 0;
  TargetFrame = 7;
  StartDrawLog();
  // The block must come out at alpha 0.5, the value passed last, and with TargetFrame 7 as its
  // frame.
  DrawComboTarget(200, 294, 1, 1.0f, 0, 0.5f);
  const std::vector<testmode::DrawRecord> blocks = DrawsOf(ImgBlockIdle3);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].x, GetParam().blockX);
  EXPECT_EQ(blocks[0].y, 294);
  EXPECT_EQ(blocks[0].frame, 7);
  EXPECT_EQ(blocks[0].alpha, 0.5f);
  const std::vector<testmode::DrawRecord> digits = DrawsOf(ImgFontScore);
  EXPECT_EQ(digits.empty(), !GetParam().sizeShown);
  if (!digits.empty()) {
    // 200 - 44 + 24 = 180: the digits sit left of the x the target was drawn at.
    EXPECT_EQ(digits[0].x, 200 - 44 + 24);
  }
}

// A size above 2 writes the number and shifts the block from x 207 to 215, 8 pixels right.
INSTANTIATE_TEST_SUITE_P(Sizes, ComboTargetDrawing,
                         ::testing::Values(TargetDrawCase{2, 207, false},
                                           TargetDrawCase{3, 215, true}));

}  // namespace
