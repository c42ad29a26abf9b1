// What one visit of the title screen keeps from frame to frame; set afresh on every entry.
#pragma once

#include <cstdint>

struct TitleVisit {
  // 1 main, 2 profiles, 3 options.
  int32_t page = 1;
  // Set by New game, Continue and Quit, never cleared.
  int32_t leaving = 0;
  // The leave animation's progress, 0 to 1; every slide and fade of the leave follows it.
  float leave = 0.0f;
  float earthRotation = 0.0f;
  float galaxyRotation = 0.0f;
  float galaxyPhase = 0.0f;
  // The logo fades out while the profiles or options page is shown.
  float logoPageFactor = 1.0f;
  float logoPageTarget = 1.0f;
  // Frames the logo waits on a visit without the intro.
  int32_t logoDelay = 0;
};
