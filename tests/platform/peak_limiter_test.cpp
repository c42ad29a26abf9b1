#include "platform/internal/peak_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

// Stereo frames of a signal given per second of time and side.
std::vector<float> Signal(double seconds, const std::function<double(double t, int side)>& at) {
  std::vector<float> samples;
  const int frames = static_cast<int>(seconds * kRate);
  for (int i = 0; i < frames; ++i) {
    for (int side = 0; side < kChannels; ++side) {
      samples.push_back(static_cast<float>(at(static_cast<double>(i) / kRate, side)));
    }
  }
  return samples;
}

double Sine(double hertz, double t) {
  return std::sin(2 * std::numbers::pi * hertz * t);
}

struct Limited {
  std::vector<float> in;
  std::vector<float> out;
  size_t lag;  // samples between an input sample and its output
};

Limited LimitInBlocks(std::vector<float> in) {
  PeakLimiter limiter(kChannels, kRate);
  Limited result{in, in, static_cast<size_t>(limiter.LookaheadFrames() - 1) * kChannels};
  // In blocks of the device's size, as the mix hands them over.
  for (size_t at = 0; at < result.out.size(); at += 1024 * kChannels) {
    const size_t frames = std::min<size_t>(1024, (result.out.size() - at) / kChannels);
    limiter.Process(result.out.data() + at, static_cast<int>(frames));
  }
  return result;
}

TEST(PeakLimiter, SoundBelowTheCeilingPassesUnchangedOnlyDelayed) {
  const Limited r = LimitInBlocks(
      Signal(0.5, [](double t, int side) { return 0.95 * Sine(side ? 440 : 97, t); }));
  EXPECT_GT(r.lag, 0u);
  for (size_t i = 0; i < r.lag; ++i) ASSERT_EQ(r.out[i], 0.0f);
  for (size_t i = r.lag; i < r.out.size(); ++i) ASSERT_EQ(r.out[i], r.in[i - r.lag]) << i;
}

struct LoudCase {
  const char* name;
  std::function<double(double t, int side)> signal;
};

void PrintTo(const LoudCase& c, std::ostream* os) {
  *os << c.name;
}

// Loud passages between quiet ones: the output stays under the ceiling, is the input times a
// gain that glides (a ramp over the look-ahead, never a step), and the gain comes back to 1.
class PeakLimiterLoud : public ::testing::TestWithParam<LoudCase> {};

TEST_P(PeakLimiterLoud, StaysUnderTheCeilingWithAGlidingGainThenRecovers) {
  const auto& loud = GetParam().signal;
  const Limited r = LimitInBlocks(Signal(3.0, [&](double t, int side) {
    return t >= 0.2 && t < 0.7 ? loud(t, side) : 0.5 * Sine(330, t);
  }));
  PeakLimiter probe(kChannels, kRate);
  const double largestStep = 1.0 / probe.LookaheadFrames() + 1e-6;
  double previousGain = 1;
  size_t previousAt = r.lag;
  for (size_t i = r.lag; i < r.out.size(); i += kChannels) {
    for (int side = 0; side < kChannels; ++side) {
      ASSERT_LE(std::fabs(r.out[i + side]), PeakLimiter::kCeiling + 1e-6) << i;
    }
    const float in = r.in[i - r.lag];
    if (std::fabs(in) < 0.05f) continue;
    const double gain = r.out[i] / in;
    ASSERT_GT(gain, 0.0) << i;
    ASSERT_LE(gain, 1.0 + 1e-6) << i;
    const double framesApart = static_cast<double>(i - previousAt) / kChannels;
    ASSERT_LE(std::fabs(gain - previousGain), largestStep * std::max(framesApart, 1.0)) << i;
    previousGain = gain;
    previousAt = i;
  }
  // Two seconds after the loud passage the gain is back at 1: the sound passes exactly.
  const size_t quiet = r.out.size() - static_cast<size_t>(kRate / 2) * kChannels;
  for (size_t i = quiet; i < r.out.size(); ++i) ASSERT_EQ(r.out[i], r.in[i - r.lag]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PeakLimiterLoud,
    ::testing::Values(
        LoudCase{"TwoTonesSummingAboveFullScale",
                 [](double t, int) { return 0.8 * Sine(220, t) + 0.8 * Sine(331, t); }},
        LoudCase{"LowBassAtOneAndAHalf", [](double t, int) { return 1.5 * Sine(40, t); }},
        LoudCase{"OneSideOnly",
                 [](double t, int side) { return side ? 1.3 * Sine(500, t) : 0.2 * Sine(500, t); }},
        LoudCase{"SuddenBurst",
                 [](double t, int) { return (t < 0.21 ? 0.3 : 1.8) * Sine(1000, t); }}),
    [](const ::testing::TestParamInfo<LoudCase>& info) { return info.param.name; });

}  // namespace
