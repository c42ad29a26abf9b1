#include "shell/ending.h"

int32_t EndingActive = 0;

// The ending is not built yet.
void StartEnding(const String&, int64_t, int32_t) {}
void UpdateEnding() {}
