// A stereo mix in float at one sample rate, and the steps that finish it: folding the
// tail of a loop back into its start, and a soft limiter that keeps peaks under full scale.
#pragma once

#include <cstddef>
#include <vector>

#include "synth_core.h"

struct StereoBuffer {
  StereoBuffer(Int sample_rate, Long frames)
      : rate(sample_rate), left(static_cast<size_t>(frames)), right(static_cast<size_t>(frames)) {}

  Long Frames() const { return static_cast<Long>(left.size()); }
  Long SecondsToFrames(Double seconds) const { return static_cast<Long>(seconds * rate + 0.5); }
  // Adds the other buffer (same rate) at `frame` times `gain`.
  void Mix(const StereoBuffer& other, Long frame, Float gain);

  Int rate;
  std::vector<Float> left;
  std::vector<Float> right;
};

// Left and right gains for a pan position (-1 .. 1), equal power.
void PanGains(Float pan, Float& left, Float& right);

// Cuts the buffer to `length` frames and adds what lay beyond into its start, so that
// the sound played in a loop hears the end's tails ringing on into the beginning.
void FoldLoopTail(StereoBuffer& buffer, Long length);

// Scales the mix to `target_rms`, then bends peaks above `knee` smoothly toward `ceiling`.
void SoftLimit(StereoBuffer& buffer, Float target_rms, Float knee, Float ceiling);

Float PeakOf(const StereoBuffer& buffer);
Float RmsOf(const StereoBuffer& buffer);
