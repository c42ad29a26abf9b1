// The picture lessons of the first levels: the tip panel that slides in at the left of the
// board on level 1, and the tip box at the top that cycles its pictures on levels 1 to 3 until
// its close spot is clicked. Nothing here is reset for a new level or a new game.
#pragma once

#include <cstdint>

// The panel's lesson: 0 none, 1 hold down, 2 paint all, 3 earth dome.
extern int32_t TipId;
// The panel's position and where it is heading, its alpha and the alpha it heads for.
extern float TipPanelX;
extern float TipPanelY;
extern float TipPanelTargetX;
extern float TipPanelTargetY;
extern float TipPanelAlpha;
extern float TipPanelAlphaTarget;
// Calls of UpdateTutorialTips; the hold-down lesson comes once, after the 200th.
extern int32_t TipFrameCounter;
extern int32_t FirstTipShown;
extern int32_t EarthTipShown;
// The tip box: shown until its close spot is clicked, its picture 1..3 and the frames left
// until the next one.
extern int32_t TipBoxVisible;
extern int32_t TipBoxIndex;
extern int32_t TipBoxTimer;

// Once per frame on levels 1 to 3: eases and draws the panel, draws and cycles the tip box.
void UpdateTutorialTips();
// While TutorialActive is 1: the panel slides out, the first time followed by the earth dome.
void AdvanceTutorialTip();
// While TutorialActive is 1: a lesson above 0 slides in from the left, 0 slides the panel out.
void ShowTutorialTip(int32_t tip);
