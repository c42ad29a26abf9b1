// The title screen: returns when a game is to start (progress set up) or the player quits.
#pragma once

#include <cstdint>

// skipIntro 1 leaves out the opening phrases (every pass after the first).
void TitleScreen(int32_t skipIntro);
