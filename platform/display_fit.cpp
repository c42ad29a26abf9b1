/*
 * Letterboxes a fixed-size surface in a window: FitSurface picks the largest rectangle of the
 * surface's aspect that fits, centred between bars, and the two point mappings convert between
 * window and surface pixels through that rectangle, pixel centre to pixel.
 */
#include "platform/internal/display_fit.h"

#include <algorithm>
#include <cstdint>

FitRect FitSurface(int surfaceWidth, int surfaceHeight, int windowWidth, int windowHeight) {
  if (surfaceWidth <= 0 || surfaceHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
    // Any empty size leaves the surface unscaled at the origin.
    return FitRect{0, 0, surfaceWidth, surfaceHeight};
  }
  // Whichever side fits first sets the scale; the other gets the bars.
  int64_t byWidth = static_cast<int64_t>(windowWidth) * surfaceHeight;
  int64_t byHeight = static_cast<int64_t>(windowHeight) * surfaceWidth;
  int width = windowWidth;
  int height = windowHeight;
  // Compares the aspect ratios by cross-multiplying in 64 bits: a 1000x600 window for a 320x200
  // surface gives 200000 against 192000, so the width becomes 960 with bars of 20 on each side.
  if (byWidth > byHeight) {
    width = static_cast<int>(byHeight / surfaceHeight);
  } else {
    height = static_cast<int>(byWidth / surfaceWidth);
  }
  return FitRect{(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

void WindowPointToSurface(const FitRect& fit, int surfaceWidth, int surfaceHeight, int windowX,
                          int windowY, int* surfaceX, int* surfaceY) {
  auto map = [](int value, int offset, int fitted, int size) {
    if (fitted <= 0) return 0;
    // The surface pixel under the window pixel's centre; floor division, so the bar left of
    // or above the surface maps below 0 and is held there.
    int64_t scaled = (static_cast<int64_t>(value - offset) * 2 + 1) * size;
    int64_t twice = 2 * static_cast<int64_t>(fitted);
    int64_t pixel = scaled >= 0 ? scaled / twice : -((-scaled + twice - 1) / twice);
    // Points past the right or bottom edge are held at size - 1 the same way.
    return static_cast<int>(std::clamp<int64_t>(pixel, 0, size - 1));
  };
  *surfaceX = map(windowX, fit.x, fit.width, surfaceWidth);
  *surfaceY = map(windowY, fit.y, fit.height, surfaceHeight);
}

void SurfacePointToWindow(const FitRect& fit, int surfaceWidth, int surfaceHeight, int surfaceX,
                          int surfaceY, int* windowX, int* windowY) {
  auto map = [](int value, int offset, int fitted, int size) {
    int64_t scaled = (static_cast<int64_t>(value) * 2 + 1) * fitted;
    int64_t twice = 2 * static_cast<int64_t>(size);
    // Gives the window pixel under the surface pixel's centre, without clamping.
    return offset +
           static_cast<int>(scaled >= 0 ? scaled / twice : -((-scaled + twice - 1) / twice));
  };
  *windowX = map(surfaceX, fit.x, fit.width, surfaceWidth);
  *windowY = map(surfaceY, fit.y, fit.height, surfaceHeight);
}
