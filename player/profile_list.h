// The profile list of the title's profiles page: the five names in rows under a top line,
// the row under the mouse and the band the list takes up.
#pragma once

#include <cstdint>

// The row under the mouse for a list with that top, 9999 if none.
int32_t GetProfileRowAt(int32_t top);
// 1 while the mouse is within the list's band.
int32_t IsOverProfileList(int32_t top);
void DrawProfileList(float top, int32_t highlighted);
