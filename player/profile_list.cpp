/*
 * Lays out the five profile names as rows centred on one x, easing each row's position and scale
 * toward its targets on every call, and maps the mouse's y to a row. UpdateProfileListLayout fills
 * the target and current arrays that DrawProfileList then draws from. The text cursor follows the
 * end of the row being named.
 */
#include "player/profile_list.h"

#include "fx/lerp.h"
#include "fx/png_font.h"
#include "platform/input.h"
#include "player/name_entry.h"
#include "player/profiles.h"
#include "player/text_cursor.h"

float ProfileRowX[ProfileCount + 1];
float ProfileRowTargetX[ProfileCount + 1];
float ProfileRowScale[ProfileCount + 1];
float ProfileRowTargetScale[ProfileCount + 1];

namespace {

constexpr int32_t kRowStep = 38;
constexpr int32_t kHalfRow = 19;
constexpr float kListCentreX = 420;

}  // namespace

int32_t GetProfileRowAt(int32_t top) {
  const int32_t y = GetMouseY();
  int32_t row = NoProfileRow;
  for (int32_t i = 0; i < ProfileCount; ++i) {
    const int32_t middle = top + kRowStep * i;
    // Each band is 39 pixels and neighbouring bands share an edge pixel: with top 200, y 219 lies
    // in rows 0 and 1, and the later row, 1, is kept.
    if (middle - kHalfRow <= y && y <= middle + kHalfRow) row = i;
  }
  return row;
}

int32_t IsOverProfileList(int32_t top) {
  const int32_t y = GetMouseY();
  // The band runs from row 0's upper edge to row 4's lower edge, that is from top - 19 to top +
  // 171.
  return top - kHalfRow <= y && y <= top + kRowStep * ProfileCount - kHalfRow ? 1 : 0;
}

void UpdateProfileListLayout(float centreX, int32_t highlighted) {
  for (int32_t i = 0; i < ProfileCount; ++i) {
    ProfileRowTargetX[i] = centreX - PngFont::Return_len(ProfileNames[i], 1.0f) / 2;
    ProfileRowX[i] = Lerp(ProfileRowX[i], ProfileRowTargetX[i], 0.1f);
    ProfileRowTargetScale[i] = i == highlighted ? 1.07f : 1.0f;
    ProfileRowScale[i] = Lerp(ProfileRowScale[i], ProfileRowTargetScale[i], 0.1f);
  }
}

void DrawProfileList(float top, int32_t highlighted) {
  UpdateProfileListLayout(kListCentreX, highlighted);
  for (int32_t i = 0; i < ProfileCount; ++i) {
    PngFont::DrawString(static_cast<int32_t>(ProfileRowX[i]),
                        static_cast<int32_t>(top + static_cast<float>(kRowStep * i)),
                        ProfileNames[i], 0, 1, 2, ProfileRowScale[i]);
  }
  if (NameEntryActive == 1) {
    const int32_t e = EditProfileIndex;
    DrawTextCursor(kListCentreX + PngFont::Return_len(ProfileNames[e], ProfileRowScale[e]) / 2,
                   top + 8 + static_cast<float>(kRowStep * e));
  }
}
