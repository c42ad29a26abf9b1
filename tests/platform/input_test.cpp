#include "platform/input.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/test_mode.h"
#include "tests/support/test_platform.h"

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { StartTestPlatform(); }
};

void Click() {
  testmode::SetMouseButton(1, true);
  testmode::SetMouseButton(1, false);
}

TEST_F(InputTest, MouseHitsCountPressesBetweenQueries) {
  Click();
  Click();
  testmode::SetMouseButton(1, true);
  EXPECT_EQ(TakeMouseHits(1), 3);
  EXPECT_EQ(TakeMouseHits(1), 0);
  EXPECT_EQ(MouseButtonDown(1), 1);
  testmode::SetMouseButton(1, false);
  EXPECT_EQ(MouseButtonDown(1), 0);
  EXPECT_EQ(TakeMouseHits(2), 0);
}

TEST_F(InputTest, ButtonHeldThroughClearReadsReleasedUntilPressedAgain) {
  testmode::SetMouseButton(1, true);
  ClearMouseState();
  EXPECT_EQ(MouseButtonDown(1), 0);
  EXPECT_EQ(TakeMouseHits(1), 0);
  testmode::SetMouseButton(1, false);
  EXPECT_EQ(MouseButtonDown(1), 0);
  testmode::SetMouseButton(1, true);
  EXPECT_EQ(MouseButtonDown(1), 1);
  EXPECT_EQ(TakeMouseHits(1), 1);
}

TEST_F(InputTest, MousePositionIsInViewPixelsInBothDisplayModes) {
  testmode::MoveMouse(123, 456);
  EXPECT_EQ(GetMouseX(), 123);
  EXPECT_EQ(GetMouseY(), 456);
  OpenGraphics(1280, 720, 24, 60, 2);
  testmode::MoveMouse(1000, 700);  // in the black margin of the full screen
  EXPECT_EQ(GetMouseX(), 799);
  EXPECT_EQ(GetMouseY(), 599);
}

TEST_F(InputTest, KeyHitsAndTypedCharacters) {
  testmode::PressKey('W');
  testmode::PressKey('W');
  testmode::PressKey(kKeyEnter);
  testmode::TypeText(u"\u00e9a");
  EXPECT_EQ(TakeKeyHits('W'), 2);
  EXPECT_EQ(TakeKeyHits('W'), 0);
  EXPECT_EQ(TakeKeyHits(kKeyEnter), 1);
  EXPECT_EQ(TakeChar(), 13) << "Enter types a carriage return";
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
  testmode::ChangeFocus();
  EXPECT_EQ(MouseButtonDown(1), 0);
  EXPECT_EQ(TakeMouseHits(1), 0);
  EXPECT_EQ(TakeKeyHits(kKeySpace), 0);
  EXPECT_EQ(TakeChar(), 0);
}

}  // namespace
