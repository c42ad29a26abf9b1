/*
 * Checks the glow drawn round painted cells, its fade and the outline tracer. DrawOutlineGlow puts
 * an edge piece on each side of a painted cell whose neighbour is unpainted or off the board, and
 * a corner piece at each convex corner, with light blending. The single-cell offsets show pictures
 * 1 to 4 as top, right, bottom and left edges, and 5 to 8 as top-right, bottom-right, bottom-left
 * and top-left corners. ShowOutlineGlow and HideOutlineGlow start a fade that UpdateOutlineGlow
 * runs after a ten-update hold, while two flicker phases advance.
 */
#include "board/outline_glow.h"

#include <map>
#include <set>
#include <string>

#include "board_fixture.h"
#include "picture_fixture.h"

namespace {

struct Piece {
  Int picture;  // 1..8 as ImgGlow1..ImgGlow8
  Float x;
  Float y;
};

class OutlineGlowTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    TImage** glows[] = {&ImgGlow1, &ImgGlow2, &ImgGlow3, &ImgGlow4,
                        &ImgGlow5, &ImgGlow6, &ImgGlow7, &ImgGlow8};
    for (Int i = 0; i < 8; i++) {
      *glows[i] = TestPicture("glow" + std::to_string(i + 1));
      // The reverse map lets a draw record's image be read back as its piece number.
      pictureOf_[*glows[i]] = i + 1;
    }
    ResetOutlineGlow();
    // Visible at alpha 0.5, so drawing tests need no fade-in first.
    OutlineGlowVisible = 1;
    OutlineGlowAlpha = 0.5f;
    StartDrawLog();
  }

  // '#' cells of the rows, from the top-left cell (x0, y0), are painted.
  static void Paint(Int x0, Int y0, const std::vector<std::string>& rows) {
    for (size_t j = 0; j < rows.size(); j++) {
      for (size_t i = 0; i < rows[j].size(); i++) {
        if (rows[j][i] == '#') CellPainted[x0 + i][y0 + j] = 1;
      }
    }
  }

  std::vector<Piece> DrawnPieces() {
    std::vector<Piece> pieces;
    for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
      auto found = pictureOf_.find(draw.image);
      // Draws of other pictures are skipped, so only glow pieces are kept, in draw order.
      if (found != pictureOf_.end()) pieces.push_back({found->second, draw.x, draw.y});
    }
    return pieces;
  }

  std::multiset<Int> PicturesDrawn() {
    std::multiset<Int> pictures;
    for (const Piece& piece : DrawnPieces()) pictures.insert(piece.picture);
    return pictures;
  }

  std::map<const TImage*, Int> pictureOf_;
};

TEST_F(OutlineGlowTest, SingleCellGetsEveryEdgeAndCornerInTableOrder) {
  Paint(2, 3, {"#"});
  // Fixed phases fix the flicker term, so the alpha is exact.
  OutlineGlowPhase1 = 90;
  OutlineGlowPhase2 = 0;
  DrawOutlineGlow(100, 50);
  // Cell (2, 3) from origin (100, 50): 100 + 92 = 192 and 50 + 126 = 176.
  const Float l = 100 + 46 * 2;
  const Float t = 50 + 42 * 3;
  // Edges sit 32 right of the cell's left edge at top and bottom, and 37 down at the sides;
  // corners sit at -32 or +78 across and -27 or +79 down.
  const std::vector<Piece> want = {{1, l + 32, t - 27}, {5, l + 78, t - 27}, {2, l + 78, t + 37},
                                   {6, l + 78, t + 79}, {3, l + 32, t + 79}, {7, l - 32, t + 79},
                                   {4, l - 32, t + 37}, {8, l - 32, t - 27}};
  const std::vector<Piece> got = DrawnPieces();
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); i++) {
    EXPECT_EQ(got[i].picture, want[i].picture) << i;
    EXPECT_EQ(got[i].x, want[i].x) << i;
    EXPECT_EQ(got[i].y, want[i].y) << i;
  }
  const testmode::DrawRecord& first = testmode::DrawLog().front();
  EXPECT_EQ(first.blend, kBlendLight);
  // With phases 90 and 0, the alpha is OutlineGlowAlpha × 0.84 = 0.42.
  EXPECT_NEAR(first.alpha, 0.5f * (0.7f + 0.14f), 1e-5);
}

struct ShapeCase {
  std::string name;
  std::vector<std::string> rows;
  std::multiset<Int> pictures;
};

class OutlineShapeTest : public OutlineGlowTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(OutlineShapeTest, PiecesFollowTheOuterSidesAndConvexCornersOnly) {
  Paint(3, 4, GetParam().rows);
  DrawOutlineGlow(0, 0);
  // Compared as a multiset, so draw order does not matter here.
  EXPECT_EQ(PicturesDrawn(), GetParam().pictures);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OutlineShapeTest,
    ::testing::Values(ShapeCase{"Pair", {"##"}, {1, 1, 3, 3, 2, 4, 5, 6, 7, 8}},
                      // The bend at the missing bottom-right cell gets no corner.
                      ShapeCase{"L", {"#.", "##"}, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8}},
                      // The hole gets an edge on each of its sides and no corner.
                      ShapeCase{"Ring", {"###", "#.#", "###"}, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3,
                                                                3, 3, 4, 4, 4, 4, 5, 6, 7, 8}}),
    [](const auto& info) { return info.param.name; });

TEST_F(OutlineGlowTest, CellsOffTheBoardCountAsOpen) {
  Paint(0, 0, {"#"});
  Paint(7, 9, {"#"});
  DrawOutlineGlow(0, 0);
  // Each corner cell stands alone and gets all eight pieces, so sides facing the board edge still
  // get glow.
  EXPECT_EQ(DrawnPieces().size(), 16u);
  EXPECT_EQ(IsPainted(-1, 0), 0);
  // IsPainted returns 0 for each of these off-board coordinates.
  EXPECT_EQ(IsPainted(8, 9), 0);
  EXPECT_EQ(IsPainted(7, 10), 0);
}

TEST_F(OutlineGlowTest, NothingIsDrawnWhileHidden) {
  Paint(2, 3, {"#"});
  OutlineGlowVisible = 0;
  DrawOutlineGlow(0, 0);
  EXPECT_TRUE(DrawnPieces().empty());
}

TEST_F(OutlineGlowTest, ShowHoldsTenUpdatesThenRisesToItsCap) {
  ResetOutlineGlow();
  ShowOutlineGlow();
  for (Int i = 0; i < 9; i++) UpdateOutlineGlow();
  // The show holds for ten updates, and the first nine leave alpha at 0.
  EXPECT_EQ(OutlineGlowAlpha, 0.0f);
  UpdateOutlineGlow();
  // The tenth update is the first rise, of 0.02.
  EXPECT_FLOAT_EQ(OutlineGlowAlpha, 0.02f);
  Int rises = 1;
  while (OutlineGlowMode == 1) {
    UpdateOutlineGlow();
    rises++;
  }
  EXPECT_EQ(OutlineGlowAlpha, 0.7f);
  EXPECT_EQ(rises, 36);  // 35 rises come just short of 0.7; the next one caps it
  EXPECT_EQ(OutlineGlowVisible, 1);

  HideOutlineGlow();
  Int falls = 0;
  while (OutlineGlowVisible == 1) {
    UpdateOutlineGlow();
    falls++;
  }
  // Falling from 0.7 takes 24 updates, consistent with the 0.03 drop per update seen when a
  // fade-out is interrupted.
  EXPECT_EQ(falls, 24);
  EXPECT_EQ(OutlineGlowAlpha, 0.0f);
  EXPECT_EQ(OutlineGlowMode, 0);
}

TEST_F(OutlineGlowTest, HideDuringTheHoldWaitsForItThenHidesFromNothing) {
  ResetOutlineGlow();
  OutlineGlowPhase1 = 0;
  OutlineGlowPhase2 = 0;
  ShowOutlineGlow();
  // 4 of the 10 hold updates pass before the hide.
  for (Int i = 0; i < 4; i++) UpdateOutlineGlow();
  HideOutlineGlow();
  for (Int i = 0; i < 5; i++) UpdateOutlineGlow();
  // The hide waits out the rest of the hold: after 9 updates, the glow is still visible.
  EXPECT_EQ(OutlineGlowVisible, 1);
  UpdateOutlineGlow();
  EXPECT_EQ(OutlineGlowVisible, 0);
  // 10 updates at 3.2 each give phase 32.
  EXPECT_FLOAT_EQ(OutlineGlowPhase1, 3.2f * 10);
  UpdateOutlineGlow();  // the flicker runs on while hidden
  // 11 updates at 8 each give 88, so the flicker kept counting after hiding.
  EXPECT_FLOAT_EQ(OutlineGlowPhase2, 8.0f * 11);
}

TEST_F(OutlineGlowTest, ShowDuringAFadeOutHoldsThenRisesFromWhereItWas) {
  OutlineGlowAlpha = 0.4f;
  HideOutlineGlow();
  // One fall takes alpha from 0.4 to 0.37.
  UpdateOutlineGlow();
  ShowOutlineGlow();
  for (Int i = 0; i < 9; i++) UpdateOutlineGlow();
  // The new show holds nine updates at 0.37 and does not restart from 0.
  EXPECT_FLOAT_EQ(OutlineGlowAlpha, 0.37f);
  UpdateOutlineGlow();
  // Then it rises by 0.02, to 0.39.
  EXPECT_FLOAT_EQ(OutlineGlowAlpha, 0.39f);
}

TEST_F(OutlineGlowTest, TracerWalksRoundAnLFromItsFirstCell) {
  Paint(2, 2, {"#.", "##"});
  // A stale count of 5 shows that the tracer starts its list afresh.
  OutlineCount = 5;
  TraceFirstOutline();
  // From (2,2) one to the right: down-left is painted, then up-left, then no diagonal.
  ASSERT_EQ(OutlineCount, 3);
  const Int want[3][3] = {{2, 2, 9}, {3, 3, 7}, {2, 3, 1}};
  for (Int i = 0; i < 3; i++) {
    EXPECT_EQ(OutlineX[i], want[i][0]) << i;
    EXPECT_EQ(OutlineY[i], want[i][1]) << i;
    EXPECT_EQ(OutlineCode[i], want[i][2]) << i;
  }
}

TEST_F(OutlineGlowTest, TracerOnAnEmptyBoardRecordsNothing) {
  OutlineCount = 5;
  // Even with no painted cell, the stale count is reset to 0.
  TraceFirstOutline();
  EXPECT_EQ(OutlineCount, 0);
}

TEST_F(OutlineGlowTest, DiagonalsAreTestedUpLeftUpRightDownRightDownLeft) {
  // Up-left gives 1, up-right 2, down-right 3 and down-left 4; the first painted in that order is
  // returned, or 0 when none is. Each cell added below takes a higher-priority slot than the one
  // before.
  EXPECT_EQ(PaintedDiagonal(4, 4), 0);
  Paint(3, 5, {"#"});
  EXPECT_EQ(PaintedDiagonal(4, 4), 4);
  Paint(5, 5, {"#"});
  EXPECT_EQ(PaintedDiagonal(4, 4), 3);
  Paint(5, 3, {"#"});
  EXPECT_EQ(PaintedDiagonal(4, 4), 2);
  Paint(3, 3, {"#"});
  EXPECT_EQ(PaintedDiagonal(4, 4), 1);
}

TEST_F(OutlineGlowTest, OutlinePointsStopGrowingAtEightyAndOverwriteTheLast) {
  OutlineCount = 0;
  for (Int i = 0; i < 85; i++) AddOutlinePoint(i, i, 1);
  // The count stops at 80.
  EXPECT_EQ(OutlineCount, 80);
  EXPECT_EQ(OutlineX[79], 79);
  // Points past the cap keep writing slot 80, so it ends with the 85th point's x of 84, while slot
  // 79 keeps 79.
  EXPECT_EQ(OutlineX[80], 84);
}

}  // namespace
