// Signing in to a profile slot from the profiles page and typing its name: one typed character
// a frame, Backspace removes the last unit, Enter stores the name and writes the profiles file.
#pragma once

#include <cstdint>

#include "fx/game_string.h"

// The longest name the entry takes, in UTF-16 units.
constexpr int32_t MaxNameLength = 14;

// How sign-in and the end of name entry greet the player, for a number of frames; the shell
// points it at its banner at start-up (InstallScreenHooks), and until then it shows nothing.
extern void (*ShowNameBanner)(const String& text, int32_t frames);

// The slot whose name is being typed; set by every sign-in.
extern int32_t EditProfileIndex;
// 1 while a name is being typed.
extern int32_t NameEntryActive;
// The signed-in slot's name as it was at sign-in.
extern String NameBackup;

// Signs the slot in and starts typing its name.
void BeginProfileSignIn(int32_t slot);
// Gives the edited slot back its name from sign-in.
void RestoreProfileName();
// Takes one typed character, also when no entry is active, and applies it to the entry.
void UpdateNameEntry();
