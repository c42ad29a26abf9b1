#include "board/gravity.h"
#include "board/paint_stroke.h"
#include "board/score.h"
#include "game_screen_fixture.h"
#include "shell/game_main.h"

namespace {

struct ScriptStep {
  int firstFrame;
  Int x;
  Int y;
  bool down;
};

// Level 1 holds a 2 x 2 area of colour 2 at columns 6..7, rows 2..3. The mouse rests five
// frames on each cell: the stroke reads the cursor cell of the frame before.
const ScriptStep kSquareStroke[] = {
    {1, 6, 2, false}, {6, 6, 2, true},  {11, 7, 2, true},
    {16, 7, 3, true}, {21, 6, 3, true}, {26, 6, 3, false},
};

TEST_F(GameScreenTest, StrokeOnLevelOneClearsTheSquareAndTheBlocksFallIn) {
  int clearFrame = 0;
  Int movedColour6 = 0;
  Int movedColour7 = 0;
  float offsetBeforeLanding = 0;
  float offsetAtLanding = -1;
  Play(1, [&](int frame) {
    if (frame == 1) {
      // The designed board is in place; remember what lies above the square.
      movedColour6 = CellColour[6][1];
      movedColour7 = CellColour[7][1];
      EXPECT_EQ(CellColour[6][2], 2);
      EXPECT_EQ(CellColour[7][3], 2);
    }
    for (const ScriptStep& step : kSquareStroke) {
      if (frame == step.firstFrame) {
        PointAtCell(step.x, step.y);
        testmode::SetMouseButton(1, step.down);
      }
    }
    if (clearFrame == 0 && Score != 0) {
      clearFrame = frame;
      EXPECT_EQ(Score, 44000);
      EXPECT_EQ(PaintActive, 0);
      EXPECT_EQ(CountPainted(), 0);
      EXPECT_EQ(FallDelay, 59);
      // Column 6 and 7 moved down two rows; each column got two new blocks on top.
      EXPECT_EQ(CellColour[6][3], movedColour6);
      EXPECT_EQ(CellColour[7][3], movedColour7);
      EXPECT_EQ(FallOffset[6][3], -84.0f);
      EXPECT_EQ(FallOffset[6][0], -224.0f);
      EXPECT_EQ(FallOffset[5][3], 0.0f);
      for (Int x = 0; x < BoardColumns; x++) {
        for (Int y = 0; y < BoardRows; y++) EXPECT_NE(CellColour[x][y], 0);
      }
    }
    if (clearFrame > 0 && frame == clearFrame + 87) offsetBeforeLanding = FallOffset[6][3];
    if (clearFrame > 0 && frame == clearFrame + 88) offsetAtLanding = FallOffset[6][3];
    if (frame == 160) testmode::RequestClose();
  });
  EXPECT_GT(clearFrame, 26);
  EXPECT_LT(clearFrame, 31);
  EXPECT_LT(offsetBeforeLanding, 0.0f);
  EXPECT_EQ(offsetAtLanding, 0.0f);
  EXPECT_EQ(LeaveGame, 1);
  EXPECT_EQ(QuitProgram, 1);
}

TEST_F(GameScreenTest, ExitQuestionPausesTheBoardAndYesLeavesTheScreen) {
  bool strokeWhileOpen = false;
  int leftAt = 0;
  Play(1, [&](int frame) {
    // Click the exit button, then try a stroke under the open question.
    if (frame == 1) testmode::MoveMouse(37, 562);
    if (frame == 3) testmode::SetMouseButton(1, true);
    if (frame == 5) testmode::SetMouseButton(1, false);
    if (frame == 8) {
      EXPECT_EQ(ExitDialogOpen, 1);
      PointAtCell(6, 2);
      testmode::SetMouseButton(1, true);
    }
    if (frame > 8 && frame < 14 && PaintActive == 1) strokeWhileOpen = true;
    if (frame == 14) {
      testmode::SetMouseButton(1, false);
      testmode::MoveMouse(450, 300);  // No
    }
    if (frame == 16) testmode::SetMouseButton(1, true);
    if (frame == 18) testmode::SetMouseButton(1, false);
    if (frame == 20) {
      EXPECT_EQ(ExitDialogOpen, 0);
      EXPECT_EQ(LeaveGame, 0);
      testmode::MoveMouse(37, 562);
      testmode::SetMouseButton(1, true);
    }
    if (frame == 22) testmode::SetMouseButton(1, false);
    if (frame == 24) testmode::MoveMouse(350, 300);  // Yes
    if (frame == 26) testmode::SetMouseButton(1, true);
    if (frame == 28) testmode::SetMouseButton(1, false);
    if (LeaveGame == 1 && leftAt == 0) leftAt = frame;
    if (frame == 100) testmode::RequestClose();
  });
  EXPECT_FALSE(strokeWhileOpen);
  EXPECT_EQ(leftAt, 29);
  EXPECT_EQ(ExitDialogOpen, 0);
  EXPECT_EQ(QuitProgram, 0);
}

}  // namespace
