// What the board tells the screens above it: a clear that fills the meter, a move scan that
// finds no move, a lost last life, and the level-1 lessons a clear moves on. The shell points
// each hook at its own handler at start-up (InstallScreenHooks); until then each does nothing.
#pragma once

#include <cstdint>

struct BoardEvents {
  void (*meterFull)();                   // OnMeterFull: the level is won
  void (*noMoreMoves)();                 // EnterNoMoreMoves
  void (*levelFailed)();                 // OnLevelFailed
  void (*advanceTutorialTip)();          // AdvanceTutorialTip
  void (*showTutorialTip)(int32_t tip);  // ShowTutorialTip
};

extern BoardEvents BoardHooks;
