/*
 * Plays the title's intro of four phrases. Each phrase is drawn as three coloured layers with
 * light blending, rotating slowly and wobbling by sines. UpdateTitleIntro counts frames: the
 * phrase fades in by 0.01 per frame, starts fading out at frame 300 and makes way for the next
 * after frame 410. When the fourth phrase has faded to 0, the intro ends and the logo's wait is
 * set to 0.
 */
#include "shell/title_intro.h"

#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"
#include "shell/title_scene.h"

int32_t TitleIntroActive = 0;
int32_t TitleIntroPhase = 1;
int32_t TitleIntroFrames = 0;
float TitleIntroAlpha = 0.0f;
int32_t TitleIntroFadingOut = 0;
float TitleIntroRotation = -20.0f;
float TitleIntroWobble1 = 0.0f;
float TitleIntroWobble2 = 0.0f;
float TitleIntroWobble3 = 0.0f;
float TitleIntroWobble4 = 0.0f;

namespace {

// A phrase is 411 frames: it fades in, holds, and fades out from its 300th frame.
constexpr int32_t kFadeOutFrame = 300;
constexpr int32_t kLastPhraseFrame = 410;

// SinDegrees takes degrees, so every wobble counter here counts in degrees.
float Sin(float degrees) {
  return static_cast<float>(SinDegrees(degrees));
}

void SetPhraseLayers(TImage* red, TImage* green, TImage* blue) {
  ImgTitleWordR = red;
  ImgTitleWordG = green;
  ImgTitleWordB = blue;
}

void NextPhrase() {
  TitleIntroFrames = 0;
  // After the fourth phrase the phase goes past 4. The default case then keeps the last layers,
  // which are already faded out.
  ++TitleIntroPhase;
  TitleIntroRotation = -20.0f;
  TitleIntroFadingOut = 0;
  switch (TitleIntroPhase) {
    case 2:
      SetPhraseLayers(ImgTitleTwentyR, ImgTitleTwentyG, ImgTitleTwentyB);
      break;
    case 3:
      SetPhraseLayers(ImgTitleYearsAgoR, ImgTitleYearsAgoG, ImgTitleYearsAgoB);
      break;
    case 4:
      SetPhraseLayers(ImgTitleTodayR, ImgTitleTodayG, ImgTitleTodayB);
      break;
    default:
      break;
  }
}

void FadePhrase() {
  if (TitleIntroFadingOut == 0) {
    TitleIntroAlpha += 0.01f;
    if (TitleIntroAlpha > 1.0f) TitleIntroAlpha = 1.0f;
    return;
  }
  TitleIntroAlpha -= 0.01f;
  if (TitleIntroAlpha < 0.0f) TitleIntroAlpha = 0.0f;
  // The clamp makes the alpha exactly 0, so this equality is met about 100 frames into the
  // fade-out, before frame 410 ends the phrase.
  if (TitleIntroAlpha == 0.0f && TitleIntroPhase == 4) {
    TitleIntroActive = 0;
    TitleLogoWait = 0;
  }
}

void DrawPhraseLayers() {
  const float i1 = TitleIntroWobble1;
  const float i2 = TitleIntroWobble2;
  SetBlendMode(kBlendLight);
  SetRotation(TitleIntroRotation);
  // The scale swings between 1.8 and 2.2 on each axis, at different speeds.
  SetScale(2 + 0.2f * Sin(TitleIntroWobble3), 2 + 0.2f * Sin(TitleIntroWobble4));
  SetAlpha(0.2f * TitleIntroAlpha);
  // The red and blue layers drift sideways and the green one drifts up and down, so the colours
  // split apart and rejoin as the counters run.
  DrawImage(ImgTitleWordR, 400 - 16 * Sin(i1) - 6 * Sin(i2), 200, 0);
  SetAlpha(0.33f * TitleIntroAlpha);
  DrawImage(ImgTitleWordG, 400, 200 + 10 * Sin(i2), 0);
  SetAlpha(0.33f * TitleIntroAlpha);
  DrawImage(ImgTitleWordB, 400 + 13 * Sin(i1 + 70) + 5 * Sin(i2 + 140), 200, 0);
}

}  // namespace

void StartTitleIntro() {
  TitleIntroPhase = 1;
  TitleIntroRotation = -20.0f;
  TitleIntroAlpha = 0.0f;
  TitleIntroFadingOut = 0;
  SetPhraseLayers(ImgTitleItWasR, ImgTitleItWasG, ImgTitleItWasB);
}

void UpdateTitleIntro() {
  ++TitleIntroFrames;
  if (TitleIntroFrames == kFadeOutFrame) TitleIntroFadingOut = 1;
  if (TitleIntroFrames > kLastPhraseFrame) NextPhrase();
  FadePhrase();
  TitleIntroWobble1 += 0.8f;
  TitleIntroWobble2 += 2.3f;
  TitleIntroWobble3 += 1.1f;
  TitleIntroWobble4 += 0.4f;
  // Starting at -20 degrees, the rotation reaches about -20 + 410 × 0.08 = 12.8 degrees by the end
  // of a phrase.
  TitleIntroRotation += 0.08f;
  DrawPhraseLayers();
}
