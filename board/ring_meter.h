// The ring meter left of the board, the level's goal: target hits fill it by degrees and a
// full circle of 360 wins the level; a full meter shakes and turns a growing twirl behind it.
#pragma once

#include "board/board_grids.h"

constexpr Int MeterFullDegrees = 360;

extern Int MeterTarget;
extern Int MeterValue;
extern Float MeterDisplay;
extern Int MeterDelay;
extern Float MeterShakeGoal;
extern Float MeterShake;
extern Int MeterShakeTimer;
extern Float MeterWobblePhase;
extern Int MeterFull;
extern Int MeterTwirlRotation;
extern Float MeterTwirlScale;
extern Float MeterTwirlAlpha;
extern Float MeterOverlayAlpha;

// After a target hit: the area's size times the level's gain in degrees; 360 wins the level.
void FillMeter(Int areaSize);
void ShakeMeter();
// Every frame the playfield is shown: the shown value follows the earned one after a wait.
void UpdateMeter();
// The pie filled clockwise from the top through value degrees, inside its frame.
void DrawMeter(Float x, Float y, Float value);
