/*
 * Checks the hand cursor: each DrawMouseHand call is one frame that eases the hand towards the
 * given position and steps its press animation, PressMouseHand and ReleaseMouseHand set which way
 * the frames run, and the number given to ShowAreaNumber is drawn beside the hand when the last
 * argument is 1. The tests count calls to count frames.
 */
#include "board/hand_cursor.h"

#include "board_fixture.h"
#include "picture_fixture.h"

namespace {

class HandCursorTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    MouseHandX = 0;
    MouseHandY = 0;
    MouseHandFrame = 0;
    // Each test starts released, with the hand at (0, 0) and frame 0.
    ReleaseMouseHand();
  }
};

struct FollowCase {
  Float start;
  Float target;
};

class HandFollowTest : public HandCursorTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(HandFollowTest, HalvesTheGapDownToTwoPixelsThenCreeps) {
  const FollowCase& c = GetParam();
  const Float sign = c.target > c.start ? 1.0f : -1.0f;
  MouseHandX = c.start;
  MouseHandY = c.start;
  // From a gap of 100 each call halves it, moving 50, 25, down to 1.5625 and leaving a gap of
  // 1.5625, below 2.
  const Float halves[] = {50, 25, 12.5f, 6.25f, 3.125f, 1.5625f};
  Float expected = c.start;
  for (Float step : halves) {
    DrawMouseHand(static_cast<Int>(c.target), static_cast<Int>(c.target), 0);
    expected += sign * step;
    EXPECT_FLOAT_EQ(MouseHandX, expected);
    EXPECT_FLOAT_EQ(MouseHandY, expected);
  }
  DrawMouseHand(static_cast<Int>(c.target), static_cast<Int>(c.target), 0);
  // Below a gap of 2 the hand creeps 0.1 per call.
  EXPECT_FLOAT_EQ(MouseHandX, expected + sign * 0.1f);
  // The remaining 1.4625 needs about 15 steps of 0.1, so 30 calls show it stops on the target;
  // only x is checked here.
  for (Int i = 0; i < 30; i++) DrawMouseHand(static_cast<Int>(c.target), 0, 0);
  EXPECT_EQ(MouseHandX, c.target);  // never passes it
}

INSTANTIATE_TEST_SUITE_P(Directions, HandFollowTest,
                         ::testing::Values(FollowCase{200, 300}, FollowCase{300, 200}));

TEST_F(HandCursorTest, PressRunsFifteenFramesAndAShortClickRunsBack) {
  PressMouseHand();
  for (Int i = 0; i < 5; i++) DrawMouseHand(0, 0, 0);
  // Each call while pressed adds one frame.
  EXPECT_EQ(MouseHandFrame, 5);
  ReleaseMouseHand();
  for (Int i = 0; i < 4; i++) DrawMouseHand(0, 0, 0);
  // After release each call takes one frame off, and the count stops at 0.
  EXPECT_EQ(MouseHandFrame, 1);
  for (Int i = 0; i < 4; i++) DrawMouseHand(0, 0, 0);
  EXPECT_EQ(MouseHandFrame, 0);
  PressMouseHand();
  for (Int i = 0; i < 20; i++) DrawMouseHand(0, 0, 0);
  // A long press stops at frame 15.
  EXPECT_EQ(MouseHandFrame, 15);
}

TEST_F(HandCursorTest, DrawsTheHandFrameWithTheAreaNumberBesideIt) {
  ImgMouseHand = TestPicture("mouse_hand");
  ImgFontScore = TestPicture("score_font");
  MouseHandX = 100;
  MouseHandY = 200;
  ShowAreaNumber(4);
  PressMouseHand();
  StartDrawLog();
  DrawMouseHand(100, 200, 1);
  const std::vector<testmode::DrawRecord> hand = DrawsOf(ImgMouseHand);
  ASSERT_EQ(hand.size(), 1u);
  // The hand is drawn 23 right and 19 below its position, at frame 1 after one pressed call.
  EXPECT_EQ(hand[0].x, 123);
  EXPECT_EQ(hand[0].y, 219);
  EXPECT_EQ(hand[0].frame, 1);
  EXPECT_EQ(hand[0].blend, kBlendAlpha);
  const std::vector<testmode::DrawRecord> number = DrawsOf(ImgFontScore);
  ASSERT_EQ(number.size(), 1u);
  EXPECT_EQ(number[0].x, 123);
  // The digit frame is the area number, 4.
  EXPECT_EQ(number[0].frame, 4);

  testmode::ClearDrawLog();
  // With 0 as the last argument the number is not drawn.
  DrawMouseHand(100, 200, 0);
  EXPECT_TRUE(DrawsOf(ImgFontScore).empty());
}

}  // namespace
