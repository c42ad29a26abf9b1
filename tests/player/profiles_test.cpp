/*
 * Checks the five profile slots: a reset restores the default names, zero levels, unit row scales,
 * cleared per-level scores and the guest slot; progress and level scores go only to the slot that
 * ProfileIndex names; and the name lookup clamps an index outside the five.
 */
#include "player/profiles.h"

#include <gtest/gtest.h>

#include "board/score.h"
#include "player/profile_list.h"
#include "shell/level_flow.h"

namespace {

TEST(Profiles, ResetGivesTheDefaultSlotsSignedInAsGuest) {
  ProfileNames[2] = u"SOMEONE";
  ProfileLevel[0] = 17;
  ProfileLevelScores[4][55] = 5.0;
  ResetProfiles();
  const String expected[] = {u"GUEST", u"EMPTY 1", u"EMPTY 2", u"EMPTY 3", u"EMPTY 4"};
  for (int slot = 0; slot < ProfileCount; ++slot) {
    EXPECT_EQ(ProfileNames[slot], expected[slot]);
    EXPECT_EQ(ProfileLevel[slot], 0);
    EXPECT_EQ(ProfileRowScale[slot], 1.0f);
    EXPECT_EQ(ProfileRowTargetScale[slot], 1.0f);
  }
  EXPECT_EQ(ProfileLevelScores[4][55], 0.0);
  EXPECT_EQ(ProfileIndex, 0);
  EXPECT_EQ(GetProfileName(), u"GUEST");
  EXPECT_EQ(GetProfileLevel(), 0);
}

TEST(Profiles, StoredProgressContinuesWithItsLevelAndTruncatedTotal) {
  ResetProfiles();
  ProfileIndex = 3;
  // The level lands in slot 3 alone; ApplyProfileProgress then copies it to CurrentLevel and cuts
  // the total 120345.9 to 120345 for both Score and DisplayedScore.
  SetProfileProgress(14, 120345.9);
  EXPECT_EQ(ProfileLevel[3], 14);
  EXPECT_EQ(ProfileLevel[0], 0);
  EXPECT_EQ(GetProfileLevel(), 14);
  CurrentLevel = 1;
  Score = 0;
  ApplyProfileProgress();
  EXPECT_EQ(CurrentLevel, 14);
  EXPECT_EQ(Score, 120345);
  EXPECT_EQ(DisplayedScore, 120345);
}

TEST(Profiles, LevelScoresGoToTheSignedInSlotOnly) {
  ResetProfiles();
  ProfileIndex = 2;
  SetProfileLevelScore(6, 4321.0);
  EXPECT_EQ(ProfileLevelScores[2][6], 4321.0);
  for (int slot : {0, 1, 3, 4}) EXPECT_EQ(ProfileLevelScores[slot][6], 0.0);
}

TEST(Profiles, NameOfASlotOutsideTheFiveIsClamped) {
  ResetProfiles();
  ProfileNames[4] = u"LAST";
  // Index 7 reads the last slot and −2 reads the first.
  ProfileIndex = 7;
  EXPECT_EQ(GetProfileName(), u"LAST");
  ProfileIndex = -2;
  EXPECT_EQ(GetProfileName(), u"GUEST");
}

}  // namespace
