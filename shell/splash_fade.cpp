/*
 * Fades one splash picture in a loop of 31 frames that holds the program until it ends. Each frame
 * clears to black, draws the picture at the current opacity and presents it. The opacity is
 * stepped only after the frame is presented.
 */
#include "shell/splash_fade.h"

#include "media/media_set.h"
#include "platform/graphics.h"

void SplashFade(int32_t which, int32_t mode) {
  // One thirtieth in single precision, so the fade lands on exactly 1 or 0 after the clamp.
  const float step = 1.0f / 30.0f;
  float opacity = 0.0f;
  if (mode == 200) opacity = 1.0f;
  // Because the step comes after presenting, a fade-in draws opacities from 0 up to 1 over 30
  // steps, and a fade-out draws them from 1 down to 0.
  for (int frame = 0; frame <= 30; ++frame) {
    SetClearColor(0, 0, 0);
    ClearScreen();
    SetAlpha(opacity);
    SetRotation(0);
    SetBlendMode(kBlendAlpha);
    SetScale(1, 1);
    if (which == 1) DrawImage(ImgSplashPortal, 400, 300, 0);
    if (which == 2) DrawImage(ImgSplashHoppmark, 400, 300, 0);
    PresentFrame(-1);
    if (mode == 100) {
      opacity += step;
      if (opacity > 1.0f) opacity = 1.0f;
    } else if (mode == 200) {
      opacity -= step;
      if (opacity < 0.0f) opacity = 0.0f;
    }
  }
}
