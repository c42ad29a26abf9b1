/*
 * Exercises the platform's display layer in test mode. It covers drawing and presenting, reopening
 * in and out of full screen with images kept valid, changing renderer, and recovering from failed
 * mode switches and drawing targets. It also covers the frame hook and close requests, saving the
 * presented frame as PNG, and ending the program. The testmode hooks drive it: PixelAt reads a
 * pixel of the presented picture, the Fail calls make the next switch or target creation fail, and
 * RunProgram runs a body and returns the status it ended with.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/internal/image_store.h"
#include "platform/internal/png_decode.h"
#include "platform/renderer_choice.h"
#include "platform/system.h"
#include "platform/test_mode.h"
#include "tests/support/fixture_media.h"
#include "tests/support/test_platform.h"

namespace {

TEST(Window, PresentedPictureStaysInTheBackBuffer) {
  StartTestPlatform();
  SetColor(255, 0, 0);
  FillRect(0, 0, 10, 10);
  PresentFrame(-1);
  SetColor(0, 0, 255);
  FillRect(20, 0, 10, 10);
  PresentFrame(-1);
  // Both squares show after the second present, so presenting keeps the earlier picture instead of
  // clearing it.
  EXPECT_EQ(testmode::PixelAt(5, 5), 0xFF0000u);
  EXPECT_EQ(testmode::PixelAt(25, 5), 0x0000FFu);
}

TEST(Window, ImagesStayValidWhenTheDisplayIsReopened) {
  StartTestPlatform();
  std::vector<uint8_t> pixels(4 * 4 * 3, 0);
  // Sets the green byte (offset 1 of each RGB triple) of every pixel to 170, which is 0xAA.
  for (size_t i = 1; i < pixels.size(); i += 3) pixels[i] = 170;
  TImage* image = LoadImage(RegisterFixture("green.png", EncodeRgb(4, 4, pixels)), 2);
  DrawImage(image, 50, 50);
  PresentFrame(-1);
  // Reopens first full screen at 1280x720, then back in an 800x600 window. Each reopen must still
  // draw the image loaded before it.
  for (int fullScreen : {1, 0}) {
    ASSERT_EQ(fullScreen ? OpenGraphics(1280, 720, 24, 60, 2) : OpenGraphics(800, 600, 0, 60, 0),
              1);
    SetClearColor(0, 0, 0);
    ClearScreen();
    DrawImage(image, 60, 60 + fullScreen);
    PresentFrame(-1);
    EXPECT_EQ(testmode::PixelAt(60, 60 + fullScreen), 0x00AA00u) << "full screen " << fullScreen;
    // The draw at 50,50 made before the switch is gone after the clear, so the checked pixel comes
    // from the new draw.
    EXPECT_EQ(testmode::PixelAt(50, 50), 0u);
  }
}

TEST(Window, ATextureHoldsThePixelsAndANewRendererDecodesTheFileAgain) {
  StartTestPlatform();
  std::vector<uint8_t> pixels(4 * 4 * 3, 0);
  // Sets the blue byte of every pixel to 150, which is 0x96.
  for (size_t i = 2; i < pixels.size(); i += 3) pixels[i] = 150;
  TImage* image = LoadImage(RegisterFixture("blue.png", EncodeRgb(4, 4, pixels)), 2);
  for (int renderer = 0; renderer < 2; ++renderer) {
    // SDL's own renderer stands in for a GPU's: the same path, offscreen.
    ChooseRenderer("software", false);
    // Each pass reopens the display after choosing the renderer, so the second pass must draw the
    // same image through a new renderer.
    ASSERT_EQ(OpenGraphics(800, 600, 0, 60, 0), 1);
    SetClearColor(0, 0, 0);
    ClearScreen();
    DrawImage(image, 40, 40);
    PresentFrame(-1);
    EXPECT_EQ(testmode::PixelAt(40, 40), 0x000096u) << "renderer " << renderer;
    // After drawing, the frame's argb buffer is empty, so the pixels are held only in the texture.
    EXPECT_TRUE(image->frames[0].argb.empty()) << "no second copy beside the texture";
  }
}

TEST(Window, AFailedSwitchKeepsTheDisplayDrawingInItsMode) {
  StartTestPlatform();
  SetColor(0, 0, 200);
  FillRect(0, 0, 800, 600);
  PresentFrame(-1);
  testmode::FailNextDisplaySwitch();
  // The switch fails and returns 0. Drawing, the window and the mouse mapping must stay those of
  // the 800x600 window.
  EXPECT_EQ(OpenGraphics(1280, 720, 24, 60, 2), 0);
  SetColor(200, 0, 0);
  FillRect(10, 10, 10, 10);
  PresentFrame(-1);
  EXPECT_EQ(testmode::PixelAt(15, 15), 0xC80000u) << "still drawing";
  EXPECT_EQ(testmode::PixelAt(30, 30), 0x0000C8u) << "into the same window";
  // A point beyond the window clamps to its last pixel, 799,599.
  testmode::MoveMouseInWindow(1000, 700);
  EXPECT_EQ(GetMouseX(), 799) << "still the window's view";
  EXPECT_EQ(GetMouseY(), 599);
}

// SDL has changed the window's mode but no drawing target can be made for the new one: the
// display goes back to the old mode and keeps drawing there, on either drawing path. Where the
// window cannot take its old mode back either, a new one is made in that mode.
TEST(Window, ASwitchWithoutADrawingTargetGoesBackToTheModeItWasIn) {
  StartTestPlatform();
  SDL_DisplayMode display;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
  for (const char* driver : {"cpu", "software"}) {
    ChooseRenderer(driver, false);
    ASSERT_EQ(OpenGraphics(800, 600, 0, 60, 0), 1);
    for (bool fromFullScreen : {false, true}) {
      for (bool wayBackFails : {false, true}) {
        SCOPED_TRACE(testing::Message() << driver << (fromFullScreen ? ", from full screen" : "")
                                        << (wayBackFails ? ", the way back failing" : ""));
        if (fromFullScreen) {
          ASSERT_EQ(OpenGraphics(1280, 720, 24, 60, 2), 1);
        }
        testmode::FailNextDrawingTarget();
        // The second failure also hits the target for the way back, which the display then meets
        // with a new window in the old mode.
        if (wayBackFails) testmode::FailNextDrawingTarget();
        EXPECT_EQ(
            fromFullScreen ? OpenGraphics(800, 600, 0, 60, 0) : OpenGraphics(1280, 720, 24, 60, 2),
            0);
        // rfind from position 0 tests that the message starts with this text.
        EXPECT_EQ(DisplayFailure().rfind("the drawing target cannot be made", 0), 0u)
            << DisplayFailure();
        SetColor(200, 0, 0);
        FillRect(10, 10, 10, 10);
        PresentFrame(-1);
        EXPECT_EQ(testmode::PixelAt(15, 15), 0xC80000u) << "still drawing";
        // The display's far corner is the surface's: the view's in the window, the whole
        // 1280 x 720 surface's in full screen.
        testmode::MoveMouseInWindow(display.w - 1, display.h - 1);
        EXPECT_EQ(GetMouseX(), fromFullScreen ? 1279 : 799);
        EXPECT_EQ(GetMouseY(), fromFullScreen ? 719 : 599);
        if (fromFullScreen) {
          // Returns to the window so the next pass starts from the same mode.
          ASSERT_EQ(OpenGraphics(800, 600, 0, 60, 0), 1);
        }
      }
    }
  }
}

// Nothing at all can be drawn in after a failed switch: the program ends with the display
// line instead of running on without a target.
TEST(Window, ASwitchThatLeavesNoDisplayEndsTheProgram) {
  StartTestPlatform();
  // Enough failures for the new mode, the way back and a new window in the old mode to fail in
  // turn.
  for (int i = 0; i < 3; ++i) testmode::FailNextDrawingTarget();
  testing::internal::CaptureStderr();
  const int status = testmode::RunProgram([] { OpenGraphics(1280, 720, 24, 60, 2); });
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(errors.rfind("Virel cannot open a display: the drawing target cannot be made", 0), 0u)
      << errors;
  // The error is exactly one line on stderr.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

TEST(Window, FrameHookSeesEveryFrameAndCloseRequestsAreReportedOnce) {
  StartTestPlatform();
  std::vector<int> frames;
  // The hook gets frame numbers from 1. Asking to close on frame 2 makes the request visible only
  // after the second present.
  testmode::SetFrameHook([&](int frame) {
    frames.push_back(frame);
    if (frame == 2) testmode::RequestClose();
  });
  PresentFrame(-1);
  EXPECT_EQ(TakeTerminateRequest(), 0);
  PresentFrame(-1);
  // A request is reported as 1 once, and after that as 0 again.
  EXPECT_EQ(TakeTerminateRequest(), 1);
  EXPECT_EQ(TakeTerminateRequest(), 0);
  PresentFrame(-1);
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(testmode::PresentedFrames(), 3);
}

TEST(Window, SavedFrameIsThePresentedPicture) {
  StartTestPlatform();
  SetColor(12, 34, 56);
  FillRect(0, 0, 800, 600);
  PresentFrame(-1);
  SetColor(255, 255, 255);
  FillRect(0, 0, 800, 600);  // drawn after the present: not in the saved frame
  std::string path = testing::TempDir() + "frame.png";
  ASSERT_TRUE(testmode::SaveFramePng(path));
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
  DecodedPicture picture;
  ASSERT_TRUE(DecodePng(bytes.data(), bytes.size(), &picture));
  EXPECT_EQ(picture.width, 800);
  EXPECT_EQ(picture.height, 600);
  // The first pixel in RGBA is the presented colour, fully opaque.
  EXPECT_EQ(std::vector<uint8_t>(picture.rgba.begin(), picture.rgba.begin() + 4),
            (std::vector<uint8_t>{12, 34, 56, 255}));
  std::remove(path.c_str());
}

TEST(Window, EndProgramUnwindsToTheTestWithItsStatus) {
  StartTestPlatform();
  // EndProgram unwinds out of the body and RunProgram returns its status; a body that just returns
  // gives 0.
  EXPECT_EQ(testmode::RunProgram([] { EndProgram(3); }), 3);
  EXPECT_EQ(testmode::RunProgram([] {}), 0);
}

TEST(WindowDeathTest, NoDisplayEndsTheProgramWithOneClearLine) {
  // An unknown video driver makes the display fail to open. The process must exit with code 1 and
  // print the message on stderr.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "no-such-display");
  EXPECT_EXIT(InitPlatformModules(), testing::ExitedWithCode(1), "Virel cannot open a display");
}

}  // namespace
