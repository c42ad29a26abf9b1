/*
 * Owns what is drawn over every screen, as small pieces of shared state advanced once per frame.
 * The white fade moves its level in mode 1 or 2 and eases the drawn alpha toward it. The banner
 * counts its frames down and then hides. The display mode is switched only through
 * OpenDisplayMode, and FullScreen changes only when that succeeds.
 */
#include "shell/screen_overlays.h"

#include <string>

#include "fx/lerp.h"
#include "fx/png_font.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "shell/game_main.h"
#include "shell/media_set.h"

int32_t WhiteFadeMode = 0;
float WhiteFadeLevel = 0.0f;
float WhiteFadeAlpha = 0.0f;

String BannerText;
int32_t BannerVisible = 0;
int32_t BannerFrames = 0;

namespace {
constexpr int kKeyW = 87;
}  // namespace

void FadeToWhite() {
  WhiteFadeMode = 1;
  WhiteFadeLevel = 0.0f;
  WhiteFadeAlpha = 0.0f;
}

void FadeFromWhite() {
  WhiteFadeMode = 2;
}

void UpdateWhiteFade() {
  if (WhiteFadeMode == 1) {
    // Fading to white takes about 143 frames at 0.007 per frame. Fading back, at 0.013 per frame,
    // takes about 77 frames from full white.
    WhiteFadeLevel += 0.007f;
    if (WhiteFadeLevel > 1.0f) {
      WhiteFadeLevel = 1.0f;
      WhiteFadeMode = 0;
    }
  } else if (WhiteFadeMode == 2) {
    WhiteFadeLevel -= 0.013f;
    if (WhiteFadeLevel < 0.0f) {
      WhiteFadeLevel = 0.0f;
      WhiteFadeMode = 0;
    }
  }
  // The drawn alpha closes a tenth of its gap to the level each frame. It is drawn only above
  // 0.01, so the picture is skipped when the fade is idle.
  WhiteFadeAlpha = Lerp(WhiteFadeAlpha, WhiteFadeLevel, 0.1f);
  if (WhiteFadeAlpha > 0.01f) {
    SetBlendMode(kBlendAlpha);
    SetRotation(0);
    SetScale(1, 1);
    SetAlpha(WhiteFadeAlpha);
    DrawImage(ImgFadeWhite, 400, 300, 0);
  }
}

void ShowBanner(const String& text, int32_t frames) {
  BannerText = text;
  BannerVisible = 1;
  BannerFrames = frames;
}

void DrawBanner(float x, float y) {
  if (BannerVisible != 1) return;
  if (BannerFrames > 0) {
    // Only a positive count runs down. A banner set to 3 is drawn on three calls and hides on the
    // third.
    --BannerFrames;
    if (BannerFrames == 0) BannerVisible = 0;
  }
  PngFont::DrawString(static_cast<int32_t>(x), static_cast<int32_t>(y), BannerText, 1, 0, 2, 0.5f);
}

void DrawLetterbox() {
  if (FullScreen != 1) return;
  SetColor(0, 0, 0);
  SetBlendMode(kBlendSolid);
  SetAlpha(1.0f);
  SetRotation(0);
  // With scale 4, every size is given in quarters. For example, at a width of 1024 the right
  // margin, 224 pixels wide, is given as 56.
  SetScale(4, 4);
  FillRect(800, 0, (FullScreenWidth - 800) / 4, FullScreenHeight / 4);
  FillRect(0, 600, FullScreenWidth / 4, (FullScreenHeight - 600) / 4);
  // The colour goes back to white for the drawing that follows.
  SetColor(255, 255, 255);
}

int32_t OpenDisplayMode(int32_t fullScreen) {
  if (fullScreen == 1) return OpenGraphics(FullScreenWidth, FullScreenHeight, 24, 60, 2);
  return OpenGraphics(800, 600, 0, 60, 0);
}

void ToggleFullScreen() {
  int32_t wanted = FullScreen == 1 ? 0 : 1;
  // A mode the display cannot give leaves the game in the one it has.
  if (OpenDisplayMode(wanted) == 1) FullScreen = wanted;
}

void LeaveFullScreen() {
  if (FullScreen != 1) return;
  if (OpenDisplayMode(0) == 1) FullScreen = 0;
}

void CheckFullScreenKey() {
  if (TakeKeyHits(kKeyW) > 0) ToggleFullScreen();
}

void OpenWebPage() {
  // The stored address has no scheme, so one is put in front here.
  OpenURL(std::string("http://") + MakerWebAddress);
}
