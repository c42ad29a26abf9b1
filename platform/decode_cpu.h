// Where the platform's decoding work went, in CPU seconds of the threads that did it: the
// start-up benchmark's breakdown of the CPU spent behind the splashes.
#pragma once

struct DecodeCpu {
  double pictures = 0;             // libpng, and the one pass that cuts, masks and pre-multiplies
  double music = 0;                // vorbisfile, straight into the tracks' samples
  double effects = 0;              // WAV files converted for the device
  double premultipliedAtDraw = 0;  // pictures decoded before the display opened
};

DecodeCpu MeasureDecodeCpu();
