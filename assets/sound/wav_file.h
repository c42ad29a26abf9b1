// Sound effects as files: a stereo mix written as a 16-bit PCM WAV.
#pragma once

#include <cstdint>
#include <vector>

#include "stereo_buffer.h"

std::vector<uint8_t> EncodeWav(const StereoBuffer& buffer);
