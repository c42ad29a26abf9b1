// The glowing trail along the paint stroke: a smooth curve of wobbling dots through the
// centres of the painted cells, rebuilt from the stroke path every frame.
#pragma once

#include <cstdint>

constexpr int32_t TrailPointCapacity = 2000;
constexpr int32_t TrailCtrlCapacity = 200;
extern int32_t TrailPointX[TrailPointCapacity];
extern int32_t TrailPointY[TrailPointCapacity];
extern int32_t TrailCtrlX[TrailCtrlCapacity];
extern int32_t TrailCtrlY[TrailCtrlCapacity];

// Curve points per path cell.
constexpr int32_t TrailSteps = 8;
// Number of curve points in use.
extern int32_t TrailPointCount;
// Wobble phase in degrees; it carries over from one stroke to the next.
extern float TrailPhase;

// The stroke as the trail follows it: its cells in painting order, and the screen point the
// trail runs through in cell (0, 0) with the step from one cell to the next on each axis.
struct TrailPath {
  const int32_t* cellX;
  const int32_t* cellY;
  int32_t cells;
  int32_t originX;
  int32_t originY;
  int32_t stepX;
  int32_t stepY;
};

void ClearStrokeTrail();
// Rebuilds the trail from the stroke path and draws it, once per frame while a stroke is active.
void BuildStrokeTrail(const TrailPath& path);
// Appends the curve points of the segment around control point i + 1.
void AddTrailSegment(int32_t i);
// Draws the curve points and moves the wobble on.
void DrawStrokeTrail();
