/*
 * Tests the level-clear bonus that pays for each special block in turn. Each case marks its
 * special cells, sets the combo and fills the meter. It then runs UpdateSpecialBonus and
 * UpdateBonusPhase once a frame while the game stays in state 5, logging each frame that changes
 * the score, with the points gained, and the first frame in state 3.
 */
#include "shell/special_bonus.h"

#include <ostream>

#include "board/board_grids.h"
#include "board/combo_targets.h"
#include "board/level_state.h"
#include "level_flow_fixture.h"

namespace {

struct Payout {
  Int frame;
  Long points;
};

struct BonusCase {
  const char* name;
  // Cells as (x, y) indexes into CellSpecial.
  std::vector<std::pair<Int, Int>> specials;
  Int combo;
  std::vector<Payout> payouts;
  // The frame on which GameState first reads 3.
  Int clearedFrame;
};

void PrintTo(const BonusCase& c, std::ostream* os) {
  *os << c.name;
}

class SpecialBonus : public LevelFlowTest, public ::testing::WithParamInterface<BonusCase> {};

// Frame 1 is the frame of the winning clear; the game screen runs the two steps in every
// frame of state 5 from then on.
TEST_P(SpecialBonus, PaysEverySpecialBlockInTurnThenClearsTheLevel) {
  const BonusCase& c = GetParam();
  CurrentLevel = 2;
  StartLevel();
  for (const auto& [x, y] : c.specials) CellSpecial[x][y] = 1;
  Combo = c.combo;
  Score = 0;
  std::vector<Payout> payouts;
  Int clearedFrame = 0;
  OnMeterFull();
  // Stops at the first frame in state 3; the 600-frame cap makes a bonus that never ends fail on
  // the comparisons rather than hang.
  for (Int frame = 1; frame <= 600 && clearedFrame == 0; frame++) {
    const Long before = Score;
    ASSERT_EQ(GameState, 5);
    UpdateSpecialBonus();
    UpdateBonusPhase();
    if (Score != before) payouts.push_back({frame, Score - before});
    if (GameState == 3) clearedFrame = frame;
  }
  ASSERT_EQ(payouts.size(), c.payouts.size());
  for (size_t i = 0; i < payouts.size(); i++) {
    EXPECT_EQ(payouts[i].frame, c.payouts[i].frame) << "payout " << i;
    EXPECT_EQ(payouts[i].points, c.payouts[i].points) << "payout " << i;
  }
  EXPECT_EQ(clearedFrame, c.clearedFrame);
  // The paid blocks stay on the board.
  for (const auto& [x, y] : c.specials) EXPECT_EQ(CellSpecial[x][y], 1);
}

// The k-th payout in the table is k × combo × 100000, e.g. combo 3 gives 300000, 600000, 900000;
// payouts after the first come 80 frames apart, and the level clears on the last payout's frame,
// or at 261 when the only payout, or none, came earlier.
INSTANTIATE_TEST_SUITE_P(
    Boards, SpecialBonus,
    ::testing::Values(
        BonusCase{"NoSpecialBlock", {}, 4, {}, 261},
        BonusCase{"BlockAtTheFirstCell", {{0, 0}}, 1, {{150, 100000}}, 261},
        BonusCase{"TwoBlocksLater", {{3, 2}, {1, 6}}, 2, {{230, 200000}, {310, 400000}}, 310},
        BonusCase{"ThreeBlocks",
                  {{2, 1}, {5, 4}, {7, 9}},
                  3,
                  {{230, 300000}, {310, 600000}, {390, 900000}},
                  390}),
    [](const ::testing::TestParamInfo<BonusCase>& info) { return info.param.name; });

}  // namespace
