/*
 * Turns a Score into a 44,100 Hz stereo mix. Perform plays each pitched note through PlayFm with
 * the voice VoiceFor picks and sends a share of it to a room buffer. It plays each drum through
 * PlayDrum, then reverberates the room and mixes it back. RenderLoop and RenderOnce both call
 * Perform with eight extra seconds, set the length and finish with SoftLimit.
 */
#include "music_render.h"

#include "instruments.h"
#include "reverb.h"

namespace {

constexpr Int kRate = 44100;
constexpr Double kTailSeconds = 8.0;  // long enough for every release and the room to die away
constexpr Float kTargetRms = 0.09f;   // leaves room for the effects played over it
// Share of the whole dry mix added to the room, on top of each voice's own send.
constexpr Float kShareToRoom = 0.05f;
constexpr Float kRoomLevel = 2.2f;

struct Voice {
  FmPatch patch;
  Float gain;
  Float send;  // share sent to the room
};

Voice VoiceFor(Instrument instrument) {
  // Drums keep this silent voice; Perform never asks VoiceFor for one, because it routes drums to
  // PlayDrum first.
  Voice voice{FmPatch{}, 0, 0};
  FmPatch& p = voice.patch;
  switch (instrument) {
    case Instrument::kPad:
    case Instrument::kSlowPad:
      p.index = 0.09f;
      p.index_floor = 0.05f;
      p.index_decay = 1.0f;
      p.attack = instrument == Instrument::kSlowPad ? 1.4f : 0.5f;
      p.decay = 2.5f;
      p.sustain = 0.7f;
      p.release = 0.6f;
      p.detune = 6;
      voice.gain = 0.06f;
      voice.send = 0.6f;
      break;
    case Instrument::kKeys:
      p.index = 0.22f;
      p.index_floor = 0.03f;
      p.index_decay = 0.12f;
      p.attack = 0.003f;
      p.decay = 0.5f;
      p.release = 0.18f;
      p.octave_level = 0.15f;
      voice.gain = 0.08f;
      voice.send = 0.35f;
      break;
    case Instrument::kBell:
      p.ratio = 3.5f;
      p.index = 0.18f;
      p.index_floor = 0.01f;
      p.index_decay = 0.1f;
      p.attack = 0.002f;
      p.decay = 0.9f;
      p.release = 0.6f;
      voice.gain = 0.06f;
      voice.send = 0.7f;
      break;
    case Instrument::kBass:
      p.index = 0.12f;
      p.index_floor = 0.03f;
      p.index_decay = 0.15f;
      p.attack = 0.006f;
      p.decay = 0.7f;
      p.sustain = 0.45f;
      p.release = 0.06f;
      voice.gain = 0.22f;
      voice.send = 0.05f;
      break;
    case Instrument::kLead:
      p.index = 0.05f;
      p.index_floor = 0.035f;
      p.index_decay = 0.2f;
      p.attack = 0.035f;
      p.decay = 0.9f;
      p.sustain = 0.6f;
      p.release = 0.22f;
      p.vibrato_depth = 0.004f;
      p.vibrato_rate = 5.2f;
      p.vibrato_delay = 0.25f;
      voice.gain = 0.14f;
      voice.send = 0.4f;
      break;
    case Instrument::kKick:
    case Instrument::kHat:
    case Instrument::kShaker:
    case Instrument::kRim:
      break;
  }
  return voice;
}

bool IsDrum(Instrument instrument) {
  return instrument == Instrument::kKick || instrument == Instrument::kHat ||
         instrument == Instrument::kShaker || instrument == Instrument::kRim;
}

// Drum hits are small noise and sine sounds; their seed follows the onset, so each hit
// has its own grain and the same one on every build.
void PlayDrum(StereoBuffer& out, const ScoreNote& note, Long start) {
  // The multiply wraps in 32 bits; two hits on the same frame get the same seed.
  const uint32_t seed = static_cast<uint32_t>(start) * 2246822519u + 1;
  NoiseBurst burst;
  burst.pan = note.pan;
  burst.seed = seed;
  switch (note.instrument) {
    case Instrument::kKick:
      PlaySweptSine(out, start, Sweep{125, 46, 0.03}, 0.17, 0.32f * note.velocity, 0);
      break;
    case Instrument::kHat:
      burst.centre = Sweep{9000, 8000, 0.1};
      burst.resonance = 0.3f;
      burst.decay_seconds = 0.025;
      burst.amplitude = 0.09f * note.velocity;
      PlayNoise(out, start, burst);
      break;
    case Instrument::kShaker:
      burst.centre = Sweep{6500, 6000, 0.1};
      burst.resonance = 0.2f;
      burst.attack_seconds = 0.012;
      burst.decay_seconds = 0.03;
      burst.amplitude = 0.06f * note.velocity;
      PlayNoise(out, start, burst);
      break;
    case Instrument::kRim:
      burst.centre = Sweep{2600, 1800, 0.05};
      burst.resonance = 0.45f;
      burst.decay_seconds = 0.07;
      burst.amplitude = 0.14f * note.velocity;
      PlayNoise(out, start, burst);
      PlaySweptSine(out, start, Sweep{260, 190, 0.02}, 0.04, 0.07f * note.velocity, note.pan);
      break;
    default:
      break;
  }
}

// The dry mix and the room it plays in, `extra` frames longer than the score.
StereoBuffer Perform(const Score& score, Long extra) {
  // Notes still ringing past this length are cut by the players' bounds checks.
  const Long length = static_cast<Long>(score.beats) * score.frames_per_beat + extra;
  StereoBuffer dry(kRate, length);
  StereoBuffer room(kRate, length);
  for (const ScoreNote& note : score.notes) {
    // Onsets round to the nearest frame: beat 1.5 at 22,050 frames per beat starts at frame
    // 33,075.
    const Long start = static_cast<Long>(note.beat * score.frames_per_beat + 0.5);
    if (IsDrum(note.instrument)) {
      PlayDrum(dry, note, start);
      continue;
    }
    const Voice voice = VoiceFor(note.instrument);
    Tone tone;
    tone.start = start;
    tone.frequency = NoteFrequency(note.pitch);
    // 2 beats at 22,050 frames per beat is 44,100 frames, so 1.0 s.
    tone.seconds = note.beats * score.frames_per_beat / kRate;
    tone.amplitude = voice.gain * note.velocity;
    tone.pan = note.pan;
    PlayFm(dry, voice.patch, tone, &room, voice.send);
  }
  // A little of everything, the drums too, goes to the room so the mix sits in one space.
  room.Mix(dry, 0, kShareToRoom);
  Reverberate(room, 0.75f, 0.5f);
  // The reverberated room holds the per-voice sends and the 5 % share, and is added back at 2.2
  // times.
  dry.Mix(room, 0, kRoomLevel);
  return dry;
}

}  // namespace

StereoBuffer RenderLoop(const Score& score) {
  // The extra eight seconds hold the releases and room that ring past the loop's end; FoldLoopTail
  // gets the loop length in frames.
  StereoBuffer mix = Perform(score, static_cast<Long>(kTailSeconds * kRate));
  FoldLoopTail(mix, static_cast<Long>(score.beats) * score.frames_per_beat);
  SoftLimit(mix, kTargetRms, 0.5f, 0.9f);
  return mix;
}

StereoBuffer RenderOnce(const Score& score, Double seconds, Double fade_seconds) {
  StereoBuffer mix = Perform(score, static_cast<Long>(kTailSeconds * kRate));
  // 50.5 s rounds to 2,227,050 frames; a length past the rendered mix pads it with zeros.
  const Long length = static_cast<Long>(seconds * kRate + 0.5);
  mix.left.resize(static_cast<size_t>(length));
  mix.right.resize(static_cast<size_t>(length));
  // The fade must not exceed the length, or the start index below goes negative.
  const Long fade = static_cast<Long>(fade_seconds * kRate);
  for (Long i = 0; i < fade; ++i) {
    const size_t at = static_cast<size_t>(length - fade + i);
    // The squared ramp reaches 0 on the last frame: a 3 s fade at 50.5 s covers 132,300 frames
    // from frame 2,094,750.
    const Float ramp = 1.0f - static_cast<Float>(i + 1) / static_cast<Float>(fade);
    mix.left[at] *= ramp * ramp;
    mix.right[at] *= ramp * ramp;
  }
  // Limiting comes after the cut and fade, so it sees the final mix.
  SoftLimit(mix, kTargetRms, 0.5f, 0.9f);
  return mix;
}
