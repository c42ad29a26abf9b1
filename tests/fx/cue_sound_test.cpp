/*
 * Checks the delayed cue sound. ScheduleCueSound stores a kind and a delay, each UpdateCueSound
 * counts toward it, and the sound starts on the cue channel on the update matching the delay.
 * PlayCueSound plays straight away. The fixture restarts the sound state before each test.
 */
#include "fx/cue_sound.h"

#include <gtest/gtest.h>

#include "fx/sound_effects.h"
#include "sound_fixture.h"

namespace {

class CueSoundTest : public ::testing::Test {
 protected:
  void SetUp() override { StartSoundFixture(); }
};

// The number of UpdateCueSound calls after which the cue channel first has a sound, or 0.
int UpdatesUntilHeard(int limit) {
  for (int n = 1; n <= limit; ++n) {
    UpdateCueSound();
    if (SoundOn(CueChannel)) return n;
  }
  return 0;
}

TEST_F(CueSoundTest, AScheduledCuePlaysOnTheDelayThUpdate) {
  // Kinds 1, 101 and 2 each give a different sound. A zero or negative delay never plays, so the
  // 200-update search returns 0.
  struct Case {
    Int kind;
    Int delay;
    TSound* sound;
    int heardAt;
  } cases[] = {
      {1, 30, SndCleared, 30}, {101, 90, SndDimension1, 90}, {2, 160, SndVeryGood, 160},
      {2, 0, nullptr, 0},      {2, -5, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    CueChannel = AllocateChannel();
    ScheduleCueSound(c.kind, c.delay);
    EXPECT_EQ(UpdatesUntilHeard(200), c.heardAt);
    EXPECT_EQ(SoundOn(CueChannel), c.sound);
  }
}

TEST_F(CueSoundTest, ASecondScheduleReplacesThePendingCue) {
  ScheduleCueSound(1, 30);
  for (int i = 0; i < 10; ++i) UpdateCueSound();
  ScheduleCueSound(2, 5);
  EXPECT_EQ(UpdatesUntilHeard(100), 5);
  EXPECT_EQ(SoundOn(CueChannel), SndVeryGood);
  for (int i = 0; i < 40; ++i) UpdateCueSound();
  EXPECT_EQ(SoundOn(CueChannel), SndVeryGood) << "the replaced cue never plays";
}

TEST_F(CueSoundTest, AnUnknownCueStillSetsTheCueVolume) {
  SfxVolume = 0.5f;
  PlayCueSound(3);
  EXPECT_EQ(SoundOn(CueChannel), nullptr);
  // An unknown kind plays nothing, but the cue volume is still set to 0.8 of the effects volume:
  // 0.5 gives 0.4.
  EXPECT_FLOAT_EQ(VolumeOf(CueChannel), 0.4f);
}

}  // namespace
