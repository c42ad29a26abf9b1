/*
 * Defines the shared level globals with their values before the first game.
 */
#include "board/level_state.h"

Int GameState = 0;
Int CurrentLevel = 1;
Int HintsEnabled = 0;
Int TutorialActive = 0;
Int BackgroundIndex = 1;
int32_t LevelCount = 0;
