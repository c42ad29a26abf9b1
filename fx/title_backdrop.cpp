#include "fx/title_backdrop.h"

#include "fx/clouds.h"
#include "fx/rainbow_sprite.h"

int32_t InitTitleBackdrop() {
  // A faint blue ring at the top edge that blooms after two seconds and grows for a long while.
  SpawnRainbow(4, 130, 450, 400, 0, 0.2f, 0.5f, 0.2f, 0.007f, 3.8f);
  InitCloudLayers();
  SelectCloudSet(1);
  return 0;
}
