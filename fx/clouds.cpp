#include "fx/clouds.h"

// The clouds and motes are not built yet: the background shows alone.
void DrawCloudLayers(float) {}
void DrawBackgroundParticles() {}
void InitCloudLayers() {}
void InitBackgroundParticles() {}
void SelectCloudSet(int) {}

// The backdrop's overlay sprite is not built yet.
int InitTitleBackdrop() {
  InitCloudLayers();
  SelectCloudSet(1);
  return 0;
}
