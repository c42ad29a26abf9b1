/*
 * Checks UIButton and UIButtonSlider by calling Update(x, y, down) once per frame and reading the
 * fields they expose. The fixture loads a small picture for every button image and starts the
 * sound fixture so hover notes can be read back per channel; each widget is then Init'ed and
 * placed. Hit testing, click detection, hover easing, fade-in and the drawn transform are checked
 * at fixed pointer positions on and off the widget. The slider tests add dragging along a
 * 200-pixel track and the knob's glide toward its target.
 */
#include "fx/ui_button.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "media/media_set.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "sound_fixture.h"

namespace {

TImage* StandInPicture(const std::string& name) {
  // 4x4 RGBA with every byte 255 is an opaque white square, encoded as PNG and registered under
  // the given name before loading.
  const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
  return LoadImage(RegisterFixture(name + ".png", EncodeRgba(4, 4, pixels)), kImageFiltered);
}

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartSoundFixture();
    struct Named {
      TImage** image;
      const char* name;
    } pictures[] = {
        {&ImgButtonRed, "red"},         {&ImgButtonGreen, "green"},
        {&ImgButtonBlue, "blue"},       {&ImgButtonYellow, "yellow"},
        {&ImgButtonYes, "yes"},         {&ImgButtonNo, "no"},
        {&ImgButtonExit, "exit"},       {&ImgButtonSignIn, "signin"},
        {&ImgButtonOptions, "options"}, {&ImgButtonFullScreen, "fullscreen"},
        {&ImgButtonBuyNow, "buynow"},   {&ImgButtonMusic, "music"},
        {&ImgButtonSfx, "sfx"},         {&ImgButtonSlider, "slider"},
    };
    // Every button picture is loaded before Init, so SetButtonType and Draw find them set.
    for (const Named& p : pictures) *p.image = StandInPicture(p.name);
    button.Init();
    button.x = 400;
    button.y = 300;
  }
  UIButton button;
};

struct Step {
  int x, y, down;
  int pressed;  // the button_pressed expected after this update
};

// Pointer positions: on the button (400, 300) and off it.
constexpr int kOn = 400;
constexpr int kOff = 600;

// A click needs the button held while over it and then released over it; pressing off and sliding
// on still counts, releasing off never does, and the flag drops back to 0 on the next update.
TEST_F(WidgetTest, AClickIsReportedForTheOneUpdateReleasedOverTheButtonAfterAHoldOverIt) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"held over, released over",
       {{kOn, 300, 1, 0}, {kOn, 300, 1, 0}, {kOn, 300, 1, 0}, {kOn, 300, 0, 1}, {kOn, 300, 0, 0}}},
      {"pressed off, moved on, released over",
       {{kOff, 300, 1, 0},
        {kOff, 300, 1, 0},
        {kOn, 300, 1, 0},
        {kOn, 300, 0, 1},
        {kOn, 300, 0, 0}}},
      {"pressed on, moved off, released off",
       {{kOn, 300, 1, 0}, {kOff, 300, 1, 0}, {kOff, 300, 0, 0}, {kOn, 300, 0, 0}}},
      {"pressed on, off and back on, released over",
       {{kOn, 300, 1, 0}, {kOff, 300, 1, 0}, {kOn, 300, 1, 0}, {kOn, 300, 0, 1}}},
      {"released off, then moved on", {{kOn, 300, 1, 0}, {kOff, 300, 0, 0}, {kOn, 300, 0, 0}}},
      {"never pressed", {{kOff, 300, 0, 0}, {kOn, 300, 0, 0}, {kOn, 300, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Init between cases clears any press left over from the previous one.
    button.Init();
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      button.Update(s.x, s.y, s.down);
      EXPECT_EQ(button.button_pressed, s.pressed) << "update " << i + 1;
    }
  }
}

// The square has half-width 54 * scale with its edge outside: at scale 1, 53 is in and 54 out; at
// 0.6 the half-width is 32.4, so 32 is in and 33 out.
TEST_F(WidgetTest, TheHotAreaIsAnOpenSquareOf108TimesTheScale) {
  struct Case {
    float scale;
    int x, y;
    int over;
  } cases[] = {
      {1.0f, 400 + 53, 300, 1}, {1.0f, 400 + 54, 300, 0},      {1.0f, 400 - 54, 300, 0},
      {1.0f, 400, 300 + 54, 0}, {1.0f, 400 - 53, 300 - 53, 1}, {0.6f, 400 + 32, 300 - 32, 1},
      {0.6f, 400 + 33, 300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " at " << c.x << "," << c.y);
    button.scale = c.scale;
    button.Update(c.x, c.y, 0);
    EXPECT_EQ(button.mouse_over, c.over);
    // Moving off between cases clears the hover so each case starts outside.
    button.Update(kOff, 300, 0);
  }
}

TEST_F(WidgetTest, EnteringPlaysTheHoverNoteOnceAndSpeedsUpTheWobble) {
  button.Update(kOn, 300, 0);
  EXPECT_EQ(button.mouse_event_focus_gain, 1);
  EXPECT_EQ(SoundOn(SfxChannelA), SndCursor5);
  EXPECT_EQ(button.scaleSin1SpeedTarg, 6);

  // A different sound on the channel shows whether resting on the button plays the note again.
  PlaySound(SndArea1, SfxChannelA);
  for (int i = 0; i < 5; ++i) button.Update(kOn + i, 300, 0);
  EXPECT_EQ(button.mouse_event_focus_gain, 0);
  EXPECT_EQ(SoundOn(SfxChannelA), SndArea1) << "no second note while resting on it";
  // The wobble speed eases from 2 toward 6 by a tenth of the gap each update, so after the entry
  // and five more updates the gap of 4 has shrunk to 4 * 0.9^6.
  EXPECT_NEAR(button.scaleSin1Speed, 6 - 4 * std::pow(0.9, 6), 1e-4) << "0.1 of the way a step";

  button.Update(kOff, 300, 0);
  EXPECT_EQ(button.mouse_event_focus_lost, 1);
  EXPECT_EQ(button.scaleSin2SpeedTarg, 2);
  button.Update(kOn, 300, 0);
  EXPECT_EQ(SoundOn(SfxChannelA), SndCursor5) << "again on the next entry";
}

TEST_F(WidgetTest, InitFadesInOver34UpdatesAndKeepsPlaceAndPhases) {
  button.rotateSin1 = 123;
  // Pressing before Init checks that Init clears the held state.
  button.Update(kOn, 300, 1);
  button.Init();
  EXPECT_EQ(button.mouse_pressed_inside, 0);
  EXPECT_EQ(button.rotateSin1, 123.25f);
  EXPECT_EQ(button.x, 400);
  EXPECT_EQ(button.alpha, 0);
  // Alpha rises from 0 over 34 updates: still below 1 after 33, and 1 on the 34th.
  for (int i = 0; i < 33; ++i) button.Update(kOff, 300, 0);
  EXPECT_LT(button.alpha, 1);
  button.Update(kOff, 300, 0);
  EXPECT_EQ(button.alpha, 1);
}

TEST_F(WidgetTest, ButtonTypesOutsideTheTableKeepThePicture) {
  // Type 10 sets a known picture so that types leaving it unchanged can be spotted.
  button.SetButtonType(10);
  ASSERT_EQ(button.Image_Button, ImgButtonYes);
  for (int type : {0, 5, 6, 7, 8, 9, 14, 15, 19}) {
    button.SetButtonType(type);
    EXPECT_EQ(button.Image_Button, ImgButtonYes) << type;
  }
  button.SetButtonType(18);
  EXPECT_EQ(button.Image_Button, ImgButtonBuyNow);
  EXPECT_EQ(button.button_type, 1);
}

TEST_F(WidgetTest, ButtonDrawsWithItsTiltAndBreathing) {
  button.scale = 0.5f;
  button.alpha = 0.25f;
  button.rotateSin1 = 90;
  button.scaleSin1 = 90;
  button.scaleSin2 = 35;
  testmode::SetDrawLog(true);
  button.Draw();
  ASSERT_EQ(testmode::DrawLog().size(), 1u);
  const testmode::DrawRecord& d = testmode::DrawLog()[0];
  EXPECT_EQ(d.image, ImgButtonRed);
  EXPECT_EQ(d.blend, kBlendAlpha);
  EXPECT_FLOAT_EQ(d.alpha, 0.25f);
  // At 90 degrees the sine is 1, so rotateSin1 gives the full 20-degree tilt and scaleSin1 the
  // full 5 percent widening before the 0.5 scale.
  EXPECT_FLOAT_EQ(d.rotation, 20);
  EXPECT_FLOAT_EQ(d.scaleX, 1.05f * 0.5f);
  EXPECT_FLOAT_EQ(d.scaleY, 1.04f * 0.5f);
  EXPECT_EQ(d.x, 400);
  EXPECT_EQ(d.y, 300);
}

class SliderTest : public WidgetTest {
 protected:
  // Type 1 gives the slider the music picture, as the draw test reads back.
  void SetUp() override {
    WidgetTest::SetUp();
    slider.Init();
    slider.x = 300;
    slider.y = 200;
    slider.SetButtonType(1);
  }
  // Lets the drawn knob settle on its target.
  void Settle() {
    // 80 idle updates with the pointer away let the drawn knob close on its target.
    for (int i = 0; i < 80; ++i) slider.Update(0, 0, 0);
  }
  UIButtonSlider slider;
};

TEST_F(SliderTest, DraggingTheKnobSetsTheValueClampedToTheTrack) {
  // The value is the knob's offset along the 200-pixel track from x 300: 450 gives 150 / 200 =
  // 0.75, and points past either end clamp to 1 or 0.
  struct Case {
    int dragToX;
    float value;
  } cases[] = {{450, 0.75f}, {300 + 200, 1.0f}, {700, 1.0f}, {250, 0.0f}, {300 + 50, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dragToX);
    slider.SetValue(0.5f);
    Settle();
    // Value 0.5 puts the knob at 300 + 100 = 400.
    slider.Update(400, 200, 1);  // press on the knob
    ASSERT_EQ(slider.sliding_flag, 1);
    slider.Update(c.dragToX, 350, 1);  // far below the track: the drag goes on
    EXPECT_FLOAT_EQ(slider.GetValue(), c.value);
    slider.Update(c.dragToX, 350, 0);
    EXPECT_EQ(slider.sliding_flag, 0);
    slider.Update(420, 200, 0);
    EXPECT_FLOAT_EQ(slider.GetValue(), c.value) << "the release ends the drag";
  }
}

TEST_F(SliderTest, OnlyAPressOnTheKnobAsDrawnStartsADrag) {
  slider.SetValue(1.0f);  // target at 500, the knob still drawn at 300
  slider.Update(500, 200, 1);
  EXPECT_EQ(slider.sliding_flag, 0) << "the target is not the knob";
  slider.Update(500, 200, 0);
  Settle();

  slider.Update(380, 200, 1);  // on the track beside the knob
  slider.Update(500, 200, 1);  // onto the knob with the button held
  slider.Update(420, 200, 1);
  // A drag starts only from a press that lands on the knob, and sliding onto it with the button
  // already down does not start one.
  EXPECT_EQ(slider.sliding_flag, 0);
  EXPECT_FLOAT_EQ(slider.GetValue(), 1.0f);
}

TEST_F(SliderTest, SetValueClampsAndTheKnobGlidesThere) {
  slider.SetValue(1.5f);
  EXPECT_EQ(slider.slider_ofs, 200);
  EXPECT_FLOAT_EQ(slider.GetValue(), 1.0f);
  slider.SetValue(-0.2f);
  EXPECT_EQ(slider.slider_ofs, 0);
  slider.SetValue(0.5f);
  EXPECT_FLOAT_EQ(slider.GetValue(), 0.5f);
  EXPECT_EQ(slider.slider_ofs_visible, 0) << "the drawn knob has not moved yet";
  slider.Update(0, 0, 0);
  // The drawn knob covers 0.3 of the remaining gap each update: 0 + 0.3 * 100 = 30, then 30 + 0.3
  // * 70 = 51.
  EXPECT_FLOAT_EQ(slider.slider_ofs_visible, 30);
  slider.Update(0, 0, 0);
  EXPECT_FLOAT_EQ(slider.slider_ofs_visible, 51);
}

TEST_F(SliderTest, InitKeepsTheKnobAndHalvesTheSize) {
  slider.SetValue(0.5f);
  Settle();
  slider.SetButtonType(2);
  // Init halves the scale but keeps the offset, so the value survives.
  slider.Init();
  EXPECT_EQ(slider.scale, 0.5f);
  EXPECT_EQ(slider.Image_Button, ImgButtonRed);
  EXPECT_FLOAT_EQ(slider.GetValue(), 0.5f);
  // Half of 54 is 27 with the edge outside, so 26 pixels from the knob at 400 is over and 27 is
  // not.
  slider.Update(300 + 100 + 26, 200, 0);
  EXPECT_EQ(slider.mouse_over, 1) << "a 54-pixel square round the knob";
  slider.Update(300 + 100 + 27, 200, 0);
  EXPECT_EQ(slider.mouse_over, 0);
}

TEST_F(SliderTest, DrawsTheTrackCentredOnTheTravelAndTheKnobWhereItIsDrawn) {
  slider.SetValue(0.5f);
  slider.Update(0, 0, 0);
  slider.rotateSin1 = 90;
  testmode::SetDrawLog(true);
  slider.Draw();
  const std::vector<testmode::DrawRecord>& log = testmode::DrawLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].image, ImgButtonSlider);
  // The track is centred on the travel, at 300 + 200 / 2 = 400, and drawn untilted at full size.
  EXPECT_EQ(log[0].x, 400);
  EXPECT_EQ(log[0].y, 200);
  EXPECT_EQ(log[0].rotation, 0);
  EXPECT_EQ(log[0].scaleX, 1);
  EXPECT_EQ(log[1].image, ImgButtonMusic);
  // After one update the knob is drawn at 300 + 30, where it has glided to, not at its target of
  // 400.
  EXPECT_FLOAT_EQ(log[1].x, 330);
  EXPECT_FLOAT_EQ(log[1].rotation, 20);
  EXPECT_EQ(log[0].alpha, log[1].alpha);
  EXPECT_NEAR(log[1].scaleX, 0.5f, 0.5f * 0.05f + 1e-6f);
}

}  // namespace
