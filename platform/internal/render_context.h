// The open display as the drawing units see it: the renderer and the 800 x 600 view texture
// every draw lands in.
#pragma once

#include <SDL.h>

#include <cstdint>

constexpr int kViewWidth = 800;
constexpr int kViewHeight = 600;

// Null while no display is open.
SDL_Renderer* ViewRenderer();
// Bumped each time the display is reopened: textures made for an older one are stale.
uint32_t DisplayGeneration();
// Closes the window and its renderer (at the end of the program).
void CloseGraphics();
