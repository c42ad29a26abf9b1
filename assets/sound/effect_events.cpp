// The sounds of what happens to an area and to the level: cleared, fully painted, failed,
// a special block going off and the meter filling up.
#include "effects.h"
#include "instruments.h"

namespace {

// The shared bell patch. The cleared arpeggio and the flourish use it as is; the painted chime and
// the sparkles take copies and change them.
FmPatch Bell() {
  FmPatch bell;
  bell.ratio = 3.5f;
  bell.index = 0.3f;
  bell.index_decay = 0.08f;
  bell.index_floor = 0.02f;
  bell.attack = 0.002f;
  bell.decay = 0.35f;
  bell.release = 0.3f;
  return bell;
}

// Notes one after another, `gap` seconds apart, panned from left to right.
void Arpeggio(StereoBuffer& out, const FmPatch& patch, const Int* pitches, Int count, Double start,
              Double gap, Double held, Float amplitude) {
  for (Int i = 0; i < count; ++i) {
    Tone tone;
    tone.start = out.SecondsToFrames(start + gap * i);
    tone.frequency = NoteFrequency(pitches[i]);
    tone.seconds = held;
    tone.amplitude = amplitude;
    // Pans spread evenly from -0.5 on the first note to 0.5 on the last, so six notes get -0.5,
    // -0.3, ..., 0.5. A single note is centred, which also avoids dividing by zero.
    tone.pan = count > 1 ? -0.5f + static_cast<Float>(i) / static_cast<Float>(count - 1) : 0.0f;
    PlayFm(out, patch, tone);
  }
}

}  // namespace

// variant must be 1 or 2 because it indexes kRising[variant - 1]. The second row is the first
// moved down five semitones (74 to 69), and the whoosh seed also differs per variant.
StereoBuffer MakeAreaCleared(Int variant) {
  static constexpr Int kRising[2][6] = {{74, 78, 81, 86, 90, 93}, {69, 73, 76, 81, 85, 88}};
  StereoBuffer sound(44100, 44100 * 2);
  Arpeggio(sound, Bell(), kRising[variant - 1], 6, 0.0, 0.035, 0.1, 0.35f);
  NoiseBurst whoosh;
  whoosh.centre = Sweep{1500, 8000, 0.12};
  whoosh.resonance = 0.6f;
  whoosh.attack_seconds = 0.06;
  whoosh.decay_seconds = 0.12;
  whoosh.amplitude = 0.35f;
  whoosh.seed = 0xC1EA0000u + static_cast<uint32_t>(variant);
  PlayNoise(sound, 0, whoosh);
  AddRoom(sound, 0.6f, 0.25f, 0.6);
  FinishEffect(sound, 0.7f);
  return sound;
}

StereoBuffer MakeAreaPaintedFull() {
  static constexpr Int kChime[2] = {81, 86};
  StereoBuffer sound(44100, 44100 * 2);
  FmPatch chime = Bell();
  chime.ratio = 2.0f;
  chime.index = 0.2f;
  chime.decay = 0.3f;
  chime.octave_level = 0.3f;
  // The two chime notes start 0.07 s apart, the first panned left and the second right.
  Arpeggio(sound, chime, kChime, 2, 0.0, 0.07, 0.2, 0.45f);
  AddRoom(sound, 0.5f, 0.2f, 0.5);
  FinishEffect(sound, 0.65f);
  return sound;
}

StereoBuffer MakeAreaPaintedLayer() {
  static constexpr Int kChord[4] = {62, 66, 69, 74};
  StereoBuffer sound(44100, 44100 * 2);
  FmPatch pad;
  pad.ratio = 1.0f;
  pad.index = 0.12f;
  pad.index_floor = 0.05f;
  pad.attack = 0.08f;
  pad.decay = 0.3f;
  pad.sustain = 0.3f;
  pad.release = 0.15f;
  pad.detune = 7;
  for (Int i = 0; i < 4; ++i) {
    Tone tone;
    tone.frequency = NoteFrequency(kChord[i]);
    tone.seconds = 0.35;
    tone.amplitude = 0.2f;
    // The four chord notes are panned -0.4, -0.13, 0.14 and 0.41.
    tone.pan = -0.4f + 0.27f * static_cast<Float>(i);
    PlayFm(sound, pad, tone);
  }
  NoiseBurst shimmer;
  shimmer.centre = Sweep{3000, 9000, 0.2};
  shimmer.resonance = 0.7f;
  shimmer.attack_seconds = 0.1;
  shimmer.decay_seconds = 0.15;
  shimmer.amplitude = 0.15f;
  shimmer.seed = 0xA9EA;
  PlayNoise(sound, 0, shimmer);
  AddRoom(sound, 0.5f, 0.2f, 0.4);
  FinishEffect(sound, 0.45f);
  return sound;
}

StereoBuffer MakeFailedArea() {
  StereoBuffer sound(44100, 44100 * 2);
  FmPatch buzz;
  buzz.ratio = 1.0f;
  buzz.index = 0.35f;
  buzz.index_floor = 0.15f;
  buzz.index_decay = 0.15f;
  buzz.attack = 0.008f;
  buzz.decay = 0.25f;
  buzz.sustain = 0.4f;
  buzz.release = 0.06f;
  buzz.vibrato_depth = 0.012f;
  buzz.vibrato_rate = 9;
  // Two falling notes a tritone apart: something did not work.
  Tone tone;
  tone.frequency = NoteFrequency(64);
  tone.seconds = 0.14;
  tone.amplitude = 0.45f;
  tone.pan = -0.1f;
  PlayFm(sound, buzz, tone);
  // The tone is reused and keeps its amplitude. The second note starts at 0.17 s, after the
  // first's 0.14 s, and sits six semitones lower (64 to 58).
  tone.start = sound.SecondsToFrames(0.17);
  tone.frequency = NoteFrequency(58);
  tone.seconds = 0.3;
  tone.pan = 0.1f;
  PlayFm(sound, buzz, tone);
  PlaySweptSine(sound, sound.SecondsToFrames(0.17), Sweep{180, 90, 0.2}, 0.25, 0.3f, 0);
  AddRoom(sound, 0.3f, 0.15f, 0.3);
  FinishEffect(sound, 0.6f);
  return sound;
}

StereoBuffer MakeSpecialBlock() {
  StereoBuffer sound(22050, 22050 * 3);
  PlaySweptSine(sound, 0, Sweep{200, 38, 0.08}, 0.35, 0.9f, 0);
  NoiseBurst blast;
  blast.centre = Sweep{5000, 250, 0.15};
  blast.resonance = 0.3f;
  blast.attack_seconds = 0.004;
  blast.decay_seconds = 0.3;
  blast.amplitude = 1.2f;
  blast.seed = 0x5BEC1A1u;
  PlayNoise(sound, 0, blast);
  blast.pan = 0.5f;
  // The second burst gets the next seed so it differs from the first. It starts 0.03 s later, is
  // panned to the right and sweeps higher.
  blast.seed += 1;
  blast.centre = Sweep{7000, 600, 0.2};
  blast.amplitude = 0.6f;
  PlayNoise(sound, sound.SecondsToFrames(0.03), blast);
  // Sparkles rain down after the blast, picked from the key.
  static constexpr Int kSparkle[6] = {86, 88, 90, 93, 95, 98};
  // Sparkle pitches and pans are picked from a fixed seed.
  Noise pick(0x5A4C);
  FmPatch glint = Bell();
  glint.decay = 0.15f;
  for (Int i = 0; i < 18; ++i) {
    Tone tone;
    // The 18 sparkles start every 0.045 s from 0.08 s, the last at 0.845 s.
    tone.start = sound.SecondsToFrames(0.08 + 0.045 * i);
    tone.frequency = NoteFrequency(kSparkle[pick.Below(6)]);
    tone.seconds = 0.04;
    // Amplitude falls from 0.2 to 0.2 × (1 - 17/24) ≈ 0.058. Dividing by 24 rather than 18 keeps
    // the last sparkle audible.
    tone.amplitude = 0.2f * (1.0f - static_cast<Float>(i) / 24.0f);
    // A unit value from 0 to 1 maps to a pan of -0.8 to 0.8.
    tone.pan = pick.Unit() * 1.6f - 0.8f;
    PlayFm(sound, glint, tone);
  }
  AddRoom(sound, 0.7f, 0.3f, 0.8);
  FinishEffect(sound, 0.8f);
  return sound;
}

StereoBuffer MakeMeterFull() {
  StereoBuffer sound(44100, 44100 * 4);
  FmPatch brass;
  brass.ratio = 1.0f;
  brass.index = 0.4f;
  brass.index_floor = 0.18f;
  brass.index_decay = 0.3f;
  brass.attack = 0.025f;
  brass.decay = 0.6f;
  brass.sustain = 0.35f;
  brass.release = 0.35f;
  brass.vibrato_depth = 0.004f;
  brass.vibrato_delay = 0.3f;
  static constexpr Int kChord[5] = {50, 62, 66, 69, 74};
  for (Int i = 0; i < 5; ++i) {
    Tone tone;
    tone.frequency = NoteFrequency(kChord[i]);
    tone.seconds = 0.9;
    tone.amplitude = i == 0 ? 0.35f : 0.22f;
    // The low note 50 is centred and louder. The other four are panned -0.45, -0.15, 0.15 and
    // 0.45.
    tone.pan = i == 0 ? 0.0f : -0.45f + 0.3f * static_cast<Float>(i - 1);
    PlayFm(sound, brass, tone);
  }
  PlaySweptSine(sound, 0, Sweep{140, 55, 0.05}, 0.4, 0.6f, 0);
  NoiseBurst cymbal;
  cymbal.centre = Sweep{9000, 7000, 0.5};
  cymbal.resonance = 0.2f;
  cymbal.decay_seconds = 0.5;
  cymbal.amplitude = 0.35f;
  cymbal.seed = 0xF0FA;
  PlayNoise(sound, 0, cymbal);
  static constexpr Int kFlourish[6] = {86, 90, 93, 98, 102, 105};
  // The flourish starts 0.35 s in, with six bell notes 0.06 s apart over the held chord.
  Arpeggio(sound, Bell(), kFlourish, 6, 0.35, 0.06, 0.1, 0.18f);
  AddRoom(sound, 0.75f, 0.3f, 1.0);
  FinishEffect(sound, 0.8f);
  return sound;
}
