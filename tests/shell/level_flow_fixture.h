// The game screen's surroundings for the level-flow tests: the embedded files, the test
// window, the level look table, the widgets, the rule tables and the font, with a run at
// level 1 in play and frames stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include "board/level_rules.h"
#include "board/score.h"
#include "fx/entity.h"
#include "fx/entity_rainbow.h"
#include "fx/png_font.h"
#include "fx/ui_button.h"
#include "media/creation_phases.h"
#include "media/media_set.h"
#include "platform/embedded_files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/test_mode.h"
#include "player/profiles.h"
#include "shell/game_main.h"
#include "shell/level_flow.h"
#include "shell/screen_hooks.h"

class LevelFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testmode::Enable();
    // Nothing here listens to the mix: without an audio device no music is decoded.
    testmode::LeaveAudioClosed();
    testmode::SetFixedMilliseconds(1234);
    InstallScreenHooks();
    RegisterEmbeddedMedia();
    InitPlatformModules();
    OpenGraphics(800, 600, 0, 60, 0);
    CreateMediaPhaseA();
    // The effect lists of the start-up: sparks and sprites fired by the code under test land there.
    if (!SparkList) SparkList = new TList<TEntity>();
    if (!RainbowList) RainbowList = new TList<TEntityRainbow>();
    CreateWidgets();
    BuildLevelTables();
    PngFont::Init();
    ResetProfiles();
    ProfileIndex = 0;
    Score = 0;
    DisplayedScore = 0;
    HighScore = 0;
    CurrentLevel = 1;
    GameState = 2;
  }

  // One press and release of the left button, seen by the next query.
  static void Click() {
    testmode::SetMouseButton(1, true);
    testmode::SetMouseButton(1, false);
  }

  // Glyph draws of the font on one text line since the log was cleared.
  static int GlyphsOnLine(const TImage* sheet, float y) {
    int count = 0;
    for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
      if (draw.kind == testmode::DrawKind::kImage && draw.image == sheet && draw.y == y) count++;
    }
    return count;
  }
};
