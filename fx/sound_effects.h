// The game's sound effects by kind, the rising cursor notes of a stroke and the voice cue
// that plays a set number of frames later.
#pragma once

#include <cstdint>

using Int = int32_t;

// The player's sound-effect volume, 0 to 1.
extern float SfxVolume;
// Stores the sound-effect volume and applies it to the effect channels at once.
void SetSfxVolume(float volume);

extern Int CueKind;
extern Int CueDelay;

void PlayEffectSound(Int kind);
// The argument has no effect.
void PlayCursorSound(Int ignored);
// Replaces any cue still pending; it plays on the delay-th following UpdateCueSound.
void ScheduleCueSound(Int kind, Int delay);
void UpdateCueSound();
// The menu sounds; kind 1 is the hover of a button.
void PlayMenuSound(Int kind);
