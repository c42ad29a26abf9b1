/*
 * Checks the per-level rule tables. BuildLevelTables fills them, and LoadLevelRules(n) copies
 * level n's meter gain, special interval and target size range into globals. kLevels lists all 55
 * levels, and the last test shows that levels above 55 read as level 55 while table slots 0 and 56
 * stay zero.
 */
#include "board/level_rules.h"

#include <gtest/gtest.h>

namespace {

struct LevelRow {
  Int level;
  Int meterGain;
  Int specialInterval;
  Int sizeMin;
  Int sizeMax;
};

// Chapter by chapter, the five levels in order.
const LevelRow kLevels[] = {
    {1, 13, 3, 2, 2},  {2, 12, 3, 2, 2},  {3, 11, 3, 2, 2},  {4, 10, 3, 2, 2}, {5, 9, 3, 2, 3},
    {6, 8, 3, 2, 2},   {7, 7, 3, 2, 2},   {8, 6, 3, 2, 2},   {9, 5, 3, 2, 2},  {10, 4, 3, 2, 3},
    {11, 7, 3, 2, 2},  {12, 6, 3, 2, 2},  {13, 5, 3, 2, 2},  {14, 4, 3, 2, 2}, {15, 3, 3, 2, 3},
    {16, 5, 3, 2, 2},  {17, 4, 3, 2, 2},  {18, 3, 3, 2, 2},  {19, 3, 3, 2, 2}, {20, 3, 3, 2, 4},
    {21, 5, 3, 2, 2},  {22, 4, 3, 2, 2},  {23, 3, 3, 2, 2},  {24, 3, 3, 2, 2}, {25, 3, 3, 2, 2},
    {26, 12, 3, 2, 3}, {27, 11, 3, 2, 3}, {28, 10, 3, 2, 3}, {29, 9, 3, 2, 3}, {30, 8, 3, 2, 3},
    {31, 11, 4, 2, 3}, {32, 10, 4, 2, 3}, {33, 9, 4, 2, 3},  {34, 8, 4, 2, 3}, {35, 7, 4, 2, 3},
    {36, 10, 5, 2, 3}, {37, 9, 5, 2, 3},  {38, 8, 5, 2, 3},  {39, 7, 5, 2, 3}, {40, 6, 5, 2, 3},
    {41, 6, 6, 2, 3},  {42, 5, 6, 2, 3},  {43, 4, 6, 2, 3},  {44, 3, 6, 2, 3}, {45, 3, 6, 2, 3},
    {46, 5, 6, 3, 3},  {47, 4, 6, 3, 3},  {48, 3, 6, 3, 3},  {49, 3, 6, 3, 3}, {50, 3, 6, 3, 3},
    {51, 4, 7, 3, 4},  {52, 3, 7, 3, 4},  {53, 3, 7, 3, 4},  {54, 3, 7, 3, 4}, {55, 3, 7, 3, 4},
};

class LevelRulesTest : public ::testing::TestWithParam<LevelRow> {
 protected:
  // Tables are rebuilt before each level case, since LoadLevelRules reads from them.
  void SetUp() override { BuildLevelTables(); }
};

TEST_P(LevelRulesTest, LevelLoadsItsFourRules) {
  const LevelRow& row = GetParam();
  LoadLevelRules(row.level);
  EXPECT_EQ(MeterGain, row.meterGain);
  EXPECT_EQ(SpecialInterval, row.specialInterval);
  EXPECT_EQ(TargetSizeMin, row.sizeMin);
  EXPECT_EQ(TargetSizeMax, row.sizeMax);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelRulesTest, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           // Names the cases Level1 to Level55.
                           return "Level" + std::to_string(info.param.level);
                         });

TEST(LevelRules, LevelsBeyondTheLastReadLevel55AndTheEndsStayZero) {
  BuildLevelTables();
  // Level 56 gets 3 and level 100 gets 7, both level 55's values.
  EXPECT_EQ(GetLevelMeterGain(56), 3);
  EXPECT_EQ(GetLevelSpecialInterval(100), 7);
  EXPECT_EQ(MeterGainTable[0], 0);
  // Slot 56 stays 0 even though level 56 answers 3 through its getter.
  EXPECT_EQ(MeterGainTable[56], 0);
  EXPECT_EQ(SpecialIntervalTable[56], 0);
}

}  // namespace
