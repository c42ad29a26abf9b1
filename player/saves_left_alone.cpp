/*
 * Keeps the left-alone paths for the whole run, matched by exact path string.
 */
#include "player/saves_left_alone.h"

#include <set>

namespace {

std::set<std::string> leftAlone;

}  // namespace

void LeaveSaveAlone(const std::string& path) {
  leftAlone.insert(path);
}

bool IsSaveLeftAlone(const std::string& path) {
  return leftAlone.count(path) != 0;
}
