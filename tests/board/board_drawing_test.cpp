/*
 * Tests cell animations, ripple waves, block drawing, row sweep and screen fade and sway by
 * driving their update calls and reading the shared board globals or the test draw log. The
 * fixture puts every cell on the idle loop and clears wave state after BoardTest's own setup.
 */
#include "board/board_drawing.h"

#include "board/cell_anim.h"
#include "board/ripple.h"
#include "board/row_sweep.h"
#include "board/screen_fx.h"
#include "board_fixture.h"
#include "media/media_set.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "tests/support/fixture_media.h"

namespace {

class BoardDrawingTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    WaveFade = 0;
    WavePulse = 0;
    for (Int x = 0; x < BoardColumns; x++) {
      for (Int y = 0; y < BoardRows; y++) {
        SetCellAnim(x, y, 1);
        WaveAmp[x][y] = 0;
        WaveDelay[x][y] = 0;
        WaveDX[x][y] = 0;
        WaveDY[x][y] = 0;
      }
    }
  }
};

// From frame 0 the first advance shows 1; the loop climbs to 29 on the 29th advance, turns back,
// reaches 0 on the 58th and holds it one more advance before climbing again.
TEST_F(BoardDrawingTest, IdleLoopPingPongsWithTheTopOnceAndTheBottomTwice) {
  std::vector<Int> frames;
  for (Int i = 0; i < 62; i++) {
    AdvanceCellAnims();
    frames.push_back(CellAnimFrame[0][0]);
  }
  EXPECT_EQ(frames[0], 1);
  EXPECT_EQ(frames[28], 29);
  EXPECT_EQ(frames[29], 28);
  EXPECT_EQ(frames[56], 1);
  EXPECT_EQ(frames[57], 0);
  EXPECT_EQ(frames[58], 0);
  EXPECT_EQ(frames[59], 1);
}

struct OneShotCase {
  Int kind;
  Int firstFrame;
  Int steps;  // updates until the cell is back at kind 1, frame 0
};

class OneShotTest : public BoardDrawingTest, public ::testing::WithParamInterface<OneShotCase> {};

TEST_P(OneShotTest, OneShotRunsOnceThenReturnsToIdle) {
  const OneShotCase& c = GetParam();
  SetCellAnim(2, 2, c.kind);
  EXPECT_EQ(CellAnimFrame[2][2], c.firstFrame);
  // For kind 2 the cell starts at frame 30, is still kind 2 after 29 advances and idles at frame 0
  // on the 30th.
  for (Int i = 1; i < c.steps; i++) AdvanceCellAnims();
  EXPECT_EQ(CellAnimKind[2][2], c.kind);
  AdvanceCellAnims();
  EXPECT_EQ(CellAnimKind[2][2], 1);
  EXPECT_EQ(CellAnimFrame[2][2], 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OneShotTest,
                         ::testing::Values(OneShotCase{2, 30, 30}, OneShotCase{3, 60, 30},
                                           OneShotCase{4, 90, 15}, OneShotCase{5, 120, 15}));

// A special cell keeps frame 40 through SetCellAnim; with SpecialAnimTick at 1 the next advance
// puts it at 0, and it steps only on every other advance after that.
TEST_F(BoardDrawingTest, SpecialBlocksIgnoreSetCellAnimAndCycleTheirOwnFrames) {
  CellSpecial[1][1] = 1;
  CellAnimFrame[1][1] = 40;
  SetCellAnim(1, 1, 3);
  EXPECT_EQ(CellAnimFrame[1][1], 40);
  SpecialAnimTick = 1;
  AdvanceCellAnims();
  EXPECT_EQ(CellAnimFrame[1][1], 0);
  AdvanceCellAnims();  // tick 2: no step
  EXPECT_EQ(CellAnimFrame[1][1], 0);
  AdvanceCellAnims();
  EXPECT_EQ(CellAnimFrame[1][1], 1);
}

TEST_F(BoardDrawingTest, UnknownKindStopsTheCellAtFrameZero) {
  SetCellAnim(3, 3, 9);
  for (Int i = 0; i < 5; i++) AdvanceCellAnims();
  EXPECT_EQ(CellAnimFrame[3][3], 0);
}

TEST_F(BoardDrawingTest, RippleReachesEachCellAfterItsDistanceDelay) {
  StartWave(3, 3, 7.0f, 60, 0.2f);
  EXPECT_EQ(WaveDelay[3][3], 0);
  EXPECT_EQ(WaveDelay[4][4], 11);
  EXPECT_FLOAT_EQ(WaveDX[4][4], 0.48f);
  EXPECT_FLOAT_EQ(WaveDY[4][4], 0.42f);
  // Phase grows 7 per draw once a cell's delay is spent: the centre reaches 70 after ten draws
  // while (4,4), delayed 11, stays at 0 until the eleventh.
  for (Int frame = 1; frame <= 10; frame++) DrawBoard(BoardX, BoardY, 1);
  EXPECT_EQ(WavePhase[4][4], 0.0f);
  EXPECT_FLOAT_EQ(WavePhase[3][3], 70.0f);
  DrawBoard(BoardX, BoardY, 1);
  EXPECT_FLOAT_EQ(WavePhase[4][4], 7.0f);
}

TEST_F(BoardDrawingTest, BlocksDrawWithFallOffsetWhileThePaintedMarkStaysOnItsCell) {
  OpenGraphics(800, 600, 0, 60, 0);
  const std::string url =
      RegisterFixture("block.png", EncodeRgba(4, 4, std::vector<uint8_t>(64, 255)));
  TImage* block = LoadImage(url, kImageFiltered);
  TImage* mark = LoadImage(url, kImageFiltered);
  ASSERT_NE(block, nullptr);
  ImgBlockIdle1 = block;
  ImgBlockSelect = mark;
  // The test relies on BoardTest having filled cell (2,5) with colour 1.
  ASSERT_EQ(CellColour[2][5], 1);
  CellPainted[2][5] = 1;
  FallOffset[2][5] = -30;
  CellAnimFrame[2][5] = 7;
  testmode::SetDrawLog(true);
  DrawBoard(BoardX, BoardY, 0.5f);
  // Cells are 46 by 42 from the board origin, drawn about their centre: cell (2,5) is at BoardX +
  // 115, BoardY + 231.
  const Float cx = BoardX + 46 * 2 + 23;
  const Float cy = BoardY + 42 * 5 + 21;
  int blocks = 0;
  int marks = 0;
  for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
    if (draw.kind != testmode::DrawKind::kImage) continue;
    // The block is raised by its -30 fall offset; the painted mark is matched by image alone and
    // must sit on the cell centre.
    if (draw.image == block && draw.x == cx && draw.y == cy - 30) {
      blocks++;
      EXPECT_EQ(draw.frame, 7);
      EXPECT_EQ(draw.blend, kBlendAlpha);
      EXPECT_EQ(draw.alpha, 0.5f);
      EXPECT_EQ(draw.scaleX, 1.0f);
    }
    if (draw.image == mark) {
      marks++;
      EXPECT_EQ(draw.x, cx);
      EXPECT_EQ(draw.y, cy);
      EXPECT_EQ(draw.blend, kBlendLight);
      EXPECT_EQ(draw.alpha, 0.25f);
    }
  }
  EXPECT_EQ(blocks, 1);
  EXPECT_EQ(marks, 1);
  // The animations moved on after the drawing.
  EXPECT_EQ(CellAnimFrame[2][5], 8);
}

// With a delay of 3, row 9 flashes on frame 3 and each row above two frames later, so row 0 on 3 +
// 9 * 2 = 21; a flash shows as kind 3 at frame 60.
TEST(RowSweep, FlashesRowNineThenOneRowUpEveryTwoFrames) {
  RowSweepDelay = 3;
  std::vector<Int> flashedAt(BoardRows, -1);
  for (Int frame = 1; frame <= 30; frame++) {
    UpdateRowSweep();
    for (Int row = 0; row < BoardRows; row++) {
      if (flashedAt[row] < 0 && CellAnimKind[0][row] == 3 && CellAnimFrame[0][row] == 60) {
        flashedAt[row] = frame;
      }
    }
  }
  EXPECT_EQ(flashedAt[9], 3);
  EXPECT_EQ(flashedAt[8], 5);
  EXPECT_EQ(flashedAt[0], 21);
  EXPECT_EQ(RowSweepActive, 0);
}

TEST(ScreenFx, LevelStartFadesInAndTheSwayDiesAway) {
  StartScreenFx(1);
  Int frames = 0;
  while (BoardFadeMode == 1 && frames < 1000) {
    UpdateScreenFx();
    frames++;
  }
  EXPECT_EQ(BoardAlpha, 1.0f);
  EXPECT_GE(frames, 100);
  EXPECT_LE(frames, 101);
  // The sway keeps running after the fade-in ends, stopping between 167 and 168 updates in all.
  while (ShakeMode > 0 && frames < 1000) {
    UpdateScreenFx();
    frames++;
  }
  EXPECT_GE(frames, 167);
  EXPECT_LE(frames, 168);
  EXPECT_LT(ShakeX < 0 ? -ShakeX : ShakeX, 0.6f);
}

TEST(ScreenFx, LevelClearFadesOutWhileTheSwayGrowsToEighty) {
  BoardAlpha = 1;
  StartScreenFx(2);
  for (Int frame = 0; frame < 400; frame++) UpdateScreenFx();
  EXPECT_EQ(BoardAlpha, 0.0f);
  EXPECT_EQ(BoardFadeMode, 0);
  EXPECT_EQ(ShakeAmp, 80.0f);
}

}  // namespace
