// The parts of the media set, each made by its own generator. Every generator is
// deterministic: fixed seeds, no clock, integer or fixed-order arithmetic in what
// reaches the bytes.
#pragma once

#include "media_writer.h"

void GeneratePictures(MediaWriter& out);
void GenerateSoundEffects(MediaWriter& out);
void GenerateMusic(MediaWriter& out);
void GenerateLevels(MediaWriter& out);
void GenerateParticleShapes(MediaWriter& out);
