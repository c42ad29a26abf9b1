// The four pieces of the game, all in D major: the calm in-game piece (80 beats a minute),
// the dreamy title piece (80), the bright level-clear loop (120) and the slow, rising ending (60).
#pragma once

#include "music_score.h"

TrackPlan InGamePlan();
TrackPlan TitlePlan();
TrackPlan LevelClearPlan();
TrackPlan EndingPlan();

// Frames per beat at 44,100 Hz for the three tempos.
constexpr Int kFramesAt60 = 44100;
constexpr Int kFramesAt80 = 33075;
constexpr Int kFramesAt120 = 22050;
