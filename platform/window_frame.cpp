#include "platform/internal/window_frame.h"

#include <SDL.h>
#include <pixman.h>

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/internal/cpu_draw.h"
#include "platform/internal/display_fit.h"
#include "platform/internal/draw_path_choice.h"
#include "platform/internal/test_hooks.h"
#include "platform/internal/window_placement.h"
#include "platform/renderer_choice.h"
#include "platform/system.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

SDL_Window* window = nullptr;
DrawPath path = DrawPath::kNone;
bool fullScreen = false;
int surfaceWidth = kViewWidth;
int surfaceHeight = kViewHeight;
FitRect fit{0, 0, kViewWidth, kViewHeight};
uint32_t generation = 0;
std::string appTitle;
bool pointerHidden = false;
std::string displayFailure;

// Accelerated path: the renderer and the target texture the surface is drawn in.
SDL_Renderer* renderer = nullptr;
SDL_Texture* view = nullptr;

// CPU path: the target over the window surface itself when the surface fills the window
// unscaled, else over a buffer of its own that is scaled into the window at each present.
SDL_Surface* windowSurface = nullptr;
std::vector<uint32_t> ownPixels;
pixman_image_t* target = nullptr;
pixman_image_t* windowImage = nullptr;

// Pacing: by the vertical blank when presenting really waits for it, else by the timer.
bool vsyncPaces = false;
double nextFrameAt = 0;

// Keeps what could not be made, with SDL's reason, for DisplayFailure.
bool Failed(const char* what) {
  displayFailure = std::string(what) + " (" + SDL_GetError() + ")";
  return false;
}

double NowMs() {
  return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void ReleaseCpuTarget() {
  SetCpuTarget(nullptr);
  if (target) pixman_image_unref(target);
  if (windowImage && windowImage != target) pixman_image_unref(windowImage);
  target = nullptr;
  windowImage = nullptr;
  windowSurface = nullptr;
}

void CloseDisplay() {
  ReleaseCpuTarget();
  ownPixels = {};
  if (view) SDL_DestroyTexture(view);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  view = nullptr;
  renderer = nullptr;
  window = nullptr;
  path = DrawPath::kNone;
}

pixman_format_code_t PixmanFormatOf(const SDL_Surface* surface) {
  switch (surface->format->format) {
    case SDL_PIXELFORMAT_ARGB8888:
      return PIXMAN_a8r8g8b8;
    case SDL_PIXELFORMAT_RGB888:
      return PIXMAN_x8r8g8b8;
    default:
      return static_cast<pixman_format_code_t>(0);
  }
}

// The window surface as a pixman image, made again whenever SDL made a new surface (after a
// switch of mode). False when the window has no surface pixman can draw in.
bool WrapWindowSurface() {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return false;
  if (surface == windowSurface && windowImage) return true;
  pixman_format_code_t format = PixmanFormatOf(surface);
  if (format == 0) {
    SDL_SetError("the window's pixels are %s, which the CPU path does not draw in",
                 SDL_GetPixelFormatName(surface->format->format));
    return false;
  }
  if (windowImage && windowImage != target) pixman_image_unref(windowImage);
  if (windowImage == target && target) {
    pixman_image_unref(target);
    target = nullptr;
  }
  windowSurface = surface;
  windowImage = pixman_image_create_bits(format, surface->w, surface->h,
                                         static_cast<uint32_t*>(surface->pixels), surface->pitch);
  fit = FitSurface(surfaceWidth, surfaceHeight, surface->w, surface->h);
  bool direct = surface->w == surfaceWidth && surface->h == surfaceHeight;
  if (direct) {
    ownPixels = {};
    target = windowImage;
  } else if (!target) {
    ownPixels.assign(static_cast<size_t>(surfaceWidth) * surfaceHeight, 0xFF000000u);
    target = pixman_image_create_bits(PIXMAN_x8r8g8b8, surfaceWidth, surfaceHeight,
                                      ownPixels.data(), surfaceWidth * 4);
    pixman_image_set_filter(target, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(target, PIXMAN_REPEAT_PAD);
  }
  SetCpuTarget(target);
  return target != nullptr;
}

// A fresh target of the surface's size (after a switch of mode).
bool MakeCpuTarget() {
  ReleaseCpuTarget();
  ownPixels = {};
  if (TakeFailedDrawingTarget() || !WrapWindowSurface()) return false;
  CpuClear(0, 0, 0);
  return true;
}

bool MakeViewTexture() {
  if (view) SDL_DestroyTexture(view);
  view = nullptr;
  if (TakeFailedDrawingTarget()) return false;
  view = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                           surfaceWidth, surfaceHeight);
  if (!view) return false;
  // The view is copied to the window as it stands; its alpha must not blend.
  SDL_SetTextureBlendMode(view, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(view, SDL_ScaleModeLinear);
  SDL_SetRenderTarget(renderer, view);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  return true;
}

// The target the game draws in, for the window's mode on the open path.
bool MakeDrawingTarget() {
  bool made = path == DrawPath::kCpu ? MakeCpuTarget() : MakeViewTexture();
  return made || Failed("the drawing target cannot be made");
}

void ShowAccelerated() {
  SDL_SetRenderTarget(renderer, nullptr);
  int width = surfaceWidth;
  int height = surfaceHeight;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  fit = FitSurface(surfaceWidth, surfaceHeight, width, height);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_Rect dst{fit.x, fit.y, fit.width, fit.height};
  SDL_RenderCopy(renderer, view, nullptr, &dst);
  SDL_RenderPresent(renderer);
  SDL_SetRenderTarget(renderer, view);
}

void ShowCpu() {
  if (!windowImage) return;
  if (target != windowImage) {
    // The surface scaled to fit, black bars around it.
    int width = pixman_image_get_width(windowImage);
    int height = pixman_image_get_height(windowImage);
    pixman_color_t black{0, 0, 0, 0xFFFF};
    pixman_rectangle16_t whole{0, 0, static_cast<uint16_t>(width), static_cast<uint16_t>(height)};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, windowImage, &black, 1, &whole);
    pixman_transform_t scale;
    pixman_transform_init_scale(&scale, pixman_double_to_fixed(double(surfaceWidth) / fit.width),
                                pixman_double_to_fixed(double(surfaceHeight) / fit.height));
    pixman_image_set_transform(target, &scale);
    pixman_image_composite32(PIXMAN_OP_SRC, target, nullptr, windowImage, 0, 0, 0, 0, fit.x, fit.y,
                             fit.width, fit.height);
    pixman_image_set_transform(target, nullptr);
  }
  SDL_UpdateWindowSurface(window);
  // A surface made again (the window changed size) is taken up for the next frame.
  if (SDL_GetWindowSurface(window) != windowSurface) MakeCpuTarget();
}

void ShowView() {
  if (path == DrawPath::kAccelerated) ShowAccelerated();
  if (path == DrawPath::kCpu) ShowCpu();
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

bool OpenRenderer() {
  Uint32 flags = SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_ACCELERATED;
  if (!TestModeOn()) flags |= SDL_RENDERER_PRESENTVSYNC;
  renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  ++generation;
  if (!renderer) return Failed("the renderer cannot be made");
  if (!MakeDrawingTarget()) return false;
  if (!TestModeOn()) {
    SDL_RendererInfo info;
    bool vsyncOn =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    vsyncPaces = vsyncOn && VsyncGivesSixtyHertz();
    if (vsyncOn && !vsyncPaces) SDL_RenderSetVSync(renderer, 0);
  }
  return true;
}

Uint32 ModeFlags(bool wantFullScreen) {
  return wantFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
}

bool OpenWindow(bool wantFullScreen) {
  DrawPath wanted = ChooseDrawPath();
  // Without this SDL would present the window surface through OpenGL, loading the driver the
  // CPU path exists to avoid.
  if (wanted == DrawPath::kCpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!TakeFailedWindow()) {
    window = SDL_CreateWindow(appTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kViewWidth, kViewHeight, ModeFlags(wantFullScreen));
  }
  if (!window) return Failed("the window cannot be made");
  path = wanted;
  fullScreen = wantFullScreen;
  if (fullScreen) PlaceWindow(window, true, kViewWidth, kViewHeight);
  vsyncPaces = false;
  nextFrameAt = 0;
  if (path == DrawPath::kAccelerated) return OpenRenderer();
  if (!MakeDrawingTarget()) return false;
  // The new window shows black at once. The display server's first present of a window is
  // slow; it passes while the first pictures decode.
  if (!TestModeOn()) ShowView();
  return true;
}

// A new window for the mode, from nothing: whatever display was open is closed first.
bool OpenWholeDisplay(bool wantFullScreen) {
  CloseDisplay();
  if (!OpenWindow(wantFullScreen)) {
    CloseDisplay();
    return false;
  }
  if (pointerHidden) SDL_ShowCursor(SDL_DISABLE);
  return true;
}

// The open window placed for its mode, with a drawing target of the surface's size.
bool EnterMode(bool wantFullScreen) {
  fullScreen = wantFullScreen;
  PlaceWindow(window, fullScreen, kViewWidth, kViewHeight);
  nextFrameAt = 0;
  return MakeDrawingTarget();
}

// The same window into or out of full screen. A switch that fails leaves the display in the
// mode it was in, whole: the window's mode, the surface and a drawing target for it.
bool SwitchMode(bool wantFullScreen, int oldWidth, int oldHeight) {
  const bool oldFullScreen = fullScreen;
  if (wantFullScreen == oldFullScreen && oldWidth == surfaceWidth && oldHeight == surfaceHeight) {
    return true;
  }
  if (TakeFailedDisplaySwitch() ||
      SDL_SetWindowFullscreen(window, ModeFlags(wantFullScreen)) != 0) {
    surfaceWidth = oldWidth;
    surfaceHeight = oldHeight;
    return Failed("the display mode cannot be switched");
  }
  if (EnterMode(wantFullScreen)) return true;
  // SDL changed the window's mode, but nothing can be drawn in it: back to the old one. What
  // made the switch fail is the failure to report, not how the way back went.
  const std::string failure = displayFailure;
  surfaceWidth = oldWidth;
  surfaceHeight = oldHeight;
  const bool wentBack =
      SDL_SetWindowFullscreen(window, ModeFlags(oldFullScreen)) == 0 && EnterMode(oldFullScreen);
  // Where the same window cannot take its old mode back, a new display is made in that mode;
  // without one the game has nothing to draw in and ends.
  if (!wentBack && !OpenWholeDisplay(oldFullScreen)) EndWithoutDisplay(displayFailure);
  displayFailure = failure;
  return false;
}

}  // namespace

DrawPath CurrentDrawPath() {
  return path;
}
SDL_Renderer* ViewRenderer() {
  return renderer;
}
uint32_t DisplayGeneration() {
  return generation;
}

const std::string& DisplayFailure() {
  return displayFailure;
}

std::string RendererName() {
  if (path == DrawPath::kCpu) return "cpu";
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "none";
}

void WindowToSurface(int windowX, int windowY, int* surfaceX, int* surfaceY) {
  WindowPointToSurface(fit, surfaceWidth, surfaceHeight, windowX, windowY, surfaceX, surfaceY);
}

void SurfaceToWindow(int surfaceX, int surfaceY, int* windowX, int* windowY) {
  SurfacePointToWindow(fit, surfaceWidth, surfaceHeight, surfaceX, surfaceY, windowX, windowY);
}

int OpenGraphics(int width, int height, int depth, int /*hertz*/, int /*flags*/) {
  int oldWidth = surfaceWidth;
  int oldHeight = surfaceHeight;
  surfaceWidth = width;
  surfaceHeight = height;
  bool wantFullScreen = depth != 0;
  if (window && !TakeRendererChoiceChange()) {
    return SwitchMode(wantFullScreen, oldWidth, oldHeight) ? 1 : 0;
  }
  return OpenWholeDisplay(wantFullScreen) ? 1 : 0;
}

void ShowFrame(int sync) {
  ShowView();
  // Without a display the timer still paces, so the game's loops do not spin.
  bool vsyncWaited = path == DrawPath::kAccelerated && vsyncPaces;
  if (sync != 0 && !vsyncWaited && !TestModeOn()) PaceByTimer();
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
