// A small stereo room: parallel damped combs into allpasses, left and right slightly apart.
// Used as a send: the dry mix goes in, only the wet room comes out.
#pragma once

#include "stereo_buffer.h"

// Replaces the sound in the buffer by the room's answer to it (leave silence at the end for
// the room to ring out). `size` (0..1) sets how long the room rings, `damping` (0..1) how
// dull it gets.
void Reverberate(StereoBuffer& buffer, Float size, Float damping);
