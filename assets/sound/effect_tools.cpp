#include "effects.h"
#include "reverb.h"

void NormalizePeak(StereoBuffer& buffer, Float peak) {
  const Float loudest = PeakOf(buffer);
  if (loudest <= 0) return;
  const Float gain = peak / loudest;
  for (size_t i = 0; i < buffer.left.size(); ++i) {
    buffer.left[i] *= gain;
    buffer.right[i] *= gain;
  }
  // The last 10 ms fade to silence, so the sound ends without a tick.
  const Long fade = buffer.rate / 100;
  for (Long i = 0; i < fade && i < buffer.Frames(); ++i) {
    const size_t at = static_cast<size_t>(buffer.Frames() - 1 - i);
    const Float ramp = static_cast<Float>(i) / static_cast<Float>(fade);
    buffer.left[at] *= ramp;
    buffer.right[at] *= ramp;
  }
}

void AddRoom(StereoBuffer& buffer, Float size, Float wet, Double tail_seconds) {
  StereoBuffer room(buffer.rate, buffer.Frames() + buffer.SecondsToFrames(tail_seconds));
  room.Mix(buffer, 0, 1.0f);
  Reverberate(room, size, 0.5f);
  StereoBuffer mix(buffer.rate, room.Frames());
  mix.Mix(buffer, 0, 1.0f);
  mix.Mix(room, 0, wet);
  buffer = std::move(mix);
}
