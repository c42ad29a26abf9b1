#include "generators.h"

void GenerateParticleShapes(MediaWriter&) {}
