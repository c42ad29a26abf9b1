// The title screen, the game's menu, as a loop of its own: the backdrop, the intro on the
// first visit, the high score, the text lines and the main, profiles and options pages.
#pragma once

#include <cstdint>

// skipIntro 1 leaves out the opening phrases (every visit after the first). Returns when a
// game is to start (its level and total set, the fade to white under way) or with QuitProgram
// 1 when the player quits or closes the window.
void TitleScreen(int32_t skipIntro);
