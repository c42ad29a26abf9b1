#include "shell/game_main.h"

#include "platform/system.h"

void GameMain() {
  EndProgram(0);
}
