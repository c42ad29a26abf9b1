// The five player profiles: names, saved level and score, per-level scores, and the rows of
// the profile list. The arrays themselves belong to the media set.
#pragma once

#include <cstdint>

#include "fx/game_string.h"

// The signed-in profile's slot.
extern int32_t ProfileIndex;

// Every slot back to its default name, level 0 and per-level scores 0.
void ResetProfiles();
// The signed-in profile's name.
String GetProfileName();
// The signed-in profile's saved level; above 0 it can be continued.
int32_t GetProfileLevel();
// CurrentLevel, Score and DisplayedScore from the signed-in profile.
void ApplyProfileProgress();
// The signed-in profile's saved level and total.
void SetProfileProgress(int32_t level, double score);
