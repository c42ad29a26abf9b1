// The title's animated scene: the half-transparent background, the turning galaxy, the
// earth, the clouds, the wobbling logo and the flare at the top edge, all sliding away as the
// title is left.
#pragma once

#include <cstdint>

#include "shell/title_visit.h"

// The alpha of the logo and the earth.
extern float TitleLogoFade;
// 5 while the logo waits for the intro to end, 0 once it may fade in.
extern int32_t TitleLogoWait;
extern float TitleLogoWobble1;
extern float TitleLogoWobble2;
// Kept from one visit to the next.
extern float TitleFlareSpin;

// Draws and moves the scene one frame.
void DrawTitleScene(TitleVisit& visit);
