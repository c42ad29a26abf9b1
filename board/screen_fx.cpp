/*
 * Runs the board's whole-screen fade and sway: StartScreenFx sets the modes, and UpdateScreenFx,
 * once per frame, moves the alpha and the amplitude and computes the offset.
 */
#include "board/screen_fx.h"

#include "platform/clock_random.h"

Int BoardFadeMode = 1;
Float BoardAlpha = 0;
Float ShakeMode = 0;
Float ShakeAmp = 0;
Float ShakePhaseX = 0;
Float ShakePhaseY = 0;
Float ShakeX = 0;
Float ShakeY = 0;

void UpdateScreenFx() {
  if (BoardFadeMode == 1) {
    BoardAlpha = BoardAlpha + 0.01f;
    // Fading in takes 100 frames; fading out takes 200.
    if (BoardAlpha > 1) {
      BoardAlpha = 1;
      BoardFadeMode = 0;
    }
  } else if (BoardFadeMode == 2) {
    BoardAlpha = BoardAlpha - 0.005f;
    if (BoardAlpha < 0) {
      BoardAlpha = 0;
      BoardFadeMode = 0;
    }
  }
  if (ShakeMode > 0) {
    // X and Y share one phase, so the offset goes round a circle of radius ShakeAmp. The start's
    // sway of 100 dies in about 167 frames; the clear's grows 0.3 a frame up to 80 and does not
    // end here.
    ShakeX = ShakeAmp * static_cast<Float>(SinDegrees(ShakePhaseX));
    ShakeY = ShakeAmp * static_cast<Float>(CosDegrees(ShakePhaseY));
    ShakePhaseX = ShakePhaseX + 1.2f;
    ShakePhaseY = ShakePhaseY + 1.2f;
    if (ShakeMode == 1) {
      ShakeAmp = ShakeAmp - 0.6f;
      if (ShakeAmp < 0) {
        ShakeAmp = 0;
        ShakeMode = 0;
      }
    } else if (ShakeMode == 2) {
      ShakeAmp = ShakeAmp + 0.3f;
      if (ShakeAmp > 80) ShakeAmp = 80;
    }
  }
}

void StartScreenFx(Int kind) {
  if (kind == 1) {
    BoardAlpha = 0;
    BoardFadeMode = 1;
    ShakeAmp = 100;
    ShakeMode = 1;
  } else if (kind == 2) {
    BoardFadeMode = 2;
    ShakeAmp = 0;
    ShakeMode = 2;
  }
}
