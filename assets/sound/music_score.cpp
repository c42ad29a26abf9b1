/*
 * Composes a Score in D major from a TrackPlan. Compose walks the sections in order and starts
 * each at the bar where the previous one ended. Composer::Section adds the per-bar accompaniment
 * the plan's layer bits pick, then the melody for the whole section, appending every note through
 * Add. Chords are scale degrees taken one per bar, and the pitch helpers turn degrees into note
 * numbers (62 is D4). Accompaniment and melody draw from separate Noise generators, so adding or
 * removing a layer does not change the melody.
 */
#include "music_score.h"

#include <cstddef>

namespace {

constexpr Int kTonic = 62;  // D4
constexpr Int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr Int kBeatsPerBar = 4;

Int FloorDiv(Int a, Int b) {
  // Rounds toward minus infinity: FloorDiv(-1, 7) is -1, where plain division gives 0.
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Pitch of a scale degree of D major (degree 0 = D4, 7 = D5, negative below).
Int ScalePitch(Int degree) {
  const Int octave = FloorDiv(degree, 7);
  // Degree -1 gives octave -1 and kMajor[6] = 11, so 62 - 12 + 11 = 61, the C# below D4.
  return kTonic + 12 * octave + kMajor[degree - 7 * octave];
}

bool InChord(Int degree, Int chord) {
  // The double modulo keeps negative differences in 0..6: degree 1 over chord 4 gives 4, the
  // chord's fifth.
  const Int offset = ((degree - chord) % 7 + 7) % 7;
  return offset == 0 || offset == 2 || offset == 4;
}

// The chord's triad pitches upward from `low`, `count` of them.
std::vector<Int> ChordTones(Int chord, Int low, Int count) {
  std::vector<Int> tones;
  // The scan starts two octaves below the root and climbs until `count` triad tones at or above
  // `low` are found: chord 0 from 79 gives 81, 86 and 90.
  Int degree = chord - 14;
  while (static_cast<Int>(tones.size()) < count) {
    if (ScalePitch(degree) >= low && InChord(degree, chord)) tones.push_back(ScalePitch(degree));
    ++degree;
  }
  return tones;
}

class Composer {
 public:
  Composer(Score& score, const TrackPlan& track) : score_(score), track_(track) {}

  void Section(const SectionPlan& plan, Int first_bar) {
    Noise rng(plan.melody_seed * 2654435761u + 17);
    for (Int bar = 0; bar < plan.bars; ++bar) {
      // plan.chords must not be empty; a list shorter than the section repeats.
      const Int chord = plan.chords[static_cast<size_t>(bar) % plan.chords.size()];
      const Double at = static_cast<Double>((first_bar + bar) * kBeatsPerBar);
      if (plan.layers & kPadLayer) Pad(chord, at);
      if (plan.layers & kArpLayer) Arpeggio(plan.arp, chord, plan.arp_low, at, rng);
      if (plan.layers & kBassLayer) Bass(plan.bass, chord, at);
      if (plan.layers & kBellLayer) Bell(chord, at, bar, rng);
      // `bar` counts within the section, so each section's bars 8, 16 and so on get the
      // turnaround.
      if (plan.layers & kDrumLayer) Drums(plan.drums, at, bar % 8 == 7, rng);
      if (plan.layers & kShakerLayer) Shaker(at, rng);
    }
    if (plan.layers & (kLeadLayer | kKeysMelodyLayer)) Melody(plan, first_bar);
  }

 private:
  void Add(Double beat, Double beats, Int pitch, Float velocity, Instrument instrument, Float pan) {
    score_.notes.push_back(ScoreNote{beat, beats, pitch, velocity, instrument, pan});
  }

  void Pad(Int chord, Double at) {
    // Close voicing within one octave window, so the voices move by small steps.
    Int voice = 0;
    // Root, third, fifth and seventh, panned -0.45 to 0.45 in steps of 0.3; over chord 0 the fold
    // gives 62, 66, 57 and 61.
    for (Int degree = chord; degree <= chord + 6; degree += 2) {
      Int pitch = ScalePitch(degree);
      while (pitch < 57) pitch += 12;
      while (pitch >= 69) pitch -= 12;
      Add(at, kBeatsPerBar, pitch, 0.8f, track_.pad, -0.45f + 0.3f * static_cast<Float>(voice++));
    }
  }

  void Arpeggio(ArpStyle style, Int chord, Int low, Double at, Noise& rng) {
    static constexpr Int kRolling[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    static constexpr Int kBroken[8] = {0, 2, 1, 3, 2, 4, 3, 2};
    static constexpr Int kQuarters[4] = {0, 2, 3, 4};
    const std::vector<Int> tones = ChordTones(chord, low, 6);
    switch (style) {
      case ArpStyle::kRolling:
      case ArpStyle::kBroken:
        // Eight eighths of 0.45 beats: even eighths are accented, and the pan rises with the tone
        // index.
        for (Int i = 0; i < 8; ++i) {
          const Int index = style == ArpStyle::kRolling ? kRolling[i] : kBroken[i];
          const Float accent = (i % 2 == 0 ? 0.85f : 0.6f) + 0.1f * rng.Unit();
          Add(at + 0.5 * i, 0.45, tones[static_cast<size_t>(index)], accent, Instrument::kKeys,
              -0.3f + 0.12f * static_cast<Float>(index));
        }
        break;
      case ArpStyle::kQuarters:
        for (Int i = 0; i < 4; ++i) {
          Add(at + i, 0.9, tones[static_cast<size_t>(kQuarters[i]) + 1], 0.7f + 0.1f * rng.Unit(),
              Instrument::kBell, -0.4f + 0.25f * static_cast<Float>(i));
        }
        break;
      case ArpStyle::kSixteenths:
        for (Int i = 0; i < 16; ++i) {
          const Int index = kRolling[i % 8] + (i >= 8 ? 1 : 0);
          Add(at + 0.25 * i, 0.2, tones[static_cast<size_t>(index)],
              (i % 4 == 0 ? 0.8f : 0.5f) + 0.1f * rng.Unit(), Instrument::kKeys,
              (i % 2 == 0) ? -0.35f : 0.35f);
        }
        break;
    }
  }

  void Bass(BassStyle style, Int chord, Double at) {
    // The root folds into 38..49, and the fifth is seven semitones above it rather than a scale
    // step.
    Int root = ScalePitch(chord);
    while (root >= 50) root -= 12;
    while (root < 38) root += 12;
    const Int fifth = root + 7;
    switch (style) {
      case BassStyle::kHeld:
        Add(at, 2.8, root, 0.9f, Instrument::kBass, 0);
        Add(at + 3.0, 0.9, fifth, 0.6f, Instrument::kBass, 0);
        break;
      case BassStyle::kWalking:
        Add(at, 1.8, root, 0.9f, Instrument::kBass, 0);
        Add(at + 2.0, 0.9, fifth, 0.7f, Instrument::kBass, 0);
        Add(at + 3.0, 0.9, root + 12, 0.65f, Instrument::kBass, 0);
        break;
      case BassStyle::kBouncing:
        for (Int i = 0; i < 8; ++i) {
          static constexpr Int kLine[8] = {0, 0, 12, 0, 7, 0, 12, 7};
          Add(at + 0.5 * i, 0.4, root + kLine[i], i % 2 == 0 ? 0.9f : 0.6f, Instrument::kBass, 0);
        }
        break;
    }
  }

  void Bell(Int chord, Double at, Int bar, Noise& rng) {
    // On the second bar of each pair, so no section opens on a bell stroke (a looping piece
    // joins most smoothly where nothing starts).
    if (bar % 2 != 1) return;
    // Both strokes come from the three lowest triad tones at or above 79; the second starts at
    // beat 2.5 while the first still rings.
    const std::vector<Int> tones = ChordTones(chord, 79, 3);
    Add(at, 3.0, tones[static_cast<size_t>(rng.Below(3))], 0.6f, Instrument::kBell,
        rng.Unit() * 1.2f - 0.6f);
    Add(at + 2.5, 1.5, tones[static_cast<size_t>(rng.Below(3))], 0.35f, Instrument::kBell,
        rng.Unit() * 1.2f - 0.6f);
  }

  // `turnaround`: the last bar of a phrase, marked by two extra rim strokes.
  void Drums(DrumStyle style, Double at, bool turnaround, Noise& rng) {
    for (Int i = 0; i < 8; ++i) {
      const Double beat = at + 0.5 * i;
      const bool bright = style == DrumStyle::kBright;
      // Kicks fall on beats 1 and 3, or on every beat when bright; otherwise one time in three a
      // kick falls half a beat after beat 3. Below(3) is drawn only in that case, which shifts
      // every later draw.
      if (i == 0 || i == 4 || (bright && i % 2 == 0) || (!bright && i == 5 && rng.Below(3) == 0)) {
        Add(beat, 0.5, 0, i % 4 == 0 ? 1.0f : 0.7f, Instrument::kKick, 0);
      }
      if (i == 2 || i == 6) Add(beat, 0.5, 0, 0.8f + 0.1f * rng.Unit(), Instrument::kRim, 0.1f);
      if (turnaround && (i == 5 || i == 7)) Add(beat, 0.5, 0, 0.5f, Instrument::kRim, -0.2f);
      const Float hat = (i % 2 == 0 ? 0.55f : 0.85f) + 0.15f * rng.Unit();
      // Every eighth gets a hat, with the off-beats louder, at 70 % when not bright; PlayDrum
      // ignores the pitch and length given here.
      Add(beat, 0.25, 0, bright ? hat : hat * 0.7f, Instrument::kHat, 0.3f);
    }
  }

  void Shaker(Double at, Noise& rng) {
    for (Int i = 0; i < 16; ++i) {
      Add(at + 0.25 * i, 0.25, 0, (i % 2 == 0 ? 0.7f : 0.45f) + 0.2f * rng.Unit(),
          Instrument::kShaker, -0.3f);
    }
  }

  // Rhythms of two bars in eighths; a negative length is a rest.
  static const std::vector<Int>& Rhythm(Int which) {
    // Each rhythm sums to 16 eighths, two bars, so `which` must be 0..5.
    static const std::vector<Int> kRhythms[6] = {{3, 1, 2, 2, 4, -4},    {2, 2, 2, 2, 6, -2},
                                                 {1, 1, 2, 4, 2, 2, -4}, {4, 2, 2, 3, 3, -2},
                                                 {2, 1, 1, 4, 3, 1, -4}, {-2, 2, 2, 2, 3, 1, 4}};
    return kRhythms[which];
  }

  // The melody: each eight-bar phrase is motif A, A again over new chords, motif B, and a
  // cadence that lands on a long chord tone.
  void Melody(const SectionPlan& plan, Int first_bar) {
    Noise rng(plan.melody_seed);
    const Instrument instrument =
        (plan.layers & kKeysMelodyLayer) ? Instrument::kKeys : Instrument::kLead;
    const Double scale = plan.slow_melody ? 2.0 : 1.0;
    // A slow melody doubles every length, so each two-bar rhythm spans four bars.
    const Int unit_bars = plan.slow_melody ? 4 : 2;
    struct Motif {
      Int rhythm;
      std::vector<Int> steps;
    };
    auto make_motif = [&] {
      Motif motif{static_cast<Int>(rng.Below(6)), {}};
      for (size_t i = 0; i < 8; ++i) {
        static constexpr Int kSteps[8] = {-2, -1, -1, 1, 1, 2, -1, 1};
        motif.steps.push_back(kSteps[rng.Below(8)]);
      }
      return motif;
    };
    const Motif a = make_motif();
    const Motif b = make_motif();
    // The range runs ten scale steps up from the first degree at or above melody_low, and the line
    // starts four steps up.
    Int low_degree = 0;
    while (ScalePitch(low_degree) < plan.melody_low) ++low_degree;
    const Int high_degree = low_degree + 10;
    Int degree = low_degree + 4;
    for (Int unit = 0; unit * unit_bars < plan.bars; ++unit) {
      const bool cadence = unit % 4 == 3;
      // Units cycle A, A, B, cadence; the cadence uses rhythm 1 with motif A's steps.
      const Motif& motif = (unit % 4 == 2) ? b : a;
      const std::vector<Int>& rhythm = Rhythm(cadence ? 1 : motif.rhythm);
      Double eighth = 0;
      size_t step = 0;
      for (size_t n = 0; n < rhythm.size(); ++n) {
        const Int length = rhythm[n] < 0 ? -rhythm[n] : rhythm[n];
        const Double beat = static_cast<Double>((first_bar + unit * unit_bars) * kBeatsPerBar) +
                            eighth * 0.5 * scale;
        // Bar of this onset within the section: at normal speed, eighth 9 falls in the unit's
        // second bar.
        const Int bar = unit * unit_bars + static_cast<Int>(eighth * scale) / 8;
        eighth += length;
        // Rests and notes past the section's end advance `eighth` but not the motif step.
        if (rhythm[n] < 0 || bar >= plan.bars) continue;
        const Int chord = plan.chords[static_cast<size_t>(bar) % plan.chords.size()];
        const Int previous = degree;
        const Int move = motif.steps[step++ % motif.steps.size()];
        degree += move;
        // A move out of range becomes one step the other way from the previous note.
        if (degree > high_degree) degree = previous - 1;
        if (degree < low_degree) degree = previous + 1;
        const Int direction = degree >= previous ? 1 : -1;
        // An onset at eighth 0, 4, 8 or 12 of the unit: beats 1 and 3 at normal speed, bar lines
        // when slow.
        const bool strong = static_cast<Int>(eighth - length) % 4 == 0;
        // Marks the last sounding note: in rhythm 1, which ends on a rest, that is the note at n =
        // 4.
        const bool last = cadence && n + 1 == rhythm.size() - (rhythm.back() < 0 ? 1 : 0);
        // Onsets on the beat and long notes sit on a chord tone, the cadence on the root;
        // the line keeps moving rather than repeating a pitch.
        const bool settle = strong || last || length >= 3;
        // Tries the moved degree, then one and then two steps either side, onward first; if none
        // fits, the moved degree stays.
        for (Int d : {0, direction, -direction, 2 * direction, -2 * direction}) {
          const Int candidate = degree + d;
          const bool fits = !settle || (last ? ((candidate - chord) % 7 + 7) % 7 == 0
                                             : InChord(candidate, chord));
          if (fits && candidate != previous && candidate >= low_degree &&
              candidate <= high_degree) {
            degree = candidate;
            break;
          }
        }
        // Notes of three eighths or more are held for 95 % of their length and shorter ones for 80
        // %: six eighths at normal speed hold 2.85 beats.
        const Double held = length * 0.5 * scale * (length >= 3 ? 0.95 : 0.8);
        Add(beat, held, ScalePitch(degree), 0.75f + 0.15f * rng.Unit(), instrument, 0.05f);
      }
    }
  }

  Score& score_;
  const TrackPlan& track_;
};

}  // namespace

Score Compose(const TrackPlan& plan) {
  Score score;
  score.frames_per_beat = plan.frames_per_beat;
  Composer composer(score, plan);
  Int bar = 0;
  for (const SectionPlan& section : plan.sections) {
    composer.Section(section, bar);
    bar += section.bars;
  }
  score.beats = bar * kBeatsPerBar;
  return score;
}
