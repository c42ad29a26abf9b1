/*
 * Writes a 44-byte RIFF header for 16-bit stereo PCM, followed by the samples interleaved
 * little-endian, left then right in each frame.
 */
#include "wav_file.h"

#include <cmath>
#include <string>

namespace {

// Rounds to 16 bits (the mix already lies within -1 .. 1).
int16_t ToPcm16(Float value) {
  // Values are clamped to ±32767, so -32768 is never written and out-of-range input saturates
  // instead of wrapping.
  const Float scaled = std::nearbyint(value * 32767.0f);
  if (scaled > 32767.0f) return 32767;
  if (scaled < -32767.0f) return -32767;
  return static_cast<int16_t>(scaled);
}

void PutText(std::vector<uint8_t>& bytes, const std::string& text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
}

void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, Int size) {
  for (Int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const StereoBuffer& buffer) {
  // Each frame is four bytes, two channels of two bytes each. One second at 44,100 Hz gives
  // 176,400 bytes.
  const uint32_t data_size = static_cast<uint32_t>(buffer.Frames() * 4);
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + data_size);
  PutText(bytes, "RIFF");
  // The RIFF size counts everything after this field: the 36 remaining header bytes plus the data.
  PutLittleEndian(bytes, 36 + data_size, 4);
  PutText(bytes, "WAVEfmt ");
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);  // PCM
  PutLittleEndian(bytes, 2, 2);  // stereo
  PutLittleEndian(bytes, static_cast<uint32_t>(buffer.rate), 4);
  // The byte rate is the sample rate times four bytes per frame.
  PutLittleEndian(bytes, static_cast<uint32_t>(buffer.rate) * 4, 4);
  PutLittleEndian(bytes, 4, 2);   // bytes per frame
  PutLittleEndian(bytes, 16, 2);  // bits per sample
  PutText(bytes, "data");
  PutLittleEndian(bytes, data_size, 4);
  for (size_t i = 0; i < buffer.left.size(); ++i) {
    PutLittleEndian(bytes, static_cast<uint16_t>(ToPcm16(buffer.left[i])), 2);
    PutLittleEndian(bytes, static_cast<uint16_t>(ToPcm16(buffer.right[i])), 2);
  }
  return bytes;
}
