#include "fx/clouds.h"

// The clouds and motes are not built yet: the background shows alone.
void DrawCloudLayers(float) {}
void DrawBackgroundParticles() {}
void InitCloudLayers() {}
void InitBackgroundParticles() {}
void SelectCloudSet(int) {}
