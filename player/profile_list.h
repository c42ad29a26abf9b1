// The five profile names as a list on the profiles page: one row every 38 pixels, each centred
// on x 420, easing into place and growing a little under the mouse; the mouse's y alone picks
// the row.
#pragma once

#include <cstdint>

#include "player/profiles.h"

extern float ProfileRowX[ProfileCount + 1];
extern float ProfileRowTargetX[ProfileCount + 1];
extern float ProfileRowScale[ProfileCount + 1];
extern float ProfileRowTargetScale[ProfileCount + 1];

// Returned by GetProfileRowAt when the mouse is over no row.
constexpr int32_t NoProfileRow = 9999;

// The row whose band holds the mouse's y; where two bands touch the lower row wins.
int32_t GetProfileRowAt(int32_t top);
// 1 when the mouse's y lies within the list's whole band.
int32_t IsOverProfileList(int32_t top);
// Eases each row's left end toward centring its name on centreX, and its scale toward 1.07 for
// the highlighted row and 1 for the others.
void UpdateProfileListLayout(float centreX, int32_t highlighted);
// Lays out and draws the five names, and the text cursor after a name being typed.
void DrawProfileList(float top, int32_t highlighted);
