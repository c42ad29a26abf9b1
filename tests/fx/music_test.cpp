#include "fx/music.h"

#include <gtest/gtest.h>

#include "sound_fixture.h"

namespace {

class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override { StartSoundFixture(); }
};

// Steps the fade until it goes idle; returns the number of steps (or the limit).
int StepsUntilIdle(int limit) {
  // The limit keeps a fade that never finishes from hanging the test; a result equal to the limit
  // means the fade did not end.
  int steps = 0;
  while (MusicFadeMode != 0 && steps < limit) {
    UpdateMusicFade();
    ++steps;
  }
  return steps;
}

TEST_F(MusicTest, EachTrackStartsOnItsChannelAtItsVolume) {
  struct Case {
    const char* name;
    void (*start)();
    TChannel* channel;
    TSound* track;
    float volume;
  } cases[] = {
      {"game", PlayGameMusic, MusicChannelA, MusicVirelInGame01, 0.5f},
      {"title", PlayTitleMusic, MusicChannelB, MusicVirelTitle, 0.3f},
      {"level clear", PlayLevelClearMusic, MusicChannelB, MusicLevelClear, 0.25f * 0.5f * 0.8f},
      {"teaser", PlayTeaserMusic, MusicChannelA, MusicVirelTeaser, 0.5f},
  };
  // The level-clear case expects the product of MusicFadeB, MusicVolume and a further 0.8, so both
  // globals are set before the loop: 0.25 x 0.5 x 0.8 = 0.1.
  MusicVolume = 0.5f;
  MusicFadeB = 0.25f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.start();
    EXPECT_EQ(SoundOn(c.channel), c.track);
    EXPECT_FLOAT_EQ(VolumeOf(c.channel), c.volume);
    EXPECT_EQ(ChannelPlaying(c.channel), 1);
  }
}

TEST_F(MusicTest, LevelClearFadeTakes167StepsAndPausesTheGameMusicOnTheLast) {
  PlayGameMusic();
  FadeToLevelClearMusic();
  EXPECT_EQ(SoundOn(MusicChannelB), MusicLevelClear);
  EXPECT_FLOAT_EQ(VolumeOf(MusicChannelB), 0.0f) << "the level-clear track starts silent";

  // One step moves each fade by 0.006 in opposite directions; channel B's volume is MusicFadeB x
  // 0.8, so 0.006 x 0.8 = 0.0048.
  UpdateMusicFade();
  EXPECT_FLOAT_EQ(MusicFadeA, 0.994f);
  EXPECT_FLOAT_EQ(MusicFadeB, 0.006f);
  EXPECT_FLOAT_EQ(VolumeOf(MusicChannelA), 0.994f);
  EXPECT_FLOAT_EQ(VolumeOf(MusicChannelB), 0.0048f);

  // After 166 steps MusicFadeB is 0.996 and B plays at 0.996 x 0.8 = 0.7968; a 167th rise would
  // pass 1.0 (167 x 0.006 = 1.002), so that step puts the fades at 0 and 1 and ends the fade.
  for (int step = 2; step <= 166; ++step) UpdateMusicFade();
  EXPECT_EQ(MusicFadeMode, 1);
  EXPECT_EQ(ChannelPlaying(MusicChannelA), 1);
  const float lastVolumeB = VolumeOf(MusicChannelB);
  EXPECT_NEAR(lastVolumeB, 0.7968f, 1e-4);

  UpdateMusicFade();
  EXPECT_EQ(MusicFadeMode, 0);
  EXPECT_EQ(MusicFadeA, 0.0f);
  EXPECT_EQ(MusicFadeB, 1.0f);
  EXPECT_EQ(ChannelPlaying(MusicChannelA), 0) << "paused on the 167th step";
  EXPECT_EQ(VolumeOf(MusicChannelB), lastVolumeB) << "the last step sets no volume";
  EXPECT_EQ(ChannelPlaying(MusicChannelB), 1);
}

TEST_F(MusicTest, BackToTheGameResumesItAndPausesTheLevelClearTrack) {
  PlayGameMusic();
  FadeToLevelClearMusic();
  ASSERT_EQ(StepsUntilIdle(1000), 167);
  const float volumeA = VolumeOf(MusicChannelA);

  FadeToGameMusic();
  EXPECT_EQ(ChannelPlaying(MusicChannelA), 1) << "the paused game track resumes";
  EXPECT_EQ(VolumeOf(MusicChannelA), volumeA) << "no volume before the next step";
  EXPECT_EQ(StepsUntilIdle(1000), 167);
  EXPECT_EQ(ChannelPlaying(MusicChannelB), 0);
  // 166 rising steps of 0.006 leave A at 0.996, because the final step sets no volume.
  EXPECT_NEAR(VolumeOf(MusicChannelA), 0.996f, 1e-4);
  EXPECT_EQ(SoundOn(MusicChannelA), MusicVirelInGame01) << "resumed, not restarted";
}

TEST_F(MusicTest, FadingOutAfterAFinishedFadeTakes167StepsAndPausesTheGameMusic) {
  PlayGameMusic();
  FadeToGameMusic();
  ASSERT_EQ(StepsUntilIdle(1000), 167);
  FadeOutGameMusic();
  EXPECT_EQ(StepsUntilIdle(1000), 167);
  EXPECT_EQ(MusicFadeA, 0.0f);
  EXPECT_EQ(ChannelPlaying(MusicChannelA), 0);
}

TEST_F(MusicTest, MusicVolumeGoesToBothChannelsWithoutTheirFactors) {
  PlayTitleMusic();
  SetMusicVolume(0.5f);
  EXPECT_FLOAT_EQ(MusicVolume, 0.5f);
  EXPECT_FLOAT_EQ(VolumeOf(MusicChannelB), 0.5f) << "not 0.6 x 0.5";
  EXPECT_FLOAT_EQ(VolumeOf(MusicChannelA), 0.5f);
  EXPECT_FLOAT_EQ(VolumeOf(SfxChannelA), 1.0f);
}

}  // namespace
