/*
 * Brings the game up for a benchmark in one fixed call sequence: test mode and a fixed clock
 * first, then the screen hooks, media, window, the three media phases, game objects and sound
 * loads.
 */
#include "bench/support/bench_startup.h"

#include "media/creation_phases.h"
#include "media/media_set.h"
#include "platform/graphics.h"
#include "platform/sound_preload.h"
#include "platform/system.h"
#include "platform/test_mode.h"
#include "shell/game_main.h"
#include "shell/screen_hooks.h"

void StartBenchGame() {
  testmode::Enable();
  testmode::SetFixedMilliseconds(1000);
  InstallScreenHooks();
  RegisterEmbeddedMedia();
  InitPlatformModules();
  OpenGraphics(800, 600, 0, 60, 0);
  CreateMediaPhaseA();
  CreateMediaPhaseB();
  CreateMediaPhaseC();
  CreateGameObjects();
  FinishSoundLoads();
}
