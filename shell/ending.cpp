/*
 * Plays the ending from file-scope state that StartEnding sets. Once the game screen sets
 * EndingActive, each UpdateEnding clears the screen and draws the galaxy, earth, caption and final
 * score in that order, later layers over earlier ones. Frame counts drive the rest: the earth
 * fades in and settles, the captions cycle through hold, fade-out and fade-in, the score appears
 * and the cue plays once.
 */
#include "shell/ending.h"

#include "fx/cue_sound.h"
#include "fx/format_thousands.h"
#include "fx/lerp.h"
#include "fx/music.h"
#include "fx/png_font.h"
#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"
#include "shell/level_flow.h"
#include "shell/screen_overlays.h"

Int EndingActive = 0;
Float EndingTime = 0.0f;
Int EndingFrame = 0;
Int EndingCaptionDelay = 0;
Int EndingCaptionTimer = 0;
Int EndingCaptionIndex = 0;
Int EndingCaptionFade = 0;
Float EndingCaptionAlphaGoal = 0.0f;
Float EndingCaptionAlpha = 0.0f;
Float EndingEarthAlpha = 0.0f;
Float EndingEarthRadius = 0.0f;
Float EndingEarthRotation = 0.0f;
String EndingName;
Long EndingScore = 0;
Int EndingNewHigh = 0;
Int EndingCueState = 0;

namespace {

constexpr Int kLastCaption = 4;
constexpr Int kNoCaptionLeft = 5;
constexpr Float kCaptionStep = 0.025f;

Float Sin(Float degrees) {
  return static_cast<Float>(SinDegrees(degrees));
}

Float Cos(Float degrees) {
  return static_cast<Float>(CosDegrees(degrees));
}

void DrawGalaxy(Float t) {
  const Float g = 3.7f + 0.4f * Sin(25 * t);
  SetBlendMode(kBlendAlpha);
  SetRotation(3 * t);
  SetScale(g, g);
  SetAlpha(0.8f);
  DrawImage(ImgTitleGalaxy, 400, 300, 0);
}

// Two copies that tremble apart by a few pixels and settle on one another as the radius falls.
void UpdateEarth(Float t) {
  // From frame 1441 the earth gains 0.004 alpha a frame and is fully shown after 250 frames.
  if (EndingFrame > 1440) {
    EndingEarthAlpha += 0.004f;
    if (EndingEarthAlpha > 1.0f) EndingEarthAlpha = 1.0f;
  }
  // From frame 1801 the tremble shrinks 0.005 a frame, from 1 to 0 by about frame 2000.
  if (EndingFrame > 1800) {
    EndingEarthRadius -= 0.005f;
    if (EndingEarthRadius < 0.0f) EndingEarthRadius = 0.0f;
  }
  EndingEarthRotation += 0.1f;
  const Float r = EndingEarthRadius;
  SetBlendMode(kBlendAlpha);
  SetRotation(EndingEarthRotation);
  SetScale(1, 1);
  SetAlpha(0.5f * EndingEarthAlpha);
  DrawImage(ImgTitleEarth, 400 + 6 * r * Sin(1200 * t), 300 + 5 * r * Cos(950 * t), 0);
  DrawImage(ImgTitleEarth, 400 + 7 * r * Sin(420 * t), 300 + 6 * r * Cos(490 * t), 0);
}

void StepCaptionFade() {
  // Easing by 0.9 covers nine tenths of the gap each frame, so the drawn alpha follows the stepped
  // goal almost at once.
  EndingCaptionAlpha = Lerp(EndingCaptionAlpha, EndingCaptionAlphaGoal, 0.9f);
  if (EndingCaptionFade == 1) {
    // At 0.025 a frame, a fade takes about 40 frames each way.
    EndingCaptionAlphaGoal += kCaptionStep;
    if (EndingCaptionAlphaGoal > 1.0f) {
      EndingCaptionAlphaGoal = 1.0f;
      EndingCaptionFade = 0;
    }
  }
  if (EndingCaptionFade == 2) {
    EndingCaptionAlphaGoal -= kCaptionStep;
    if (EndingCaptionAlphaGoal < 0.0f) {
      // Faded out: the next caption comes in, if there is one.
      EndingCaptionAlphaGoal = 0.0f;
      EndingCaptionFade = 1;
      // After caption 4 the index is 5, so the fade stops with the goal at 0 and no caption shows
      // again.
      if (EndingCaptionIndex == kNoCaptionLeft) EndingCaptionFade = 0;
      if (EndingCaptionIndex < kNoCaptionLeft) SelectEndingCaption(EndingCaptionIndex);
    }
  }
  // The first caption holds 220 frames. Each later timer of 300 starts with a fade-out, so it
  // spans the 40-frame fade out, the fade in and the hold.
  if (EndingCaptionTimer > 0) {
    EndingCaptionTimer--;
    if (EndingCaptionTimer == 0) {
      EndingCaptionFade = 2;
      if (EndingCaptionIndex < kNoCaptionLeft) EndingCaptionIndex++;
      EndingCaptionTimer = 300;
    }
  }
}

// The red, green and blue layers wander on their own, so the phrase shimmers with fringes.
void DrawCaption(Float t) {
  SetBlendMode(kBlendLight);
  SetRotation(0);
  SetScale(1.5f + 0.1f * Sin(50 * t), 1.5f + 0.1f * Sin(60 * t));
  SetAlpha(0.5f * EndingCaptionAlpha);
  DrawImage(ImgTitleWordR, 400 + 10 * Sin(100 * t), 200 + 7 * Cos(150 * t), 0);
  DrawImage(ImgTitleWordG, 400 + 8 * Cos(120 * t), 200 + 6 * Sin(124 * t), 0);
  DrawImage(ImgTitleWordB, 400 + 6 * Sin(150 * t), 200 + 4 * Cos(110 * t), 0);
}

void UpdateCaptions(Float t) {
  if (EndingCaptionDelay > 0) EndingCaptionDelay--;
  // For the first 240 active frames, neither the caption timers nor the caption drawing run.
  if (EndingCaptionDelay != 0) return;
  StepCaptionFade();
  DrawCaption(t);
}

void DrawFinalScore() {
  PngFont::DrawString(400, 160, u"CONGRATULATIONS " + EndingName + u"!", 1, 0, 3, 1.0f);
  PngFont::DrawString(400, 280, EndingNewHigh == 1 ? u"NEW HIGH SCORE!" : u"SCORE", 1, 0, 3, 1.0f);
  PngFont::DrawString(400, 340, FormatThousands(EndingScore), 1, 0, 3, 1.5f);
}

}  // namespace

void StartEnding(const String& name, Long score, Int newHigh) {
  FadeToGameMusic();
  PlayTeaserMusic();
  FadeToWhite();
  GameState = StateEnding;
  EndingCaptionTimer = 220;
  EndingCaptionIndex = 1;
  // Caption 1 is chosen here and waits at alpha 0 for the caption delay to end.
  SelectEndingCaption(1);
  EndingCaptionAlpha = 0.0f;
  EndingCaptionAlphaGoal = 0.0f;
  EndingCaptionFade = 1;
  EndingCaptionDelay = 240;
  EndingFrame = 0;
  EndingEarthRadius = 1.0f;
  EndingEarthRotation = 0.0f;
  EndingEarthAlpha = 0.0f;
  EndingName = name;
  EndingScore = score;
  EndingNewHigh = newHigh;
  EndingCueState = 1;
}

void ResetEnding() {
  // Only the active flag clears; the rest of the ending state stays until the next StartEnding.
  EndingActive = 0;
}

void UpdateEnding() {
  if (EndingActive != 1) return;
  // The ending owns the whole screen: whatever the frame drew so far goes.
  SetClearColor(0, 0, 0);
  ClearScreen();
  EndingTime += 0.02f;
  const Float t = EndingTime;
  DrawGalaxy(t);
  EndingFrame++;
  UpdateEarth(t);
  UpdateCaptions(t);
  // The score appears after frame 2100, once the earth has settled, and is drawn on every frame
  // after that.
  if (EndingFrame > 2100) DrawFinalScore();
  if (EndingFrame > 3000 && EndingCueState == 1) {
    // Moving the state to 2 makes the cue play on one frame only.
    EndingCueState = 2;
    PlayCueSound(2);
  }
}

void SelectEndingCaption(Int n) {
  if (n < 1 || n > kLastCaption) return;
  TImage* const layers[kLastCaption][3] = {
      {ImgTitleItWasR, ImgTitleItWasG, ImgTitleItWasB},
      {ImgTitleTwentyR, ImgTitleTwentyG, ImgTitleTwentyB},
      {ImgTitleYearsAgoR, ImgTitleYearsAgoG, ImgTitleYearsAgoB},
      {ImgTitleTodayR, ImgTitleTodayG, ImgTitleTodayB},
  };
  ImgTitleWordR = layers[n - 1][0];
  ImgTitleWordG = layers[n - 1][1];
  ImgTitleWordB = layers[n - 1][2];
}
