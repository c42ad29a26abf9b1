// The intro of the first title visit: the phrases "IT WAS", "20 BILLION", "YEARS AGO" and
// "TODAY" one after another, each as red, green and blue layers that wobble apart, fade in,
// hold and fade out. When the last has faded the logo may show.
#pragma once

#include <cstdint>

extern int32_t TitleIntroActive;
// The phrase shown, 1 to 4.
extern int32_t TitleIntroPhase;
// Frames into the current phrase; kept from one visit to the next.
extern int32_t TitleIntroFrames;
extern float TitleIntroAlpha;
extern int32_t TitleIntroFadingOut;
extern float TitleIntroRotation;
extern float TitleIntroWobble1;
extern float TitleIntroWobble2;
extern float TitleIntroWobble3;
extern float TitleIntroWobble4;

// The first phrase, faded out and turned back, in the three layers.
void StartTitleIntro();
// One frame of the intro: its timing, then the three layers.
void UpdateTitleIntro();
