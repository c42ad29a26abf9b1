// Decodes a whole Ogg Vorbis file held in memory into 16-bit PCM with vorbisfile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct DecodedSound {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved
};

// False when the bytes are not a readable Ogg Vorbis stream.
bool DecodeOgg(const void* data, size_t size, DecodedSound* sound);

struct TSound;
// Converts the PCM to what the device plays and hands it to the mixer as the sound's chunk.
// Needs the open audio device; call it on the program thread.
bool QueueDecoded(const DecodedSound& decoded, TSound* sound);
