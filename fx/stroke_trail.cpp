#include "fx/stroke_trail.h"

int32_t TrailPointCount = 0;

void ClearStrokeTrail() {
  TrailPointCount = 0;
}
