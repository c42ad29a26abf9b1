/* A screenshot of one window as a binary PPM, taken once two grabs in a row agree, so a
   frame still on its way to the display is not caught half drawn. Usage: window_shot <window
   id> <file.ppm>; fails when the window cannot be read or never holds still. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { kGrabTries = 50 };

static XImage* grab(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return NULL;
  return XGetImage(display, window, 0, 0, (unsigned)attributes.width, (unsigned)attributes.height,
                   AllPlanes, ZPixmap);
}

static int same_image(const XImage* a, const XImage* b) {
  return a->width == b->width && a->height == b->height && a->bytes_per_line == b->bytes_per_line &&
         memcmp(a->data, b->data, (size_t)a->bytes_per_line * (size_t)a->height) == 0;
}

static int write_ppm(XImage* image, const char* path) {
  FILE* file = fopen(path, "wb");
  if (!file) return 0;
  fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      unsigned long pixel = XGetPixel(image, x, y);
      unsigned char rgb[3] = {(unsigned char)((pixel & image->red_mask) >> 16),
                              (unsigned char)((pixel & image->green_mask) >> 8),
                              (unsigned char)(pixel & image->blue_mask)};
      fwrite(rgb, 1, sizeof rgb, file);
    }
  }
  return fclose(file) == 0;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s <window id> <file.ppm>\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "window_shot: cannot open display\n");
    return 1;
  }
  Window window = (Window)strtoul(argv[1], NULL, 0);
  XImage* last = grab(display, window);
  int written = 0;
  const struct timespec pause = {0, 20 * 1000 * 1000};
  for (int tries = 0; last && tries < kGrabTries && !written; ++tries) {
    nanosleep(&pause, NULL);
    XImage* next = grab(display, window);
    if (!next) break;
    if (same_image(last, next)) written = write_ppm(next, argv[2]) ? 1 : -1;
    XDestroyImage(last);
    last = next;
  }
  if (last) XDestroyImage(last);
  XCloseDisplay(display);
  if (written != 1) fprintf(stderr, "window_shot: no steady picture of window %s\n", argv[1]);
  return written == 1 ? 0 : 1;
}
