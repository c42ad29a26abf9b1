#include <SDL.h>

#include <string>

#include "platform/graphics.h"
#include "platform/internal/input_events.h"
#include "platform/internal/render_context.h"
#include "platform/internal/test_hooks.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* view = nullptr;
uint32_t generation = 0;
std::string appTitle;
bool pointerHidden = false;

// Pacing: by the vertical blank when presenting really waits for it, else by the timer.
bool vsyncPaces = false;
double nextFrameAt = 0;

void CloseDisplay() {
  if (view) SDL_DestroyTexture(view);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  view = nullptr;
  renderer = nullptr;
  window = nullptr;
}

double NowMs() {
  return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void ShowView() {
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_Rect dst{0, 0, kViewWidth, kViewHeight};
  SDL_RenderCopy(renderer, view, nullptr, &dst);
  SDL_RenderPresent(renderer);
  SDL_SetRenderTarget(renderer, view);
}

// Some drivers accept vsync and then return at once, and a display may refresh at another
// rate than 60 Hz: time a few presents to see whether the vertical blank gives 60 frames.
bool VsyncGivesSixtyHertz() {
  constexpr int kProbeFrames = 8;
  ShowView();  // the first present may wait for the window to appear
  double start = NowMs();
  for (int i = 0; i < kProbeFrames; ++i) ShowView();
  double perFrame = (NowMs() - start) / kProbeFrames;
  return perFrame > kFrameMs * 0.975 && perFrame < kFrameMs * 1.025;
}

void PaceByTimer() {
  double now = NowMs();
  if (nextFrameAt == 0 || now - nextFrameAt > 4 * kFrameMs) nextFrameAt = now;
  nextFrameAt += kFrameMs;
  double wait = nextFrameAt - NowMs();
  if (wait > 1) SDL_Delay(static_cast<Uint32>(wait));
  while (NowMs() < nextFrameAt) {
  }
}

}  // namespace

SDL_Renderer* ViewRenderer() {
  return renderer;
}
uint32_t DisplayGeneration() {
  return generation;
}

int OpenGraphics(int width, int height, int depth, int /*hertz*/, int /*flags*/) {
  CloseDisplay();
  ++generation;
  bool test = TestModeOn();
  Uint32 windowFlags = depth == 0 ? 0 : SDL_WINDOW_FULLSCREEN;
  window = SDL_CreateWindow(appTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                            height, windowFlags);
  if (!window) return 0;
  Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE;
  if (test) {
    rendererFlags |= SDL_RENDERER_SOFTWARE;
  } else {
    rendererFlags |= SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  }
  renderer = SDL_CreateRenderer(window, -1, rendererFlags);
  if (!renderer && !test) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (renderer) {
    view = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                             kViewWidth, kViewHeight);
  }
  if (!view) {
    CloseDisplay();
    return 0;
  }
  // The view is copied to the window as it stands; its alpha must not blend.
  SDL_SetTextureBlendMode(view, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(renderer, view);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (pointerHidden) SDL_ShowCursor(SDL_DISABLE);
  if (!test) {
    SDL_RendererInfo info;
    bool vsyncOn =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    vsyncPaces = vsyncOn && VsyncGivesSixtyHertz();
    if (vsyncOn && !vsyncPaces) SDL_RenderSetVSync(renderer, 0);
    nextFrameAt = 0;
  }
  return 1;
}

void PresentFrame(int sync) {
  PumpInputEvents();
  if (renderer) {
    if (TestModeOn()) RecordPresentedFrame(renderer);
    ShowView();
  }
  // Without a display the timer still paces, so the game's loops do not spin.
  bool vsyncWaited = renderer && vsyncPaces;
  if (sync != 0 && !vsyncWaited && !TestModeOn()) PaceByTimer();
  PumpInputEvents();
  FramePresented();
}

void HideMousePointer() {
  pointerHidden = true;
  SDL_ShowCursor(SDL_DISABLE);
}

void SetAppTitle(const std::string& title) {
  appTitle = title;
  if (window) SDL_SetWindowTitle(window, appTitle.c_str());
}

const std::string& AppTitle() {
  return appTitle;
}

void SetAutoCenterHandle(int /*on*/) {}

void CloseGraphics() {
  CloseDisplay();
}
