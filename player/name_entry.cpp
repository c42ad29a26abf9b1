/*
 * Tracks the profile slot being named. Sign-in selects the slot, keeps its name for
 * RestoreProfileName and clears the keyboard. After that, UpdateNameEntry applies one typed
 * character each frame until Enter saves all profiles.
 */
#include "player/name_entry.h"

#include "fx/sound_effects.h"
#include "platform/input.h"
#include "player/profiles.h"
#include "player/save_files.h"

int32_t EditProfileIndex = 0;
int32_t NameEntryActive = 0;
String NameBackup;

namespace {

constexpr int32_t kBannerFrames = 260;

void NoBanner(const String&, int32_t) {}

}  // namespace

void (*ShowNameBanner)(const String& text, int32_t frames) = NoBanner;

void BeginProfileSignIn(int32_t slot) {
  EditProfileIndex = slot;
  NameEntryActive = 1;
  // ProfileIndex is set first so the banner greets the new slot's name.
  ProfileIndex = slot;
  ShowNameBanner(u"SIGNED IN AS " + GetProfileName(), kBannerFrames);
  PlayEffectSound(EffectArea);
  ClearKeyboardState();
  NameBackup = ProfileNames[slot];
}

void RestoreProfileName() {
  ProfileNames[EditProfileIndex] = NameBackup;
  PlayEffectSound(EffectFailed);
}

void UpdateNameEntry() {
  // The character is taken before the check, so keys typed while no entry is active are discarded
  // instead of being held for later.
  const int c = TakeChar();
  if (NameEntryActive != 1) return;
  String& name = ProfileNames[EditProfileIndex];
  if (c == kKeyEnter) {
    NameEntryActive = 0;
    SaveProfiles();
    PlayEffectSound(EffectAreaPainted);
    ClearKeyboardState();
    ShowNameBanner(u"WELCOME " + GetProfileName() + u"!", kBannerFrames);
  } else if (c == kKeyBackspace) {
    if (!name.empty()) name.pop_back();
  } else if (c > 0 && static_cast<int32_t>(name.size()) < MaxNameLength) {
    name += static_cast<char16_t>(c);
    PlayCursorSound(0);
  }
}
