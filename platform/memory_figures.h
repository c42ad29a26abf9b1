// What the program holds in memory, by kind, for the benchmarks' memory reports: the media
// the platform decoded, the graphics drivers' pages and the embedded files' pages.
#pragma once

#include <cstddef>

struct MemoryFigures {
  size_t resident = 0;       // now
  size_t peakResident = 0;   // the most ever resident
  size_t soundSamples = 0;   // decoded PCM handed to the mixer
  size_t picturePixels = 0;  // decoded pictures kept for drawing
  size_t textures = 0;       // textures made from them so far
  size_t drivers = 0;        // resident pages of the graphics drivers' libraries
  size_t embedded = 0;       // resident pages of the embedded files
};

// In bytes.
MemoryFigures MeasureMemory();
