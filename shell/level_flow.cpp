#include "shell/level_flow.h"

int32_t GameState = 0;
int32_t CurrentLevel = 1;
int64_t Score = 0;
