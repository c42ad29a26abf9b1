// The hand-drawn particle figures: their points are loaded at start-up into one shared pool
// (the arrays of the media set) and later drawn as trails of sparks.
#pragma once

#include <cstdint>
#include <string>

// The next free index of the point pool.
extern int32_t ShapePointTotal;
// Points held by the shape recorder, 0 to 500.
extern int32_t ShapeRecordCount;

// Appends the points of one figure file to the pool as shape `index` (1 to 99). A file that
// cannot be opened loads nothing; points beyond the pool's end are dropped.
int32_t LoadParticleShape(int32_t index, const std::string& file);
