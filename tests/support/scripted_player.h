// A player for screen tests and benchmarks: it looks for walkable areas with the game's own
// walk search, prefers one that hits the current combo target, and strokes it through the
// mouse as a player would.
#pragma once

#include <deque>

#include "board/board_grids.h"

class ScriptedPlayer {
 public:
  // Call once per presented frame while the level is being played. Every action holds for
  // three frames, since the stroke reads the cursor cell of the frame before.
  void Frame();

  int strokes = 0;
  int targetStrokes = 0;

 private:
  struct Action {
    Int x;
    Int y;
    bool down;
  };

  void Plan();

  std::deque<Action> actions_;
  int wait_ = 0;
};
