// The block pops: one exploding block each, cut by the next within 50 to 220 ms, so each
// says all it has to say in its first tenth of a second.
#include "effects.h"
#include "instruments.h"

namespace {

struct PopStyle {
  Double thump_from;  // Hz where the body of the pop starts its fall
  Double thump_to;
  Double crackle;  // Hz of the crackle's band
  Float crackle_level;
  Int ring_pitch;  // a small pitched ring from the key, so a cascade sounds musical
};

constexpr PopStyle kStyles[7] = {
    {520, 110, 2600, 0.55f, 74}, {600, 130, 3200, 0.50f, 78}, {460, 100, 2200, 0.60f, 81},
    {680, 150, 3800, 0.45f, 76}, {560, 120, 2900, 0.55f, 83}, {420, 95, 2000, 0.65f, 86},
    {720, 160, 4200, 0.45f, 79},
};

}  // namespace

StereoBuffer MakeBlockPop(Int number) {
  const PopStyle& style = kStyles[number - 1];
  StereoBuffer pop(22050, 22050 / 2);
  PlaySweptSine(pop, 0, Sweep{style.thump_from, style.thump_to, 0.018}, 0.045, 0.8f, 0);
  NoiseBurst crackle;
  crackle.centre = Sweep{style.crackle * 1.6, style.crackle * 0.6, 0.03};
  crackle.resonance = 0.35f;
  crackle.decay_seconds = 0.03;
  crackle.amplitude = style.crackle_level * 2.5f;
  crackle.pan = (number % 2 == 0) ? 0.2f : -0.2f;
  crackle.seed = 0x51ED0000u + static_cast<uint32_t>(number);
  PlayNoise(pop, 0, crackle);
  // A second, later crackle grain makes it fizz rather than knock.
  crackle.centre = Sweep{style.crackle * 2.2, style.crackle, 0.02};
  crackle.decay_seconds = 0.02;
  crackle.amplitude *= 0.5f;
  crackle.pan = -crackle.pan;
  crackle.seed += 100;
  PlayNoise(pop, pop.SecondsToFrames(0.012), crackle);
  FmPatch ring;
  ring.ratio = 3.5f;
  ring.index = 0.15f;
  ring.index_decay = 0.03f;
  ring.attack = 0.001f;
  ring.decay = 0.07f;
  ring.release = 0.04f;
  Tone tone;
  tone.frequency = NoteFrequency(style.ring_pitch);
  tone.seconds = 0.08;
  tone.amplitude = 0.25f;
  PlayFm(pop, ring, tone);
  FinishEffect(pop, 0.6f);
  return pop;
}
