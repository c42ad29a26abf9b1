#include "generators.h"

void GenerateLevels(MediaWriter&) {}
