#include "fx/sound_effects.h"

#include <gtest/gtest.h>

#include "sound_fixture.h"

namespace {

class SoundEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override { StartSoundFixture(); }
};

TEST_F(SoundEffectsTest, EachKindSetsItsChannelThenStartsItsSound) {
  struct Case {
    Int kind;
    TChannel* channel;
    float volume;
    TSound* sound;
    TSound* otherSound;  // kind 1 picks one of two
  } cases[] = {
      {1, SfxChannelA, 0.5f, SndArea1, SndArea2},
      {2, SfxChannelA, 0.45f, SndAreaPaintedFull01, nullptr},
      {10, SfxChannelA, 0.5f, SndFailedArea, nullptr},
      {20, SfxChannelB, 0.5f, SndSpecialBlock, nullptr},
      {30, SfxChannelA, 0.5f, SndGameMeterFull, nullptr},
  };
  // With SfxVolume 0.5 most kinds set their channel to 0.5, but kind 2 uses 0.45.
  SfxVolume = 0.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    PlayEffectSound(c.kind);
    EXPECT_FLOAT_EQ(VolumeOf(c.channel), c.volume);
    const TSound* played = SoundOn(c.channel);
    EXPECT_TRUE(played == c.sound || (c.otherSound && played == c.otherSound));
  }
}

TEST_F(SoundEffectsTest, FullyPaintedLayerKeepsTheVolumeChannelBLastHad) {
  SfxVolume = 0.5f;
  SetChannelVolume(SfxChannelB, 0.3f);
  // Kind 2 also starts SndAreaPainted on channel B without setting B's volume, so the 0.3 set
  // before survives.
  PlayEffectSound(2);
  EXPECT_EQ(SoundOn(SfxChannelB), SndAreaPainted);
  EXPECT_FLOAT_EQ(VolumeOf(SfxChannelB), 0.3f);
}

TEST_F(SoundEffectsTest, KindsOutsideTheTablePlayNothing) {
  SfxVolume = 0.5f;
  for (Int kind : {0, 3, 11, 21, 31, 101, -1}) {
    SCOPED_TRACE(kind);
    PlayEffectSound(kind);
    EXPECT_EQ(SoundOn(SfxChannelA), nullptr);
    EXPECT_EQ(SoundOn(SfxChannelB), nullptr);
    // The channels keep the fixture's starting volume of 1, so an unknown kind sets no volume
    // either.
    EXPECT_FLOAT_EQ(VolumeOf(SfxChannelA), 1.0f);
    EXPECT_FLOAT_EQ(VolumeOf(SfxChannelB), 1.0f);
  }
}

TEST_F(SoundEffectsTest, SevenCursorNotesAlternateChannelsAndComeBackToTheFirst) {
  TSound* const notes[] = {SndCursor1, SndCursor2, SndCursor3, SndCursor4,
                           SndCursor5, SndCursor6, SndCursor7};
  SfxVolume = 0.7f;
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i + 1);
    PlayCursorSound(4);
    // Notes alternate A, B, A and so on, starting on A; after the seventh note the index has
    // wrapped to 1, and both channels end at SfxVolume.
    EXPECT_EQ(SoundOn(i % 2 == 0 ? SfxChannelA : SfxChannelB), notes[i]);
  }
  EXPECT_EQ(SoundCycleIndex, 1);
  EXPECT_FLOAT_EQ(VolumeOf(SfxChannelA), 0.7f);
  EXPECT_FLOAT_EQ(VolumeOf(SfxChannelB), 0.7f);
}

TEST_F(SoundEffectsTest, BlockSoundAfterSixCursorNotesIsSilentOnce) {
  for (int i = 0; i < 6; ++i) PlayCursorSound(0);
  ASSERT_EQ(SoundCycleIndex, 7);
  SfxVolume = 0.5f;
  // The index 7 left by six cursor notes makes this block sound silent and resets the index to 0;
  // the next call plays SndBlock01 at 0.4 with SfxVolume 0.5.
  PlayBlockSound();
  EXPECT_EQ(SoundOn(BlockChannel), nullptr);
  EXPECT_EQ(SoundCycleIndex, 0);
  PlayBlockSound();
  EXPECT_EQ(SoundOn(BlockChannel), SndBlock01);
  EXPECT_FLOAT_EQ(VolumeOf(BlockChannel), 0.4f);
}

TEST_F(SoundEffectsTest, CursorNoteAfterSevenBlockSoundsIsSilentOnce) {
  SoundCycleIndex = 0;
  TSound* const blocks[] = {SndBlock01, SndBlock02, SndBlock03, SndBlock04,
                            SndBlock05, SndBlock06, SndBlock07};
  for (TSound* block : blocks) {
    PlayBlockSound();
    EXPECT_EQ(SoundOn(BlockChannel), block);
  }
  ASSERT_EQ(SoundCycleIndex, 0);
  // Seven block sounds bring the index back to 0, where a cursor note is silent once before
  // SndCursor1 plays.
  PlayCursorSound(0);
  EXPECT_EQ(SoundOn(SfxChannelA), nullptr);
  EXPECT_EQ(SoundOn(SfxChannelB), nullptr);
  PlayCursorSound(0);
  EXPECT_EQ(SoundOn(SfxChannelA), SndCursor1);
}

TEST_F(SoundEffectsTest, HoverNotesKeepTheChannelVolumeAndTheRotation) {
  SfxVolume = 0.5f;
  SetChannelVolume(SfxChannelA, 0.2f);
  SoundCycleIndex = 4;
  // Menu notes change neither SoundCycleIndex nor the channel volume: index 4 picks SndCursor5 on
  // A, and the call with 2 plays SndCursor1 on B.
  PlayMenuSound(1);
  EXPECT_EQ(SoundOn(SfxChannelA), SndCursor5);
  EXPECT_FLOAT_EQ(VolumeOf(SfxChannelA), 0.2f);
  PlayMenuSound(2);
  EXPECT_EQ(SoundOn(SfxChannelB), SndCursor1);
  PlayMenuSound(3);
  EXPECT_EQ(SoundOn(SfxChannelA), SndCursor5);
  EXPECT_EQ(SoundCycleIndex, 4);
}

TEST_F(SoundEffectsTest, EffectsVolumeGoesToTheFiveEffectChannelsOnly) {
  SetSfxVolume(0.25f);
  EXPECT_FLOAT_EQ(SfxVolume, 0.25f);
  for (TChannel* channel : {SfxChannelA, SfxChannelB, BlockChannel, SpareChannel, CueChannel}) {
    EXPECT_FLOAT_EQ(VolumeOf(channel), 0.25f);
  }
  EXPECT_FLOAT_EQ(VolumeOf(MusicChannelA), 1.0f);
  EXPECT_FLOAT_EQ(VolumeOf(MusicChannelB), 1.0f);
}

}  // namespace
