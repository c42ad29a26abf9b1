/*
 * Each test simulates presses, pointer moves, typing and focus changes through the testmode hooks,
 * then reads them back with the same query functions the game uses. Mouse and key hits pile up
 * until a Take call returns and resets them, while the Down and position queries report the
 * current state. ClearMouseState, ClearKeyboardState and a focus change each drop what is pending.
 * Every test starts by calling StartTestPlatform from the fixture's SetUp.
 */
#include "platform/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/graphics.h"
#include "platform/test_mode.h"
#include "tests/support/test_platform.h"

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { StartTestPlatform(); }
};

// One press and one release: it adds one hit and leaves the button up.
void Click() {
  testmode::SetMouseButton(1, true);
  testmode::SetMouseButton(1, false);
}

TEST_F(InputTest, MouseHitsCountPressesBetweenQueries) {
  Click();
  Click();
  testmode::SetMouseButton(1, true);
  // Two clicks and a press still held give 3, so hits count presses rather than completed clicks;
  // taking them resets the count to 0.
  EXPECT_EQ(TakeMouseHits(1), 3);
  EXPECT_EQ(TakeMouseHits(1), 0);
  EXPECT_EQ(MouseButtonDown(1), 1);
  testmode::SetMouseButton(1, false);
  EXPECT_EQ(MouseButtonDown(1), 0);
  // Hits are counted per button, and button 2 was never pressed.
  EXPECT_EQ(TakeMouseHits(2), 0);
}

TEST_F(InputTest, ButtonHeldThroughClearReadsReleasedUntilPressedAgain) {
  testmode::SetMouseButton(1, true);
  ClearMouseState();
  // A button held through the clear reads up and gives no hit, and only a fresh press after its
  // release counts again.
  EXPECT_EQ(MouseButtonDown(1), 0);
  EXPECT_EQ(TakeMouseHits(1), 0);
  testmode::SetMouseButton(1, false);
  EXPECT_EQ(MouseButtonDown(1), 0);
  testmode::SetMouseButton(1, true);
  EXPECT_EQ(MouseButtonDown(1), 1);
  EXPECT_EQ(TakeMouseHits(1), 1);
}

TEST_F(InputTest, MousePositionIsInViewPixelsInTheWindow) {
  testmode::MoveMouse(123, 456);
  EXPECT_EQ(GetMouseX(), 123);
  EXPECT_EQ(GetMouseY(), 456);
  testmode::MoveMouseInWindow(900, -5);  // held outside the window
  // A position outside the window is clamped to the view's edges: x 900 becomes the last pixel,
  // 799, and y -5 becomes 0.
  EXPECT_EQ(GetMouseX(), 799);
  EXPECT_EQ(GetMouseY(), 0);
}

TEST_F(InputTest, FullScreenMapsTheDisplayBackToTheScaledSurfaceUnclampedByTheView) {
  ASSERT_EQ(OpenGraphics(1280, 720, 24, 60, 2), 1);
  SDL_DisplayMode display;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
  // The 1280 x 720 surface as the display shows it: scaled to fit, centred, aspect kept.
  double scale = std::min(display.w / 1280.0, display.h / 720.0);
  double left = (display.w - 1280 * scale) / 2;
  double top = (display.h - 720 * scale) / 2;
  struct Case {
    int surfaceX, surfaceY;
  } cases[] = {{640, 360}, {1000, 650}, {10, 20}, {1270, 710}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.surfaceX << "," << c.surfaceY);
    testmode::MoveMouseInWindow(static_cast<int>(left + (c.surfaceX + 0.5) * scale),
                                static_cast<int>(top + (c.surfaceY + 0.5) * scale));
    EXPECT_NEAR(GetMouseX(), c.surfaceX, 1);
    EXPECT_NEAR(GetMouseY(), c.surfaceY, 1);
  }
  testmode::MoveMouseInWindow(display.w - 1, display.h - 1);
  // The display's bottom-right pixel maps to the surface's last pixel, 1279 x 719, beyond the 800
  // x 600 window bounds used in the earlier test.
  EXPECT_EQ(GetMouseX(), 1279);
  EXPECT_EQ(GetMouseY(), 719);

  ASSERT_EQ(OpenGraphics(800, 600, 0, 60, 0), 1);
  testmode::MoveMouse(123, 456);
  EXPECT_EQ(GetMouseX(), 123) << "the window is the view again";
  EXPECT_EQ(GetMouseY(), 456);
}

TEST_F(InputTest, KeyHitsAndTypedCharacters) {
  testmode::PressKey('W');
  testmode::PressKey('W');
  // Enter both counts as a key hit and queues a typed character.
  testmode::PressKey(kKeyEnter);
  testmode::TypeText(u"\u00e9a");
  EXPECT_EQ(TakeKeyHits('W'), 2);
  EXPECT_EQ(TakeKeyHits('W'), 0);
  EXPECT_EQ(TakeKeyHits(kKeyEnter), 1);
  EXPECT_EQ(TakeChar(), 13) << "Enter types a carriage return";
  // The typed text comes out one code point at a time, é as 0xE9, and TakeChar gives 0 once the
  // queue is empty.
  EXPECT_EQ(TakeChar(), 0xE9);
  EXPECT_EQ(TakeChar(), 'a');
  EXPECT_EQ(TakeChar(), 0);
  testmode::PressKey('Q');
  testmode::TypeText(u"q");
  ClearKeyboardState();
  EXPECT_EQ(TakeKeyHits('Q'), 0);
  EXPECT_EQ(TakeChar(), 0);
}

TEST_F(InputTest, FocusChangeClearsAllInput) {
  testmode::SetMouseButton(1, true);
  testmode::PressKey(kKeySpace);
  testmode::TypeText(u"x");
  // A focus change drops the held button, the pending hits and the typed characters alike.
  testmode::ChangeFocus();
  EXPECT_EQ(MouseButtonDown(1), 0);
  EXPECT_EQ(TakeMouseHits(1), 0);
  EXPECT_EQ(TakeKeyHits(kKeySpace), 0);
  EXPECT_EQ(TakeChar(), 0);
}

}  // namespace
