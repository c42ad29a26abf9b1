// A player for screen tests and benchmarks: it looks for walkable areas with the game's own
// walk search, prefers one that hits the current combo target, and strokes it through the
// mouse as a player would.
#pragma once

#include <deque>
#include <random>

#include "board/board_grids.h"

class ScriptedPlayer {
 public:
  // Call once per presented frame while the level is being played. Every action holds for
  // three frames, since the stroke reads the cursor cell of the frame before.
  void Frame();
  // The game plays the same on every try of a level, and so does this player at first: after
  // a failed try, call this to make it choose among the strokes that hit no target at random
  // (a new choice for every try) instead of always taking the longest.
  void Vary();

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
  int tries_ = 0;
  std::minstd_rand choice_;
};
