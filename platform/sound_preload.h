// Loading a sound in two steps, so the long decoding of music can run on worker threads
// while the program thread goes on (start-up shows its splash pictures meanwhile). The
// workers only decode; everything that touches SDL runs on the program thread.
#pragma once

#include <string>

struct TSound;

// Starts loading the file into *target. An Ogg Vorbis file gets its handle at once and is
// decoded on a worker thread; it stays silent until FinishSoundLoads. Any other file loads
// now, as LoadSound does. *target is null when the file cannot be opened.
void BeginLoadSound(TSound** target, const std::string& url, int flags);
// Waits for every decoding begun and hands the samples to the mixer, in the order they were
// begun. A file that did not decode leaves its target null, as LoadSound would.
void FinishSoundLoads();
