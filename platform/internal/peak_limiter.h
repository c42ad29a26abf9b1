// Keeps the summed channels under full scale: a look-ahead limiter whose gain falls smoothly
// before a peak and recovers slowly after it, so loud moments get quieter instead of clipped.
// Below its ceiling it passes the sound through unchanged, only delayed by the look-ahead.
#pragma once

#include <vector>

class PeakLimiter {
 public:
  // Samples are floats with full scale at 1; the gain starts to fall for peaks above kCeiling.
  static constexpr float kCeiling = 0.97f;

  PeakLimiter(int channels, int rate);

  // Limits interleaved frames in place; the output lags the input by the look-ahead.
  void Process(float* samples, int frames);
  int LookaheadFrames() const { return lookahead_; }

 private:
  int channels_;
  int lookahead_;
  double release_;              // share of the distance to gain 1 won back per frame
  double recovering_ = 1;       // the gain that the release has reached
  int position_ = 0;            // ring slot of the newest frame
  std::vector<float> delay_;    // the last lookahead_ input frames
  std::vector<double> needed_;  // gain each of those frames needs to stay under the ceiling
  std::vector<double> held_;    // gain decided for each of them before smoothing
};
