// The state of every unit above the media set that start-up creates with it: the shape pool
// and the spark list behind the portal splash, then the trail, the lists, the clouds, the
// pools, the board grids and the per-level tables behind the maker's splash, in that order.
#pragma once

void CreateStatePhaseB();
void CreateStatePhaseC();
