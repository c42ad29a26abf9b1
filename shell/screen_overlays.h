// What lies over every screen: the white fade between title, game and ending, the greeting
// banner of the title, the letterbox of the full-screen mode, and the switch between window
// and full screen.
#pragma once

#include <cstdint>

#include "fx/game_string.h"

// 0 idle, 1 fading toward white, 2 fading back.
extern int32_t WhiteFadeMode;
// 0 to 1; it holds exactly 1.0 after a full fade to white until the fade back starts.
extern float WhiteFadeLevel;
// The alpha actually drawn, trailing the level.
extern float WhiteFadeAlpha;

extern String BannerText;
extern int32_t BannerVisible;
// DrawBanner calls left before the banner hides; 0 or less keeps it up for good.
extern int32_t BannerFrames;

// A fade to white from nothing, and the fade back from wherever the level stands.
void FadeToWhite();
void FadeFromWhite();
// Once per frame: advances the fade and draws it.
void UpdateWhiteFade();

void ShowBanner(const String& text, int32_t frames);
// Once per frame: counts the banner down and draws it centred on (x, y).
void DrawBanner(float x, float y);

// The last drawing of a frame: blacks out the margins around the view in full screen.
void DrawLetterbox();

// Opens the display, or switches the open one, to the window (0) or full screen (1);
// 1 on success. The only place the display is opened.
int32_t OpenDisplayMode(int32_t fullScreen);
// A switch that fails leaves FullScreen and the display as they were.
void ToggleFullScreen();
// Back to the window when in full screen; nothing in the window.
void LeaveFullScreen();
// The W key switches between window and full screen.
void CheckFullScreenKey();
// The maker's web page in the user's browser.
void OpenWebPage();
