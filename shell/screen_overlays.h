// What lies over every screen: the white fade, the letterbox of the full-screen mode, and
// the switch between window and full screen.
#pragma once

#include <cstdint>

#include "fx/game_string.h"

extern float WhiteFadeLevel;

// The W key switches between window and full screen.
void CheckFullScreenKey();
void LeaveFullScreen();
void OpenWebPage();
void UpdateWhiteFade();
void FadeToWhite();
void FadeFromWhite();
void DrawLetterbox();
// Shows the text in the top banner for that many frames.
void ShowBanner(const String& text, int32_t frames);
