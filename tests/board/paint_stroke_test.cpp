/*
 * Checks painting a stroke over an area of same-coloured blocks. A press on a block of an area
 * starts the stroke and lights the area. Each step to an adjacent unpainted block of the area
 * paints it, and stepping back unpaints. A release once the whole area is painted clears it for
 * points, popups and fly-off blocks, plus a ripple and voice cue for big areas. Step(cell, held)
 * plays one frame of cursor and button, and Stroke plays a whole path, then a release. A clear
 * scores 1000 × area size × Combo, and a 2 × 2 square at combo 1 adds 40000.
 */
#include "board/paint_stroke.h"

#include "board/cell_anim.h"
#include "board/combo_targets.h"
#include "board/flood_fill.h"
#include "board/fly_off.h"
#include "board/level_stats.h"
#include "board/popups.h"
#include "board/ripple.h"
#include "board_fixture.h"
#include "fx/cue_sound.h"

namespace {

class PaintStrokeTest : public BoardTest {};

struct Popup {
  Int value;
  Float x;
  Float y;
  Int kind;
};

// Collects active popups in slot order, the order the checks index.
std::vector<Popup> ActivePopups() {
  std::vector<Popup> popups;
  for (Int i = 0; i < PopupCount; i++) {
    if (PopupActive[i] == 1) popups.push_back({PopupValue[i], PopupX[i], PopupY[i], PopupKind[i]});
  }
  return popups;
}

TEST_F(PaintStrokeTest, LoneBlockPressStartsNothing) {
  // (0, 0) has no same-coloured neighbour on the BoardTest board, so the press starts no stroke.
  Step({0, 0}, true);
  EXPECT_EQ(PaintActive, 0);
  EXPECT_EQ(CountPainted(), 0);
  EXPECT_EQ(StrokePathLength, 0);
}

TEST_F(PaintStrokeTest, PairClearsForComboPointsWithoutRectangleBonus) {
  DrawShape(2, 4, {"##"}, 4);
  Step({2, 4}, true);
  EXPECT_EQ(PaintActive, 1);
  EXPECT_EQ(PaintAreaSize, 2);
  EXPECT_EQ(CellAnimKind[3][4], 2);  // the press lights up the whole area
  Step({3, 4}, true);
  EXPECT_EQ(StrokePathLength, 2);
  // While painting, the area number shows the painted count, 2 here, without fading.
  EXPECT_EQ(AreaNumberValue, 2);
  EXPECT_EQ(AreaNumberFading, 0);
  Step({3, 4}, false);

  // 1000 × 2 blocks × combo 1 = 2000, with no bonus for the pair.
  EXPECT_EQ(Score, 2000);
  EXPECT_EQ(LastAreaSize, 2);
  // After a clear, the falling blocks wait 60; a cancelled stroke uses 50 and an early release 0,
  // as the tests below show.
  EXPECT_EQ(FallDelay, 60);
  EXPECT_EQ(FlyOffActive, 1);
  // FlyOffColour keeps each cleared block's colour for the fly-off.
  EXPECT_EQ(FlyOffColour[2][4], 4);
  EXPECT_EQ(FlyOffColour[3][4], 4);
  const std::vector<Popup> popups = ActivePopups();
  ASSERT_EQ(popups.size(), 2u);
  // The score popup, kind 2, comes first, then the area-size popup, kind 3.
  EXPECT_EQ(popups[0].value, 2000);
  EXPECT_EQ(popups[0].kind, 2);
  EXPECT_EQ(popups[1].value, 2);
  EXPECT_EQ(popups[1].kind, 3);
  // The board is whole again and nothing stays painted.
  EXPECT_EQ(CountPainted(), 0);
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) EXPECT_NE(CellColour[x][y], 0);
  }
}

TEST_F(PaintStrokeTest, SquareAtComboOneScoresRectangleBonusWithThreePopups) {
  DrawShape(4, 6, {"##", "##"}, 5);
  Stroke({{4, 6}, {5, 6}, {5, 7}, {4, 7}});

  // 1000 × 4 × 1 = 4000, plus the 40000 bonus.
  EXPECT_EQ(Score, 44000);
  EXPECT_EQ(LevelScore, 44000);
  EXPECT_EQ(StatLargestScore, 44000);
  EXPECT_EQ(StatLargestArea, 4);
  const std::vector<Popup> popups = ActivePopups();
  ASSERT_EQ(popups.size(), 3u);
  // Released on (4, 7): a 48-pixel column pitch from BoardX and the cell's top edge.
  const Float x = BoardX + 48 * 4;
  const Float y = BoardY + 42 * 7;
  // The bonus popup comes first, 80 pixels below the release cell's top edge, then the total at
  // the top edge, then the area size.
  EXPECT_EQ(popups[0].value, 40000);
  EXPECT_EQ(popups[0].kind, 3);
  EXPECT_EQ(popups[0].x, x);
  EXPECT_EQ(popups[0].y, y + 80);
  EXPECT_EQ(popups[1].value, 44000);
  EXPECT_EQ(popups[1].kind, 2);
  EXPECT_EQ(popups[1].y, y);
  EXPECT_EQ(popups[2].value, 4);
  EXPECT_EQ(popups[2].kind, 3);
}

TEST_F(PaintStrokeTest, LineOfFiveAtComboThreeScoresWithoutBonusAndMissResetsCombo) {
  DrawShape(1, 3, {"#####"}, 4);
  Combo = 3;
  TargetProgress = 2;
  Stroke({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}});
  // 1000 × 5 × 3 = 15000, with no bonus at combo 3.
  EXPECT_EQ(Score, 15000);
  // Records the combo the clear was scored at, before the reset.
  EXPECT_EQ(StatLongestCombo, 3);
  // The area missed the colour-1 target.
  EXPECT_EQ(Combo, 1);
  EXPECT_EQ(TargetProgress, 0);
}

TEST_F(PaintStrokeTest, TargetHitRaisesComboForTheNextClearOnly) {
  DrawShape(0, 0, {"##"}, 4);
  TargetSize[0] = 2;
  TargetColour[0] = 4;
  Stroke({{0, 0}, {1, 0}});
  // Scored at combo 1; the hit raises Combo to 2 only afterwards.
  EXPECT_EQ(Score, 2000);
  EXPECT_EQ(Combo, 2);
  EXPECT_EQ(TargetProgress, 1);
}

TEST_F(PaintStrokeTest, DiagonalAndSkippingMovesAreRefusedUntilTheCursorComesBack) {
  DrawShape(2, 2, {"###", "###"}, 4);
  Step({2, 2}, true);
  Step({3, 3}, true);  // diagonal
  // A diagonal neighbour is refused, so the path and the current cell stay at the start.
  EXPECT_EQ(StrokePathLength, 1);
  EXPECT_EQ(StrokeCellX, 2);
  EXPECT_EQ(StrokeCellY, 2);
  Step({4, 2}, true);  // skips (3, 2)
  EXPECT_EQ(StrokePathLength, 1);
  // (4, 2) is not next to (2, 2), so it stays unpainted.
  EXPECT_EQ(CellPainted[4][2], 0);
  Step({0, 2}, true);  // another colour far away
  EXPECT_EQ(StrokePathLength, 1);
  Step({3, 2}, true);  // next to the last cell again
  EXPECT_EQ(StrokePathLength, 2);
  EXPECT_EQ(CellPainted[3][2], 1);
}

TEST_F(PaintStrokeTest, StrokeCannotCrossItself) {
  DrawShape(2, 2, {"##", "##"}, 4);
  Step({2, 2}, true);
  Step({3, 2}, true);
  Step({3, 3}, true);
  Step({2, 3}, true);
  ASSERT_EQ(StrokePathLength, 4);
  // (2, 3) -> (2, 2) is adjacent, but (2, 2) is painted and not the cell before the last.
  Step({2, 2}, true);
  EXPECT_EQ(StrokePathLength, 4);
  EXPECT_EQ(StrokeCellX, 2);
  EXPECT_EQ(StrokeCellY, 3);
}

TEST_F(PaintStrokeTest, SteppingBackUnpaintsInReverseAndCancelsAtTheStartCell) {
  DrawShape(1, 5, {"###"}, 5);
  Step({1, 5}, true);
  Step({2, 5}, true);
  Step({3, 5}, true);
  ASSERT_EQ(StrokePathLength, 3);
  // Stepping onto the cell before the last pops the last one and unpaints it.
  Step({2, 5}, true);
  EXPECT_EQ(StrokePathLength, 2);
  EXPECT_EQ(CellPainted[3][5], 0);
  EXPECT_EQ(CellPainted[2][5], 1);
  EXPECT_EQ(PaintActive, 1);
  Step({1, 5}, true);
  // Stepping back onto the start cell cancels the stroke entirely.
  EXPECT_EQ(PaintActive, 0);
  EXPECT_EQ(CountPainted(), 0);
  // Releasing afterwards only settles the board, with delay 50.
  Step({1, 5}, false);
  EXPECT_EQ(Score, 0);
  // A release after a cancel only starts the fall, waiting 50.
  EXPECT_EQ(FallDelay, 50);
  EXPECT_EQ(CellColour[1][5], 5);
  EXPECT_EQ(FlyOffActive, 0);
}

TEST_F(PaintStrokeTest, EarlyReleaseRemovesNothingAndReleasesWaitingBlocks) {
  DrawShape(1, 5, {"###"}, 5);
  Combo = 2;
  TargetProgress = 1;
  FallDelay = 40;
  Step({1, 5}, true);
  Step({2, 5}, true);
  Step({2, 5}, false);
  EXPECT_EQ(Score, 0);
  // The early release removes nothing and starts the waiting fall at once (40 → 0), leaving combo
  // and target progress untouched.
  EXPECT_EQ(FallDelay, 0);
  EXPECT_EQ(Combo, 2);
  EXPECT_EQ(TargetProgress, 1);
  EXPECT_EQ(CountPainted(), 0);
  for (Int x = 1; x <= 3; x++) EXPECT_EQ(CellColour[x][5], 5);
  EXPECT_EQ(FlyOffActive, 0);
}

// Before the first stroke of a level PaintAreaSize is 0: a release over an area after a
// press on a lone block runs the clear with nothing painted.
TEST_F(PaintStrokeTest, FirstReleaseAfterLonePressRunsAnEmptyClear) {
  DrawShape(4, 4, {"##"}, 4);
  Combo = 3;
  Step({0, 0}, true);
  Step({4, 4}, true);
  Step({4, 4}, false);
  EXPECT_EQ(Score, 0);
  // Combo still falls from 3 to 1, as after a missed target.
  EXPECT_EQ(Combo, 1);
  EXPECT_EQ(FallDelay, 60);
  EXPECT_EQ(FlyOffActive, 1);
  EXPECT_EQ(LastAreaSize, 0);
  EXPECT_TRUE(ActivePopups().empty());
  EXPECT_EQ(CellColour[4][4], 4);
}

struct CelebrationCase {
  Int size;
  Float waveSpeed;  // 0: no ripple
  Int waveHold;
  bool cue;
};

class CelebrationTest : public PaintStrokeTest,
                        public ::testing::WithParamInterface<CelebrationCase> {};

// A line along row 9 from column 0, cleared from its left end to its right.
TEST_P(CelebrationTest, BigAreasRippleTheBoardAndTheLargestCueAVoice) {
  const CelebrationCase& c = GetParam();
  // WaveSpeed 0 and a marker hold of 400 show whether a ripple starts, and a cue of 0, 0 means
  // only the clear can make it kind 2 with delay 160.
  WaveSpeed = 0;
  WaveHold[0][0] = 400;
  ScheduleCueSound(0, 0);
  std::vector<Cell> path;
  for (Int x = 0; x < c.size; x++) {
    // Columns 0 to 7 of row 9 come first, then up column 7, so the ninth cell is (7, 8).
    const Cell cell = x < 8 ? Cell{x, 9} : Cell{7, 9 - (x - 7)};
    CellColour[cell.x][cell.y] = 5;
    path.push_back(cell);
  }
  Stroke(path);
  EXPECT_EQ(LastAreaSize, c.size);
  EXPECT_EQ(WaveSpeed, c.waveSpeed);
  // WaveHold[0][0] changes only when a ripple starts.
  EXPECT_EQ(WaveHold[0][0], c.waveSpeed == 0 ? 400 : c.waveHold);
  EXPECT_EQ(CueKind == 2 && CueDelay == 160, c.cue);
}

INSTANTIATE_TEST_SUITE_P(AreaSizes, CelebrationTest,
                         ::testing::Values(CelebrationCase{5, 0, 0, false},
                                           CelebrationCase{6, 11.0f, 20, false},
                                           CelebrationCase{7, 7.0f, 60, false},
                                           CelebrationCase{9, 7.0f, 60, true}));

TEST_F(PaintStrokeTest, HoverFlashesTheBlockUnderTheCursor) {
  // Hovering without a press sets anim kind 3 at frame 60.
  Step({6, 8}, false);
  EXPECT_EQ(CellAnimKind[6][8], 3);
  EXPECT_EQ(CellAnimFrame[6][8], 60);
}

TEST_F(PaintStrokeTest, FloodMeasuresAreasAndLoneBlocksAsZero) {
  DrawShape(0, 0, {"###", "#..", "#.#"}, 4);
  // Five blocks connect from (0, 0); (2, 2) touches none of them, so it counts as 0, as does (7,
  // 9) on the BoardTest board.
  EXPECT_EQ(MeasureGroup(0, 0), 5);
  EXPECT_EQ(MeasureGroup(2, 2), 0);
  EXPECT_EQ(MeasureGroup(7, 9), 0);
}

TEST(StrokePath, PushStopsAtEightyAndPopStopsAtZero) {
  ClearStrokePath();
  // 85 pushes leave the length capped at 80.
  for (Int i = 0; i < 85; i++) PushStrokeCell(i % 8, i % 10);
  EXPECT_EQ(StrokePathLength, 80);
  EXPECT_EQ(StrokePathX[80], 0);
  // Two extra pops leave the length at 0 rather than going below.
  for (Int i = 0; i < 82; i++) PopStrokeCell();
  EXPECT_EQ(StrokePathLength, 0);
}

}  // namespace
