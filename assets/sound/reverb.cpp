/*
 * Runs a comb-and-allpass reverberator on each channel. Eight feedback combs run in parallel and
 * are summed, then four allpasses follow in series. The right side's delays are 23 samples longer
 * than the left's, so the two sides ring apart. Reverberate feeds each side a blend of its own
 * input and the mono sum, then overwrites the buffer with only the wet output.
 */
#include "reverb.h"

#include <array>

namespace {

// Delay lengths in samples at 44,100 Hz, scaled for other rates.
constexpr std::array<Int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<Int, 4> kAllpasses = {556, 441, 341, 225};
constexpr Int kSpread = 23;

class Comb {
 public:
  explicit Comb(Int length) : buffer_(static_cast<size_t>(length)) {}
  // The output is the sample written one buffer length ago. A one-pole lowpass of it, scaled by
  // feedback, goes back in with the input, so higher damping dulls each round trip.
  Float Process(Float input, Float feedback, Float damping) {
    const Float output = buffer_[position_];
    filtered_ = output * (1.0f - damping) + filtered_ * damping;
    buffer_[position_] = input + filtered_ * feedback;
    if (++position_ == buffer_.size()) position_ = 0;
    return output;
  }

 private:
  std::vector<Float> buffer_;
  size_t position_ = 0;
  Float filtered_ = 0;
};

class Allpass {
 public:
  explicit Allpass(Int length) : buffer_(static_cast<size_t>(length)) {}
  // It stores the input plus half the delayed value and returns the delayed value minus the input.
  Float Process(Float input) {
    const Float delayed = buffer_[position_];
    buffer_[position_] = input + delayed * 0.5f;
    if (++position_ == buffer_.size()) position_ = 0;
    return delayed - input;
  }

 private:
  std::vector<Float> buffer_;
  size_t position_ = 0;
};

// One side of the room.
class Room {
 public:
  Room(Int rate, Int offset) {
    // Lengths scale by truncating integer division. At 48,000 Hz the 1116 comb becomes 1116 ×
    // 48000 / 44100 = 1214 samples.
    for (Int length : kCombs) combs_.emplace_back((length + offset) * rate / 44100);
    for (Int length : kAllpasses) allpasses_.emplace_back((length + offset) * rate / 44100);
  }
  Float Process(Float input, Float feedback, Float damping) {
    // A whisper of offset keeps the feedback paths out of denormal numbers in silence.
    input = input * 0.015f + 1e-18f;
    Float sum = 0;
    for (Comb& comb : combs_) sum += comb.Process(input, feedback, damping);
    for (Allpass& allpass : allpasses_) sum = allpass.Process(sum);
    return sum;
  }

 private:
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
};

}  // namespace

void Reverberate(StereoBuffer& buffer, Float size, Float damping) {
  Room left(buffer.rate, 0);
  Room right(buffer.rate, kSpread);
  // Feedback runs from 0.7 at size 0 to 0.98 at size 1, and damping from 0 to 0.4.
  const Float feedback = 0.7f + 0.28f * size;
  const Float damp = 0.4f * damping;
  for (size_t i = 0; i < buffer.left.size(); ++i) {
    const Float in_left = buffer.left[i];
    const Float in_right = buffer.right[i];
    const Float mono = (in_left + in_right) * 0.5f;
    // Each side hears three quarters of its own channel and one quarter of the other: 0.5 × (L +
    // R) + 0.5 × L = 0.75 L + 0.25 R.
    buffer.left[i] = left.Process(mono + in_left * 0.5f, feedback, damp);
    buffer.right[i] = right.Process(mono + in_right * 0.5f, feedback, damp);
  }
}
