#include "player/name_entry.h"

#include "fx/sound_effects.h"
#include "platform/input.h"
#include "player/profiles.h"
#include "player/save_files.h"
#include "shell/media_set.h"
#include "shell/screen_overlays.h"

int32_t EditProfileIndex = 0;
int32_t NameEntryActive = 0;
String NameBackup;

namespace {

constexpr int32_t kBannerFrames = 260;

}  // namespace

void BeginProfileSignIn(int32_t slot) {
  EditProfileIndex = slot;
  NameEntryActive = 1;
  ProfileIndex = slot;
  ShowBanner(u"SIGNED IN AS " + GetProfileName(), kBannerFrames);
  PlayEffectSound(1);
  ClearKeyboardState();
  NameBackup = ProfileNames[slot];
}

void RestoreProfileName() {
  ProfileNames[EditProfileIndex] = NameBackup;
  PlayEffectSound(10);
}

void UpdateNameEntry() {
  const int c = TakeChar();
  if (NameEntryActive != 1) return;
  String& name = ProfileNames[EditProfileIndex];
  if (c == kKeyEnter) {
    NameEntryActive = 0;
    SaveProfiles();
    PlayEffectSound(2);
    ClearKeyboardState();
    ShowBanner(u"WELCOME " + GetProfileName() + u"!", kBannerFrames);
  } else if (c == kKeyBackspace) {
    if (!name.empty()) name.pop_back();
  } else if (c > 0 && static_cast<int32_t>(name.size()) < MaxNameLength) {
    name += static_cast<char16_t>(c);
    PlayCursorSound(0);
  }
}
