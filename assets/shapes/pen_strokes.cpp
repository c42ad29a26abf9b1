/*
 * Samples figure strokes into pixel points. TraceStroke samples each stroke's curve at 2001 evenly
 * spaced u values and keeps the running arc length. DrawStrokes splits the point count among the
 * strokes by length, places each point along its stroke by Pace, and interpolates between trace
 * samples. It then adds jitter from a seeded Tremor and rounds with ToPixel. Tremor is drawn twice
 * per point, x then y, so the jitter depends on point order as well as on the seed.
 */
#include "pen_strokes.h"

#include <cmath>

namespace {

constexpr int32_t kTraceSteps = 2000;

struct Trace {
  std::vector<double> x, y, length;  // length[i]: distance along the stroke to sample i
};

Trace TraceStroke(const PenStroke& stroke) {
  Trace trace;
  for (int32_t i = 0; i <= kTraceSteps; ++i) {
    double x = 0;
    double y = 0;
    stroke.trace(static_cast<double>(i) / kTraceSteps, x, y);
    double length = 0;
    if (i > 0) {
      const double dx = x - trace.x.back();
      const double dy = y - trace.y.back();
      length = trace.length.back() + std::sqrt(dx * dx + dy * dy);
    }
    trace.x.push_back(x);
    trace.y.push_back(y);
    trace.length.push_back(length);
  }
  return trace;
}

// The share of the stroke covered at time t (0..1): slow at both ends, a little uneven between.
double Pace(double t, double wobble_phase) {
  // The smoothstep curve is mixed 30% into a linear pace. The wobble is multiplied by sin(πt),
  // which is zero at both ends, so Pace(0) = 0 and Pace(1) = 1: the first point lands on the
  // stroke's start and the last on its end.
  const double eased = t * t * (3 - 2 * t);
  const double wobble = 0.025 * PenSine(2 * kPenPi * 3 * t + wobble_phase) * PenSine(kPenPi * t);
  return 0.7 * t + 0.3 * eased + wobble;
}

class Tremor {
 public:
  explicit Tremor(uint64_t seed) : state_(seed) {}
  // A uniform offset in [-size, size].
  double Next(double size) {
    // A 64-bit linear congruential step; the unsigned arithmetic wraps modulo 2^64.
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    // The top 53 bits are divided by 2^53, giving a unit value in [0, 1) that maps to [-size,
    // size).
    const double unit = static_cast<double>(state_ >> 11) / 9007199254740992.0;
    return (2 * unit - 1) * size;
  }

 private:
  uint64_t state_;
};

// Rounds halves upward: 2.5 gives 3, and -2.5 gives -2.
int32_t ToPixel(double v) {
  return static_cast<int32_t>(std::floor(v + 0.5));
}

}  // namespace

double PenSine(double radians) {
  // Reduces the angle to [-π, π], then folds it into [-π/2, π/2] using sin(π - a) = sin(a), where
  // the series converges fast. For example, 3π/4 folds to π/4.
  double a = radians - 2 * kPenPi * std::floor(radians / (2 * kPenPi) + 0.5);
  if (a > kPenPi / 2) a = kPenPi - a;
  if (a < -kPenPi / 2) a = -kPenPi - a;
  const double square = a * a;
  double term = a;
  double sum = a;
  for (int32_t k = 1; k < 12; ++k) {
    term *= -square / ((2 * k) * (2 * k + 1));
    sum += term;
  }
  return sum;
}

double PenCosine(double radians) {
  return PenSine(radians + kPenPi / 2);
}

std::vector<PenPoint> DrawStrokes(const std::vector<PenStroke>& strokes, int32_t count,
                                  double tremor, uint64_t seed) {
  std::vector<Trace> traces;
  double total = 0;
  for (const PenStroke& stroke : strokes) {
    traces.push_back(TraceStroke(stroke));
    total += traces.back().length.back();
  }

  Tremor shake(seed);
  std::vector<PenPoint> points;
  double covered = 0;
  for (size_t s = 0; s < traces.size(); ++s) {
    const Trace& trace = traces[s];
    const double stroke_length = trace.length.back();
    // Every stroke up to here takes its rounded share, so the last one ends on count exactly.
    covered += stroke_length;
    // For example, with count 94 and strokes of length 300 and 100, the first stroke takes
    // floor(70.5 + 0.5) = 71 points and the second takes 94 - 71 = 23.
    const auto share = static_cast<int32_t>(std::floor(count * covered / total + 0.5)) -
                       static_cast<int32_t>(points.size());
    size_t at = 0;
    for (int32_t i = 0; i < share; ++i) {
      // A share of one takes the stroke's midpoint, which also avoids dividing by zero in i /
      // (share - 1).
      const double t = share == 1 ? 0.5 : static_cast<double>(i) / (share - 1);
      const double target = stroke_length * Pace(t, static_cast<double>(s));
      while (at + 1 < trace.length.size() && trace.length[at + 1] < target) ++at;
      const size_t next = at + 1 < trace.length.size() ? at + 1 : at;
      const double span = trace.length[next] - trace.length[at];
      // Equal neighbouring lengths give a span of zero; f is then 0 and the earlier sample is
      // used.
      const double f = span > 0 ? (target - trace.length[at]) / span : 0;
      const double x = trace.x[at] + f * (trace.x[next] - trace.x[at]);
      const double y = trace.y[at] + f * (trace.y[next] - trace.y[at]);
      points.push_back({ToPixel(x + shake.Next(tremor)), ToPixel(y + shake.Next(tremor))});
    }
  }
  return points;
}
