/*
 * Checks the level results: the bonus from the level statistics, the statistics themselves, the
 * per-level score stored for the profile, and the tally that UpdateResultsFireworks counts out
 * phase by phase. SetUp resets the statistics and fixes three timing globals, so every test starts
 * BeginLevelResults with the same timing. The frame loops read ResultsPhase, TallyValue and
 * TallyBonus after each call. A tick note is seen as a change of SoundCycleIndex, and drawn text
 * as the glyph cells of one font line in the draw log.
 */
#include "shell/level_results.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "board/level_state.h"
#include "board/level_stats.h"
#include "fx/sound_effects.h"
#include "glyph_cells.h"
#include "level_flow_fixture.h"
#include "player/profiles.h"

namespace {

class LevelResultsTest : public LevelFlowTest {
 protected:
  void SetUp() override {
    LevelFlowTest::SetUp();
    ResetLevelStats();
    ResultsTickDivider = 2;
    FireworkTimer = 10;
    LevelClearedTimer = 0;
  }

  // Scores 20,000 over an area of 6, 50 blocks and a combo of 3: a bonus of 160,000.
  static void SetExampleStats() {
    StatLargestScore = 20000;
    StatLargestArea = 6;
    StatBlocksExploded = 50;
    StatLongestCombo = 3;
  }

  // Runs one frame and tells whether it played a tick note.
  static bool FrameTicked() {
    const Int before = SoundCycleIndex;
    UpdateResultsFireworks();
    // Any change counts as one note, so two notes in one frame would count once.
    return SoundCycleIndex != before;
  }

  // The glyph cells drawn on one text line of a font, left to right.
  static std::vector<int> CellsOnLine(const TImage* sheet, float y) {
    std::vector<const testmode::DrawRecord*> glyphs;
    for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
      if (draw.kind == testmode::DrawKind::kImage && draw.image == sheet && draw.y == y) {
        glyphs.push_back(&draw);
      }
    }
    // Sorting by x gives the reading order whatever order the glyphs were drawn in; each record's
    // frame is the cell compared with GlyphCells.
    std::sort(glyphs.begin(), glyphs.end(), [](auto* a, auto* b) { return a->x < b->x; });
    std::vector<int> cells;
    for (const testmode::DrawRecord* glyph : glyphs) cells.push_back(glyph->frame);
    return cells;
  }
};

TEST_F(LevelResultsTest, BonusAddsScoreAreaBlocksAndCombo) {
  EXPECT_EQ(ComputeLevelBonus(), 0);
  SetExampleStats();
  // 20000 × (6 + 1) = 140000 comes from score and area, plus 5000 and 15000. The next case makes
  // that product 162 billion, past 32 bits.
  EXPECT_EQ(ComputeLevelBonus(), 160000);
  // Large figures are multiplied in 64 bits.
  StatLargestScore = 2000000000;
  StatLargestArea = 80;
  EXPECT_EQ(ComputeLevelBonus(), 2000000000LL * 81 + 5000 + 15000);
}

TEST_F(LevelResultsTest, StatisticsKeepTheLargestAndSumTheBlocks) {
  StatLongestCombo = 9;
  ResetLevelStats();
  RecordLargestScore(4000);
  RecordLargestScore(1000);
  RecordLargestArea(3);
  RecordLargestArea(7);
  RecordLongestCombo(2);
  AddBlocksExploded(7);
  AddBlocksExploded(80);
  EXPECT_EQ(StatLargestScore, 4000);
  EXPECT_EQ(StatLargestArea, 7);
  EXPECT_EQ(StatLongestCombo, 2);
  EXPECT_EQ(StatBlocksExploded, 87);
}

TEST_F(LevelResultsTest, ResultsRecordTheLevelsFinalScoreForTheProfile) {
  ProfileIndex = 2;
  CurrentLevel = 7;
  LevelScore = 5000;
  SetExampleStats();
  BeginLevelResults();
  // The level score plus the bonus, 5000 + 160000, lands in profile 2's row for level 7 and not in
  // row 0.
  EXPECT_EQ(ProfileLevelScores[2][7], 165000.0);
  EXPECT_EQ(ProfileLevelScores[0][7], 0.0);
}

// The example level: each statistic is counted in its own phase, the level score under them
// grows with the tally and ends at the level score plus the whole bonus.
TEST_F(LevelResultsTest, TallyCountsEachStatisticInItsPhase) {
  LevelScore = 7000;
  SetExampleStats();
  BeginLevelResults();
  std::vector<int> notesPerPhase(5, 0);
  std::vector<int> ticksOfArea;
  for (int frame = 1; frame <= 1500; frame++) {
    const Long valueBefore = TallyValue;
    const bool note = FrameTicked();
    // A note is counted under the phase as it stands after the frame, so a note in a frame that
    // changes phase goes to the new one.
    if (note) notesPerPhase[ResultsPhase]++;
    if (ResultsPhase == 2 && TallyValue > valueBefore) ticksOfArea.push_back(frame);
    if (frame == 100) {
      EXPECT_EQ(ResultsPhase, 0);
      EXPECT_EQ(TallyBonus, 0);
    }
    if (frame == 101) {
      EXPECT_EQ(ResultsPhase, 1);
    }
    if (frame == 102) {
      EXPECT_EQ(TallyValue, 20000);
    }
  }
  // There are no notes in the waiting and largest-score phases. The area, blocks and combo phases
  // each play one note fewer than the 6, 50 and 3 they count to.
  EXPECT_EQ(notesPerPhase, (std::vector<int>{0, 0, 5, 49, 2}));
  EXPECT_EQ(ticksOfArea, (std::vector<int>{402, 405, 408, 411, 414, 417}));
  EXPECT_EQ(ResultsPhase, 4);
  EXPECT_EQ(TallyValue, 3);
  EXPECT_EQ(TallyBonus, 160000);
  // The tally ends at 7000 + 160000 = 167000, and LevelClearedTimer has gone up once per frame.
  EXPECT_EQ(ResultsBaseScore + TallyBonus, LevelScore + ComputeLevelBonus());
  EXPECT_EQ(LevelClearedTimer, 1500);
}

TEST_F(LevelResultsTest, ScreenShowsOnlyTheCurrentPhasesLines) {
  LevelScore = 7000;
  StatLargestScore = 20000;
  StatLargestArea = 6;
  BeginLevelResults();
  testmode::SetDrawLog(true);
  for (int frame = 1; frame <= 410; frame++) {
    testmode::ClearDrawLog();
    UpdateResultsFireworks();
    if (frame == 50) {
      EXPECT_TRUE(CellsOnLine(FontSheet2, 100).empty());
      EXPECT_TRUE(CellsOnLine(FontSheet3, 220).empty());
      EXPECT_EQ(CellsOnLine(FontSheet3, 400), GlyphCells(u"7,000"));
    }
  }
  testmode::SetDrawLog(false);
  // Frame 410 of the area phase: its third tick.
  EXPECT_EQ(CellsOnLine(FontSheet2, 100), GlyphCells(u"largest area"));
  // 3 × 20000 is the area line's product. The level score shows 7000 + 20000 + 60000 = 87000, with
  // the largest score and three area ticks counted in.
  EXPECT_EQ(CellsOnLine(FontSheet3, 160), GlyphCells(u"3 x 20,000"));
  EXPECT_EQ(CellsOnLine(FontSheet3, 220), GlyphCells(u"60,000"));
  EXPECT_EQ(CellsOnLine(FontSheet2, 350), GlyphCells(u"level score"));
  EXPECT_EQ(CellsOnLine(FontSheet3, 400), GlyphCells(u"87,000"));
}

// One phase to test: the ResultsTimer value it starts at, the statistic it counts, that
// statistic's value, and the ticks and notes expected for it.
struct PhaseCase {
  const char* name;
  Int start;
  Int* statistic;
  Int value;
  int ticks;
  int notes;
};

void PrintTo(const PhaseCase& c, std::ostream* os) {
  *os << c.name;
}

class ResultsPhaseLength : public LevelResultsTest,
                           public ::testing::WithParamInterface<PhaseCase> {};

// Every phase but the first counts in at most 100 ticks, three frames apart, within its time.
TEST_P(ResultsPhaseLength, CountsToTheStatisticInItsTicks) {
  const PhaseCase& c = GetParam();
  *c.statistic = c.value;
  BeginLevelResults();
  ResultsTimer = c.start;
  int ticks = 0;
  int notes = 0;
  int lastTick = 0;
  for (int frame = 1; frame <= 300; frame++) {
    const Long before = TallyValue;
    if (FrameTicked()) notes++;
    if (TallyValue != before) {
      ticks++;
      lastTick = frame;
    }
  }
  // The tally ends exactly at the statistic even when it is not counted one by one, as with 250
  // blocks in 84 ticks.
  EXPECT_EQ(TallyValue, c.value);
  EXPECT_EQ(ticks, c.ticks);
  EXPECT_EQ(notes, c.notes);
  EXPECT_LE(lastTick, 3 * c.ticks);
}

// The largest score appears whole in one silent tick. Area 80 and combo 7 count one per tick,
// while 250 blocks are spread over 84 ticks.
INSTANTIATE_TEST_SUITE_P(
    Phases, ResultsPhaseLength,
    ::testing::Values(PhaseCase{"LargestScore", 100, &StatLargestScore, 123456, 1, 0},
                      PhaseCase{"LargestArea", 400, &StatLargestArea, 80, 80, 79},
                      PhaseCase{"BlocksExploded", 1000, &StatBlocksExploded, 250, 84, 83},
                      PhaseCase{"LongestCombo", 1400, &StatLongestCombo, 7, 7, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// The timer counts down one per frame; when it runs out the firework goes off and the timer is set
// again to a value between 10 and 80.
TEST_F(LevelResultsTest, FireworkGoesOffWhenItsTimerRunsOut) {
  BeginLevelResults();
  FireworkTimer = 2;
  UpdateResultsFireworks();
  EXPECT_EQ(FireworkTimer, 1);
  UpdateResultsFireworks();
  EXPECT_GE(FireworkTimer, 10);
  EXPECT_LE(FireworkTimer, 80);
}

}  // namespace
