// Signing a profile in and typing its name.
#pragma once

#include <cstdint>

// 1 while the signed-in profile's name is being typed.
extern int32_t NameEntryActive;

// Signs the slot in and starts typing its name.
void BeginProfileSignIn(int32_t slot);
// Puts the name back as it was at sign-in.
void RestoreProfileName();
// Takes one typed character and applies it, once per frame.
void UpdateNameEntry();
