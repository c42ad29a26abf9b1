/* The end-to-end tests' view of the running program, preloaded into it (never linked into the
   game): every frame it presents is counted, and the count and the X window it went to are
   written to a folder the harness reads. The harness can hold the program after a given frame
   and let it go on later, so screenshots and input land on known frames however loaded the
   machine is.

   VIREL_FRAME_GATE=<folder>: "frame" holds the count of presented frames, "window" the X window
   id of the last one; while "run_to" holds a number N, the program waits after presenting frame
   N until the number grows or the file goes. */
#define _GNU_SOURCE
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static const char* gate_folder(void) {
  static int looked = 0;
  static const char* folder = NULL;
  if (!looked) {
    looked = 1;
    folder = getenv("VIREL_FRAME_GATE");
    if (folder && !*folder) folder = NULL;
  }
  return folder;
}

/* Writes a whole file at once: a reader sees the old text or the new one, never a mix. */
static void write_number(const char* name, unsigned long value) {
  char path[PATH_MAX];
  char temporary[PATH_MAX];
  snprintf(path, sizeof path, "%s/%s", gate_folder(), name);
  snprintf(temporary, sizeof temporary, "%s/.%s.new", gate_folder(), name);
  FILE* file = fopen(temporary, "w");
  if (!file) return;
  fprintf(file, "%lu\n", value);
  if (fclose(file) == 0) rename(temporary, path);
}

/* The frame to wait after, or -1 to run on. */
static long run_to(void) {
  char path[PATH_MAX];
  snprintf(path, sizeof path, "%s/run_to", gate_folder());
  FILE* file = fopen(path, "r");
  if (!file) return -1;
  long frame = -1;
  if (fscanf(file, "%ld", &frame) != 1) frame = -1;
  fclose(file);
  return frame;
}

static unsigned long x_window_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return (unsigned long)info.info.x11.window;
}

static void frame_presented(SDL_Window* window) {
  static long frames = 0;
  static unsigned long last_window = 0;
  if (!gate_folder()) return;
  ++frames;
  unsigned long x_window = x_window_of(window);
  if (x_window != 0 && x_window != last_window) {
    write_number("window", x_window);
    last_window = x_window;
  }
  write_number("frame", (unsigned long)frames);
  const struct timespec pause = {0, 2 * 1000 * 1000};
  for (long until = run_to(); until >= 0 && frames >= until; until = run_to()) {
    nanosleep(&pause, NULL);
  }
}

static void* real_function(const char* name) {
  void* function = dlsym(RTLD_NEXT, name);
  if (!function) {
    fprintf(stderr, "frame_gate: no %s to forward to\n", name);
    abort();
  }
  return function;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*real)(SDL_Renderer*) = NULL;
  if (!real) real = (void (*)(SDL_Renderer*))real_function("SDL_RenderPresent");
  real(renderer);
  frame_presented(SDL_RenderGetWindow(renderer));
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static int (*real)(SDL_Window*) = NULL;
  if (!real) real = (int (*)(SDL_Window*))real_function("SDL_UpdateWindowSurface");
  int result = real(window);
  frame_presented(window);
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static int (*real)(SDL_Window*, const SDL_Rect*, int) = NULL;
  if (!real) {
    real =
        (int (*)(SDL_Window*, const SDL_Rect*, int))real_function("SDL_UpdateWindowSurfaceRects");
  }
  int result = real(window, rects, count);
  frame_presented(window);
  return result;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  static void (*real)(SDL_Window*) = NULL;
  if (!real) real = (void (*)(SDL_Window*))real_function("SDL_GL_SwapWindow");
  real(window);
  frame_presented(window);
}
