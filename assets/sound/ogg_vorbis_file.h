// Music as files: a stereo mix encoded as Ogg Vorbis. The stream's serial number is fixed
// and nothing depends on the clock, so the same mix always gives the same bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "stereo_buffer.h"

// `loops`: the piece is played in a loop, so the encoder is shown the loop's end before its
// start and its start after its end, and both edges decode as one continuous sound.
std::vector<uint8_t> EncodeOggVorbis(const StereoBuffer& buffer, Float quality, Int serial,
                                     bool loops);
