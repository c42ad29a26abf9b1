// The five player profiles: which slot is signed in, its saved level and total, and the final
// score of every level won in this run.
#pragma once

#include <cstdint>

#include "fx/game_string.h"

constexpr int32_t ProfileCount = 5;
extern String ProfileNames[ProfileCount + 1];
// Per-level score slots of a profile, indexed by level 1..55.
constexpr int32_t ProfileLevelSlots = 57;
extern double ProfileLevelScores[ProfileCount + 1][ProfileLevelSlots];
extern int32_t ProfileLevel[ProfileCount + 1];
extern double ProfileScore[ProfileCount + 1];

// The signed-in profile's slot; every run starts signed in to slot 0, "GUEST".
extern int32_t ProfileIndex;

// Every slot back to its default name, level 0 and per-level scores 0; the rows at full size.
void ResetProfiles();
// The signed-in profile's name.
String GetProfileName();
// The level the signed-in profile continues from, 0 when it has no saved game.
int32_t GetProfileLevel();
// Stores the signed-in profile's level and the total it begins with.
void SetProfileProgress(int32_t level, double score);
// Continues the signed-in profile's game: its level and total become the current ones.
void ApplyProfileProgress();
// The final score of a level just won, kept for the signed-in profile.
void SetProfileLevelScore(int32_t level, double score);
