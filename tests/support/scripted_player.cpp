#include "tests/support/scripted_player.h"

#include <utility>
#include <vector>

#include "board/combo_targets.h"
#include "board/path_search.h"
#include "media/media_set.h"
#include "platform/test_mode.h"

void ScriptedPlayer::Frame() {
  if (wait_ > 0) {
    wait_--;
    return;
  }
  if (actions_.empty()) Plan();
  if (actions_.empty()) return;
  const Action action = actions_.front();
  actions_.pop_front();
  testmode::MoveMouse(BoardX + 46 * action.x + 23, BoardY + 42 * action.y + 21);
  testmode::SetMouseButton(1, action.down);
  wait_ = 2;
}

void ScriptedPlayer::Plan() {
  std::vector<std::pair<Int, Int>> best;
  bool bestHits = false;
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      FindGroupPath(x, y);
      if (SearchFound != 1) continue;
      const bool hits = SearchColour == TargetColour[0] && HintPathLength >= TargetSize[0];
      if (bestHits && !hits) continue;
      if (!best.empty() && hits == bestHits && HintPathLength <= static_cast<Int>(best.size())) {
        continue;
      }
      best.clear();
      for (Int i = 1; i <= HintPathLength; i++) best.push_back({HintPathX[i], HintPathY[i]});
      bestHits = hits;
    }
  }
  if (best.empty()) return;
  actions_.push_back({best.front().first, best.front().second, false});
  for (const auto& [x, y] : best) actions_.push_back({x, y, true});
  actions_.push_back({best.back().first, best.back().second, false});
  // Let the cleared blocks fall in before the next look at the board.
  actions_.push_back({best.back().first, best.back().second, false});
  strokes++;
  if (bestHits) targetStrokes++;
}
