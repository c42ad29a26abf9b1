// Puts the window where its display mode wants it. A window manager does this for a
// full-screen window; without one (a bare X server) the window is moved and sized here.
#pragma once

#include <SDL.h>

// Full screen: the whole display the window is on; the window: the view's size, centred.
void PlaceWindow(SDL_Window* window, bool fullScreen, int viewWidth, int viewHeight);
