/*
 * Sets SDL hints for the render driver and vsync that the next renderer uses, and reads back the
 * name of the renderer on the grabbed window or the first window found among IDs 1 to 15.
 */
#include "platform/renderer_choice.h"

#include <SDL.h>

void ChooseRenderer(const std::string& driver, bool vsync) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, vsync ? "1" : "0");
}

std::string RendererName() {
  SDL_Window* window = SDL_GetGrabbedWindow();
  for (Uint32 id = 1; !window && id < 16; ++id) window = SDL_GetWindowFromID(id);
  SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "none";
}
