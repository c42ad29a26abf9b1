// The voice cues: the speech synthesiser reads the words with a fixed voice, speed and pitch
// (its output is the same on every run), and the result is brought up to 44,100 Hz stereo.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "effects.h"

namespace {

constexpr Int kVoiceRate = 22050;
constexpr Int kHeaderBytes = 44;
constexpr Int kTaps = 16;  // interpolation taps on each side of the new sample

std::vector<Float> Speak(const char* words) {
  const std::string command =
      std::string("espeak-ng --stdout -v en-us -s 135 -p 38 -a 90 \"") + words + "\"";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start espeak-ng");
  std::vector<uint8_t> bytes;
  uint8_t chunk[4096];
  size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) {
    bytes.insert(bytes.end(), chunk, chunk + count);
  }
  if (pclose(pipe) != 0 || bytes.size() <= static_cast<size_t>(kHeaderBytes)) {
    throw std::runtime_error("espeak-ng could not voice \"" + std::string(words) + "\"");
  }
  // The synthesiser writes 16-bit mono at 22,050 Hz after a 44-byte header.
  std::vector<Float> samples;
  for (size_t i = kHeaderBytes; i + 1 < bytes.size(); i += 2) {
    const int16_t value = static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8));
    samples.push_back(static_cast<Float>(value) * (1.0f / 32768.0f));
  }
  return samples;
}

// Weights of the Hann-windowed sinc for the point halfway between two samples: the k-th
// neighbour on each side lies k + 1/2 samples away.
std::vector<Float> HalfwayWeights() {
  std::vector<Float> weights(kTaps);
  Float sum = 0;
  for (Int k = 0; k < kTaps; ++k) {
    const Float distance = static_cast<Float>(k) + 0.5f;
    const Float sinc = ((k % 2 == 0) ? 1.0f : -1.0f) / (3.14159265f * distance);
    const Float window =
        0.5f + 0.5f * Sine(TurnsToPhase(distance / (2.0f * (kTaps + 0.5f))) + 0x40000000u);
    weights[static_cast<size_t>(k)] = sinc * window;
    sum += 2.0f * sinc * window;
  }
  for (Float& weight : weights) weight /= sum;
  return weights;
}

}  // namespace

StereoBuffer MakeSpokenCue(const char* words) {
  const std::vector<Float> voice = Speak(words);
  const std::vector<Float> weights = HalfwayWeights();
  const Long count = static_cast<Long>(voice.size());
  auto at = [&](Long i) { return (i < 0 || i >= count) ? 0.0f : voice[static_cast<size_t>(i)]; };
  StereoBuffer cue(2 * kVoiceRate, 2 * count);
  for (Long i = 0; i < count; ++i) {
    Float halfway = 0;
    for (Int k = 0; k < kTaps; ++k)
      halfway += weights[static_cast<size_t>(k)] * (at(i - k) + at(i + 1 + k));
    cue.left[static_cast<size_t>(2 * i)] = voice[static_cast<size_t>(i)];
    cue.left[static_cast<size_t>(2 * i + 1)] = halfway;
  }
  cue.right = cue.left;
  AddRoom(cue, 0.55f, 0.18f, 0.6);
  FinishEffect(cue, 0.8f);
  return cue;
}
