/*
 * Holds every profile's name, saved level, total and per-level scores in arrays indexed by slot.
 * The getters and setters act on the slot in ProfileIndex. SetProfileProgress and
 * ApplyProfileProgress move the level and the total between that slot and the game's current level
 * and score.
 */
#include "player/profiles.h"

#include "board/level_state.h"
#include "board/score.h"
#include "player/profile_list.h"
#include "player/save_records.h"

String ProfileNames[ProfileCount + 1];
double ProfileLevelScores[ProfileCount + 1][ProfileLevelSlots];
int32_t ProfileLevel[ProfileCount + 1];
double ProfileScore[ProfileCount + 1];

int32_t ProfileIndex = 0;

void ResetProfiles() {
  static const char16_t* const kDefaultNames[ProfileCount] = {u"GUEST", u"EMPTY 1", u"EMPTY 2",
                                                              u"EMPTY 3", u"EMPTY 4"};
  for (int slot = 0; slot < ProfileCount; ++slot) ProfileNames[slot] = kDefaultNames[slot];
  for (int slot = 0; slot < ProfileCount; ++slot) {
    ProfileRowScale[slot] = 1.0f;
    ProfileRowTargetScale[slot] = 1.0f;
  }
  for (int slot = 0; slot < ProfileCount; ++slot) {
    ProfileLevel[slot] = 0;
    for (int level = 1; level <= LastLevel; ++level) ProfileLevelScores[slot][level] = 0.0;
  }
}

String GetProfileName() {
  int32_t slot = ProfileIndex;
  // The slot is clamped to 0..4, so a ProfileIndex of 7 names slot 4 and one of -1 names slot 0.
  if (slot < 0) slot = 0;
  if (slot > ProfileCount - 1) slot = ProfileCount - 1;
  return ProfileNames[slot];
}

int32_t GetProfileLevel() {
  return ProfileLevel[ProfileIndex];
}

void SetProfileProgress(int32_t level, double score) {
  ProfileLevel[ProfileIndex] = level;
  ProfileScore[ProfileIndex] = score;
}

void ApplyProfileProgress() {
  CurrentLevel = ProfileLevel[ProfileIndex];
  Score = TruncateToLong(ProfileScore[ProfileIndex]);
  // DisplayedScore gets the same truncated total as Score.
  DisplayedScore = Score;
}

void SetProfileLevelScore(int32_t level, double score) {
  ProfileLevelScores[ProfileIndex][level] = score;
}
