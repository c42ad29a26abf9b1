#include "platform/internal/peak_limiter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLookaheadSeconds = 0.002;
constexpr double kReleaseSeconds = 0.1;
// Closer to 1 than this the gain is taken as 1, so a recovered limiter is exact again.
constexpr double kUnityGap = 1e-6;

}  // namespace

PeakLimiter::PeakLimiter(int channels, int rate)
    : channels_(std::max(channels, 1)),
      lookahead_(std::max(1, static_cast<int>(std::lround(rate * kLookaheadSeconds)))),
      release_(1 - std::exp(-1.0 / (std::max(rate, 1) * kReleaseSeconds))),
      delay_(static_cast<size_t>(lookahead_) * channels_, 0.0f),
      needed_(static_cast<size_t>(lookahead_), 1.0),
      held_(static_cast<size_t>(lookahead_), 1.0) {}

// Each frame's gain is the lowest need of the frames the look-ahead sees, released slowly,
// then averaged over the look-ahead. Every gain in that average is at most the need of the
// oldest frame, which is the one played, so no output frame exceeds the ceiling; the average
// turns each drop of the gain into a ramp as long as the look-ahead.
void PeakLimiter::Process(float* samples, int frames) {
  for (int f = 0; f < frames; ++f) {
    float* frame = samples + static_cast<size_t>(f) * channels_;
    position_ = (position_ + 1) % lookahead_;
    float* slot = delay_.data() + static_cast<size_t>(position_) * channels_;
    float peak = 0;
    for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(frame[c]));
    needed_[position_] = peak > kCeiling ? kCeiling / peak : 1.0;

    const double lowest = *std::min_element(needed_.begin(), needed_.end());
    recovering_ = std::min(lowest, recovering_ + (1 - recovering_) * release_);
    if (recovering_ > 1 - kUnityGap) recovering_ = 1;
    held_[position_] = recovering_;
    double sum = 0;
    for (double gain : held_) sum += gain;
    const double gain = sum / lookahead_;

    // The newest frame takes its slot in the ring and the oldest one goes out.
    std::copy(frame, frame + channels_, slot);
    const float* oldest =
        delay_.data() + static_cast<size_t>((position_ + 1) % lookahead_) * channels_;
    for (int c = 0; c < channels_; ++c) {
      frame[c] = gain == 1 ? oldest[c] : static_cast<float>(oldest[c] * gain);
    }
  }
}
