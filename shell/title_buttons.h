// The seven buttons of the title and the two volume sliders: their set-up on every entry and
// their frame. Title buttons react to the press of the left button: the first button in call
// order that the mouse is over takes it, and later ones see none in that frame.
#pragma once

#include "shell/title_visit.h"

// Places every title widget afresh and gives the sliders the current volumes.
void SetUpTitleWidgets();
// Updates, draws and tests the buttons, acting on the one pressed.
void UpdateTitleButtons(TitleVisit& visit);
