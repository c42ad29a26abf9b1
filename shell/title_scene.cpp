/*
 * Draws the title's layered scene once a frame and then advances its rotations and phases. Every
 * position and alpha is scaled by visit.leave, so the whole scene slides and fades together as the
 * title is left. The logo's fade-in is gated twice: TitleLogoWait must be 0, and then
 * visit.logoDelay must have counted down to 0. The earth uses TitleLogoFade too, so it appears
 * together with the logo. Each image sets the blend mode, rotation, scale and alpha it needs just
 * before it is drawn.
 */
#include "shell/title_scene.h"

#include "fx/clouds.h"
#include "fx/lerp.h"
#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

// Runs from 0 to 1 and rises 0.002 a frame, so a full fade-in takes 500 frames.
float TitleLogoFade = 0.0f;
int32_t TitleLogoWait = 5;
float TitleLogoWobble1 = 0.0f;
float TitleLogoWobble2 = 0.0f;
float TitleFlareSpin = 0.0f;

namespace {

float Sin(float degrees) {
  return static_cast<float>(SinDegrees(degrees));
}

void UpdateLogoFade(TitleVisit& visit) {
  // While the intro holds the logo back, neither the delay nor the fade moves.
  if (TitleLogoWait != 0) return;
  if (visit.logoDelay > 0) --visit.logoDelay;
  // The fade starts on the frame the delay reaches 0. On a visit without the intro the delay
  // starts at 240, so the logo begins 240 frames in.
  if (visit.logoDelay == 0) {
    TitleLogoFade += 0.002f;
    if (TitleLogoFade > 1.0f) TitleLogoFade = 1.0f;
  }
}

void DrawLogo(const TitleVisit& visit) {
  // The phases advance even while the logo is invisible.
  TitleLogoWobble1 += 0.15f;
  TitleLogoWobble2 += 0.11f;
  if (TitleLogoFade <= 0.0f) return;
  const float w1 = TitleLogoWobble1;
  const float w2 = TitleLogoWobble2;
  SetBlendMode(kBlendAlpha);
  SetRotation(3 * Sin(w1) + 2 * Sin(w2));
  // The two axes stay within 0.09 and 0.08 of 1. The extra 55 and 123 degrees keep the axes out of
  // step.
  SetScale(1 + 0.05f * Sin(w1) + 0.04f * Sin(w2), 1 + 0.03f * Sin(w1 + 55) + 0.05f * Sin(w2 + 123));
  SetAlpha(TitleLogoFade * (1 - visit.leave) * visit.logoPageFactor);
  // The logo rises 180 pixels as leave goes from 0 to 1.
  DrawImage(ImgTitleLogo, 400, 220 - 180 * visit.leave, 0);
}

}  // namespace

void DrawTitleScene(TitleVisit& visit) {
  const float leave = visit.leave;
  SetBlendMode(kBlendAlpha);
  SetRotation(0);
  SetScale(1, 1);
  SetAlpha(0.5f);
  DrawImage(ImgTitleTestBg, 400, 300, 0);

  SetBlendMode(kBlendLight);
  SetRotation(visit.galaxyRotation);
  const float galaxyScale = 3 + 0.2f * Sin(visit.galaxyPhase);
  SetScale(galaxyScale, galaxyScale);
  SetAlpha(0.7f * (1 - leave));
  DrawImage(ImgTitleGalaxy, 400, 300 - 270 * leave, 0);

  SetBlendMode(kBlendAlpha);
  SetRotation(visit.earthRotation);
  SetScale(1, 1);
  SetAlpha(TitleLogoFade * (1 - leave));
  DrawImage(ImgTitleEarth, 400, 300 - 250 * leave, 0);

  // These advance after drawing. They live in the visit, so every visit starts them from 0.
  visit.earthRotation += 0.07f;
  visit.galaxyRotation += 0.05f;
  visit.galaxyPhase += 0.4f;

  DrawCloudLayers(500 + 180 * leave);

  UpdateLogoFade(visit);
  DrawLogo(visit);
  // Covers 10% of the remaining gap each frame: from 1 toward 0 it goes 0.9, 0.81, and so on.
  visit.logoPageFactor = Lerp(visit.logoPageFactor, visit.logoPageTarget, 0.1f);

  SetBlendMode(kBlendLight);
  SetRotation(TitleFlareSpin);
  SetScale(2, 2);
  SetAlpha(0.5f * (1 - leave));
  // Sits on the top edge and rises a further 60 pixels during the leave.
  DrawImage(ImgTitleFlare, 400, -60 * leave, 0);
  TitleFlareSpin += 0.08f;
}
