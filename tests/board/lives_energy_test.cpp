/*
 * Checks lives and energy. Lives stay within 0 to 10, and losing a life at zero moves GameState
 * from 2 to 4. Energy rises by twice the given amount and falls by four times it, within 0 to 100.
 * DrawEnergyBar draws one rectangle whose height follows the energy.
 */
#include "board/lives_energy.h"

#include <ostream>

#include "board_fixture.h"
#include "shell/level_flow.h"

namespace {

class LivesEnergyTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // Play state 2, which a failed level changes to 4.
    GameState = 2;
  }
};

TEST_F(LivesEnergyTest, LivesStayWithinZeroToTenAndTheLastOneFailsTheLevel) {
  SetLives(10);
  AddLife();
  EXPECT_EQ(Lives, 10);
  SetLives(1);
  LoseLife();
  EXPECT_EQ(Lives, 0);
  EXPECT_EQ(GameState, 2);
  // Lives are already 0, so this loss is the one that fails the level.
  LoseLife();
  EXPECT_EQ(Lives, 0);
  EXPECT_EQ(GameState, 4);
}

TEST_F(LivesEnergyTest, EnergyGainsTwiceAndDrainsFourTimesItsAmountWithinItsRange) {
  Energy = 50;
  // 50 + 2 * 10 = 70. The next gain of 40 would reach 110 and stops at 100. Then 100 - 4 * 5 = 80,
  // and 80 - 120 stops at 0.
  AddEnergy(10);
  EXPECT_EQ(Energy, 70.0f);
  AddEnergy(20);
  EXPECT_EQ(Energy, 100.0f);
  DrainEnergy(5);
  EXPECT_EQ(Energy, 80.0f);
  DrainEnergy(30);
  EXPECT_EQ(Energy, 0.0f);
}

struct BarCase {
  Float energy;
  Float top;
  Float height;
};

void PrintTo(const BarCase& c, std::ostream* os) {
  *os << "energy " << c.energy;
}

class EnergyBar : public LivesEnergyTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(EnergyBar, GrowsUpwardFromItsFoot) {
  Energy = GetParam().energy;
  testmode::SetDrawLog(true);
  testmode::ClearDrawLog();
  DrawEnergyBar(10, 20);
  // Exactly one draw: the bar itself.
  ASSERT_EQ(testmode::DrawLog().size(), 1u);
  const testmode::DrawRecord& bar = testmode::DrawLog()[0];
  EXPECT_EQ(bar.x, 474);
  EXPECT_EQ(bar.y, GetParam().top);
  EXPECT_EQ(bar.width, 28);
  EXPECT_EQ(bar.height, GetParam().height);
  EXPECT_EQ(bar.r, 255);
  EXPECT_EQ(bar.g, 20);
  EXPECT_EQ(bar.alpha, 0.75f);
}

INSTANTIATE_TEST_SUITE_P(Energies, EnergyBar,
                         ::testing::Values(BarCase{0, 448, 0}, BarCase{50.7f, 195, 253},
                                           BarCase{100, -52, 500}));

}  // namespace
