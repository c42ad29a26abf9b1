/*
 * Drives the tutorial's two on-screen helpers through shared globals. ShowTutorialTip sets a
 * lesson and its targets. UpdateTutorialTips eases the panel's position and alpha toward those
 * targets each frame, so a new lesson glides in from a hidden spot left of the screen.
 * UpdateTutorialTips also counts its calls to bring in the hold-down lesson once. It then draws
 * and cycles the tip box, whose close spot is tested against the raw mouse position.
 */
#include "shell/tutorial_tips.h"

#include "fx/lerp.h"
#include "media/media_set.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/level_flow.h"

int32_t TipId = 0;
// The panel starts at the hidden spot with its targets equal to it, so it stays put until a lesson
// is shown.
float TipPanelX = -100.0f;
float TipPanelY = 258.0f;
float TipPanelTargetX = -100.0f;
float TipPanelTargetY = 258.0f;
float TipPanelAlpha = 0.0f;
float TipPanelAlphaTarget = 0.0f;
int32_t TipFrameCounter = 0;
int32_t FirstTipShown = 0;
int32_t EarthTipShown = 0;
int32_t TipBoxVisible = 1;
int32_t TipBoxIndex = 1;
// The first picture holds 480 frames and each later one 420.
int32_t TipBoxTimer = 480;

namespace {

constexpr float kHiddenX = -100.0f;
constexpr float kHiddenY = 258.0f;

void DrawTipPanel() {
  switch (TipId) {
    case 1:
      DrawImage(ImgTipHoldDown, TipPanelX, TipPanelY, 0);
      // The paint lesson is drawn 127 pixels below the hold-down lesson, as part of the same
      // panel.
      DrawImage(ImgTipPaintPic, TipPanelX, TipPanelY + 127, 0);
      break;
    case 2:
      DrawImage(ImgTipPaintAll, TipPanelX, TipPanelY, 0);
      break;
    case 3:
      // The earth dome is drawn 220 pixels above the panel's position.
      DrawImage(ImgTipEarthDome, TipPanelX, TipPanelY - 220, 0);
      break;
    default:
      break;
  }
}

TImage* TipBoxPicture() {
  switch (TipBoxIndex) {
    case 1:
      return ImgTip1;
    case 2:
      return ImgTip2;
    default:
      // Any index other than 1 or 2 shows the third picture.
      return ImgTip3;
  }
}

void UpdateTipBox() {
  SetAlpha(1.0f);
  SetScale(0.75f, 0.75f);
  DrawImage(TipBoxPicture(), 457, 53, 0);
  if (TipBoxTimer > 0) {
    --TipBoxTimer;
    // When the count reaches 0 it reloads 420 and the picture steps 1, 2, 3, 1 and so on.
    if (TipBoxTimer == 0) {
      TipBoxTimer = 420;
      TipBoxIndex = TipBoxIndex == 3 ? 1 : TipBoxIndex + 1;
    }
  }
  // The press is taken wherever it lands. Only presses strictly inside x 515..538 and y 16..39
  // close the box.
  if (TakeMouseHits(1) > 0) {
    const int32_t mx = GetMouseX();
    const int32_t my = GetMouseY();
    if (mx > 514 && mx < 539 && my > 15 && my < 40) TipBoxVisible = 0;
  }
}

}  // namespace

void ShowTutorialTip(int32_t tip) {
  if (TutorialActive != 1) return;
  if (tip > 0) {
    TipId = tip;
    // A new lesson always restarts from the hidden spot at zero alpha and heads for (151, 318).
    TipPanelX = kHiddenX;
    TipPanelY = kHiddenY;
    TipPanelAlpha = 0.0f;
    TipPanelTargetX = 151.0f;
    TipPanelTargetY = 318.0f;
    TipPanelAlphaTarget = 1.0f;
  } else if (tip == 0) {
    TipPanelTargetX = kHiddenX;
    TipPanelTargetY = kHiddenY;
    TipPanelAlphaTarget = 0.0f;
  }
}

void AdvanceTutorialTip() {
  if (TutorialActive != 1) return;
  // On the first call, the earth dome at once replaces the panel that has just been sent out,
  // snapping it back to the hidden spot. Later calls only slide the panel out.
  ShowTutorialTip(0);
  if (EarthTipShown == 0) {
    EarthTipShown = 1;
    ShowTutorialTip(3);
  }
}

void UpdateTutorialTips() {
  SetBlendMode(kBlendAlpha);
  SetAlpha(TipPanelAlpha);
  SetRotation(0);
  SetScale(1, 1);
  // Each frame covers 5% of the remaining gap (6% for alpha), so movement slows as the panel
  // arrives.
  TipPanelX = Lerp(TipPanelX, TipPanelTargetX, 0.05f);
  TipPanelY = Lerp(TipPanelY, TipPanelTargetY, 0.05f);
  TipPanelAlpha = Lerp(TipPanelAlpha, TipPanelAlphaTarget, 0.06f);
  DrawTipPanel();

  ++TipFrameCounter;
  // The check fires on the 201st call.
  if (TipFrameCounter > 200 && FirstTipShown == 0) {
    ShowTutorialTip(1);
    FirstTipShown = 1;
  }
  if (TipBoxVisible == 1) UpdateTipBox();
}
