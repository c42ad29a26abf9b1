/*
 * Renders single notes by adding samples into a StereoBuffer: PlayFm plays two-operator FM voices,
 * PlaySweptSine plays gliding sine thumps and PlayNoise plays band-passed noise bursts. Each is
 * one per-frame loop whose exponential envelopes multiply by factors from DecayFactor; the sines
 * use 32-bit phases in which 2^32 is one turn. Frames before the buffer's start still advance
 * oscillators, filters and envelopes but write nothing, and every loop stops at the buffer's end.
 */
#include "instruments.h"

namespace {

constexpr Float kSilence = 1e-3f;  // -60 dB below the note's peak

}  // namespace

void PlayFm(StereoBuffer& out, const FmPatch& patch, const Tone& tone, StereoBuffer* send,
            Float send_level) {
  const Int rate = out.rate;
  // The +1 keeps the ramp's divisor above zero when attack is 0; the level climbs as i / attack,
  // so the first frame is silent.
  const Long attack = static_cast<Long>(patch.attack * rate) + 1;
  const Long gate = static_cast<Long>(tone.seconds * rate);
  // A cap of ten release time constants; the -60 dB check below ends a note after about 6.9 (ln
  // 1000), before the cap.
  const Long longest = gate + static_cast<Long>(patch.release * 10.0f * rate);
  const Float decay = DecayFactor(patch.decay, rate);
  const Float release = DecayFactor(patch.release, rate);
  const Float index_decay = DecayFactor(patch.index_decay, rate);
  const Long vibrato_start = static_cast<Long>(patch.vibrato_delay * rate);

  Float gain_left = 0;
  Float gain_right = 0;
  PanGains(tone.pan, gain_left, gain_right);

  const uint32_t carrier_step = PhaseStep(tone.frequency, rate);
  const uint32_t modulator_step = PhaseStep(tone.frequency * patch.ratio, rate);
  const uint32_t detuned_step =
      PhaseStep(tone.frequency * (1.0 + patch.detune * 0.000578), rate);  // 1 cent ~ 0.0578 %
  Oscillator vibrato{0, PhaseStep(patch.vibrato_rate, rate)};
  uint32_t carrier = 0;
  uint32_t octave = 0;
  // An eighth of a turn ahead, so the detuned carrier does not start in step with the main one.
  uint32_t detuned = 0x20000000u;
  uint32_t modulator = 0;
  Float held = 1.0f;  // the decaying part of the level
  Float level = 0;
  Float after_gate = 1.0f;
  Float index_part = 1.0f;
  for (Long i = 0; i < longest; ++i) {
    const Long frame = tone.start + i;
    if (frame >= out.Frames()) break;
    if (i < attack) {
      level = static_cast<Float>(i) / static_cast<Float>(attack);
    } else {
      held *= decay;
      // With sustain 0.7 and held at 0.5 the level is 0.7 + 0.3 * 0.5 = 0.85.
      level = patch.sustain + (1.0f - patch.sustain) * held;
    }
    if (i >= gate) {
      after_gate *= release;
      if (after_gate * level < kSilence) break;
    }
    index_part *= index_decay;
    // The depth eases from index toward index_floor from the first frame on, not after the attack.
    const Float index = patch.index_floor + (patch.index - patch.index_floor) * index_part;
    // The octave and detuned carriers take the same bend, so one modulator drives all carriers.
    const uint32_t bend = TurnsToPhase(index * Sine(modulator));
    Float sample = Sine(carrier + bend);
    if (patch.octave_level != 0) sample += patch.octave_level * Sine(octave + bend);
    if (patch.detune != 0) sample = 0.6f * (sample + Sine(detuned + bend));

    uint32_t step = carrier_step;
    if (patch.vibrato_depth != 0 && i >= vibrato_start) {
      const Float wobble = patch.vibrato_depth * vibrato.Next();
      step = static_cast<uint32_t>(static_cast<Float>(carrier_step) * (1.0f + wobble));
    }
    carrier += step;
    octave += 2 * step;
    // The detuned carrier gets the vibrato's deviation from carrier_step too; unsigned wraparound
    // makes a negative deviation subtract correctly.
    detuned += detuned_step + (step - carrier_step);
    modulator += modulator_step;

    if (frame < 0) continue;
    const Float value = sample * level * after_gate * tone.amplitude;
    out.left[static_cast<size_t>(frame)] += value * gain_left;
    out.right[static_cast<size_t>(frame)] += value * gain_right;
    // `send` is indexed by the same frames, so it needs at least as many frames as `out`.
    if (send) {
      send->left[static_cast<size_t>(frame)] += value * gain_left * send_level;
      send->right[static_cast<size_t>(frame)] += value * gain_right * send_level;
    }
  }
}

void PlaySweptSine(StereoBuffer& out, Long start, const Sweep& sweep, Double decay_seconds,
                   Float amplitude, Float pan) {
  const Int rate = out.rate;
  const Float glide = DecayFactor(sweep.glide, rate);
  const Float decay = DecayFactor(decay_seconds, rate);
  Float gain_left = 0;
  Float gain_right = 0;
  PanGains(pan, gain_left, gain_right);
  const Float from = static_cast<Float>(sweep.from);
  const Float to = static_cast<Float>(sweep.to);
  const Float turn_per_hz = 4294967296.0f / static_cast<Float>(rate);
  Float offset = 1.0f;
  Float level = amplitude;
  uint32_t phase = 0;
  const Long attack = rate / 2000 + 1;  // half a millisecond, so the onset does not click
  for (Long i = 0;; ++i) {
    const Long frame = start + i;
    // The test is on the absolute level: amplitude 0.8 with a 0.045 s decay lasts about 0.045 *
    // ln(800) ≈ 0.30 s.
    if (frame >= out.Frames() || level < kSilence) break;
    const Float ramp = i < attack ? static_cast<Float>(i) / static_cast<Float>(attack) : 1.0f;
    if (frame >= 0) {
      const Float value = Sine(phase) * level * ramp;
      out.left[static_cast<size_t>(frame)] += value * gain_left;
      out.right[static_cast<size_t>(frame)] += value * gain_right;
    }
    // For 520 to 110 Hz with a 0.018 s glide, after 0.018 s the frequency is about 110 + 410 / e ≈
    // 261 Hz.
    phase += static_cast<uint32_t>((to + (from - to) * offset) * turn_per_hz);
    offset *= glide;
    level *= decay;
  }
}

void PlayNoise(StereoBuffer& out, Long start, const NoiseBurst& burst) {
  const Int rate = out.rate;
  Noise noise(burst.seed);
  const Float glide = DecayFactor(burst.centre.glide, rate);
  const Float decay = DecayFactor(burst.decay_seconds, rate);
  const Long attack = static_cast<Long>(burst.attack_seconds * rate) + 1;
  Float gain_left = 0;
  Float gain_right = 0;
  PanGains(burst.pan, gain_left, gain_right);
  const Float from = static_cast<Float>(burst.centre.from);
  const Float to = static_cast<Float>(burst.centre.to);
  // Resonance 0.35 gives damping 1.3 and resonance 0.95 gives 0.1; the lower the damping, the
  // narrower the band.
  const Float damping = 2.0f * (1.0f - burst.resonance);
  const Float highest = 0.45f * static_cast<Float>(rate);
  // Trapezoidal state-variable filter, band-pass output: stable at any centre.
  Float state_band = 0;
  Float state_low = 0;
  Float offset = 1.0f;
  // The envelope starts at 1 and amplitude is applied only at the output, so the -60 dB stop does
  // not depend on amplitude.
  Float level = 1.0f;
  for (Long i = 0;; ++i) {
    const Long frame = start + i;
    if (frame >= out.Frames()) break;
    if (i >= attack) {
      level *= decay;
      if (level < kSilence) break;
    }
    const Float ramp = i < attack ? static_cast<Float>(i) / static_cast<Float>(attack) : 1.0f;
    Float centre = to + (from - to) * offset;
    if (centre > highest) centre = highest;
    offset *= glide;
    // centre / (2 rate) turns is pi * centre / rate radians; the coefficients are rebuilt every
    // frame because the centre glides.
    const uint32_t angle = TurnsToPhase(centre / (2.0f * static_cast<Float>(rate)));
    const Float g = Sine(angle) / Sine(angle + 0x40000000u);  // tan(pi f / rate)
    const Float a1 = 1.0f / (1.0f + g * (g + damping));
    const Float a2 = g * a1;
    const Float a3 = g * a2;
    const Float v3 = noise.Next() - state_low;
    const Float band = a1 * state_band + a2 * v3;
    const Float low = state_low + a2 * state_band + a3 * v3;
    state_band = 2.0f * band - state_band;
    state_low = 2.0f * low - state_low;
    if (frame < 0) continue;
    // Multiplying the band output by damping brings its gain at the centre to 1, whatever the
    // resonance.
    const Float value = band * damping * level * ramp * burst.amplitude;
    out.left[static_cast<size_t>(frame)] += value * gain_left;
    out.right[static_cast<size_t>(frame)] += value * gain_right;
  }
}
