// The hand-drawn particle figures: their points are loaded at start-up into one shared pool
// and later drawn as trails of sparks.
#pragma once

#include <cstdint>
#include <string>

// The shared point pool of all shapes, and the slots that index it.
constexpr int32_t ShapePointCapacity = 6001;
constexpr int32_t ShapeSlotCount = 100;
extern int32_t ShapeStart[ShapeSlotCount];
extern int32_t ShapePointCount[ShapeSlotCount];
extern int32_t ShapePointX[ShapePointCapacity];
extern int32_t ShapePointY[ShapePointCapacity];

// The next free index of the point pool.
extern int32_t ShapePointTotal;

// Appends the points of one figure file to the pool as shape `index` (1 to 99). A file that
// cannot be opened loads nothing; points beyond the pool's end are dropped.
int32_t LoadParticleShape(int32_t index, const std::string& file);

// Draws a loaded figure as sparks appearing one per frame in drawing order, its design
// centre (400, 300) on (x, y). Shapes outside 1 to 99 or not loaded draw nothing.
int32_t SpawnParticleShape(int32_t shape, int32_t x, int32_t y, float alpha, int32_t life,
                           int32_t colour, float scale);
// A faint, small figure; shape 0 picks a random shape, colour 0 a random colour.
int32_t SpawnRandomParticleShape(int32_t shape, int32_t colour, int32_t x, int32_t y);
