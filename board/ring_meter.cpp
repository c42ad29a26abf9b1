/*
 * Keeps the ring meter's state in shared globals: FillMeter raises the earned target, UpdateMeter
 * steps the shown value toward it each frame and eases the shake and full-meter twirl, and
 * DrawMeter draws from that state.
 */
#include "board/ring_meter.h"

#include "board/board_events.h"
#include "board/level_rules.h"
#include "fx/lerp.h"
#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

Int MeterTarget = 0;
Int MeterValue = 0;
Float MeterDisplay = 0;
Int MeterDelay = 0;
Float MeterShakeGoal = 0;
Float MeterShake = 0;
Int MeterShakeTimer = 0;
Float MeterWobblePhase = 0;
Int MeterFull = 0;
Int MeterTwirlRotation = 0;
Float MeterTwirlScale = 0;
Float MeterTwirlAlpha = 0;
Float MeterOverlayAlpha = 0;

namespace {

void DrawHalf(TImage* half, Float rotation, Float x, Float y) {
  SetRotation(rotation);
  DrawImage(half, x, y, 0);
}

void GrowTwirl() {
  // Rotation is an integer, so adding 2.3 truncates to a turn of 2 degrees a frame. Scale reaches
  // 3 from 0.5 in about 209 frames, and the twirl's alpha reaches 1 in about 286.
  MeterTwirlRotation = static_cast<Int>(static_cast<Float>(MeterTwirlRotation) + 2.3f);
  MeterTwirlScale += 0.012f;
  if (MeterTwirlScale > 3.0f) MeterTwirlScale = 3.0f;
  MeterTwirlAlpha += 0.0035f;
  if (MeterTwirlAlpha > 1.0f) MeterTwirlAlpha = 1.0f;
  MeterOverlayAlpha += 0.001f;
  if (MeterOverlayAlpha > 1.0f) MeterOverlayAlpha = 1.0f;
}

}  // namespace

void FillMeter(Int areaSize) {
  MeterDelay = 15;
  MeterTarget += areaSize * MeterGain;
  // Every fill that leaves the target at 360, even on a meter that is already full, calls the hook
  // and restarts the shake.
  if (MeterTarget >= MeterFullDegrees) {
    MeterTarget = MeterFullDegrees;
    BoardHooks.meterFull();
    ShakeMeter();
  }
}

void ShakeMeter() {
  MeterShakeGoal = 9.0f;
  MeterShakeTimer = 50;
}

void UpdateMeter() {
  MeterShake = Lerp(MeterShake, MeterShakeGoal, 0.05f);
  if (MeterShakeTimer > 0) {
    MeterShakeTimer--;
    if (MeterShakeTimer == 0) MeterShakeGoal = 0;
  }
  if (MeterDelay > 0) MeterDelay--;
  // The value holds for 15 updates after the latest fill, then moves one degree per update: a fill
  // of 60 from 0 is reached 74 updates later.
  if (MeterDelay == 0) {
    if (MeterTarget > MeterValue) MeterValue++;
    if (MeterTarget < MeterValue) MeterValue--;
  }
  MeterDisplay = Lerp(MeterDisplay, static_cast<Float>(MeterValue), 0.1f);
  if (MeterTarget == MeterFullDegrees && MeterFull == 0) {
    MeterFull = 1;
    MeterTwirlRotation = 0;
    MeterTwirlScale = 0.5f;
    MeterTwirlAlpha = 0;
  }
  if (MeterFull == 1) GrowTwirl();
}

void DrawMeter(Float x, Float y, Float value) {
  MeterWobblePhase += 28;
  // The sway traces an ellipse, its phase 28 degrees further on each draw; with no shake the
  // offset is 0.
  x = static_cast<Float>(x + MeterShake * SinDegrees(MeterWobblePhase));
  y = static_cast<Float>(y + MeterShake * 0.3f * CosDegrees(MeterWobblePhase));
  if (MeterFull == 1) {
    SetBlendMode(kBlendLight);
    SetRotation(static_cast<Float>(MeterTwirlRotation));
    SetScale(MeterTwirlScale, MeterTwirlScale);
    SetAlpha(MeterTwirlAlpha);
    DrawImage(ImgTwirl1, x, y, 0);
  }
  SetBlendMode(kBlendAlpha);
  SetScale(1, 1);
  SetAlpha(1);
  if (value > MeterFullDegrees) value = MeterFullDegrees;
  // Up to 180 the full half shows and a rotated empty half covers what is not reached yet; beyond
  // that the right side is full and a second full half turns through value - 90.
  if (value <= 180) {
    DrawHalf(ImgMeterFull, 90, x, y);
    DrawHalf(ImgMeterEmpty, value + 90, x, y);
    DrawHalf(ImgMeterEmpty, 270, x, y);
  } else {
    DrawHalf(ImgMeterEmpty, 270, x, y);
    DrawHalf(ImgMeterFull, 90, x, y);
    DrawHalf(ImgMeterFull, value - 90, x, y);
  }
  if (MeterOverlayAlpha > 0) {
    SetRotation(0);
    SetAlpha(MeterOverlayAlpha);
    DrawImage(ImgMeterEarth, x, y, 0);
  }
  SetRotation(0);
  SetAlpha(1);
  DrawImage(ImgMeter, x, y, 0);
}
