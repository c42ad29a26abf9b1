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

// Whether the bytes start as an Ogg stream (the decoders below tell whether it is Vorbis).
bool IsOgg(const uint8_t* data, size_t size);
// False when the bytes are not a readable Ogg Vorbis stream.
bool DecodeOgg(const void* data, size_t size, DecodedSound* sound);
// Without a device nothing is played: whether the stream opens and its first samples decode.
bool CheckOgg(const void* data, size_t size);

// A stream that can be decoded in pieces: a single link whose length is known.
struct OggLayout {
  int rate = 0;
  int channels = 0;
  int64_t frames = 0;
};
// False when the bytes are not such a stream (DecodeOgg may still read them).
bool ProbeOgg(const void* data, size_t size, OggLayout* layout);
// Decodes the frames first .. first + count - 1 of a stream ProbeOgg accepted into `out`
// (count x channels interleaved samples), the same samples DecodeOgg gives for them. False
// when the stream ends or fails before the last of them.
bool DecodeOggFrames(const void* data, size_t size, int64_t first, int64_t count, int16_t* out);

struct TSound;
// Converts `count` interleaved 16-bit samples to what the device plays and hands them to the
// mixer as the sound's chunk. Needs the open audio device; call it on the program thread.
bool QueueDecoded(const int16_t* samples, size_t count, int rate, int channels, TSound* sound);
