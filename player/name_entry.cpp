#include "player/name_entry.h"

#include "player/profiles.h"

int32_t NameEntryActive = 0;

// Typing is not built yet: signing in only selects the slot.
void BeginProfileSignIn(int32_t slot) {
  ProfileIndex = slot;
}
void RestoreProfileName() {}
void UpdateNameEntry() {}
