/*
 * Builds the plans of the game's four pieces as lists of sections for Compose to turn into notes.
 * Each section has a bar count, a chord row cycled one degree per bar, a mask of layers and a
 * melody seed. Plan fills those fields. With, High and Arp each take a section by value and return
 * it with a few style fields replaced, so they nest around Plan. With and Arp both set the
 * arpeggio style, so whichever wraps the other wins.
 */
#include "music_tracks.h"

namespace {

// Chord rows, one scale degree per bar (0 D, 1 E minor, 2 F# minor, 3 G, 4 A, 5 B minor).
const std::vector<Int> kOpening = {0, 3, 0, 3, 5, 3, 1, 4};
const std::vector<Int> kHome = {0, 5, 3, 4, 0, 5, 1, 4};
const std::vector<Int> kShade = {5, 3, 0, 4, 5, 3, 1, 4};
const std::vector<Int> kLift = {3, 4, 2, 5, 1, 4, 0, 0};
const std::vector<Int> kWander = {0, 2, 3, 0, 1, 5, 3, 4};
const std::vector<Int> kDrift = {5, 2, 3, 0, 1, 4, 0, 4};
// Nine bars that lead back to the tonic where the in-game piece starts again.
const std::vector<Int> kHomecoming = {0, 5, 3, 4, 0, 5, 3, 1, 4};

// Fields not set here keep the SectionPlan defaults: rolling arpeggio, held bass, calm drums,
// melody from 69 at normal speed, and arpeggio from 62.
SectionPlan Plan(Int bars, const std::vector<Int>& chords, Int layers, uint32_t seed = 1) {
  SectionPlan plan;
  plan.bars = bars;
  plan.chords = chords;
  plan.layers = layers;
  plan.melody_seed = seed;
  return plan;
}

// The plan comes in by value, so the changed copy leaves any shared chord row and other sections
// untouched.
SectionPlan With(SectionPlan plan, ArpStyle arp, BassStyle bass) {
  plan.arp = arp;
  plan.bass = bass;
  return plan;
}

// With low 74, the melody keeps between 74 and 92, an octave and a half above.
SectionPlan High(SectionPlan plan, Int low, bool slow) {
  plan.melody_low = low;
  plan.slow_melody = slow;
  return plan;
}

// A low of 57 puts the arpeggio five semitones under the default 62.
SectionPlan Arp(SectionPlan plan, ArpStyle arp, Int low) {
  plan.arp = arp;
  plan.arp_low = low;
  return plan;
}

}  // namespace

TrackPlan InGamePlan() {
  // 1 | 2 | 4 = 7: pad, arpeggio and bass, the bed the later sections add to.
  constexpr Int kBase = kPadLayer | kArpLayer | kBassLayer;
  // 33075 frames per beat is 44,100 × 60 / 80, so a beat is exactly 80 to the minute.
  TrackPlan track{kFramesAt80, Instrument::kPad, {}};
  auto& s = track.sections;
  s.push_back(Plan(8, kOpening, kPadLayer | kBellLayer));
  // Sixteen bars over the eight-bar kHome row play the row twice.
  s.push_back(Plan(16, kHome, kBase));
  s.push_back(Plan(16, kHome, kBase | kDrumLayer | kLeadLayer, 11));
  s.push_back(With(Plan(16, kShade, kBase | kDrumLayer | kLeadLayer, 23), ArpStyle::kBroken,
                   BassStyle::kWalking));
  s.push_back(Plan(8, kLift, kPadLayer | kBellLayer | kShakerLayer));
  // The inner Arp sets the broken arpeggio from 57 and the outer High lifts the slow melody to 74.
  s.push_back(
      High(Arp(Plan(16, kLift, kBase | kShakerLayer | kLeadLayer, 37), ArpStyle::kBroken, 57), 74,
           true));
  // The theme comes back on the keys, over bells.
  s.push_back(
      Arp(Plan(16, kHome, kBase | kDrumLayer | kKeysMelodyLayer, 11), ArpStyle::kQuarters, 62));
  // This section has no arpeggio layer: bells and lead sit over pad, bass and drums.
  s.push_back(
      With(Plan(16, kWander, kPadLayer | kBassLayer | kDrumLayer | kBellLayer | kLeadLayer, 41),
           ArpStyle::kRolling, BassStyle::kWalking));
  s.push_back(With(Plan(8, kDrift, kPadLayer | kArpLayer), ArpStyle::kQuarters, BassStyle::kHeld));
  s.push_back(With(Plan(16, kWander, kBase | kDrumLayer | kKeysMelodyLayer, 61),
                   ArpStyle::kQuarters, BassStyle::kWalking));
  s.push_back(With(Plan(16, kShade, kBase | kDrumLayer | kLeadLayer | kBellLayer, 23),
                   ArpStyle::kBroken, BassStyle::kWalking));
  s.push_back(High(Plan(16, kDrift, kBase | kShakerLayer | kLeadLayer, 53), 72, true));
  // The last statement of the theme, the fullest part of the piece.
  s.push_back(Arp(Plan(16, kHome, kBase | kDrumLayer | kLeadLayer | kBellLayer, 11),
                  ArpStyle::kSixteenths, 66));
  // Nine bars over the nine-degree kHomecoming row play it exactly once, ending on A before the
  // piece starts again.
  s.push_back(With(Plan(9, kHomecoming, kPadLayer | kArpLayer | kBellLayer), ArpStyle::kQuarters,
                   BassStyle::kHeld));
  return track;
}

TrackPlan TitlePlan() {
  TrackPlan track{kFramesAt80, Instrument::kSlowPad, {}};
  auto& s = track.sections;
  const std::vector<Int> dream = {0, 3, 0, 3, 5, 3, 4, 4};
  s.push_back(Plan(8, dream, kPadLayer));
  s.push_back(With(Plan(16, kHome, kPadLayer | kArpLayer), ArpStyle::kQuarters, BassStyle::kHeld));
  s.push_back(High(With(Plan(16, kShade, kPadLayer | kArpLayer | kLeadLayer, 7),
                        ArpStyle::kQuarters, BassStyle::kHeld),
                   74, true));
  s.push_back(
      High(Plan(16, kLift, kPadLayer | kBellLayer | kBassLayer | kLeadLayer, 19), 74, true));
  s.push_back(With(Plan(8, kHome, kPadLayer | kArpLayer), ArpStyle::kQuarters, BassStyle::kHeld));
  return track;
}

// kFull is 1 | 2 | 4 | 32 = 39, and 22050 frames per beat gives 120 beats a minute.
TrackPlan LevelClearPlan() {
  constexpr Int kFull = kPadLayer | kArpLayer | kBassLayer | kDrumLayer;
  TrackPlan track{kFramesAt120, Instrument::kPad, {}};
  auto& s = track.sections;
  const std::vector<Int> bright = {0, 4, 5, 3, 0, 4, 3, 4};
  const std::vector<Int> answer = {3, 4, 2, 5, 3, 4, 1, 4};
  s.push_back(High(
      With(Plan(8, bright, kFull | kLeadLayer, 5), ArpStyle::kSixteenths, BassStyle::kBouncing), 74,
      false));
  s.push_back(High(With(Plan(8, answer, kFull | kBellLayer | kLeadLayer, 9), ArpStyle::kBroken,
                        BassStyle::kBouncing),
                   74, false));
  s.push_back(High(With(Plan(8, bright, kFull | kKeysMelodyLayer, 5), ArpStyle::kSixteenths,
                        BassStyle::kBouncing),
                   74, false));
  // This runs after every push, so all three sections get the bright drums rather than the default
  // calm ones.
  for (SectionPlan& section : s) section.drums = DrumStyle::kBright;
  return track;
}

// At 44100 frames per beat a beat lasts one second. The four sections make twelve bars in all.
TrackPlan EndingPlan() {
  TrackPlan track{kFramesAt60, Instrument::kSlowPad, {}};
  auto& s = track.sections;
  const std::vector<Int> yearning = {5, 3, 0, 4};
  s.push_back(Plan(4, yearning, kPadLayer));
  s.push_back(With(Plan(4, yearning, kPadLayer | kArpLayer | kBassLayer), ArpStyle::kQuarters,
                   BassStyle::kHeld));
  s.push_back(High(With(Plan(3, {1, 3, 4}, kPadLayer | kArpLayer | kBassLayer | kLeadLayer, 3),
                        ArpStyle::kRolling, BassStyle::kHeld),
                   76, true));
  // A single bar on degree 0, D, closes the piece on the tonic.
  s.push_back(Plan(1, {0}, kPadLayer | kBellLayer | kBassLayer));
  return track;
}
