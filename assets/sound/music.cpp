#include "generators.h"

void GenerateMusic(MediaWriter&) {}
