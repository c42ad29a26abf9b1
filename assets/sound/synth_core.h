// The synthesiser's building blocks: a sine table built once from a fixed polynomial,
// integer phase oscillators, a small noise generator and note pitches. Only plain float
// arithmetic reaches the samples, so every machine makes the same sounds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

using Int = int32_t;
using Long = int64_t;
using Float = float;
using Double = double;

constexpr Int kSineTableBits = 12;
constexpr Int kSineTableSize = 1 << kSineTableBits;

// sin(x) for |x| <= pi/2 by its Taylor series to x^17 (error below 1e-12).
constexpr Double SinePolynomial(Double x) {
  const Double x2 = x * x;
  Double term = x;
  Double sum = x;
  for (Int k = 1; k <= 8; ++k) {
    term = -term * x2 / static_cast<Double>((2 * k) * (2 * k + 1));
    sum += term;
  }
  return sum;
}

// One turn of sine in 2^12 steps, with the first entry repeated at the end; built by the
// compiler from the polynomial, so no library sine reaches the sound.
constexpr std::array<Float, kSineTableSize + 1> BuildSineTable() {
  std::array<Float, kSineTableSize + 1> table{};
  constexpr Int kQuarter = kSineTableSize / 4;
  for (Int i = 0; i <= kQuarter; ++i) {
    const Float value =
        static_cast<Float>(SinePolynomial(3.14159265358979323846 * 0.5 * i / kQuarter));
    table[static_cast<size_t>(i)] = value;
    table[static_cast<size_t>(2 * kQuarter - i)] = value;
    table[static_cast<size_t>(2 * kQuarter + i)] = -value;
    table[static_cast<size_t>(4 * kQuarter - i)] = -value;
  }
  return table;
}

inline constexpr std::array<Float, kSineTableSize + 1> kSineTable = BuildSineTable();

// One full turn of phase is 2^32; linear between the table's entries.
inline Float Sine(uint32_t phase) {
  constexpr Int kFractionBits = 32 - kSineTableBits;
  const uint32_t index = phase >> kFractionBits;
  const Float fraction = static_cast<Float>(phase & ((1u << kFractionBits) - 1)) *
                         (1.0f / static_cast<Float>(1u << kFractionBits));
  const Float a = kSineTable[index];
  return a + (kSineTable[index + 1] - a) * fraction;
}

// Phase step per sample for a frequency in Hz.
uint32_t PhaseStep(Double frequency, Int rate);

// Phase offset for a modulation given in turns (may be negative).
inline uint32_t TurnsToPhase(Float turns) {
  return static_cast<uint32_t>(static_cast<Long>(turns * 4294967296.0f));
}

// Equal-tempered frequency of a MIDI note number (69 = 440 Hz).
Double NoteFrequency(Int note);

// Per-sample factor of an exponential decay that falls to 1/e in `seconds`.
Float DecayFactor(Double seconds, Int rate);

struct Oscillator {
  uint32_t phase = 0;
  uint32_t step = 0;
  Float Next() {
    const Float value = Sine(phase);
    phase += step;
    return value;
  }
};

// xorshift32: white noise in [-1, 1) and small integers, from a fixed seed.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t NextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  Float Next() {
    return static_cast<Float>(static_cast<int32_t>(NextBits())) * (1.0f / 2147483648.0f);
  }
  // An integer in [0, count).
  Int Below(Int count) { return static_cast<Int>(NextBits() % static_cast<uint32_t>(count)); }
  // A float in [0, 1).
  Float Unit() { return static_cast<Float>(NextBits() >> 8) * (1.0f / 16777216.0f); }

 private:
  uint32_t state_;
};
