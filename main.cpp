// The program's entry: the platform's start-up, then the game body, which never returns.
#include "platform/system.h"
#include "shell/game_main.h"

int main(int, char** argv) {
  EnterProgramFolder(argv[0]);
  GameMain();
}
