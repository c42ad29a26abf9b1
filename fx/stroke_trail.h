// The glowing trail along the paint stroke: a smooth curve of wobbling dots through the
// centres of the painted cells, rebuilt from the stroke path every frame.
#pragma once

#include <cstdint>

// Curve points per path cell.
constexpr int32_t TrailSteps = 8;
// Number of curve points in use (TrailPointX/Y of the media set hold them).
extern int32_t TrailPointCount;
// Wobble phase in degrees; it carries over from one stroke to the next.
extern float TrailPhase;

void ClearStrokeTrail();
// Rebuilds the trail from the stroke path and draws it, once per frame while a stroke is active.
void BuildStrokeTrail();
// Appends the curve points of the segment around control point i + 1.
void AddTrailSegment(int32_t i);
// Draws the curve points and moves the wobble on.
void DrawStrokeTrail();
