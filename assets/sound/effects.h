// The game's sound effects, each made as a stereo mix at its own sample rate.
#pragma once

#include "stereo_buffer.h"

// The game starts two effects at once over the music, and block pops and voice cues join
// them: every effect is made this much below the loudness its `peak` names, so the usual
// moments add up to less than full scale.
constexpr Float kEffectHeadroom = 0.65f;

// Cursor notes 1..7: a rising scale of short plucked bells.
StereoBuffer MakeCursorNote(Int number);
// Block pops 1..7: short crackling pops, each with its own pitch and grain (22,050 Hz).
StereoBuffer MakeBlockPop(Int number);
// The clear of an area (variants 1 and 2 of one rising sparkle).
StereoBuffer MakeAreaCleared(Int variant);
// The chime that says an area is fully painted and may be released.
StereoBuffer MakeAreaPaintedFull();
// The soft swell layered under that chime.
StereoBuffer MakeAreaPaintedLayer();
// A stroke let go too early, or no move left.
StereoBuffer MakeFailedArea();
// The special block detonating the whole board (22,050 Hz).
StereoBuffer MakeSpecialBlock();
// The meter filling: the level is won.
StereoBuffer MakeMeterFull();
// A spoken phrase, voiced by the speech synthesiser and brought to 44,100 Hz stereo.
StereoBuffer MakeSpokenCue(const char* words);

// Scales the buffer so its loudest sample is `peak` times kEffectHeadroom, cuts the silence
// after the sound has died away and fades out the last 10 ms.
void FinishEffect(StereoBuffer& buffer, Float peak);
// Adds a room to the effect (the buffer grows by the room's tail).
void AddRoom(StereoBuffer& buffer, Float size, Float wet, Double tail_seconds);
