/*
 * Checks how a 1280 x 720 surface is fitted into a window. The surface keeps its shape, fills one
 * side and sits between equal bars on the other. Window points map back to surface pixels, with
 * points on the bars or outside the window clamped to the surface edges, and surface points map
 * forward to window points.
 */
#include "platform/internal/display_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayFit, TheSurfaceFillsOneSideAndIsCentredOnTheOther) {
  struct Case {
    int windowWidth, windowHeight;
    FitRect expected;
  } cases[] = {
      {1280, 720, {0, 0, 1280, 720}},     {1024, 768, {0, 96, 1024, 576}},
      {1280, 800, {0, 40, 1280, 720}},    {1920, 1080, {0, 0, 1920, 1080}},
      {2560, 1080, {320, 0, 1920, 1080}}, {1366, 768, {0, 0, 1365, 768}},
  };
  // Worked cases: 1024 x 768 scales by 0.8 to 1024 x 576, leaving (768 - 576) / 2 = 96 rows above.
  // 2560 x 1080 scales by 1.5 to 1920 wide, with (2560 - 1920) / 2 = 320 on the left. 1366 x 768
  // scales by 768 / 720 to 1365.33 wide, which is cut to 1365 with x left at 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowWidth << " x " << c.windowHeight);
    FitRect fit = FitSurface(1280, 720, c.windowWidth, c.windowHeight);
    EXPECT_EQ(fit.x, c.expected.x);
    EXPECT_EQ(fit.y, c.expected.y);
    EXPECT_EQ(fit.width, c.expected.width);
    EXPECT_EQ(fit.height, c.expected.height);
  }
}

TEST(DisplayFit, WindowPointsMapBackToSurfacePixelsAndTheBarsToItsEdges) {
  FitRect fit = FitSurface(1280, 720, 1024, 768);  // 0.8 times, bars of 96 rows
  struct Case {
    int windowX, windowY, surfaceX, surfaceY;
  } cases[] = {
      {0, 96, 0, 0},     {512, 384, 640, 360}, {1023, 671, 1279, 719}, {400, 0, 500, 0},
      {400, 95, 500, 0}, {400, 700, 500, 719}, {-30, 200, 0, 130},     {2000, 200, 1279, 130},
  };
  // The 96-row bar is taken off and the rest divided by 0.8, so (512, 384) becomes (640, 360) and
  // (-30, 200) becomes row (200 - 96) / 0.8 = 130. Rows 0 and 95 lie in the top bar and clamp to
  // row 0. Row 700 lies in the bottom bar and clamps to 719, and x 2000 clamps to 1279.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowX << "," << c.windowY);
    int x = -1, y = -1;
    WindowPointToSurface(fit, 1280, 720, c.windowX, c.windowY, &x, &y);
    EXPECT_EQ(x, c.surfaceX);
    EXPECT_EQ(y, c.surfaceY);
  }
  int windowX, windowY;
  // The forward mapping inverts the one above: the surface centre lands on the window centre.
  SurfacePointToWindow(fit, 1280, 720, 640, 360, &windowX, &windowY);
  EXPECT_EQ(windowX, 512);
  EXPECT_EQ(windowY, 384);
}

}  // namespace
