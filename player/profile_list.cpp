#include "player/profile_list.h"

// The list's layout and drawing are not built yet: no row is ever under the mouse.
int32_t GetProfileRowAt(int32_t) {
  return 9999;
}
int32_t IsOverProfileList(int32_t) {
  return 0;
}
void DrawProfileList(float, int32_t) {}
