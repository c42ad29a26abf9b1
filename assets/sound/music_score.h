// A piece of music as notes on a beat grid, and the composer that writes it from a plan of
// sections: chords per bar and which layers play (pad, arpeggio, bass, melody, bells, drums).
// Everything is in D major; the melodies come from seeded motifs fitted to the chords.
#pragma once

#include <vector>

#include "synth_core.h"

enum class Instrument { kPad, kSlowPad, kKeys, kBell, kBass, kLead, kKick, kHat, kShaker, kRim };

struct ScoreNote {
  Double beat;   // onset, in beats from the start
  Double beats;  // how long it is held
  Int pitch;     // MIDI note number (drums ignore it)
  Float velocity;
  Instrument instrument;
  Float pan;
};

struct Score {
  Int frames_per_beat = 0;  // at 44,100 Hz: the tempo, exact to the sample
  Int beats = 0;            // the length; a looping piece starts again here
  std::vector<ScoreNote> notes;
};

// Layers of a section.
enum Layer : Int {
  kPadLayer = 1,
  kArpLayer = 2,
  kBassLayer = 4,
  kLeadLayer = 8,
  kBellLayer = 16,
  kDrumLayer = 32,
  kShakerLayer = 64,
  kKeysMelodyLayer = 128,  // the melody on the keys instead of the lead
};

enum class ArpStyle { kRolling, kBroken, kQuarters, kSixteenths };
enum class BassStyle { kHeld, kWalking, kBouncing };
enum class DrumStyle { kCalm, kBright };

struct SectionPlan {
  Int bars;
  std::vector<Int> chords;  // scale degree per bar (0 = D, 4 = A, 5 = B minor ...), cycled
  Int layers;
  uint32_t melody_seed;
  ArpStyle arp = ArpStyle::kRolling;
  BassStyle bass = BassStyle::kHeld;
  DrumStyle drums = DrumStyle::kCalm;
  Int melody_low = 69;       // the melody stays within this pitch and an octave and a half above
  bool slow_melody = false;  // the melody in notes twice as long
  Int arp_low = 62;          // the arpeggio's lowest pitch
};

struct TrackPlan {
  Int frames_per_beat;
  Instrument pad = Instrument::kPad;
  std::vector<SectionPlan> sections;
};

Score Compose(const TrackPlan& plan);
