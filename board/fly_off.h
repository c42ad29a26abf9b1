// The blocks a clear removed, drawn once more as a group that shakes sideways and then rises
// off the top of the screen over 221 frames.
#pragma once

#include "board/board_grids.h"

extern Int FlyOffActive;
extern Int FlyOffFrames;
extern Float FlyOffPhase;
extern Float FlyOffAmplitude;
extern Int FlyOffX;
extern Int FlyOffY;
extern Float FlyOffRiseSpeed;

// FlyOffColour takes the colours of the blocks the clear removed.
void SnapshotRemoved();
void StartFlyOff();
void UpdateFlyOff();
void DrawFlyOff(Float x, Float y);
void ClearFlyOff();
// A spark burst on every cell whose block the clear removed.
void SparkRemoved();
