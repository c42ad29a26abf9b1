// The spoken cues: one can be scheduled a number of frames ahead and is counted down by the
// game screen; PlayCueSound speaks one at once.
#pragma once

#include <cstdint>

using Int = int32_t;

// The pending cue; a delay of 0 means nothing is pending.
extern Int CueKind;
extern Int CueDelay;

// Replaces any cue still pending; it plays on the delay-th following UpdateCueSound, and a
// delay of 0 or less never plays.
void ScheduleCueSound(Int kind, Int delay);
// Once per frame of the game screen, first thing in the frame.
void UpdateCueSound();
// Kinds 1, 2 and 101; any other kind plays nothing but still sets the cue channel's volume.
void PlayCueSound(Int kind);
