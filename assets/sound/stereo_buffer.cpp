/*
 * Implements the buffer's mixing and the finishing steps. SoftLimit measures the level with RmsOf
 * before it scales and bends, and PanGains reads its two gains from the shared sine table.
 */
#include "stereo_buffer.h"

#include <cmath>

// Pan -1 gives 0 turns, so right = sin 0 = 0 and left = 1. Pan 0 gives an eighth of a turn, so
// both gains are about 0.707.
void PanGains(Float pan, Float& left, Float& right) {
  // A quarter turn across the field: pan -1 is all left, 0 is centre, 1 all right.
  const uint32_t phase = TurnsToPhase((pan + 1.0f) * 0.125f);
  right = Sine(phase);
  left = Sine(phase + 0x40000000u);
}

// Frames that would land before 0 or past the end are skipped, so `other` may start early or run
// over.
void StereoBuffer::Mix(const StereoBuffer& other, Long frame, Float gain) {
  for (Long i = 0; i < other.Frames(); ++i) {
    const Long at = frame + i;
    if (at < 0) continue;
    if (at >= Frames()) break;
    left[static_cast<size_t>(at)] += other.left[static_cast<size_t>(i)] * gain;
    right[static_cast<size_t>(at)] += other.right[static_cast<size_t>(i)] * gain;
  }
}

// Frame i adds into (i - length) % length, so a tail longer than the loop wraps more than once.
// With length 100, frame 250 lands on 50. Length must be positive.
void FoldLoopTail(StereoBuffer& buffer, Long length) {
  for (Long i = length; i < buffer.Frames(); ++i) {
    const size_t to = static_cast<size_t>((i - length) % length);
    buffer.left[to] += buffer.left[static_cast<size_t>(i)];
    buffer.right[to] += buffer.right[static_cast<size_t>(i)];
  }
  buffer.left.resize(static_cast<size_t>(length));
  buffer.right.resize(static_cast<size_t>(length));
}

namespace {

// Below the knee the value passes unchanged. Above it, the excess approaches the ceiling without
// reaching it. With knee 0.5, ceiling 1 and x = 1, over is 1 and the result is 0.75.
Float Bend(Float x, Float knee, Float ceiling) {
  const Float magnitude = std::fabs(x);
  if (magnitude <= knee) return x;
  const Float over = (magnitude - knee) / (ceiling - knee);
  const Float bent = knee + (ceiling - knee) * over / (1.0f + over);
  return x < 0 ? -bent : bent;
}

}  // namespace

void SoftLimit(StereoBuffer& buffer, Float target_rms, Float knee, Float ceiling) {
  const Float rms = RmsOf(buffer);
  // A silent buffer keeps gain 1 instead of dividing by zero.
  const Float gain = rms > 0 ? target_rms / rms : 1.0f;
  for (size_t i = 0; i < buffer.left.size(); ++i) {
    buffer.left[i] = Bend(buffer.left[i] * gain, knee, ceiling);
    buffer.right[i] = Bend(buffer.right[i] * gain, knee, ceiling);
  }
}

Float PeakOf(const StereoBuffer& buffer) {
  Float peak = 0;
  for (size_t i = 0; i < buffer.left.size(); ++i) {
    peak = std::fmax(peak, std::fmax(std::fabs(buffer.left[i]), std::fabs(buffer.right[i])));
  }
  return peak;
}

Float RmsOf(const StereoBuffer& buffer) {
  Double sum = 0;
  for (size_t i = 0; i < buffer.left.size(); ++i) {
    sum += static_cast<Double>(buffer.left[i]) * buffer.left[i] +
           static_cast<Double>(buffer.right[i]) * buffer.right[i];
  }
  // An empty buffer returns 0 here, before the division by zero frames.
  if (buffer.left.empty()) return 0;
  return static_cast<Float>(std::sqrt(sum / (2.0 * static_cast<Double>(buffer.left.size()))));
}
