#include "synth_core.h"

namespace {

// Semitone ratios 2^(k/12) for k = 0..11.
constexpr Double kSemitone[12] = {1.0,
                                  1.0594630943592953,
                                  1.1224620483093730,
                                  1.1892071150027210,
                                  1.2599210498948732,
                                  1.3348398541700344,
                                  1.4142135623730951,
                                  1.4983070768766815,
                                  1.5874010519681994,
                                  1.6817928305074290,
                                  1.7817974362806785,
                                  1.8877486253633868};

}  // namespace

uint32_t PhaseStep(Double frequency, Int rate) {
  return static_cast<uint32_t>(static_cast<Long>(frequency * 4294967296.0 / rate));
}

Double NoteFrequency(Int note) {
  const Int fromA = note - 69 + 120;  // kept positive for the division below
  Double frequency = 440.0 / 1024.0 * kSemitone[fromA % 12];
  for (Int octave = 0; octave < fromA / 12; ++octave) frequency *= 2.0;
  return frequency;
}

Float DecayFactor(Double seconds, Int rate) {
  // exp(-1/n) by its series; n is many samples, so three terms are exact to float precision.
  const Double x = 1.0 / (seconds * rate);
  return static_cast<Float>(1.0 - x + x * x / 2.0 - x * x * x / 6.0);
}
