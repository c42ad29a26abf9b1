/*
 * Holds one pending spoken cue as a kind plus a frame countdown; UpdateCueSound speaks it through
 * PlayCueSound when the countdown reaches zero.
 */
#include "fx/cue_sound.h"

#include "fx/sound_effects.h"
#include "media/media_set.h"
#include "platform/audio.h"

Int CueKind = 0;
Int CueDelay = 0;

void ScheduleCueSound(Int kind, Int delay) {
  CueKind = kind;
  CueDelay = delay;
}

void UpdateCueSound() {
  // The countdown stops at 0, which this check then ignores, so a scheduled cue plays only once.
  if (CueDelay > 0) {
    CueDelay--;
    if (CueDelay == 0) PlayCueSound(CueKind);
  }
}

void PlayCueSound(Int kind) {
  SetChannelVolume(CueChannel, 0.8f * SfxVolume);
  if (kind == 1) PlaySound(SndCleared, CueChannel);
  if (kind == 2) PlaySound(SndVeryGood, CueChannel);
  if (kind == 101) PlaySound(SndDimension1, CueChannel);
}
