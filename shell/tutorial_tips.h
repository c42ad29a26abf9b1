// The tutorial tip panel of the first levels: where it is and where it is heading.
#pragma once

// The panel's position; it starts at rest at its hidden place left of the screen.
extern float TipPanelX;
extern float TipPanelY;
extern float TipPanelTargetX;
extern float TipPanelTargetY;

// The tips of levels 1 to 3; each acts only while TutorialActive is 1.
void UpdateTutorialTips();
void AdvanceTutorialTip();
void ShowTutorialTip(int tip);
