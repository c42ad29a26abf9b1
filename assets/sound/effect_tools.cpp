/*
 * Finishing steps shared by the effects. FinishEffect scales, trims and fades a buffer in place.
 * AddRoom lays a reverberated copy of a buffer over the buffer and lengthens it by the tail.
 */
#include <algorithm>
#include <cmath>

#include "effects.h"
#include "reverb.h"

void FinishEffect(StereoBuffer& buffer, Float peak) {
  const Float loudest = PeakOf(buffer);
  if (loudest <= 0) return;
  const Float gain = peak * kEffectHeadroom / loudest;
  // The sound ends where it has fallen 66 dB below its peak.
  Long end = buffer.Frames();
  // The threshold is 5e-4 of the peak before gain, and a frame is kept if either channel is above
  // it.
  while (end > 0 && std::fabs(buffer.left[static_cast<size_t>(end - 1)]) < loudest * 5e-4f &&
         std::fabs(buffer.right[static_cast<size_t>(end - 1)]) < loudest * 5e-4f) {
    --end;
  }
  buffer.left.resize(static_cast<size_t>(end));
  buffer.right.resize(static_cast<size_t>(end));
  // 10 ms is 220 frames at 22,050 Hz, and the last kept frame gets ramp 0.
  const Long fade = std::min<Long>(buffer.rate / 100, end);
  for (Long i = 0; i < end; ++i) {
    const Long from_end = end - 1 - i;
    const Float ramp =
        from_end < fade ? static_cast<Float>(from_end) / static_cast<Float>(fade) : 1.0f;
    buffer.left[static_cast<size_t>(i)] *= gain * ramp;
    buffer.right[static_cast<size_t>(i)] *= gain * ramp;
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
