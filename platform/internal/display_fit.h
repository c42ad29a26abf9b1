// Where a surface of one size lies when it is scaled to fit a window of another, its aspect
// kept and centred, and the way back from window pixels to surface pixels.
#pragma once

struct FitRect {
  int x, y, width, height;
};

FitRect FitSurface(int surfaceWidth, int surfaceHeight, int windowWidth, int windowHeight);
// The surface pixel under a window pixel, held to the surface's bounds.
void WindowPointToSurface(const FitRect& fit, int surfaceWidth, int surfaceHeight, int windowX,
                          int windowY, int* surfaceX, int* surfaceY);
// The window pixel that shows a surface pixel's centre.
void SurfacePointToWindow(const FitRect& fit, int surfaceWidth, int surfaceHeight, int surfaceX,
                          int surfaceY, int* windowX, int* windowY);
