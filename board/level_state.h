// What a whole level shares, kept low enough for every unit that reads it: the game
// screen's state, the level being played and how the levels are counted.
#pragma once

#include <cstdint>

using Int = int32_t;

// The game screen's states; StateOne and StateLevelFailed are never entered.
constexpr Int StateOne = 1;
constexpr Int StatePlaying = 2;
constexpr Int StateResults = 3;
constexpr Int StateLevelFailed = 4;
constexpr Int StateBonus = 5;
constexpr Int StateChapterSummary = 7;
constexpr Int StateNoMoreMoves = 8;
constexpr Int StateEnding = 9;

// One of the states above; 0 before the first game.
extern Int GameState;
extern Int CurrentLevel;
// The hint hand and the tutorial: both on for the first level only.
extern Int HintsEnabled;
extern Int TutorialActive;
constexpr Int LastLevel = 55;

// The level's background: 1..5, or FinalBackground on the last level.
constexpr Int FinalBackground = 55;
extern Int BackgroundIndex;

constexpr int32_t LevelsPerChapter = 5;
constexpr int32_t ChapterCount = 11;
// LevelsPerChapter x ChapterCount, computed when the per-level tables are created.
extern int32_t LevelCount;
