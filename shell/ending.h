// The ending after level 55: out of the white fade come a turning galaxy, the four captions of
// the title's intro, the earth, the congratulation and the final score, over the ending track.
#pragma once

#include <cstdint>

#include "fx/game_string.h"

using Int = int32_t;
using Long = int64_t;
using Float = float;

// 1 while the ending draws; the game screen sets it once the white covers the screen.
extern Int EndingActive;
// The animation clock, +0.02 per active frame; never reset, it only sets phases.
extern Float EndingTime;
// Active frames so far.
extern Int EndingFrame;
// Frames before the captions start.
extern Int EndingCaptionDelay;
// Frames until the shown caption starts to fade out.
extern Int EndingCaptionTimer;
// Caption 1 to 4; 5 when none is left.
extern Int EndingCaptionIndex;
// 0 holding, 1 fading in, 2 fading out.
extern Int EndingCaptionFade;
// The caption's level, stepped between 0 and 1, and the level drawn, eased toward it.
extern Float EndingCaptionAlphaGoal;
extern Float EndingCaptionAlpha;
extern Float EndingEarthAlpha;
// How far the two earths tremble apart, 1 down to 0.
extern Float EndingEarthRadius;
extern Float EndingEarthRotation;
extern String EndingName;
extern Long EndingScore;
extern Int EndingNewHigh;
// 1 until the spoken cue has played, then 2.
extern Int EndingCueState;

// The ending track, the fade to white and the game screen's state 9, with the captions and
// the earth at their start.
void StartEnding(const String& name, Long score, Int newHigh);
// The ending is no longer drawn.
void ResetEnding();
// One frame of the ending; nothing while it is not active.
void UpdateEnding();
// The three colour layers of caption 1 (IT WAS) to 4 (TODAY) become the current ones; any
// other number changes nothing.
void SelectEndingCaption(Int n);
