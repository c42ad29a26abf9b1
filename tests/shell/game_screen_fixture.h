// The game screen driven frame by frame: the platform in test mode, the game's media set,
// and a script that places the mouse on board cells and holds or releases the left button.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "board/board_grids.h"
#include "fx/png_font.h"
#include "fx/ui_button.h"
#include "media/creation_phases.h"
#include "media/media_set.h"
#include "platform/embedded_files.h"
#include "platform/test_mode.h"
#include "shell/game_main.h"
#include "shell/game_screen.h"
#include "shell/level_flow.h"
#include "shell/screen_hooks.h"
#include "tests/support/test_platform.h"

class GameScreenTest : public ::testing::Test {
 protected:
  // A test that listens to the mix has the audio device; the others run without one, which
  // spares each of them decoding all the music.
  virtual bool ListensToTheMix() const { return false; }

  void SetUp() override {
    if (!ListensToTheMix()) testmode::LeaveAudioClosed();
    StartTestPlatform();
    testmode::SetFixedMilliseconds(4321);
    InstallScreenHooks();
    RegisterEmbeddedMedia();
    CreateMediaPhaseA();
    CreateMediaPhaseB();
    CreateMediaPhaseC();
    CreateWidgets();
    PngFont::Init();
  }

  // Runs the game screen on the level, calling the script after every presented frame with
  // the frame's number counted from 1; the script ends the screen with a close request.
  void Play(Int level, std::function<void(int frame)> script) {
    CurrentLevel = level;
    GameState = 2;
    const int before = testmode::PresentedFrames();
    testmode::SetFrameHook([script, before](int frame) { script(frame - before); });
    PlayGame();
    testmode::SetFrameHook(nullptr);
  }

  static void PointAtCell(Int x, Int y) {
    testmode::MoveMouse(BoardX + 46 * x + 23, BoardY + 42 * y + 21);
  }
};
