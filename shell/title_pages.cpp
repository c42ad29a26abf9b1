#include "shell/title_pages.h"

#include "fx/music.h"
#include "fx/sound_effects.h"
#include "fx/ui_button.h"
#include "media/media_set.h"
#include "platform/input.h"
#include "player/name_entry.h"
#include "player/profile_list.h"
#include "player/profiles.h"

namespace {

constexpr int32_t kProfileListTop = 165;

// A press anywhere in the list's band, at any x, signs in the row under the mouse.
void UpdateProfilesPage() {
  UpdateNameEntry();
  const int32_t row = GetProfileRowAt(kProfileListTop);
  if (IsOverProfileList(kProfileListTop) == 1 && TakeMouseHits(1) > 0 && row >= 0 &&
      row < ProfileCount) {
    if (NameEntryActive == 1) RestoreProfileName();
    BeginProfileSignIn(row);
  }
  DrawProfileList(kProfileListTop, row);
}

// The sliders take no presses away; a changed value becomes the volume at once.
void UpdateOptionsPage() {
  const float music = SliderMusic->GetValue();
  const float sfx = SliderSfx->GetValue();
  const int32_t mx = GetMouseX();
  const int32_t my = GetMouseY();
  const int32_t held = MouseButtonDown(1);
  SliderMusic->Update(mx, my, held);
  SliderSfx->Update(mx, my, held);
  if (SliderMusic->GetValue() != music) SetMusicVolume(SliderMusic->GetValue());
  if (SliderSfx->GetValue() != sfx) SetSfxVolume(SliderSfx->GetValue());
  SliderMusic->Draw();
  SliderSfx->Draw();
}

}  // namespace

void UpdateTitlePage(const TitleVisit& visit) {
  if (visit.page == 2) UpdateProfilesPage();
  if (visit.page == 3) UpdateOptionsPage();
}
