#include "platform/internal/window_placement.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

void PlaceWindow(SDL_Window* window, bool fullScreen, int viewWidth, int viewHeight) {
  if (!fullScreen) {
    SDL_SetWindowSize(window, viewWidth, viewHeight);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return;
  }
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return;
  // SDL already takes the window for the display's size; only the X window itself, which
  // nobody else moves, is left to follow.
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XMoveResizeWindow(info.info.x11.display, info.info.x11.window, bounds.x, bounds.y,
                    static_cast<unsigned>(bounds.w), static_cast<unsigned>(bounds.h));
  XRaiseWindow(info.info.x11.display, info.info.x11.window);
  XFlush(info.info.x11.display);
}
