#include "fx/sound_effects.h"

Int CueKind = 0;
Int CueDelay = 0;

// The effect table and the cursor notes are not built yet: the board plays silently.
void PlayEffectSound(Int) {}
void PlayCursorSound(Int) {}
void PlayMenuSound(Int) {}

void ScheduleCueSound(Int kind, Int delay) {
  CueKind = kind;
  CueDelay = delay;
}

// The cue counts down; its voice is not built yet.
void UpdateCueSound() {
  if (CueDelay > 0) CueDelay--;
}

// The volume reaches the channels once the effect channels are built.
float SfxVolume = 1.0f;
void SetSfxVolume(float volume) {
  SfxVolume = volume;
}
