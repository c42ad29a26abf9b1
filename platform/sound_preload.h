// Loading a sound in two steps, so that music and sound effects decode on worker threads
// while the program thread goes on (start-up shows its splash pictures meanwhile). The
// workers only decode and convert samples; the mixer is touched on the program thread.
#pragma once

#include <string>

struct TSound;

// Starts loading the file into *target: the sound gets its handle at once and is decoded on
// the workers (an Ogg Vorbis file in pieces, a WAV file whole); it stays silent until
// FinishSoundLoads. *target is null when the file cannot be opened or is neither kind.
void BeginLoadSound(TSound** target, const std::string& url, int flags);
// Starts decoding the file on the workers before its sound is created: a later
// BeginLoadSound of the same file takes this decoding over instead of starting another.
void DecodeSoundAhead(const std::string& url);
// Waits for every decoding begun and hands the samples to the mixer, in the order they were
// begun. A file that did not decode leaves its target null, as LoadSound would.
void FinishSoundLoads();
