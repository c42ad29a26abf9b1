// Sound effects as files: a stereo mix written as a 16-bit PCM WAV.
#pragma once

#include <cstdint>
#include <vector>

#include "stereo_buffer.h"

// Rounds to 16 bits (the mix must already lie within -1 .. 1).
int16_t ToPcm16(Float value);

std::vector<uint8_t> EncodeWav(const StereoBuffer& buffer);
