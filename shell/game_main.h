// The program body: start-up behind the splash fades, then the main loop between the
// title screen and the game screen.
#pragma once

#include <cstdint>
#include <string>

// Build switches, fixed at their shipped values.
constexpr int32_t SaveInUserAppDir = 0;
constexpr int32_t TitleWithWebAddress = 1;
constexpr int32_t ShowTitleScreen = 1;
constexpr int32_t DebugKeysDisabled = 1;
constexpr int32_t EditorAllowed = 0;
constexpr int32_t FullScreenWidth = 1280;
constexpr int32_t FullScreenHeight = 720;

constexpr const char* GameVersion = "Version 1.31";
constexpr const char* MakerWebAddress = "www.virel.invalid";
// The legal notice of the window title and the title screen, with the web address at its
// end while TitleWithWebAddress is 1.
std::string LegalNotice();

// 0 window, 1 full screen; the game always starts in the window.
extern int32_t FullScreen;
// 1 ends the main loop.
extern int32_t QuitProgram;
// 1 once the title screen has run, so later passes skip its intro.
extern int32_t TitleShownBefore;

// Hands every file the build embedded to the platform's table (start-up's first step).
void RegisterEmbeddedMedia();
// The eighteen particle shapes, into an empty shape pool.
void LoadParticleShapes();
// What start-up makes once the media set is complete: the particle shapes, the widgets, the
// font, the popup pool and the profile slots.
void CreateGameObjects();

[[noreturn]] void GameMain();
