// The cursor notes: one step of a stroke, a tally tick, a typed letter or a hover.
#include "effects.h"
#include "instruments.h"

namespace {

// D major pentatonic from D5 up to E6: any run of steps sounds like one rising line.
constexpr Int kCursorPitches[7] = {74, 76, 78, 81, 83, 86, 88};

}  // namespace

StereoBuffer MakeCursorNote(Int number) {
  StereoBuffer note(44100, 44100);
  FmPatch bell;
  bell.ratio = 2.0f;
  bell.index = 0.22f;
  bell.index_decay = 0.05f;
  bell.attack = 0.002f;
  bell.decay = 0.16f;
  bell.release = 0.06f;
  bell.octave_level = 0.25f;
  Tone tone;
  tone.frequency = NoteFrequency(kCursorPitches[number - 1]);
  tone.seconds = 0.12;
  tone.amplitude = 0.5f;
  tone.pan = -0.15f + 0.05f * static_cast<Float>(number - 1);
  PlayFm(note, bell, tone);
  // A faint fifth above gives the note a glassy edge.
  tone.frequency = NoteFrequency(kCursorPitches[number - 1] + 19);
  tone.amplitude = 0.08f;
  bell.decay = 0.05f;
  PlayFm(note, bell, tone);
  FinishEffect(note, 0.45f);
  return note;
}
