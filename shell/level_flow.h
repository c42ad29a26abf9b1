// The level flow of the game screen: its states, the start of each level, and the steps
// that move the game from playing through the bonus and results to the next level.
#pragma once

#include <cstdint>

#include "board/score.h"

using Int = int32_t;

// 2 playing, 5 special-block bonus, 3 results, 7 chapter summary, 8 no more moves, 9 ending.
extern Int GameState;
extern Int CurrentLevel;
extern Int HintsEnabled;
extern Int TutorialActive;
extern Int BackgroundIndex;

void StartLevel();
void ApplyLevelLook(Int level);
void OnMeterFull();
void EnterNoMoreMoves();
void UpdateSpecialBonus();
void UpdateBonusPhase();
// The click tests of the results screen and of the chapter summary.
void UpdateResultsClick();
void UpdateChapterSummaryClick();
void UpdateNoMoreMoves();
