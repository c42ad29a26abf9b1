#include "fx/stroke_trail.h"

int32_t TrailPointCount = 0;

void ClearStrokeTrail() {
  TrailPointCount = 0;
}

// The trail is not drawn yet.
void BuildStrokeTrail() {}
