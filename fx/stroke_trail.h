// The glowing trail along the paint stroke: a curve of points built from the stroke path.
#pragma once

#include <cstdint>

// Number of curve points in use.
extern int32_t TrailPointCount;

void ClearStrokeTrail();

// Rebuilds the trail from the stroke path and draws it, once per frame while a stroke is active.
void BuildStrokeTrail();
