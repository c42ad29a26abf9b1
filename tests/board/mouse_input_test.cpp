/*
 * Checks that ResetMouseInput clears the held-button flags and makes a button held through the
 * reset read as released, until it is let go and pressed again.
 */
#include "board/mouse_input.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/test_mode.h"
#include "tests/support/test_platform.h"

namespace {

TEST(ResetMouseInputTest, AButtonHeldThroughTheResetReadsAsReleased) {
  StartTestPlatform();
  testmode::MoveMouse(100, 100);
  testmode::SetMouseButton(1, true);
  // Presenting a frame makes the held button visible to MouseButtonDown.
  PresentFrame(-1);
  ASSERT_EQ(MouseButtonDown(1), 1);
  ButtonHeld = 1;
  PrevButtonHeld = 1;

  ResetMouseInput();

  EXPECT_EQ(ButtonHeld, 0);
  EXPECT_EQ(PrevButtonHeld, 0);
  EXPECT_EQ(MouseButtonDown(1), 0);
  // No click recorded before the reset is left to take.
  EXPECT_EQ(TakeMouseHits(1), 0);
  PresentFrame(-1);
  EXPECT_EQ(MouseButtonDown(1), 0) << "still held, still released";

  testmode::SetMouseButton(1, false);
  // Release, then press again, so the next frame sees a fresh press.
  testmode::SetMouseButton(1, true);
  PresentFrame(-1);
  EXPECT_EQ(MouseButtonDown(1), 1) << "a new press counts again";
}

}  // namespace
