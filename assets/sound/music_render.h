// Plays a score through the instruments into a stereo mix with a shared room, then finishes
// it: a looping piece folds its ringing end into its start, a closing piece fades out.
#pragma once

#include "music_score.h"
#include "stereo_buffer.h"

// The mix of a looping piece, exactly `score.beats` long, joined end to start.
StereoBuffer RenderLoop(const Score& score);
// The mix of a piece played once, cut to `seconds` with its last `fade_seconds` faded out.
StereoBuffer RenderOnce(const Score& score, Double seconds, Double fade_seconds);
