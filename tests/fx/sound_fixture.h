// The seven channels and a short stand-in sound for every effect, cue and track, so a test
// can see which sound each call started on which channel and at what volume.
#pragma once

#include <string>
#include <vector>

#include "media/media_set.h"
#include "platform/audio.h"
#include "platform/test_mode.h"
#include "tests/support/fixture_media.h"
#include "tests/support/test_platform.h"

// A tenth of a second of quiet noise; tracks loop so that a pause shows in ChannelPlaying.
inline TSound* StandInSound(const std::string& name, int flags) {
  std::vector<int16_t> samples(4410 * 2, 0);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(i % 64);
  return LoadSound(RegisterFixture(name + ".wav", EncodeWav(44100, 2, samples)), flags);
}

inline void StartSoundFixture() {
  StartTestPlatform();
  for (TChannel** channel : {&SfxChannelA, &SfxChannelB, &MusicChannelB, &MusicChannelA,
                             &BlockChannel, &SpareChannel, &CueChannel}) {
    *channel = AllocateChannel();
  }
  struct Named {
    TSound** sound;
    const char* name;
  };
  const Named effects[] = {
      {&SndArea1, "area1"},          {&SndArea2, "area2"},       {&SndAreaPaintedFull01, "full"},
      {&SndAreaPainted, "painted"},  {&SndFailedArea, "failed"}, {&SndSpecialBlock, "special"},
      {&SndGameMeterFull, "meter"},  {&SndCleared, "cleared"},   {&SndVeryGood, "verygood"},
      {&SndDimension1, "dimension"}, {&SndCursor1, "cursor1"},   {&SndCursor2, "cursor2"},
      {&SndCursor3, "cursor3"},      {&SndCursor4, "cursor4"},   {&SndCursor5, "cursor5"},
      {&SndCursor6, "cursor6"},      {&SndCursor7, "cursor7"},   {&SndBlock01, "block1"},
      {&SndBlock02, "block2"},       {&SndBlock03, "block3"},    {&SndBlock04, "block4"},
      {&SndBlock05, "block5"},       {&SndBlock06, "block6"},    {&SndBlock07, "block7"},
  };
  for (const Named& e : effects) *e.sound = StandInSound(e.name, 0);
  const Named tracks[] = {{&MusicVirelInGame01, "ingame"},
                          {&MusicVirelTitle, "title"},
                          {&MusicLevelClear, "levelclear"},
                          {&MusicVirelTeaser, "teaser"}};
  for (const Named& t : tracks) *t.sound = StandInSound(t.name, 1);
}

inline const TSound* SoundOn(const TChannel* channel) {
  return testmode::ChannelSound(channel);
}

inline float VolumeOf(const TChannel* channel) {
  return testmode::ChannelVolume(channel);
}
