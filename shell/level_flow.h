// The level flow of the game screen: its states, the start of a run and of each level, the
// way from a cleared level through the results and the chapter summary to the next level,
// and the high score.
#pragma once

#include <cstdint>

#include "board/level_state.h"
#include "board/score.h"

// A new run: level 1 with a total of 0.
void ResetProgress();
// Prepares and starts CurrentLevel (kept within 1..55); the state is left as it is.
void StartLevel();
void GoToNextLevel();
// The same level again with a total of 0.
void RestartLevel();
// Background, arena frame and cloud set of a level 1..55.
void ApplyLevelLook(Int level);
// The won level's board fades out and the results begin.
void OnLevelCleared();
void ShowClearedTexts(Int count);
// The click tests that leave the results screen and the chapter summary.
void UpdateResultsClick();
void UpdateChapterSummaryClick();
// 1, and the score becomes the high score, when it reaches it; a tie counts as new.
Int CheckHighScore(Long score);
void OnLevelFailed();
void SetGameStateOne();
void SetGameStatePlay();
