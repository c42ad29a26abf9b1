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

void ScriptedPlayer::Vary() {
  tries_++;
  choice_.seed(static_cast<unsigned>(tries_));
}

void ScriptedPlayer::Plan() {
  using Path = std::vector<std::pair<Int, Int>>;
  // Every walkable area's path, only those that hit the target once one does.
  std::vector<Path> candidates;
  bool hits = false;
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      FindGroupPath(x, y);
      if (SearchFound != 1) continue;
      const bool hit = SearchColour == TargetColour[0] && HintPathLength >= TargetSize[0];
      if (hits && !hit) continue;
      if (hit && !hits) candidates.clear();
      hits = hits || hit;
      Path& path = candidates.emplace_back();
      for (Int i = 1; i <= HintPathLength; i++) path.push_back({HintPathX[i], HintPathY[i]});
    }
  }
  if (candidates.empty()) return;
  // The longest, the first found among equals; or, varied, any stroke that hits nothing.
  size_t pick = 0;
  for (size_t i = 1; i < candidates.size(); i++) {
    if (candidates[i].size() > candidates[pick].size()) pick = i;
  }
  if (tries_ > 0 && !hits) pick = choice_() % candidates.size();
  const Path& best = candidates[pick];
  actions_.push_back({best.front().first, best.front().second, false});
  for (const auto& [x, y] : best) actions_.push_back({x, y, true});
  actions_.push_back({best.back().first, best.back().second, false});
  // Let the cleared blocks fall in before the next look at the board.
  actions_.push_back({best.back().first, best.back().second, false});
  strokes++;
  if (hits) targetStrokes++;
}
