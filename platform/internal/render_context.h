// The open display as the drawing units see it: which drawing path it uses, the surface the
// game draws on (800 x 600 in the window, 1280 x 720 in full screen) and where that surface
// lies in the window.
#pragma once

#include <SDL.h>

#include <cstdint>

constexpr int kViewWidth = 800;
constexpr int kViewHeight = 600;

// The CPU path composites with pixman into memory presented through the window surface;
// the accelerated path is SDL's renderer drawing into a target texture.
enum class DrawPath { kNone, kCpu, kAccelerated };
DrawPath CurrentDrawPath();

// Null unless the accelerated path is open.
SDL_Renderer* ViewRenderer();
// Bumped each time the renderer is made again: textures made for an older one are stale.
uint32_t DisplayGeneration();
// The game's drawing surface: 800 x 600 in the window, 1280 x 720 in full screen.
int SurfaceWidth();
int SurfaceHeight();
// A window pixel as a surface pixel: the surface is scaled to fit the window with its aspect
// kept; positions in the black bars come out at the surface's nearest edge.
void WindowToSurface(int windowX, int windowY, int* surfaceX, int* surfaceY);
// The window pixel that shows a surface pixel.
void SurfaceToWindow(int surfaceX, int surfaceY, int* windowX, int* windowY);
// Closes the window and its renderer (at the end of the program).
void CloseGraphics();
