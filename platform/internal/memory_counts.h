// Running totals of the media the platform holds, reported by MeasureMemory. Safe to call
// from the decoding workers.
#pragma once

#include <cstddef>

void CountSoundBytes(size_t bytes);
void CountPictureBytes(size_t bytes);
void CountTextureBytes(size_t bytes);
