// The open display as the other platform units see it: which drawing path it uses, where the
// surface the game draws on (800 x 600 in the window, 1280 x 720 in full screen) lies in the
// window, and the showing of each drawn frame.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/internal/draw_path_choice.h"

constexpr int kViewWidth = 800;
constexpr int kViewHeight = 600;

DrawPath CurrentDrawPath();

// Null unless the accelerated path is open.
SDL_Renderer* ViewRenderer();
// Bumped each time the renderer is made again: textures made for an older one are stale.
uint32_t DisplayGeneration();
// A window pixel as a surface pixel: the surface is scaled to fit the window with its aspect
// kept; positions in the black bars come out at the surface's nearest edge.
void WindowToSurface(int windowX, int windowY, int* surfaceX, int* surfaceY);
// The window pixel that shows a surface pixel.
void SurfaceToWindow(int surfaceX, int surfaceY, int* windowX, int* windowY);
// Shows the drawn surface in the window; sync -1 then paces to 60 frames per second (by the
// vertical blank where it gives that rate, else by the timer; test mode never waits).
void ShowFrame(int sync);
// Closes the window and its renderer (at the end of the program).
void CloseGraphics();
