#include "fx/ui_button.h"

#include "fx/lerp.h"
#include "fx/sound_effects.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"
#include "shell/media_set.h"

void UIButton::Init() {
  mouse_pressed_inside = 0;
  button_pressed = 0;
  mouse_over = 0;
  mouse_over_old = 0;
  mouse_event_focus_gain = 0;
  mouse_event_focus_lost = 0;
  button_type = 1;
  Image_Button = ImgButtonRed;
  scaleSin1Speed = 2;
  scaleSin2Speed = 2;
  scaleSin1SpeedTarg = 2;
  scaleSin2SpeedTarg = 2;
  speedCounter = 0;
  scale = 1;
  alpha = 0;
}

void UIButton::SetButtonType(int32_t type) {
  switch (type) {
    case 1:
      Image_Button = ImgButtonRed;
      break;
    case 2:
      Image_Button = ImgButtonGreen;
      break;
    case 3:
      Image_Button = ImgButtonBlue;
      break;
    case 4:
      Image_Button = ImgButtonYellow;
      break;
    case 10:
      Image_Button = ImgButtonYes;
      break;
    case 11:
      Image_Button = ImgButtonNo;
      break;
    case 12:
      Image_Button = ImgButtonExit;
      break;
    case 13:
      Image_Button = ImgButtonSignIn;
      break;
    case 16:
      Image_Button = ImgButtonOptions;
      break;
    case 17:
      Image_Button = ImgButtonFullScreen;
      break;
    case 18:
      Image_Button = ImgButtonBuyNow;
      break;
    default:
      break;
  }
}

// A click is the first update with the button up over the widget after an update in which it
// was held over it; the press may begin elsewhere.
void UIButton::Update(int32_t mouseX, int32_t mouseY, int32_t mouseDown) {
  mouse_over_old = mouse_over;
  mouse_over = 0;
  button_pressed = 0;
  const float half = 54 * scale;
  const float mx = static_cast<float>(mouseX);
  const float my = static_cast<float>(mouseY);
  if (x - half < mx && mx < x + half && y - half < my && my < y + half) {
    mouse_over = 1;
    if (mouseDown == 1) mouse_pressed_inside = 1;
    if (mouseDown == 0) {
      if (mouse_pressed_inside == 1) button_pressed = 1;
      mouse_pressed_inside = 0;
    }
  }
  if (mouseDown == 0) mouse_pressed_inside = 0;
  mouse_event_focus_gain = 0;
  mouse_event_focus_lost = 0;
  if (mouse_over != mouse_over_old) {
    if (mouse_over == 1) {
      mouse_event_focus_gain = 1;
      PlayMenuSound(1);
      scaleSin1SpeedTarg = 6;
      scaleSin2SpeedTarg = 6;
    } else {
      mouse_event_focus_lost = 1;
      scaleSin1SpeedTarg = 2;
      scaleSin2SpeedTarg = 2;
    }
  }
  scaleSin1 += scaleSin1Speed;
  scaleSin2 += 1.3f * scaleSin2Speed;
  rotateSin1 += 0.25f;
  scaleSin1Speed = Lerp(scaleSin1Speed, scaleSin1SpeedTarg, 0.1f);
  scaleSin2Speed = Lerp(scaleSin2Speed, scaleSin2SpeedTarg, 0.1f);
  if (alpha < 1) {
    alpha += 0.03f;
    if (alpha > 1) alpha = 1;
  }
}

void UIButton::Draw() {
  SetBlendMode(kBlendAlpha);
  SetRotation(20 * static_cast<float>(SinDegrees(rotateSin1)));
  SetScale((1 + 0.05f * static_cast<float>(SinDegrees(scaleSin1))) * scale,
           (1 + 0.04f * static_cast<float>(SinDegrees(scaleSin2 + 55))) * scale);
  SetAlpha(alpha);
  DrawImage(Image_Button, x, y, 0);
}

// The slider only keeps its value until its drag and picture are built.
void UIButtonSlider::Init() {}
void UIButtonSlider::SetButtonType(int32_t type) {
  button_type = type;
}
void UIButtonSlider::SetValue(float value) {
  slider_value = value;
}
float UIButtonSlider::GetValue() {
  return slider_value;
}
void UIButtonSlider::Update(int32_t, int32_t, int32_t) {}
void UIButtonSlider::Draw() {}
