// The two widget classes: the round picture button and the volume slider. The screens place
// them, feed them the mouse once per frame and read the result fields.
#pragma once

#include <cstdint>

struct TImage;

// The button pictures by type (SetButtonType); the slider's knobs have types of their own.
constexpr int32_t ButtonTypeRed = 1;
constexpr int32_t ButtonTypeGreen = 2;
constexpr int32_t ButtonTypeBlue = 3;
constexpr int32_t ButtonTypeYellow = 4;
constexpr int32_t ButtonTypeYes = 10;
constexpr int32_t ButtonTypeNo = 11;
constexpr int32_t ButtonTypeExit = 12;
constexpr int32_t ButtonTypeSignIn = 13;
constexpr int32_t ButtonTypeOptions = 16;
constexpr int32_t ButtonTypeFullScreen = 17;
constexpr int32_t ButtonTypeBuyNow = 18;
constexpr int32_t SliderTypeMusic = 1;
constexpr int32_t SliderTypeSfx = 2;

// What the button and the slider share: their place and size, the pointer over them, the
// wobble, the fade-in and the picture.
struct UIWidget {
  float x = 0;
  float y = 0;
  float scale = 0;
  int32_t mouse_pressed_inside = 0;
  int32_t button_pressed = 0;
  int32_t mouse_over = 0;
  int32_t mouse_over_old = 0;
  int32_t mouse_event_focus_gain = 0;
  int32_t mouse_event_focus_lost = 0;
  float alpha = 0;
  float scalex = 0;
  float scaley = 0;
  float scaleSin1 = 0;
  float scaleSin2 = 0;
  float scaleSin1Speed = 0;
  float scaleSin2Speed = 0;
  float scaleSin1SpeedTarg = 0;
  float scaleSin2SpeedTarg = 0;
  float speedCounter = 0;
  float focusSin = 0;
  float focusSinMul = 0;
  int32_t focusSinFadeDir = 0;
  int32_t focusSinActive = 0;
  float rotateSin1 = 0;
  int32_t button_type = 0;
  TImage* Image_Button = nullptr;
};

class UIButton : public UIWidget {
 public:
  // Ready to show: mouse state cleared, the red picture, fading in from alpha 0.
  void Init();
  // The picture of a button type; an unknown type keeps the picture.
  void SetButtonType(int32_t type);
  // One step with the mouse; button_pressed is 1 for the update that completes a click.
  void Update(int32_t mouseX, int32_t mouseY, int32_t mouseDown);
  void Draw();
};

class UIButtonSlider : public UIWidget {
 public:
  // Ready to show: as a button's Init, at half size; the knob keeps its place.
  void Init();
  // The knob picture, music or sound effects; an unknown type keeps the picture.
  void SetButtonType(int32_t type);
  // One step with the mouse: a press on the knob as drawn starts a drag that follows the
  // pointer's x along the track until the button is released.
  void Update(int32_t mouseX, int32_t mouseY, int32_t mouseDown);
  // The knob's place along the track, 0 to 1.
  float GetValue() const;
  // Moves the knob's target at once; the drawn knob glides there.
  void SetValue(float v);
  void Draw();

  int32_t mouse_down_old = 0;
  int32_t mouse_clicked = 0;
  float slider_ofs = 0;
  float slider_ofs_visible = 0;
  float slider_start_mouse_x = 0;
  int32_t sliding_flag = 0;
  float slider_value = 0;
  // Travel of the knob in pixels.
  int32_t slider_visual_len = 200;
};

// The twelve widget objects of the media set, each default-constructed (after the particle
// shapes load).
void CreateWidgets();
