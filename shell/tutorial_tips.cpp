#include "shell/tutorial_tips.h"

float TipPanelX = -100.0f;
float TipPanelY = 258.0f;
float TipPanelTargetX = 0.0f;
float TipPanelTargetY = 0.0f;

// The tips themselves are not built yet: no panel shows.
void UpdateTutorialTips() {}
void AdvanceTutorialTip() {}
void ShowTutorialTip(int) {}
