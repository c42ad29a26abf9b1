// Reading WAV files for the mixer: the samples converted to what the device plays, the way
// the mixer's own WAV loader converts them. Nothing here touches the mixer, so it can run on
// a decoding worker once the device is open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Only RIFF WAVE files go to the WAV reader (the mixer would also try other formats).
bool IsWav(const uint8_t* data, size_t size);
// The file's samples in the device's format; false when the bytes are no WAV file SDL can
// read or its samples cannot be converted. Needs the open device.
bool ConvertWav(const uint8_t* data, size_t size, std::vector<uint8_t>* out);
// Without a device nothing is played, but the file must still be a sound we could play.
bool CheckWav(const uint8_t* data, size_t size);
