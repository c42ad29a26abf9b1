// The instruments the effects and the music play: one frequency-modulation voice whose
// patches give bells, plucked keys, pads, bass and lead, and a few noise-based drums.
#pragma once

#include "stereo_buffer.h"

struct FmPatch {
  Float ratio = 1;           // modulator frequency over carrier frequency
  Float index = 0;           // modulation depth at the onset, in turns
  Float index_floor = 0;     // depth it settles to
  Float index_decay = 0.2f;  // seconds for the depth to fall 1/e toward the floor
  Float attack = 0.005f;     // seconds
  Float decay = 0.5f;        // seconds for the level to fall 1/e toward the sustain
  Float sustain = 0;         // level while the note is held
  Float release = 0.1f;      // seconds for the level to fall 1/e after the note ends
  Float octave_level = 0;    // level of a carrier an octave up
  Float detune = 0;          // a second carrier this many cents sharp (0: none)
  Float vibrato_depth = 0;   // in fractions of the frequency
  Float vibrato_rate = 5;    // Hz
  Float vibrato_delay = 0;   // seconds before the vibrato sets in
};

struct Tone {
  Long start = 0;          // first frame
  Double frequency = 440;  // Hz
  Double seconds = 0.1;    // how long the note is held before its release
  Float amplitude = 0.5f;
  Float pan = 0;
};

// Plays one note of the patch into the buffer (its release runs past `seconds`); `send`,
// if given, gets the same note at `send_level` (the share that goes to a room).
void PlayFm(StereoBuffer& out, const FmPatch& patch, const Tone& tone, StereoBuffer* send = nullptr,
            Float send_level = 0);

// Frequency sweeps and noise for the drums and the effects.
struct Sweep {
  Double from = 100;    // Hz at the onset
  Double to = 50;       // Hz it glides toward
  Double glide = 0.05;  // seconds for 1/e of the glide
};

// A sine whose pitch glides, with an exponential fade: kicks, booms, thumps.
void PlaySweptSine(StereoBuffer& out, Long start, const Sweep& sweep, Double decay_seconds,
                   Float amplitude, Float pan);

// Noise through a resonant band-pass whose centre glides; `decay_seconds` fades it out.
// `attack_seconds` lets it swell in. `seed` picks the noise.
struct NoiseBurst {
  Sweep centre;
  Float resonance = 0.5f;  // 0 broad .. 0.95 narrow
  Double attack_seconds = 0.001;
  Double decay_seconds = 0.05;
  Float amplitude = 0.3f;
  Float pan = 0;
  uint32_t seed = 1;
};
void PlayNoise(StereoBuffer& out, Long start, const NoiseBurst& burst);
