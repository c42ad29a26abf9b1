/*
 * Runs start-up in a fixed order, then alternates the title and the game until QuitProgram is set.
 * Embedded files are registered before the platform modules start, and the display opens before
 * any media is made. The media phases alternate with splash fades, and the game objects, sound
 * loads and saves follow the last phase.
 */
#include "shell/game_main.h"

#include "assets/include/embedded_media.h"
#include "board/popups.h"
#include "fx/music.h"
#include "fx/particle_shapes.h"
#include "fx/png_font.h"
#include "fx/ui_button.h"
#include "media/creation_phases.h"
#include "media/media_set.h"
#include "platform/embedded_files.h"
#include "platform/graphics.h"
#include "platform/sound_preload.h"
#include "platform/system.h"
#include "player/profiles.h"
#include "player/save_files.h"
#include "shell/game_screen.h"
#include "shell/level_flow.h"
#include "shell/screen_hooks.h"
#include "shell/screen_overlays.h"
#include "shell/splash_fade.h"
#include "shell/title_screen.h"

int32_t FullScreen = 0;
int32_t QuitProgram = 0;
int32_t TitleShownBefore = 0;

std::string LegalNotice() {
  std::string notice = "(C) 2026 Virel Developers. All rights reserved.";
  if (TitleWithWebAddress == 1) notice += std::string(" ") + MakerWebAddress;
  return notice;
}

namespace {

void RegisterGameClasses() {
  for (const char* name : {"PngFont", "TEntity", "TSpark", "TEntityRainbow", "TRainbow", "UIButton",
                           "UIButtonSlider", "Thttp"}) {
    RegisterClassRecord(name);
  }
}

void RunMainLoop() {
  while (QuitProgram == 0) {
    // TitleShownBefore is 0 only on the first pass, then 1 whatever the title did.
    if (ShowTitleScreen == 1) TitleScreen(TitleShownBefore);
    TitleShownBefore = 1;
    // QuitProgram is tested again after the title, so a value set there starts no game.
    if (QuitProgram == 0) {
      PlayGameMusic();
      GameState = StatePlaying;
      PlayGame();
    }
  }
}

}  // namespace

void LoadParticleShapes() {
  ShapePointTotal = 0;
  for (int n = 1; n <= 18; ++n) {
    // Shapes 1 to 18 come from part1.par to part18.par in the embedded particle folder.
    LoadParticleShape(n, "incbin::ParticleSave/part" + std::to_string(n) + ".par");
  }
}

void RegisterEmbeddedMedia() {
  for (size_t i = 0; i < virel_embedded_count; ++i) {
    const EmbeddedMediaEntry& entry = virel_embedded_files[i];
    AddEmbeddedFile(entry.name, entry.data, entry.size);
  }
}

void CreateGameObjects() {
  LoadParticleShapes();
  CreateWidgets();
  PngFont::Init();
  ClearPopups();
  ResetProfiles();
}

void GameMain() {
  InstallScreenHooks();
  RegisterEmbeddedMedia();
  InitPlatformModules();
  RegisterGameClasses();
  SaveFolder.clear();
  // With the switch at 0, SaveFolder stays empty.
  if (SaveInUserAppDir == 1) SaveFolder = GetUserAppDir() + "/Virel_";
  PrintLine("Loading Virel. Please wait...");
  SetAppTitle(std::string("Virel ") + GameVersion + " " + LegalNotice());
  DecodePhaseAAhead();
  if (OpenDisplayMode(FullScreen) != 1) EndWithoutDisplay(DisplayFailure());

  CreateMediaPhaseA();
  // The font sheets decode behind the splashes with the media set's pictures; PngFont::Init
  // takes them at their place below.
  PngFont::BeginInit();
  SplashFade(1, 100);
  CreateMediaPhaseB();
  SplashFade(1, 200);
  SplashFade(2, 100);
  CreateMediaPhaseC();

  // The objects need the completed media set and the font decoding begun before the splashes.
  CreateGameObjects();
  HideMousePointer();
  SplashFade(2, 200);
  FinishSoundLoads();
  // Saves load after CreateGameObjects has reset the profile slots, so the reset cannot clear
  // them.
  LoadHighScore();
  LoadProfiles();

  RunMainLoop();
  EndProgram(0);
}
