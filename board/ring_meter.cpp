#include "board/ring_meter.h"

#include "board/level_rules.h"

Int MeterTarget = 0;
Float MeterDisplay = 0;

// The fill is counted; the shown value, the drawing and the win at 360 are not built yet.
void FillMeter(Int areaSize) {
  MeterTarget = MeterTarget + areaSize * MeterGain;
  if (MeterTarget > 360) MeterTarget = 360;
}

void UpdateMeter() {}
void DrawMeter(Float, Float, Float) {}
