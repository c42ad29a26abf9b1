#include "generators.h"

void GenerateSoundEffects(MediaWriter&) {}
