/*
 * Plays effect sounds on a few named channels, setting the channel's volume from SfxVolume just
 * before each sound, except for the menu notes. SoundCycleIndex is a single counter stepped by
 * both the cursor notes (which wrap 7 to 1) and the block sounds (which wrap 6 to 0), so mixing
 * the two shifts where each sequence picks up. SetSfxVolume stores the level and pushes it to five
 * channels.
 */
#include "fx/sound_effects.h"

#include "media/media_set.h"
#include "platform/audio.h"
#include "platform/clock_random.h"

Float SfxVolume = 1.0f;
Int SoundCycleIndex = 1;

void PlayEffectSound(Int kind) {
  switch (kind) {
    case EffectArea:
      // The volume is set again on every play because the painted-area effect leaves SfxChannelA
      // at 0.9 times the effects volume.
      SetChannelVolume(SfxChannelA, SfxVolume);
      PlaySound(RandomInt(1, 2) == 1 ? SndArea1 : SndArea2, SfxChannelA);
      break;
    case EffectAreaPainted:
      // The painted-area layer keeps whatever volume SfxChannelB last had.
      SetChannelVolume(SfxChannelA, 0.9f * SfxVolume);
      PlaySound(SndAreaPaintedFull01, SfxChannelA);
      PlaySound(SndAreaPainted, SfxChannelB);
      break;
    case EffectFailed:
      SetChannelVolume(SfxChannelA, SfxVolume);
      PlaySound(SndFailedArea, SfxChannelA);
      break;
    case EffectSpecialBlock:
      SetChannelVolume(SfxChannelB, SfxVolume);
      PlaySound(SndSpecialBlock, SfxChannelB);
      break;
    case EffectMeterFull:
      SetChannelVolume(SfxChannelA, SfxVolume);
      PlaySound(SndGameMeterFull, SfxChannelA);
      break;
    default:
      break;
  }
}

// Odd notes on SfxChannelA, even ones on SfxChannelB. An index left at 0 by the block sounds
// gives one silent step.
void PlayCursorSound(Int) {
  SetChannelVolume(SfxChannelA, SfxVolume);
  SetChannelVolume(SfxChannelB, SfxVolume);
  TSound* const notes[] = {SndCursor1, SndCursor2, SndCursor3, SndCursor4,
                           SndCursor5, SndCursor6, SndCursor7};
  if (SoundCycleIndex >= 1 && SoundCycleIndex <= 7) {
    PlaySound(notes[SoundCycleIndex - 1], SoundCycleIndex % 2 == 1 ? SfxChannelA : SfxChannelB);
  }
  // Index 7 plays SndCursor7 and then wraps to 1, so a block sound called next plays SndBlock02.
  SoundCycleIndex++;
  if (SoundCycleIndex > 7) SoundCycleIndex = 1;
}

// An index left at 7 by the cursor notes gives one silent step.
void PlayBlockSound() {
  // Setting 80% here on every call overrides the full level that SetSfxVolume gave BlockChannel.
  SetChannelVolume(BlockChannel, 0.8f * SfxVolume);
  TSound* const sounds[] = {SndBlock01, SndBlock02, SndBlock03, SndBlock04,
                            SndBlock05, SndBlock06, SndBlock07};
  if (SoundCycleIndex >= 0 && SoundCycleIndex <= 6)
    PlaySound(sounds[SoundCycleIndex], BlockChannel);
  SoundCycleIndex++;
  if (SoundCycleIndex > 6) SoundCycleIndex = 0;
}

void PlayMenuSound(Int kind) {
  if (kind == 1) PlaySound(SndCursor5, SfxChannelA);
  if (kind == 2) PlaySound(SndCursor1, SfxChannelB);
}

void SetSfxVolume(Float v) {
  SfxVolume = v;
  // SpareChannel and CueChannel have their volume set only here in this file.
  for (TChannel* channel : {SfxChannelA, SfxChannelB, BlockChannel, SpareChannel, CueChannel}) {
    SetChannelVolume(channel, v);
  }
}
