#include "shell/ending.h"

#include "shell/level_flow.h"

int32_t EndingActive = 0;

// The ending's pictures, captions and music are not built yet: it only takes the game screen
// into its ending state.
void StartEnding(const String&, int64_t, int32_t) {
  GameState = 9;
}

void ResetEnding() {
  EndingActive = 0;
}
void UpdateEnding() {}
