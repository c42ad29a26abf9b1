#include "fx/stroke_trail.h"

#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

int32_t TrailPointX[TrailPointCapacity];
int32_t TrailPointY[TrailPointCapacity];
int32_t TrailCtrlX[TrailCtrlCapacity];
int32_t TrailCtrlY[TrailCtrlCapacity];

int32_t TrailPointCount = 0;
float TrailPhase = 0;

namespace {

void SetCellCentre(const TrailPath& path, int32_t slot, int32_t cell) {
  TrailCtrlX[slot] = path.cellX[cell] * path.stepX + path.originX;
  TrailCtrlY[slot] = path.cellY[cell] * path.stepY + path.originY;
}

}  // namespace

void ClearStrokeTrail() {
  TrailPointCount = 0;
}

void BuildStrokeTrail(const TrailPath& path) {
  const int32_t cells = path.cells;
  TrailPointCount = 0;
  // The cell centres in painting order, the first and the last doubled so that the curve
  // starts and ends at rest on them.
  if (cells > 0) SetCellCentre(path, 0, 0);
  for (int32_t i = 0; i < cells; i++) {
    SetCellCentre(path, i + 1, i);
    SetCellCentre(path, i + 2, i);
  }
  for (int32_t i = 0; i < cells; i++) AddTrailSegment(i);
  DrawStrokeTrail();
}

void AddTrailSegment(int32_t i) {
  const int32_t* ctrl[2] = {TrailCtrlX, TrailCtrlY};
  float pos[2];
  float step[2];
  float accel[2];
  // The step eases from one cell-to-cell direction to the next, so the segment runs from the
  // midpoint before control point i + 1 to the midpoint after it.
  for (int axis = 0; axis < 2; axis++) {
    const int32_t p0 = ctrl[axis][i];
    const int32_t p1 = ctrl[axis][i + 1];
    const int32_t p2 = ctrl[axis][i + 2];
    step[axis] = static_cast<float>(p1 - p0) / TrailSteps;
    const float next = static_cast<float>(p2 - p1) / TrailSteps;
    accel[axis] = (next - step[axis]) / (TrailSteps - 1);
    pos[axis] = static_cast<float>(p0 + (p1 - p0) / 2);
  }
  for (int32_t k = 0; k < TrailSteps; k++) {
    TrailPointX[TrailPointCount] = static_cast<int32_t>(pos[0]);
    TrailPointY[TrailPointCount] = static_cast<int32_t>(pos[1]);
    TrailPointCount++;
    for (int axis = 0; axis < 2; axis++) {
      pos[axis] += step[axis];
      step[axis] += accel[axis];
    }
  }
}

void DrawStrokeTrail() {
  SetBlendMode(kBlendLight);
  SetRotation(0);
  SetScale(1, 1);
  SetAlpha(0.8f);
  // Each dot circles 5 degrees behind the one before, so a wave runs along the chain.
  for (int32_t k = 0; k < TrailPointCount; k++) {
    const double phase = TrailPhase + 5.0 * k;
    DrawImage(ImgTrailParticle, static_cast<float>(TrailPointX[k] + 8 * SinDegrees(phase)),
              static_cast<float>(TrailPointY[k] + 9 * CosDegrees(phase)), 0);
  }
  TrailPhase += 1.5f;
}
