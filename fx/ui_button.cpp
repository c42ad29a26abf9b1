#include "fx/ui_button.h"

#include <algorithm>

#include "fx/lerp.h"
#include "fx/sound_effects.h"
#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

namespace {

// The part of Init the button and the slider share.
void ResetWidget(UIWidget& w) {
  w.mouse_pressed_inside = 0;
  w.button_pressed = 0;
  w.mouse_over = 0;
  w.mouse_over_old = 0;
  w.mouse_event_focus_gain = 0;
  w.mouse_event_focus_lost = 0;
  w.button_type = ButtonTypeRed;
  w.Image_Button = ImgButtonRed;
  w.scaleSin1Speed = 2;
  w.scaleSin2Speed = 2;
  w.scaleSin1SpeedTarg = 2;
  w.scaleSin2SpeedTarg = 2;
  w.speedCounter = 0;
  w.alpha = 0;
}

// The pointer against the square hot area of side 108 x scale centred on (cx, cy); a click
// needs an update held over the widget followed by one released over it.
void TrackPointer(UIWidget& w, float cx, float cy, int32_t mouseX, int32_t mouseY,
                  int32_t mouseDown) {
  const float half = 54 * w.scale;
  const float mx = static_cast<float>(mouseX);
  const float my = static_cast<float>(mouseY);
  if (cx - half < mx && mx < cx + half && cy - half < my && my < cy + half) {
    w.mouse_over = 1;
    if (mouseDown == 1) w.mouse_pressed_inside = 1;
    if (mouseDown == 0) {
      if (w.mouse_pressed_inside == 1) w.button_pressed = 1;
      w.mouse_pressed_inside = 0;
    }
  }
}

// Entering plays the hover note and speeds the wobble up; leaving slows it again.
void UpdateFocus(UIWidget& w) {
  w.mouse_event_focus_gain = 0;
  w.mouse_event_focus_lost = 0;
  if (w.mouse_over == w.mouse_over_old) return;
  if (w.mouse_over == 1) {
    w.mouse_event_focus_gain = 1;
    PlayMenuSound(1);
    w.scaleSin1SpeedTarg = 6;
    w.scaleSin2SpeedTarg = 6;
  } else {
    w.mouse_event_focus_lost = 1;
    w.scaleSin1SpeedTarg = 2;
    w.scaleSin2SpeedTarg = 2;
  }
}

// The wobble phases advance, their speeds ease toward the targets, and the widget fades in.
void Animate(UIWidget& w) {
  w.scaleSin1 += w.scaleSin1Speed;
  w.scaleSin2 += 1.3f * w.scaleSin2Speed;
  w.rotateSin1 += 0.25f;
  w.scaleSin1Speed = Lerp(w.scaleSin1Speed, w.scaleSin1SpeedTarg, 0.1f);
  w.scaleSin2Speed = Lerp(w.scaleSin2Speed, w.scaleSin2SpeedTarg, 0.1f);
  if (w.alpha < 1) {
    w.alpha += 0.03f;
    if (w.alpha > 1) w.alpha = 1;
  }
}

// The slow tilt and the breathing of width and height, 55 degrees apart.
void SetWobble(const UIWidget& w) {
  SetRotation(20 * static_cast<float>(SinDegrees(w.rotateSin1)));
  SetScale((1 + 0.05f * static_cast<float>(SinDegrees(w.scaleSin1))) * w.scale,
           (1 + 0.04f * static_cast<float>(SinDegrees(w.scaleSin2 + 55))) * w.scale);
}

}  // namespace

void UIButton::Init() {
  ResetWidget(*this);
  scale = 1;
}

void UIButton::SetButtonType(int32_t type) {
  switch (type) {
    case ButtonTypeRed:
      Image_Button = ImgButtonRed;
      break;
    case ButtonTypeGreen:
      Image_Button = ImgButtonGreen;
      break;
    case ButtonTypeBlue:
      Image_Button = ImgButtonBlue;
      break;
    case ButtonTypeYellow:
      Image_Button = ImgButtonYellow;
      break;
    case ButtonTypeYes:
      Image_Button = ImgButtonYes;
      break;
    case ButtonTypeNo:
      Image_Button = ImgButtonNo;
      break;
    case ButtonTypeExit:
      Image_Button = ImgButtonExit;
      break;
    case ButtonTypeSignIn:
      Image_Button = ImgButtonSignIn;
      break;
    case ButtonTypeOptions:
      Image_Button = ImgButtonOptions;
      break;
    case ButtonTypeFullScreen:
      Image_Button = ImgButtonFullScreen;
      break;
    case ButtonTypeBuyNow:
      Image_Button = ImgButtonBuyNow;
      break;
    default:
      break;
  }
}

// The press may begin off the button: holding it down elsewhere, moving on and releasing
// there clicks.
void UIButton::Update(int32_t mouseX, int32_t mouseY, int32_t mouseDown) {
  mouse_over_old = mouse_over;
  mouse_over = 0;
  button_pressed = 0;
  TrackPointer(*this, x, y, mouseX, mouseY, mouseDown);
  if (mouseDown == 0) mouse_pressed_inside = 0;
  UpdateFocus(*this);
  Animate(*this);
}

void UIButton::Draw() {
  SetBlendMode(kBlendAlpha);
  SetWobble(*this);
  SetAlpha(alpha);
  DrawImage(Image_Button, x, y, 0);
}

void UIButtonSlider::Init() {
  ResetWidget(*this);
  scale = 0.5f;
}

void UIButtonSlider::SetButtonType(int32_t type) {
  if (type == SliderTypeMusic) Image_Button = ImgButtonMusic;
  if (type == SliderTypeSfx) Image_Button = ImgButtonSfx;
}

// A drag starts only in the update in which the button goes down over the knob; moving onto
// the knob with the button already held does not start one.
void UIButtonSlider::Update(int32_t mouseX, int32_t mouseY, int32_t mouseDown) {
  mouse_over_old = mouse_over;
  mouse_over = 0;
  button_pressed = 0;
  mouse_clicked = 0;
  if (mouseDown != mouse_down_old && mouseDown == 1) mouse_clicked = 1;
  mouse_down_old = mouseDown;
  TrackPointer(*this, x + slider_ofs_visible, y, mouseX, mouseY, mouseDown);
  if (mouseDown == 0) {
    mouse_pressed_inside = 0;
    sliding_flag = 0;
  }
  if (mouse_clicked == 1) slider_start_mouse_x = static_cast<float>(mouseX);
  if (mouse_clicked == 1 && mouse_pressed_inside == 1) sliding_flag = 1;
  if (sliding_flag == 1 && mouseDown == 1) {
    slider_ofs = static_cast<float>(mouseX) - x;
    if (slider_ofs > static_cast<float>(slider_visual_len)) {
      slider_ofs = static_cast<float>(slider_visual_len);
    }
    if (slider_ofs < 0) slider_ofs = 0;
  }
  UpdateFocus(*this);
  Animate(*this);
  slider_ofs_visible = Lerp(slider_ofs_visible, slider_ofs, 0.3f);
}

float UIButtonSlider::GetValue() const {
  return std::clamp(slider_ofs / static_cast<float>(slider_visual_len), 0.0f, 1.0f);
}

void UIButtonSlider::SetValue(float v) {
  slider_ofs = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(slider_visual_len);
}

// The track is centred on the middle of the knob's travel.
void UIButtonSlider::Draw() {
  SetBlendMode(kBlendAlpha);
  SetAlpha(alpha);
  SetRotation(0);
  SetScale(1, 1);
  DrawImage(ImgButtonSlider, x + 100, y, 0);
  SetWobble(*this);
  DrawImage(Image_Button, x + slider_ofs_visible, y, 0);
}

void CreateWidgets() {
  BtnWebPage = new UIButton();
  BtnNewGame = new UIButton();
  BtnContinue = new UIButton();
  BtnQuit = new UIButton();
  BtnFullScreen = new UIButton();
  BtnSignIn = new UIButton();
  BtnOptions = new UIButton();
  SliderMusic = new UIButtonSlider();
  SliderSfx = new UIButtonSlider();
  BtnYes = new UIButton();
  BtnNo = new UIButton();
  BtnMenuExit = new UIButton();
}
